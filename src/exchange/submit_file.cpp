/*
 * Turns a day's samples into fixed-width text and passes it to a sink, holding at most an hour of
 * lines at a time. Both writers send the header first, then choose a window of samples and run it
 * through one shared line loop. That loop joins texts prepared once for every byte value with the
 * distance and time of the current minute.
 */
#include "exchange/submit_file.h"

#include "platform/korean_text.h"
#include "platform/numbers.h"

#include <algorithm>
#include <string>

namespace tavik::exchange {
namespace {

constexpr int registration_width = 12;
constexpr int driver_width = 7;
constexpr int distance_width = 4;
constexpr int speed_width = 3;
constexpr int engine_width = 4;
constexpr int rpm_per_engine_unit = 40;
constexpr std::string_view line_end = "000000000000000000000000000000000000\r\n";

/// Minutes or seconds, both ends included.
struct Window {
    int first;
    int last;
};

// `base()` of the backward search lies one past the last value, hence the minus one: {0, 0, 5, 0,
// 7, 0} gives first 2, end 5 and last 4.
std::optional<Window> Window_With_Values(std::span<const quint8> values)
{
    const auto first = std::ranges::find_if(values, std::identity());
    if (first == values.end())
        return std::nullopt;
    const auto end = std::find_if(values.rbegin(), values.rend(), std::identity()).base();
    return Window{static_cast<int>(first - values.begin()), static_cast<int>(end - values.begin()) - 1};
}

// Speed in 100 to 200 and engine in 90 to 150 give 90 to 200.
Window Window_Of_Seconds(const Second_Data_File& seconds)
{
    const auto speed = Window_With_Values(seconds.Speeds());
    const auto engine = Window_With_Values(seconds.Engine());
    if (!speed || !engine)
        return {0, seconds_per_day - 1};
    return {std::min(speed->first, engine->first), std::max(speed->last, engine->last)};
}

/// A number too long for its field is written whole.
std::string Field(int number, size_t width)
{
    std::string text = std::to_string(number);
    // The inner minimum keeps the unsigned subtraction from wrapping on a long text. 7 in width 3
    // becomes "007".
    return text.insert(0, width - std::min(width, text.size()), '0');
}

/// The kilometres driven by the end of each minute.
std::array<int, minutes_per_day> Running_Distances(const Minute_Values& tenths)
{
    std::array<int, minutes_per_day> kilometres;
    float total = 0;
    for (int minute = 0; minute < minutes_per_day; ++minute) {
        // The total stays unrounded so that fractions carry over: three minutes of 4 tenths reach
        // 1.2 km.
        total += static_cast<float>(tenths[minute]) / 10;
        kilometres[minute] = To_Whole(total);
    }
    return kilometres;
}

QString Driver_Field(const Submit_File& file)
{
    return file.driver.rightJustified(driver_width, '0');
}

QByteArray Header(const Submit_File& file, const QString& model)
{
    return To_Cp949(model + QString(31, '#') + "11" +
                    file.registration.leftJustified(registration_width, '#') + file.business_number +
                    QString(11, '0') + Driver_Field(file) + "\r\n");
}

/// What the lines of a file are made from: one sample a minute, or sixty.
struct Samples {
    int per_minute;
    Window window;
    // Both spans are views, indexed by the same positions as `window`. The arrays behind them must
    // outlive the writing and reach its last position.
    std::span<const quint8> speeds;
    std::span<const quint8> engine;
    float rpm_coefficient = 0;
};

/// Every field that follows the minute, spelled once: a day has 86,400 lines.
struct Field_Texts {
    explicit Field_Texts(float rpm_coefficient)
    {
        // With coefficient 1.5, engine value 50 gives 50 * 40 * 1.5, written as "3000".
        for (int value = 0; value < std::ssize(speed); ++value) {
            const float rpm = static_cast<float>(value * rpm_per_engine_unit) * rpm_coefficient;
            speed[value] = Field(value, speed_width);
            engine_to_end[value] = Field(To_Whole(rpm), engine_width).append(line_end);
        }
        for (int value = 0; value < std::ssize(second); ++value)
            second[value] = Field(value, 2) + "00";
    }

    std::array<std::string, 60> second;
    std::array<std::string, 256> speed;
    std::array<std::string, 256> engine_to_end;
};

void Write_Lines(const Submit_File& file, const Samples& samples, const Submit_File::Sink& sink)
{
    // Summed from midnight, so the first line of a late window already includes the distance
    // driven before it.
    const auto kilometres = Running_Distances(file.distance_tenths);
    const Field_Texts texts(samples.rpm_coefficient);
    const std::string day = To_Cp949(file.day).toStdString();
    std::string hour;
    int hour_start = samples.window.first;
    // The inner loop advances `at`, so a window may begin inside a minute. Second 3725 falls in
    // minute 62, which starts at 3720: its line holds "0102", then "0500".
    for (int at = samples.window.first; at <= samples.window.last;) {
        const int minute = at / samples.per_minute;
        const int minute_start = minute * samples.per_minute;
        const std::string line_start = Field(kilometres[minute], distance_width) + "0000000" + day +
                                       Field(minute / 60, 2) + Field(minute % 60, 2);
        for (; at < minute_start + samples.per_minute && at <= samples.window.last; ++at)
            hour.append(line_start)
                .append(texts.second[at - minute_start])
                .append(texts.speed[samples.speeds[at]])
                .append(texts.engine_to_end[samples.engine[at]]);
        if (minute % 60 == 59 || at > samples.window.last) {
            // A window from 3725 to 7300 reaches the sink as stretches beginning at 3725 and 7200.
            // The text is cleared right after the call, so a sink that needs it longer must copy
            // it.
            sink(std::exchange(hour_start, at), hour);
            hour.clear();
        }
    }
}

} // namespace

QString Submit_File::Name() const
{
    return "20" + day + '_' + registration + "_00_" + Driver_Field(*this) + ".TXT";
}

void Submit_File::Write_Minutes(const Minute_Values& speeds, const Sink& sink) const
{
    const Window window = Window_With_Values(speeds).value_or(Window{0, minutes_per_day - 1});
    // The line loop looks up an engine value for every sample, so a minute file supplies zeros.
    const Minute_Values no_engine{};
    sink(0, Header(*this, "rxn100"));
    Write_Lines(*this, {1, window, speeds, no_engine}, sink);
}

void Submit_File::Write_Seconds(const Second_Data_File& seconds, float rpm_coefficient,
                                const Sink& sink) const
{
    sink(0, Header(*this, "rxn210"));
    Write_Lines(*this, {60, Window_Of_Seconds(seconds), seconds.Speeds(), seconds.Engine(), rpm_coefficient},
                sink);
}

} // namespace tavik::exchange
