#pragma once

#include "analysis/frmreport_main.h"
#include "charts/geometry.h"
#include "sample/sample_fleet.h"
#include "store/rows.h"
#include "store/schema.h"
#include "support/window_test.h"

namespace tavik::analysis {

class Analysis_Test : public Window_Test {
protected:
    /// Picks a row of the day's list in the analysis window, previews, and returns the window in front.
    QWidget& Preview(Analysis kind, int row = 1)
    {
        Open_Analysis(kind);
        Enter_Date(*Front(), "TDBDate1_0", fleet.first_day);
        Click_Cell(Control<Grid>(*Front(), "TDBGrid1"), row, 0);
        Click(*Front(), "Command1_0");
        return *Front();
    }

    const Sample_Fleet fleet{.cars = 4, .days = 2};
    const Trip_Key key = fleet.Key(0, 0);
};

} // namespace tavik::analysis
