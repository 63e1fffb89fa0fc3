#pragma once

#include "platform/drawing_target.h"
#include "store/cls_db.h"

// Charts of the stored scores of the trips that begin and end within a period. They only read. Without
// such a trip nothing is drawn and there is no result. The layout stays that of the drawing.

namespace tavik::charts {

/// The design size of the picture box, in twips.
inline constexpr QSizeF marks_chart_scale(14000, 7000);

struct Period_Marks {
    /// Over all trips, to two decimals.
    double average = 0;
    int days = 0;
};

struct Driver_Marks : Period_Marks {
    /// Two texts that only older installations stored, of the first trip by key.
    QString field24;
    QString field25;
};

/// One driver's marks as a line. Of several trips on a day it shows the first by key, while `days` counts
/// them all. Throws when the trips cannot be read.
std::optional<Driver_Marks> DB_Search_DayAVG(Cls_DB& db, const Period& period, const QString& driver,
                                             Drawing_Target& target);

/// The minutes of a per-minute speed string above `B_Val4`, of which the older day marks take off. The
/// day's last minute is not looked at.
int CAL_OVERSPEED_MIN(QStringView speeds);

/// Each day's average over all drivers as a bar, which is red below the average of the period.
std::optional<Period_Marks> DB_Search_AvgDay(Cls_DB& db, const Period& period, Drawing_Target& target);

} // namespace tavik::charts
