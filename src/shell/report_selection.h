#pragma once

#include "trip/trip_key.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace tavik {

/// The car, driver and period being analysed. All windows share the one selection: each writes what
/// it knows, and nothing resets it.
struct Cls_Report {
    QString Car_Code;
    QString Driver_Code;
    QString Driver_Name;
    QString Car_Government; ///< the car's management number
    QString Start_Date;     ///< yyyymmdd or yymmdd, depending on who wrote it last
    QString Start_Time;
    QString End_Date; ///< yyyymmdd
    QString End_Time;
    int Report_Type = 0;

    /// The speed limit of the car being analysed. Whoever opens a chart sets it.
    int Speed_Limit = 0;

    /// The daily report's maintenance checklist.
    QStringList m_Maintenance;
    /// The inspection report's fuel-station entries.
    std::vector<QStringList> m_C_Oil;

    /// The trip of the start date.
    Trip_Key Key() const { return {Car_Code, Driver_Code, Start_Date.right(6)}; }
};

extern std::unique_ptr<Cls_Report> g_Cls_Report;

/// The report kind that a selector window opens with.
extern int g_Report_Kind;
/// Kilometres a litre of the car being analysed.
extern QString Car_Fuel_Rate;

} // namespace tavik
