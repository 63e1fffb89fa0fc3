/*
 * Writes trip summaries into Excel templates, one row a trip, for one driver, one car or the whole
 * fleet. Each export loads its trips in day order, opens its template, fills in any headings and
 * lets a shared loop write the rows before the workbook is handed over. The functions that build a
 * row must keep to the column order of their template, because cells are placed by position alone.
 */
#include "exports/export_frame.h"

#include "platform/dialogs.h"
#include "shell/progress.h"
#include "shell/text_helpers.h"
#include "store/fleet.h"
#include "store/idle_time.h"
#include "store/rows.h"
#include "strings/common.h"

#include <algorithm>

namespace tavik::exports {
namespace {

using Cells = std::vector<Cell_Value>;

using Trips = std::vector<Trip_Summary>;

/// A count or band goes into its cell as stored: Null or empty leave it empty, a text that is no number
/// stands as it is.
Cell_Value Count_Cell(const Stored_Number& count)
{
    if (const auto number = count.Number())
        return *number;
    return count.text;
}

/// The first two characters and the last two, as stored.
QString Time_Cell(const QString& hhmm)
{
    // "0830" becomes "08:30". Empty text is returned early, since it would otherwise show as a
    // lone colon.
    return hhmm.isEmpty() ? hhmm : hhmm.left(2) + ':' + hhmm.right(2);
}

// The stable sort keeps trips that start on the same day in the order in which they were loaded.
Trips Load_By_Day(Database& db, const Trip_Filter& filter)
{
    Trips trips = Load_Trip_Summaries(db, filter);
    std::ranges::stable_sort(trips, {}, &Trip_Summary::start_day);
    return trips;
}

/// The vehicle number, or the code of a car without a management number.
Cell_Value Car_Cell(Database& db, const QString& code)
{
    const auto row = Find_Row(db, Table::Cars, code);
    // A code without a row in the car table leaves the cell unwritten, which differs from a car
    // that has a row but no management number.
    if (!row)
        return unwritten;
    return (*row)["D_F2"].Is_Null() ? code : (*row)["D_F3"].Text();
}

/// The stored distance in kilometres, not rounded; one that is no number shows 0.
double Kilometres(const Trip_Summary& trip)
{
    return trip.stored.distance_tenths.Number().value_or(0) / 10;
}

Cell_Value Idle_Cell(Database& db, const Trip_Summary& trip)
{
    // The stored count decides first: zero, a negative number or no number gives an empty text
    // without a query for the idle times.
    if (trip.stored.idles.Number().value_or(0) <= 0)
        return QString();
    // The period is the single day of the trip's key, so idle time from other days of the
    // selection stays out.
    const auto seconds =
        Load_Idle_Seconds(db, {Period{trip.key.day, trip.key.day}, trip.key.car, trip.key.driver});
    // Whole days are dropped to keep a time of day: 90,000 seconds leave 3,600, one hour.
    return seconds ? Hhmmss_To_Text(Hhmmss_Text(static_cast<int>(*seconds % seconds_per_day))) : unwritten;
}

// Sixteen cells for columns A to P, the width of the format row that the caller names. The
// unwritten one holds the place of column F, and without it all later figures would move one
// column left.
Cells Driver_Row(Database& db, const Trip_Summary& trip)
{
    const Stored_Trip_Figures& counts = trip.stored;
    return {Short_Date(trip.start_day),
            Car_Cell(db, trip.car),
            Time_Cell(trip.start_time),
            Time_Cell(trip.end_time),
            Kilometres(trip),
            unwritten,
            Count_Cell(counts.bands[0]),
            Count_Cell(counts.bands[1]),
            Count_Cell(counts.bands[2]),
            Count_Cell(counts.overspeeds),
            Count_Cell(counts.quick_accelerations),
            Count_Cell(counts.quick_brakes),
            Count_Cell(counts.long_overspeeds),
            Count_Cell(counts.idles),
            Idle_Cell(db, trip),
            trip.score};
}

// Eleven cells for columns A to K. `code` is whatever the list does not fix: the driver in the
// list of one car, the car in the list of the fleet.
Cells Car_Row(const Trip_Summary& trip, const QString& code)
{
    const Stored_Trip_Figures& counts = trip.stored;
    return {Short_Date(trip.start_day),
            code,
            Time_Cell(trip.start_time),
            Time_Cell(trip.end_time),
            Kilometres(trip),
            Count_Cell(counts.overspeeds),
            Count_Cell(counts.quick_accelerations),
            Count_Cell(counts.quick_brakes),
            Count_Cell(counts.long_overspeeds),
            Count_Cell(counts.idles),
            trip.score};
}

/// One row a trip, from the format row that ends at `format_end`.
void Write_Rows(Workbook& book, Cell_Address format_end, const Trips& trips,
                const std::function<Cells(const Trip_Summary&)>& cells_of)
{
    int row = format_end.row;
    // Taken before the loop, because the first trip is written over this very row.
    const Sheet_Block format = book.Copy({'A', row}, format_end);
    for (const Trip_Summary& trip : trips) {
        book.Paste(format, row);
        book.Set_Row({'A', row}, cells_of(trip));
        // Released only once the row is complete, as nothing above the new `row` is written again
        // by this loop. Headings therefore go in before the rows.
        book.Release_Rows_Above(++row);
        Keep_Painting();
    }
}

void Write_Car_Heading(Workbook& book, const Selection& selection, const Cell_Value& car)
{
    book.Set("A1", Text::Car_Daily_Summary);
    // The unwritten cells put the values in columns C and F, next to captions in A and D.
    book.Set_Row("A2",
                 {Text::Start_Day, unwritten, selection.start, Text::End_Day, unwritten, selection.end});
    book.Set_Row("A3", {Text::Car_Code, unwritten, selection.car, "차량번호", unwritten, car});
    book.Set_Row("A4", {Text::Operating_Date, Text::Driver_Code,
                        QString(Text::Operation) + ' ' + QString(Text::Details)});
    // The captions take two rows. This one stands above the five counts in F to J, whose own
    // captions are in row 5, and the score follows in K. The order matches the cells of a car row.
    book.Set("F4", Text::Bad_Operation);
    book.Set("K4", "평점");
    book.Set_Row("C5", {Text::Beginning_Time, Text::Ending_Time, Text::Driving_Distance, Text::Overspeed,
                        Text::Quick_Acceleration, Text::Quick_Brake, Text::Long_Overspeed, "IDLE"});
}

} // namespace

void Export_Driver_Day(Database& db, const Selection& selection)
{
    Run_Export([&] {
        const Trips trips = Load_By_Day(db, {.period = selection.Days(), .driver = selection.driver});
        // Checked before the template is opened, so a selection without trips ends with just the
        // message.
        if (trips.empty())
            return Inform(Text::No_Data);
        const auto book = Open_List_Or_Say_So("driverday1.xlt");
        if (!book)
            return;
        book->Set("A1", Text::Driver_Daily_Summary);
        book->Set("C2", selection.start);
        book->Set("F2", selection.end);
        book->Set("C3", selection.driver);
        book->Set("F3", Driver_Name_Of(db, selection.driver));
        Write_Rows(*book, "P6", trips, [&](const Trip_Summary& trip) { return Driver_Row(db, trip); });
        Hand_Over(*book);
    });
}

void Export_Car_Day(Database& db, const Selection& selection)
{
    Run_Export([&] {
        const Trips trips = Load_By_Day(db, {.period = selection.Days(), .car = selection.car});
        if (trips.empty())
            return Inform(Text::No_Data);
        const auto book = Open_List_Or_Say_So("carday.xlt");
        if (!book)
            return;
        Write_Car_Heading(*book, selection, Car_Cell(db, selection.car));
        Write_Rows(*book, "K6", trips, [](const Trip_Summary& trip) { return Car_Row(trip, trip.driver); });
        Hand_Over(*book);
    });
}

void Export_Car_Day_All(Database& db, const Selection& selection)
{
    Run_Export("실패", [&] {
        const auto book = Open_List_Or_Say_So("carday1.xlt");
        if (!book)
            return;
        // Rows start at 4 with no headings written here. A period without trips hands over the
        // template with no rows added.
        Write_Rows(*book, "K4", Load_By_Day(db, {selection.Days()}),
                   [](const Trip_Summary& trip) { return Car_Row(trip, trip.car); });
        Hand_Over(*book);
    });
}

} // namespace tavik::exports
