#pragma once

#include "reports/frmreport_driveday1.h"
#include "support/pdf.h"
#include "support/window_test.h"

namespace tavik::reports {

/// A company with one car, whose pages go to the PDF folder.
class Report_Test : public Window_Test {
protected:
    Report_Test();

    /// Stores a day of that many segments, from 06:00 on: ten minutes and 12 km at 72 km/h, then a stop of
    /// eleven minutes, in turn. An even count starts with a stop.
    static void Store_Day(const QString& day, int segments);
    static void Store_Minutes(const QString& day, const Minute_Values& speeds, const Minute_Values& engine);
    static void Add_Repair(const QString& day, const QString& equipment, const QString& details,
                           const Value& km);

    /// As the analysis selector does.
    static void Select(const QString& day);
    /// The selection's day, with the selection and the fuel rate as they stand.
    static charts::Own_Trip Selected_Day();
    static frmReport_DriveDay1& Open_Report(const QString& day);

    /// The document printed last.
    static Pdf Last_Pdf();
    /// The first word that is `anchor`, and the words level with it to its right.
    static QString Line_From(const Pdf& pdf, const QString& anchor, int page = 1);
    static QStringList Overlapping_Words(const Pdf& pdf, int page = 1);

    static inline const QString car = "001001";
    static inline const QString driver = "000101";
};

} // namespace tavik::reports
