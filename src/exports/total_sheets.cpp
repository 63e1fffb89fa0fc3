/*
 * Writes the totals of drivers and of cars through one routine, Export_Totals, which a Total_Sheet
 * adapts to either list. Each total takes two rows, the sums and below them the daily averages,
 * laid over a block copied from the template's rows 6 and 7. The two row builders must agree on
 * the columns from F on, and both follow has_bands.
 */
#include "exports/export_frame.h"
#include "exports/totals.h"

#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "shell/text_helpers.h"
#include "strings/common.h"

namespace tavik::exports {
namespace {

constexpr int first_row = 6;

using Cells = std::vector<Cell_Value>;

// What differs between the two lists. The sums row has 14 cells without bands, A to N, and 17 with
// them, A to Q, so last_column must reach at least that far.
struct Total_Sheet {
    std::vector<Total> (*load)(Database&, const Period&);
    QString template_name;
    void (*write_captions)(Workbook&);
    char last_column;
    // Puts three more cells after the distance in both rows, which moves the events from H to K.
    bool has_bands;
};

/// 125 gives "2:5".
QString Sixtieths_Text(qint64 value)
{
    // Serves minutes as well as seconds, and pads nothing: 65 gives "1:5".
    return QString("%1:%2").arg(value / 60).arg(value % 60);
}

/// 3725 gives "1 : 2:5".
QString Idle_Text(qint64 seconds)
{
    return QString("%1 : %2").arg(seconds / seconds_per_hour).arg(Sixtieths_Text(seconds % seconds_per_hour));
}

/// From column A.
Cells Totals_Row(const Total& total, bool has_bands)
{
    // The first six characters are the day and the rest the time: "2403051430" splits into 240305
    // and 1430.
    const QString last_end =
        Short_Date(total.last_end.left(6)) + "  " + Hhmm_As_Stored(total.last_end.mid(6));
    // Column E is passed over, so the drive time lands in F, where the averages row begins.
    Cells cells{total.code, total.name, total.days, last_end, unwritten};
    cells.insert(cells.end(), {Sixtieths_Text(total.drive_minutes), total.distance_tenths / 10});
    if (has_bands)
        cells.insert(cells.end(), total.bands.begin(), total.bands.end());
    cells.insert(cells.end(), total.events.begin(), total.events.end());
    // Without an idle time an empty text holds the place, so that the score stays in its column.
    cells.emplace_back(total.idle_seconds ? Idle_Text(*total.idle_seconds) : QString());
    // The mean is per trip, not per day: a car with three trips on two days has its score divided
    // by 3.
    cells.emplace_back(To_Whole(total.score / static_cast<float>(total.trips)));
    return cells;
}

/// From column F.
Cells Averages_Row(const Total& total, bool has_bands)
{
    // The divisor is at least 1, since a total is made from a group that holds at least one trip.
    const auto a_day = [&](qint64 sum) { return static_cast<double>(sum) / total.days; };
    const auto single_a_day = [&](float sum) { return sum / static_cast<float>(total.days); };
    // The average is rounded to whole minutes before it is split: 500 minutes in 3 days become
    // 167, shown as "2:47".
    Cells cells{Sixtieths_Text(To_Whole(a_day(total.drive_minutes))),
                single_a_day(total.distance_tenths / 10)};
    if (has_bands)
        for (const qint64 minutes : total.bands)
            cells.emplace_back(a_day(minutes));
    for (const float count : total.events)
        cells.emplace_back(single_a_day(count));
    // The row ends with the events; idle time and score get no average.
    return cells;
}

void Export_Totals(Database& db, const Selection& selection, const Total_Sheet& sheet)
{
    const std::vector<Total> totals = sheet.load(db, selection.Days());
    if (totals.empty())
        return Inform(Text::No_Data);
    const auto book = Open_List(sheet.template_name);
    if (!book)
        return;

    // Comes before the copy because the car captions in E6 and E7 lie inside the block that is
    // copied.
    sheet.write_captions(*book);
    book->Set("B2", selection.start);
    book->Set("D2", selection.end);
    const Sheet_Block format = book->Copy({'A', first_row}, {sheet.last_column, first_row + 1});
    int row = first_row;
    for (const Total& total : totals) {
        // The block goes down at the row of the sums, before row moves on. Each Set_Row then adds
        // one, so the first total takes 6 and 7 and the second 8 and 9.
        book->Paste(format, row);
        book->Set_Row({'A', row++}, Totals_Row(total, sheet.has_bands));
        book->Set_Row({'F', row++}, Averages_Row(total, sheet.has_bands));
    }
    Hand_Over(*book);
}

void Write_Driver_Captions(Workbook& book)
{
    book.Set("A1", Text::Driver_Total_Summary);
}

void Write_Car_Captions(Workbook& book)
{
    book.Set("A1", Text::Car_Total_Summary);
    book.Set("A2", Text::Start_Day);
    book.Set("C2", Text::End_Day);
    // G4 is passed over: F4 heads both F and G, and H4 heads the five events that row 5 names in H
    // to L.
    book.Set_Row("A4",
                 {Text::Car_Code, "차량번호", Text::Operation_Days, Text::Final_Driving_Time, Text::Division,
                  QString(Text::Operation) + ' ' + QString(Text::Details), unwritten, Text::Bad_Operation});
    book.Set_Row("M4", {"IDLE 시간", Text::Workbook_Average_Marks});
    book.Set_Row("F5", {Text::Operation, Text::Driving_Distance, Text::Overspeed, Text::Quick_Acceleration,
                        Text::Quick_Brake, Text::Long_Overspeed, "IDLE"});
    book.Set("E6", Text::Workbook_Total);
    book.Set("E7", "일평균");
}

} // namespace

void Export_Driver_Total(Database& db, const Selection& selection)
{
    const Total_Sheet sheet{.load = Load_Driver_Totals,
                            .template_name = "drivertotal1.xlt",
                            .write_captions = Write_Driver_Captions,
                            .last_column = 'R',
                            .has_bands = true};
    Run_Export([&] { Export_Totals(db, selection, sheet); });
}

void Export_Car_Total(Database& db, const Selection& selection)
{
    // Load_Car_Totals leaves the bands at zero, so this list goes without them.
    const Total_Sheet sheet{.load = Load_Car_Totals,
                            .template_name = "cartotal.xlt",
                            .write_captions = Write_Car_Captions,
                            .last_column = 'N',
                            .has_bands = false};
    Run_Export("Error 발생", [&] { Export_Totals(db, selection, sheet); });
}

} // namespace tavik::exports
