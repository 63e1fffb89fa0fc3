#pragma once

#include "platform/picture_box.h"

#include <QStringList>

// The pages of the marks windows and the quick-brake window. Each prints the values that it is given,
// whatever its chart finds. Dates are yymmdd or yyyymmdd. See `Print_Document` for the results.

namespace tavik::reports {

struct Average_Day_Values {
    QString total_average;
    QString search_days;
    QString driver;
    QString working_days;
};

/// Each day's average marks, over all drivers.
bool Report_Avg_Day_G(const Picture_Box& picture, const QString& start_date, const QString& end_date,
                      const Average_Day_Values& values);

struct Daily_Marks_Values {
    QString driver;
    double average;
    int working_days;
    double total_average;
};

/// The driver's marks day by day. The header names the driver of the report selection.
bool Report_Day_AVG_G(const Picture_Box& picture, const QString& start_date, const QString& end_date,
                      const Daily_Marks_Values& values);

struct Quick_Brake_Values {
    QString car;
    QString driver;
    QString brake_time;
    QString speed_before;
    QString speed_after;
    QString pack_serial;
    QString machine_serial;
};

/// Brake 1 to 4 of the trip state, with the picture's cursor.
bool Report_Quick_Brake(const Picture_Box& picture, const Quick_Brake_Values& values, int brake);

} // namespace tavik::reports
