#pragma once

#include "support/window_test.h"
#include "support/xlsx.h"
#include "trips.h"

namespace tavik::statistics {

class Statistics_Test : public Window_Test {
protected:
    // These act on the window in front.

    Grid& Front_Grid() { return Control<Grid>(*Front(), "VSFlexGrid1"); }
    QString Headings()
    {
        return Row_Texts(Front_Grid(), Front_Grid().Fixed_Rows() - 1).join('|').remove('\n');
    }
    /// Presses the query button and returns the rows.
    QStringList Query()
    {
        Click(*Front(), "SSCommand1");
        return Listed();
    }
    /// The rows below the headings, their cells joined by "|", up to the last row that holds a text.
    QStringList Listed()
    {
        QStringList rows;
        for (int row = Front_Grid().Fixed_Rows(); row < Front_Grid().Rows(); ++row)
            rows << Row_Texts(Front_Grid(), row).join('|');
        while (!rows.isEmpty() && rows.last().count('|') == rows.last().size())
            rows.removeLast();
        return rows;
    }
    Xlsx Export(const QString& button = "Command5", const QString& kept_as = {})
    {
        Click(*Front(), button);
        return Take_Workbook(opened_files, kept_as);
    }
};

/// A trip in which every figure differs.
inline void Put_Full_Trip(const Trip_Key& key)
{
    using namespace field;
    Put_Trip(key, {{start, "0930"},
                   {end, "1745"},
                   {tenths, 1234},
                   {accelerations, 4},
                   {brakes, 10},
                   {overspeeds, 7},
                   {idles, 3},
                   {long_overspeeds, 2},
                   {score, 87.5},
                   {band, 6},
                   {band + 1, 1},
                   {band + 2, 0}});
}

} // namespace tavik::statistics
