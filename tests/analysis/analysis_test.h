#pragma once

#include "analysis/frmreport_main.h"
#include "charts/geometry.h"
#include "sample/sample_fleet.h"
#include "store/rows.h"
#include "store/schema.h"
#include "support/window_test.h"

#include <QLabel>
#include <map>
#include <set>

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

    /// For each of these read-outs of the window in front, the name of the panel that holds it, and the
    /// name and the text of the caption beside it in that panel: "?" where the panel holds anything
    /// else, or the caption is not left of its value.
    QString Captions_Beside(const std::vector<int>& read_outs)
    {
        QStringList cells;
        for (const int index : read_outs) {
            auto& value = Control<QWidget>(*Front(), QString("TDBText1_%1").arg(index));
            const QWidget& panel = *value.parentWidget();
            const auto* caption = panel.findChild<QLabel*>();
            if (panel.findChildren<QWidget*>().size() != 2 || !caption ||
                caption->geometry().right() >= value.geometry().left())
                cells << "?";
            else
                cells << panel.objectName() + ' ' + caption->objectName() + ' ' + caption->text();
        }
        return cells.join('|');
    }

    /// For each column of these read-outs of the window in front, given row by row, how many left edges
    /// its values have: "1 1 1" where every column lines up.
    QString Left_Edges(const std::vector<std::vector<int>>& rows)
    {
        std::map<int, std::set<int>> edges;
        for (const auto& row : rows)
            for (int column = 0; column < std::ssize(row); ++column) {
                auto& value = Control<QWidget>(*Front(), QString("TDBText1_%1").arg(row[column]));
                edges[column].insert(value.mapTo(Front(), QPoint()).x());
            }
        QStringList columns;
        for (const auto& [column, lefts] : edges)
            columns << QString::number(lefts.size());
        return columns.join(' ');
    }

    const Sample_Fleet fleet{.cars = 4, .days = 2};
    const Trip_Key key = fleet.Key(0, 0);
};

} // namespace tavik::analysis
