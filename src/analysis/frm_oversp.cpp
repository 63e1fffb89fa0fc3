/*
 * Shows one trip's events in a grid, prints the grid and opens the hour chart at an event. The
 * constructor prepares the headings once; Fill then replaces the data for each trip and keeps the
 * events and the trip's key. A click or activation finds its event by row number, so the grid's
 * rows must stay in the order of m_events.
 */
#include "analysis/frm_oversp.h"

#include "analysis/open_charts.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "platform/grid_printing.h"
#include "shell/controls.h"
#include "shell/layouts.h"
#include "shell/progress.h"
#include "shell/report_selection.h"
#include "shell/text_helpers.h"
#include "store/cls_db.h"
#include "store/fleet.h"
#include "strings/common.h"

namespace tavik::analysis {
namespace {

constexpr auto title = "일일운행실태분석";
constexpr int heading_rows = 4;
constexpr int content_column = 2;
constexpr Colour event_colour{0x8080FF};

} // namespace

Frm_oversp::Frm_oversp() : Child_Window("Frm_oversp", title, "list"), VSFlexGrid1(new Grid("VSFlexGrid1"))
{
    QPushButton* print = Make_Main_Button("Command5", "인쇄", "print");
    QPushButton* exit = Make_Exit_Button("Command3", this, "종료");
    On_Click(print, Site::Analysis, [this] { Command5_Click(); });
    for (const auto signal : {&Grid::Cell_Clicked, &Grid::Cell_Activated})
        connect(VSFlexGrid1, signal, this,
                [this](int row) { Guard(Site::Analysis, [&] { Open_Event(row); }); });
    setLayout(Centred_Column_Of({Grows(VSFlexGrid1), Row_Of({Stretch{}, print, exit})}));
    if (!Guard(Site::Analysis, [this] { Prepare_Grid(); }))
        Tell("form loading failue");
}

void Frm_oversp::Prepare_Grid()
{
    Grid& grid = *VSFlexGrid1;
    grid.Set_Headings({title, title, title, title});
    grid.Set_Fixed_Rows(heading_rows);
    grid.Set_Row(3, {"운행실태", "시   간", "내용", "내용"});
    // Equal neighbours merge in these rows: the title spans the whole of row 0, and the content
    // heading spans its two columns in row 3.
    grid.Merge_Equal_In_Row(0);
    grid.Merge_Equal_In_Row(3);
    grid.Set_Font_Size(0, 0, 18);
    grid.Set_Bold(0, 0);
    grid.Set_Column_Widths({1200, 1980, 1560, 2130});
    grid.Set_Alignment(content_column, Qt::AlignLeft);
}

void Frm_oversp::Fill(const Trip_Key& key)
{
    Database& db = g_Cls_DB->Connection();
    // The reading is done before the grid is touched, so a query that throws leaves the old rows,
    // events and key together.
    const QString driver_name = Driver_Name_Of(db, key.driver);
    m_events = List_Events(db, key);
    m_key = key;

    Grid& grid = *VSFlexGrid1;
    grid.Clear_Data();
    grid.Set_Row(1, {"자동차 코드", key.car, "운전자 코드", key.driver});
    grid.Set_Row(2, {"운행일", To_Dashed_Date(key.day).mid(2), "운전자명", driver_name});
    for (const Listed_Event& event : m_events) {
        const int row = grid.Append_Row({event.title, event.time, event.content, event.content});
        grid.Merge(row, content_column, 1, 2);
        // The colour marks the events with a start, from which Open_Event works out the place in
        // the hour chart.
        if (!event.start.isEmpty())
            grid.Set_Back_Colour(row, content_column, event_colour);
    }
}

void Frm_oversp::Open_Event(int row) const
{
    // Four heading rows come first, so row 4 is the first event.
    const QString& start = m_events.at(row - heading_rows).start;
    // A start of 081530 gives 29730 seconds, so the chart opens for hour 08 at 29730 % 3600 = 930.
    const auto second = Hhmmss_Seconds(start);
    if (!second)
        return;
    // The day chart may have stepped on since this list was made.
    Open_Hour_Chart(Selection_Of(m_key), start.left(2), *second % seconds_per_hour);
}

void Frm_oversp::Command5_Click() const
{
    if (!Has_Printer())
        return Complain(Text::No_Printer, Text::Print_Error);
    // The busy pointer ends with the lambda, before a failure is reported.
    const bool is_printed = Guard(Site::Analysis, [this] {
        const Busy_Pointer busy;
        PrintGrid(*VSFlexGrid1);
    });
    if (!is_printed)
        Complain(Text::Print_Error);
}

} // namespace tavik::analysis
