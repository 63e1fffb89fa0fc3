/*
 * Fills a test database with days of driving, points the global selection at one of them and reads
 * back the PDFs that the report windows print. Store_Day builds the arrays of minutes and hands
 * them to Store_Minutes, which derives the distances from the speeds. Open_Report has to select
 * the day before it shows it, since Selected_Day takes its key from g_Cls_Report.
 */
#include "report_test.h"

#include "charts/retrieval.h"
#include "store/trip_rows.h"

namespace tavik::reports {

Report_Test::Report_Test()
{
    g_Cls_Config->U_Name = "한빛운수";
}

void Report_Test::Store_Day(const QString& day, int segments)
{
    Minute_Values speeds{};
    Minute_Values engine{};
    int minute = 360;
    // Counting down makes the last segment, left == 1, a drive whatever the count: 3 gives drive,
    // stop, drive over the minutes 360 to 390.
    for (int left = segments; left > 0; --left) {
        const bool drives = left % 2 == 1;
        for (const int end = minute + (drives ? 10 : 11); minute < end; ++minute) {
            speeds[minute] = drives ? 72 : 0;
            engine[minute] = drives ? 11 : 4;
        }
    }
    engine[minute - 1] = 0; // or the day would last a minute longer
    Store_Minutes(day, speeds, engine);
}

void Report_Test::Store_Minutes(const QString& day, const Minute_Values& speeds, const Minute_Values& engine)
{
    Minute_Values tenths{};
    // 72 km/h is 1.2 km a minute, so 72 / 6 = 12 tenths; the integer division drops a remainder,
    // so 80 gives 13.
    std::ranges::transform(speeds, tenths.begin(), [](quint8 speed) { return speed / 6; });
    Merge_Distances(Db(), {car, driver, day}, tenths);
    // ASSERT_TRUE leaves only this function, which must return void for it; the calling test runs
    // on.
    ASSERT_TRUE(g_Cls_DB->DB_Save_D_D1({car, driver, day}, speeds, engine, {}));
}

void Report_Test::Add_Repair(const QString& day, const QString& equipment, const QString& details,
                             const Value& km)
{
    Db().Execute("INSERT INTO S_M1 VALUES (?, ?, ?, ?, ?)", {car, day, equipment, details, km});
}

// Replaces the whole selection, so a member not listed here falls back to its default.
void Report_Test::Select(const QString& day)
{
    *g_Cls_Report = {.Car_Code = car,
                     .Driver_Code = driver,
                     .Driver_Name = "김민준",
                     .Car_Government = "M-001",
                     .Start_Date = day,
                     .Speed_Limit = 80};
    Car_Fuel_Rate = "4.0";
}

charts::Own_Trip Report_Test::Selected_Day()
{
    charts::Own_Trip day = charts::Own_Trip::Current();
    day.load = {.key = g_Cls_Report->Key(), .rpm_factor = Registered_Rpm_Factor(car)};
    return day;
}

frmReport_DriveDay1& Report_Test::Open_Report(const QString& day)
{
    Select(day);
    auto& window = Window<frmReport_DriveDay1>();
    window.Show_Day(Selected_Day());
    return window;
}

Pdf Report_Test::Last_Pdf()
{
    const QStringList paths = Printed_Pdfs();
    if (paths.isEmpty())
        throw Error("Nothing was printed");
    return Pdf(paths.last());
}

QString Report_Test::Line_From(const Pdf& pdf, const QString& anchor, int page)
{
    std::vector<Pdf::Word> words = pdf.Words(page);
    const auto found = std::ranges::find(words, anchor, &Pdf::Word::text);
    if (found == words.end())
        return {};
    // Copied before the sort, which moves the words and would leave `found` at another one.
    const QRectF start = found->area;
    std::ranges::sort(words, {}, [](const Pdf::Word& word) { return word.area.left(); });
    QStringList line;
    for (const auto& [text, area] : words)
        if (area.left() >= start.left() && std::abs(area.center().y() - start.center().y()) < 2)
            line << text;
    return line.join(' ');
}

QStringList Report_Test::Overlapping_Words(const Pdf& pdf, int page)
{
    std::vector<Pdf::Word> words = pdf.Words(page);
    for (Pdf::Word& word : words) { // poppler's boxes are much higher than the letters
        const double spare = word.area.height() / 4;
        // A box 12 high keeps its middle 6.
        word.area.adjust(0.1, spare, -0.1, -spare);
    }
    QStringList pairs;
    for (auto word = words.begin(); word != words.end(); ++word)
        for (auto other = word + 1; other != words.end(); ++other)
            if (word->area.intersects(other->area))
                pairs << word->text + " and " + other->text;
    return pairs;
}

} // namespace tavik::reports
