#include "charts/geometry.h"
#include "charts/retrieval.h"
#include "platform/picture_box.h"
#include "sample/sample_fleet.h"
#include "shell/report_selection.h"
#include "support/measure.h"

#include <QPainter>

namespace tavik::charts {
namespace {

/// The picture in a window on a screen of 1280 x 800.
constexpr QSize picture_size(980, 360);

/// A trip with its day file, among 73,000.
Trip_Key Stored_Trip()
{
    static const Bench_Folder folder;
    static const Trip_Key key = [] {
        Sample_Fleet{200, 365, QDate(2023, 1, 1), false}.Store();
        const Sample_Fleet with_file{1, 1};
        with_file.Store();
        return with_file.Key(0, 0);
    }();
    return key;
}

/// The lines and box edges of the drawing, in pixels.
QList<QLineF> Bare_Lines(const Picture_Box& picture)
{
    QList<QLineF> lines;
    const auto add = [&](const QPolygonF& points) {
        for (qsizetype i = 1; i < points.size(); ++i)
            lines << QLine(picture.To_Pixel(points[i - 1].x(), points[i - 1].y()),
                           picture.To_Pixel(points[i].x(), points[i].y()));
    };
    for (const Drawn_Line& line : picture.Lines())
        add(line.points);
    for (const Drawn_Box& box : picture.Boxes())
        add(box.area);
    return lines;
}

void Loading_And_Painting(benchmark::State& state, QSizeF scale, int zoom,
                          void (*load)(Cls_DB&, const Trip_Key&, Drawing_Target&, int))
{
    const Trip_Key key = Stored_Trip();
    Cls_DB& db = *g_Cls_DB;
    db.Zoom_Type = db.Zoom_ETime = zoom;
    Start_Hour = "13";
    Picture_Box picture(scale.width(), scale.height());
    picture.resize(picture_size);
    load(db, key, picture, 0);

    const QList<QLineF> lines = Bare_Lines(picture);
    state.counters["lines"] = lines.size();
    QImage image(picture_size, QImage::Format_RGB32);
    const auto bare = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        for (const QLineF& line : lines)
            painter.drawLine(line);
    };
    Compare(state, {5, bare, [&] {
                        load(db, key, picture, 0);
                        picture.render(&image);
                    }});
}

void Day_Chart(benchmark::State& state)
{
    Loading_And_Painting(state, day_chart_scale, whole_day, DB_Search_Data);
}
COMPARISON(Day_Chart, 200);

void Hour_Chart(benchmark::State& state)
{
    Loading_And_Painting(state, hour_chart_scale, whole_hour, DB_Search_SecData);
}
COMPARISON(Hour_Chart, 200);

} // namespace
} // namespace tavik::charts
