/*
 * Exports the events of one car with one driver, such as overspeeds, idling and hard braking, from
 * the event strings stored for each day. Every list is described by a small record that names its
 * table, template, captions and reader, and one of two shared writers carries it out. One writer
 * sets several events side by side in a row, the other gives each event its own row. Both load and
 * sort the days first, then write captions, take the format row and fill in the events from row 5
 * down.
 */
#include "exports/export_frame.h"

#include "platform/dialogs.h"
#include "shell/text_helpers.h"
#include "store/fleet.h"
#include "store/rows.h"
#include "store/trips.h"
#include "strings/common.h"

#include <algorithm>

namespace tavik::exports {
namespace {

constexpr int caption_row = 4;
// Also the template's format row: it must be copied before the first event is written over it.
constexpr int first_row = 5;

using Cells = std::vector<Cell_Value>;

// The number of captions is also the width of a slot, so `read` must return as many cells for each
// event as there are captions. With more cells, an event would run into the next slot.
struct Event_List {
    QString table;
    QString template_name;
    QString title;
    QString day_caption = Text::Operating_Date;
    /// Over the cells of one event.
    Cells captions;
    /// The cells of each event in a day's event string.
    std::vector<Cells> (*read)(const QString& events);
    /// Whether a car without a management number is shown by its code even when it has a vehicle number.
    bool needs_management_number = true;
    /// Only for the lists that put events side by side.
    int events_a_row = 1;
    // When false, the day appears as in the trip key, "240305" instead of "24-03-05". Only the
    // side-by-side writer looks at this; the other one dashes every day.
    bool has_dashed_days = true;
};

struct Day_Of_Events {
    QString day;
    QString events;
};

// Two cells an event, to match the time and speed captions.
std::vector<Cells> Read_Overspeeds(const QString& events)
{
    std::vector<Cells> cells;
    for (const auto& entry : Read_Events<Overspeed_Event_Entry>(events, Cut_Short::Read))
        cells.push_back({Hhmm_As_Stored(entry.time), entry.speed});
    return cells;
}

// Serves both the long overspeeds and the idle times, which share the layout of start, end and
// duration.
std::vector<Cells> Read_Periods(const QString& events)
{
    std::vector<Cells> cells;
    for (const auto& entry : Read_Events<Period_Event_Entry>(events, Cut_Short::Read, Slots::Used))
        cells.push_back(
            {Hhmmss_To_Text(entry.start), Hhmmss_To_Text(entry.end), Hhmmss_To_Text(entry.duration)});
    return cells;
}

std::vector<Cells> Read_Speed_Changes(const QString& events)
{
    std::vector<Cells> cells;
    for (const auto& entry : Read_Events<Speed_Change_Event_Entry>(events, Cut_Short::Read, Slots::Used))
        cells.push_back({Hhmmss_As_Stored(entry.time), entry.speed_before, entry.speed_after});
    return cells;
}

std::vector<Day_Of_Events> Load_Days(Database& db, const Selection& selection, const Event_List& list)
{
    std::vector<Day_Of_Events> days;
    for (const Row& row : Query_Trips(db, list.table, {selection.Days(), selection.car, selection.driver}))
        days.push_back({Trip_Key::From_Text(row["D_F1"].Text()).day, row["D_F2"].Text()});
    // The days are yymmdd texts, so comparing them as text gives date order within a century.
    std::ranges::sort(days, {}, &Day_Of_Events::day);
    return days;
}

Cell_Value Car_Cell(Database& db, const QString& code, const Event_List& list)
{
    const auto row = Find_Row(db, Table::Cars, code);
    if (!row)
        return unwritten;
    const QString vehicle_number = (*row)["D_F3"].Text();
    // The code stands in for an empty vehicle number in every list. A car with a vehicle number
    // but no management number shows the code only where the list asks for a management number.
    const bool shows_code =
        vehicle_number.isEmpty() || (list.needs_management_number && (*row)["D_F2"].Is_Null());
    return shows_code ? code : vehicle_number;
}

QString Driver_Cell(Database& db, const QString& code)
{
    return code + " / " + Driver_Name_Of(db, code);
}

/// Where the event in that slot of the row begins, or with the number of slots, where the row has ended.
Cell_Address Slot_Address(const Event_List& list, int slot, int row)
{
    // Two captions put slot 0 at B, slot 5 at L and the end of a six-slot row at N. The column is
    // a single letter, so the slots must fit before Z.
    return {static_cast<char>('B' + slot * std::ssize(list.captions)), row};
}

/// Returns the emptied format row.
Sheet_Block Write_Captions(Workbook& book, const Event_List& list)
{
    book.Set("A1", list.title);
    book.Set({'A', caption_row}, list.day_caption);
    for (int slot = 0; slot < list.events_a_row; ++slot)
        book.Set_Row(Slot_Address(list, slot, caption_row), list.captions);

    // The address after the last slot is one column too far, so it is stepped back: for six slots
    // of two cells, N becomes M.
    Cell_Address last = Slot_Address(list, list.events_a_row, first_row);
    --last.column;
    return book.Copy({'A', first_row}, last).Emptied();
}

/// Each day starts a row, and so does each full row: a day that just fills one is followed by an empty one.
void Export_Side_By_Side(Database& db, const Selection& selection, const Event_List& list)
{
    const auto days = Load_Days(db, selection, list);
    if (days.empty())
        return Inform(Text::No_Data);
    // This opener has already told the user why it failed, so there is nothing to add before
    // returning.
    const auto book = Open_List(list.template_name);
    if (!book)
        return;

    const Sheet_Block format = Write_Captions(*book, list);
    book->Set_Row("A2", {Text::Start_Day, selection.start, unwritten, Text::End_Day, selection.end});
    book->Set_Row("A3", {Text::Car_Code, Car_Cell(db, selection.car, list), unwritten, Text::Driver_Code,
                         Driver_Cell(db, selection.driver)});
    int row = first_row;
    for (const auto& [day, events] : days) {
        // The first row still has the template's own format; each later day needs it pasted before
        // its cells are written.
        if (row > first_row)
            book->Paste(format, row);
        book->Set({'A', row}, list.has_dashed_days ? Short_Date(day) : day);
        int slot = 0;
        for (const Cells& event : list.read(events)) {
            book->Set_Row(Slot_Address(list, slot, row), event);
            // With six slots, the sixth event brings the slot back to 0 and a fresh row is
            // formatted at once, ready for a seventh.
            slot = (slot + 1) % list.events_a_row;
            if (slot == 0)
                book->Paste(format, ++row);
        }
        // From row 5 with six slots, seven events end on row 6 and the next day starts on row 7.
        // Exactly six also lead to row 7, with row 6 left empty. A day without events still takes
        // one row for its date.
        ++row;
    }
    Hand_Over(*book);
}

void Export_One_A_Row(Database& db, const Selection& selection, const Event_List& list)
{
    const auto days = Load_Days(db, selection, list);
    if (days.empty())
        return Inform(Text::No_Data);
    const auto book = Open_List_Or_Say_So(list.template_name);
    if (!book)
        return;

    const Sheet_Block format = Write_Captions(*book, list);
    book->Set_Row("A2", {Text::Car_Code, Car_Cell(db, selection.car, list), Text::Driver_Code,
                         Driver_Cell(db, selection.driver)});
    // `Days()` puts the earlier day first, so these two dates are in order even if the period was
    // entered in reverse.
    book->Set_Row("A3", {Text::Start_Day, Short_Date(selection.Days().first), Text::End_Day,
                         Short_Date(selection.Days().last)});
    int row = first_row;
    for (const auto& [day, events] : days) {
        // The date is repeated on every event, and a day without events leaves no row at all.
        for (const Cells& event : list.read(events)) {
            book->Paste(format, row);
            book->Set({'A', row}, Short_Date(day));
            // The row moves on only here, after the date has gone into the same row.
            book->Set_Row({'B', row++}, event);
        }
    }
    Hand_Over(*book);
}

} // namespace

void Export_Over_Speed(Database& db, const Selection& selection)
{
    // Six events of two cells fill columns B to M.
    const Event_List list{
        .table = Table::Overspeeds,
        .template_name = "overspeed.XLT",
        .title = Text::Overspeed_Analysis,
        .captions = {QString("%1 %2").arg(QString(Text::Overspeed), QString(Text::Time)), Text::Speed_Kmh},
        .read = Read_Overspeeds,
        .events_a_row = 6};
    Run_Export([&] { Export_Side_By_Side(db, selection, list); });
}

void Export_Long_Over(Database& db, const Selection& selection)
{
    // Three periods of three cells fill columns B to J.
    const Event_List list{.table = Table::Long_Overspeeds,
                          .template_name = "longover.XLT",
                          .title = Text::Long_Overspeed_Analysis,
                          .captions = {Text::Overspeed_Start_Time, Text::Overspeed_End_Time, "지속시간"},
                          .read = Read_Periods,
                          .events_a_row = 3};
    Run_Export([&] { Export_Side_By_Side(db, selection, list); });
}

void Export_Idle(Database& db, const Selection& selection)
{
    // Unlike the other side-by-side lists, this one shows the day undashed and the vehicle number
    // even for a car without a management number.
    const Event_List list{.table = Table::Idles,
                          .template_name = "idle.XLT",
                          .title = "IDLE 분석",
                          .day_caption = "운행일",
                          .captions = {"IDLE 시작시간", "IDLE 종료시간", "지속시간"},
                          .read = Read_Periods,
                          .needs_management_number = false,
                          .events_a_row = 3,
                          .has_dashed_days = false};
    Run_Export([&] { Export_Side_By_Side(db, selection, list); });
}

void Export_Quick_Brake(Database& db, const Selection& selection)
{
    // `events_a_row` keeps its default of 1, from which the captions and the format row get their
    // width, B to D.
    const Event_List list{.table = Table::Quick_Brakes,
                          .template_name = "brake.xlt",
                          .title = Text::Quick_Brake_Analysis,
                          .captions = {Text::Brake_Time, Text::Speed_Before_Brake, Text::Speed_After_Brake},
                          .read = Read_Speed_Changes,
                          .needs_management_number = false};
    Run_Export([&] { Export_One_A_Row(db, selection, list); });
}

void Export_Quick_Accel(Database& db, const Selection& selection)
{
    // Here the management number counts, so a car lacking one appears by its code, while the quick
    // brake list shows its vehicle number.
    const Event_List list{.table = Table::Quick_Accelerations,
                          .template_name = "quick_speed.xlt",
                          .title = "급가속 분석",
                          .captions = {"시간", "직전속도", "직후속도"},
                          .read = Read_Speed_Changes};
    Run_Export([&] { Export_One_A_Row(db, selection, list); });
}

} // namespace tavik::exports
