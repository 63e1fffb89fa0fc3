#include "charts/geometry.h"
#include "charts/retrieval.h"
#include "platform/picture_box.h"
#include "sample/sample_fleet.h"
#include "store/fleet.h"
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

/// What a chart window runs each time it comes to the front: the one load of its day or hour, drawn into
/// its picture, and the painting of that picture.
void Loading_And_Painting(benchmark::State& state, QSizeF scale, int zoom, std::optional<int> hour)
{
    const Trip_Key key = Stored_Trip();
    Cls_DB& db = *g_Cls_DB;
    db.Zoom_Type = db.Zoom_ETime = zoom;
    Picture_Box picture(scale.width(), scale.height());
    picture.resize(picture_size);
    const auto rpm_factor =
        static_cast<float>(Find_Car(db.Connection(), key.car).value_or(Car()).Rpm_Factor());
    const auto load = [&] { Load_Trip(db, key, hour, rpm_factor, &picture); };
    load();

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
                        load();
                        picture.render(&image);
                    }});
}

void Day_Chart(benchmark::State& state)
{
    Loading_And_Painting(state, day_chart_scale, whole_day, std::nullopt);
}
COMPARISON(Day_Chart, 200);

void Hour_Chart(benchmark::State& state)
{
    Loading_And_Painting(state, hour_chart_scale, whole_hour, 13);
}
COMPARISON(Hour_Chart, 200);

} // namespace
} // namespace tavik::charts
