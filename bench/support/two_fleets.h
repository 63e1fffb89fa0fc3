#pragma once

#include "sample/sample_fleet.h"
#include "store/cls_db.h"
#include "support/measure.h"

namespace tavik {

/// 200 cars, stored for one month and for the year around it.
struct Two_Fleets {
    static QString Store(QDate first_day, int days)
    {
        Sample_Fleet{200, days, first_day, false}.Store();
        return g_Cls_DB->Connection().Path();
    }

    Bench_Folder month_folder;
    Database month{Store(QDate(2023, 7, 1), 31)};
    Bench_Folder year_folder;
    Database year{Store(QDate(2023, 1, 1), 365)};
};

} // namespace tavik
