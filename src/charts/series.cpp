/*
 * Keeps the decoded values of the last day and hour in arrays of this file and gives them out by
 * minute or second. `Decode_Day` and `Decode_Hour` fill them from hex strings and apply
 * `g_Car_Rpm_Factor` as they go, so it must be set beforehand; changing it later alters nothing
 * already decoded. Day and hour have separate arrays, and decoding one leaves the other's values
 * in place.
 */
#include "charts/series.h"

#include "charts/geometry.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "shell/configuration.h"
#include "trip/segments.h"

namespace tavik::charts {

float g_Car_Rpm_Factor = 0;
QString Sec_Sec_RPM_Data;
std::vector<std::array<int, 8>> g_Sec_Io_State(1);

namespace {

Minute_Values Minute_Speed{};
std::array<int, minutes_per_day> Minute_Rpm{};
// One place longer than the day, for cell 1440 once `Set_Cell_Distances` has moved the cells up by
// one.
std::array<float, minutes_per_day + 1> Minute_Distance_Km{};
std::array<float, minutes_per_day> Minute_Distance_Sum{};
std::array<int, seconds_per_hour> Speed_Data360{};
std::array<int, seconds_per_hour> RPM_Data360{};

int Engine_Value(int cell)
{
    return To_Whole(cell * g_Car_Rpm_Factor);
}

// An index past the end quietly gives 0, so a chart may ask beyond the data, whereas a negative
// one is reported first. For the day's speeds, 1440 is silent and -1 is not.
template <class Series>
typename Series::value_type Look_Up(const Series& series, int index, Site site)
{
    if (index < 0)
        Report_Error(site, QString("There is no value at %1").arg(index));
    return index >= 0 && index < std::ssize(series) ? series[index] : 0;
}

void Set_Segments(Cls_DB& db, std::vector<Drive_Day_Trip> segments)
{
    db.Sum_DriveTime = Segment_Minutes(segments, operation_segment);
    db.Sum_BDriveTime = Segment_Minutes(segments, non_operation_segment);
    db.Total_Time = db.Sum_DriveTime + db.Sum_BDriveTime;
    // The totals are taken before this blank segment is added, so an empty day has totals from no
    // segments, yet readers of `g_Trip_Segments` find a first element.
    if (segments.empty())
        segments.emplace_back();
    g_Trip_Segments = std::move(segments);
}

} // namespace

Minute_Range Decode_Day(Cls_DB& db, const QString& speeds)
{
    // Engine values or distances without speeds are treated as absent, so they cannot stretch the
    // working range.
    const auto with_speeds = [&](const QString& text) { return speeds.isEmpty() ? QString() : text; };
    const Minute_Values engine = Read_Hex_Series(with_speeds(db.Sec_RPM_Data));
    const Minute_Values tenths = Read_Distance_Series(with_speeds(db.Sec_Distance_Data)).tenths;
    Minute_Speed = Read_Hex_Series(speeds);

    const Minute_Range range = Working_Range(Minute_Speed, engine);
    Set_Segments(db, Day_Segments(Minute_Speed, tenths, range, g_Non_Drive_Time));
    db.TStartTime = with_speeds(db.StartTime);
    db.TEndTime = with_speeds(db.EndTime);

    // Summed in whole tenths and divided at each minute, so rounding does not build up: 3, 4 and 5
    // tenths give 0.3, 0.7 and 1.2 km.
    int driven_tenths = 0;
    for (int minute = 0; minute < minutes_per_day; ++minute) {
        driven_tenths += tenths[minute];
        Minute_Distance_Km[minute] = tenths[minute] / 10.0F;
        Minute_Distance_Sum[minute] = driven_tenths / 10.0F;
        Minute_Rpm[minute] = Has_Rpm() ? Engine_Value(engine[minute]) : 0;
    }
    return range;
}

// The first cell goes to index 1, so the last one has no place and is dropped. RPM, running
// distance and segments stay as the last `Decode_Day` left them.
void Set_Cell_Speeds(const Minute_Values& speeds)
{
    Minute_Speed[0] = 0;
    std::copy(speeds.begin(), speeds.end() - 1, Minute_Speed.begin() + 1);
}

void Set_Cell_Distances(const Minute_Values& tenths)
{
    Minute_Distance_Km[0] = 0;
    std::ranges::transform(tenths, Minute_Distance_Km.begin() + 1, [](int cell) { return cell / 10.0F; });
}

void Decode_Hour(const QString& speeds)
{
    const QStringView engine = speeds.isEmpty() ? QStringView() : Sec_Sec_RPM_Data;
    for (int second = 0; second < seconds_per_hour; ++second) {
        Speed_Data360[second] = Read_Hex_Cell(Cell(speeds, second));
        RPM_Data360[second] = Engine_Value(Read_Hex_Cell(Cell(engine, second)));
    }
}

int Speed_Search(int minute)
{
    return Look_Up(Minute_Speed, minute, Site::Speed_Search);
}

int RPM_Search(int minute)
{
    return Look_Up(Minute_Rpm, minute, Site::RPM_Search);
}

// Reads the running sum, which `Set_Cell_Distances` does not change.
float Distance_Search(int minute)
{
    return Look_Up(Minute_Distance_Sum, minute, Site::Distance_Search);
}

const std::array<float, minutes_per_day + 1>& Minute_Distance()
{
    return Minute_Distance_Km;
}

int Speed_Search360(int second)
{
    return Look_Up(Speed_Data360, second, Site::Speed_Search);
}

int RPM_Search360(int second)
{
    return Look_Up(RPM_Data360, second, Site::RPM_Search);
}

} // namespace tavik::charts
