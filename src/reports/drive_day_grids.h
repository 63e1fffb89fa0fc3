#pragma once

#include "platform/grid.h"
#include "reports/drive_day_values.h"

namespace tavik::reports {

/// The six grids of the daily drive report window, which owns them through its layout.
struct Drive_Day_Grids {
    Drive_Day_Grids();

    /// Empties every value and writes the captions.
    void Grid_Draw();
    /// Fills in the loaded trip, its segments and its car's repairs.
    void DB_View();

    /// Copies what is shown to `g_Drive_Day_Trips`, `g_Drive_Day_Consumables` and `m_Maintenance`.
    void Copy_For_Printing() const;
    QString Shown_Distance() const;
    Work_Information Shown_Work() const;

    std::array<Grid*, 6> All() const { return {trips, total, work, repairs, evaluation, maintenance}; }

    Grid* const trips;
    Grid* const total;
    Grid* const work;
    Grid* const repairs;
    Grid* const evaluation;
    Grid* const maintenance;
};

} // namespace tavik::reports
