/*
 * Gives chart tests a database with default zoom and speed limit, two pictures in the charts' own
 * scales, and helpers that set the zoom or collect drawn points.
 */
#pragma once

#include "charts/curves.h"
#include "charts/retrieval.h"
#include "charts/series.h"
#include "sample/sample_fleet.h"
#include "support/store_test.h"

namespace tavik::charts {

class Chart_Test : public Store_Test {
protected:
    Chart_Test()
    {
        g_Cls_Report->Speed_Limit = 80;
        Zoom(0, whole_day);
    }

    void Zoom(int first, int end)
    {
        // Zoom_Type holds the length, not the end: Zoom(8, 14) stores 6, 8 and 14. Day charts
        // count in hours, hour charts in minutes.
        db.Zoom_Type = end - first;
        db.Zoom_Time = first;
        db.Zoom_ETime = end;
    }

    void Configure(const Configuration_Record& record)
    {
        Write_Configuration_Record(Db(), record);
        Load_Configuration(Db());
    }

    /// The points of all lines of that colour.
    static QPolygonF Points(const Drawing_Target& target, Colour colour)
    {
        // Points keep the order in which the lines were drawn.
        QPolygonF points;
        for (const Drawn_Line& line : target.Lines())
            if (line.pen.colour == colour)
                points << line.points;
        return points;
    }

    Cls_DB& db = *g_Cls_DB;
    const Sample_Fleet fleet{.cars = 2, .days = 3};
    const Trip_Key key = fleet.Key(0, 0);
    Picture_Box day{float(day_chart_scale.width()), float(day_chart_scale.height())};
    Picture_Box hour{float(hour_chart_scale.width()), float(hour_chart_scale.height())};
};

} // namespace tavik::charts
