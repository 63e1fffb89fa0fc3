#pragma once

#include "analysis/frmreport_main.h"
#include "charts/geometry.h"
#include "sample/sample_fleet.h"
#include "store/rows.h"
#include "store/schema.h"
#include "support/window_test.h"

#include <QGridLayout>
#include <QLabel>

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

    /// For each of these read-outs of the window in front, the name and the text of the caption left of it.
    QString Captions_Beside(const std::vector<int>& read_outs)
    {
        QStringList captions;
        for (const int index : read_outs) {
            auto& value = Control<QWidget>(*Front(), QString("TDBText1_%1").arg(index));
            auto* grid = qobject_cast<QGridLayout*>(value.parentWidget()->layout());
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(&value), &row, &column, &rows, &columns);
            auto* caption = qobject_cast<QLabel*>(grid->itemAtPosition(row, column - 1)->widget());
            captions << caption->objectName() + ' ' + caption->text();
        }
        return captions.join('|');
    }

    const Sample_Fleet fleet{.cars = 4, .days = 2};
    const Trip_Key key = fleet.Key(0, 0);
};

} // namespace tavik::analysis
