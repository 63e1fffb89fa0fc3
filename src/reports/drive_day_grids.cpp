/*
 * Writes the captions of the daily drive report's grids, fills their cells from the loaded trip,
 * and reads them back for the printer. Grid_Draw empties the grids; DB_View then writes only the
 * cells it has values for, so a new trip needs Grid_Draw first or old text can stay.
 * Copy_For_Printing takes its texts from the cells, so typed changes reach the page. Drawing,
 * showing and reading share fixed row and column numbers, which must change together.
 */
#include "reports/drive_day_grids.h"

#include "platform/numbers.h"
#include "shell/configuration.h"
#include "shell/report_selection.h"
#include "store/cls_db.h"
#include "trip/segments.h"

#include <QHeaderView>
#include <QScrollBar>

namespace tavik::reports {
namespace {

constexpr int first_trip_row = 2;
constexpr int least_trip_rows = 12;
constexpr int repair_rows = 5;
// Columns of `total`, not of `trips`: Follow_Columns joins trip columns 0 to 3 into one, so trip
// column 4 becomes 1 and column 7, the kilometres, becomes 4.
constexpr int total_time_column = 1;
constexpr int total_distance_column = 4;

/// Long captions take two lines, or the grids would not fit side by side.
QString Folded(QString caption)
{
    // Only the first blank becomes a line break. A caption of 11 characters with a blank inside is
    // folded; one of 10, or one without a blank, stays as it is.
    constexpr int longest_line = 10;
    const qsizetype blank = caption.indexOf(' ');
    return caption.size() > longest_line && blank > 0 ? caption.replace(blank, 1, '\n') : caption;
}

/// Leaves the grid with empty cells.
void Shape(Grid& grid, int rows, int fixed_rows, const std::vector<double>& widths)
{
    // The row count passes through zero so that no text of the last trip outlives a redraw. The
    // fixed rows are set again once the rows exist.
    grid.Set_Fixed_Rows(0);
    grid.Set_Rows(0);
    grid.Set_Columns(static_cast<int>(widths.size()));
    grid.Set_Rows(rows);
    grid.Set_Fixed_Rows(fixed_rows);
    grid.Set_Column_Widths(widths);
}

void Set_Column(Grid& grid, int column, int first_row, const QStringList& texts)
{
    for (const QString& text : texts)
        grid.Set_Text(first_row++, column, text);
}

/// For a caption outside the fixed rows, or a value inside them.
void Copy_Look(Grid& grid, int row, int column, const Cell_Look& look)
{
    grid.Set_Back_Colour(row, column, look.back);
    grid.Set_Bold(row, column, look.is_bold);
}

void Draw_Trips(Grid& grid)
{
    Shape(grid, first_trip_row + least_trip_rows, first_trip_row,
          {705, 870, 870, 705, 705, 725, 725, 705, 565});
    const QString start = Folded(Text::Beginning_Time);
    const QString end = Folded(Text::Ending_Time);
    // Equal texts in neighbouring heading cells merge: Operating_Status spans columns 3 and 4, and
    // Via fills both rows of column 0. The repeated texts must stay identical, line breaks
    // included.
    grid.Set_Row(0, {Text::Via, start, end, Text::Operating_Status, Text::Operating_Status,
                     Text::Driving_Distance, Text::Driving_Distance, Text::Driving_Distance, Text::Remarks});
    grid.Set_Row(1, {Text::Via, start, end, Text::Details, Text::Time, Folded(Text::Empty_Carriage_Km),
                     Folded(Text::Loaded_Carriage_Km), Text::Ton_Km, Text::Remarks});
    grid.Merge_Equal_Headings();
}

void Draw_Work(Grid& grid)
{
    // Row 1 is a heading row but also holds a value, the driving time in column 1, while rows 2
    // and 3 have captions among their values. The looks copied below even this out.
    Shape(grid, 4, 2, {1080, 1215, 1300, 1300, 1200, 950});
    grid.Set_Row(0, {Text::Working_Hours, Text::Working_Hours, Text::Work_Information, Text::Work_Information,
                     Text::Work_Information, Text::Work_Information});
    grid.Merge_Equal_In_Row(0);
    grid.Set_Row(1, {Text::Operating_Hours, "", Folded(Text::Trip_Beginning_Time),
                     Folded(Text::Trip_Ending_Time), Folded(Text::Operating_Distance_Km),
                     Folded(Text::Maximum_Speed)});
    Set_Column(grid, 0, 2, {Folded(Text::Non_Operating_Hours), Text::Total});
    grid.Set_Text(3, 2, "연료소모량");
    for (const auto& [row, column] : {std::pair{2, 0}, {3, 0}, {3, 2}})
        Copy_Look(grid, row, column, grid.Look(0, 0));
    Copy_Look(grid, 1, 1, grid.Look(2, 1));
}

void Draw_Repairs(Grid& grid)
{
    Shape(grid, 1 + repair_rows, 1, {2295, 2158, 1348});
    grid.Set_Row(0, {Text::Equipment_Name, "정비내역", "운행거리"});
    for (int column = 0; column < grid.Columns(); ++column)
        grid.Set_Column_Editable(column);
}

/// A column of captions beside a column of values.
void Draw_List(Grid& grid, const QStringList& captions)
{
    Shape(grid, static_cast<int>(captions.size()), 0, {1305, 870});
    grid.Set_Fixed_Columns(1);
    grid.Set_Alignment(0, Qt::AlignLeft);
    Set_Column(grid, 0, 0, captions);
}

/// Keeps the totals under their columns.
void Follow_Columns(const Grid& trips, Grid& total)
{
    std::vector<double> widths{0};
    // The choice yields a reference: the first width for columns 0 to 3, a new zero at the end for
    // each later one. Nine trip columns give 1 + 5 = 6 widths, one for each heading of `total`.
    for (int column = 0; column < trips.Columns(); ++column)
        (column < 4 ? widths.front() : widths.emplace_back()) += trips.columnWidth(column);
    // The scroll bar takes room to the right of the last trip column; adding its width keeps both
    // right edges level.
    widths.back() += trips.verticalScrollBar()->sizeHint().width();
    total.Set_Column_Widths(widths);
}

void Show_Repairs(Grid& grid, const std::vector<Drive_Day_Consumable>& repairs)
{
    for (int index = 0; index < repair_rows && index < std::ssize(repairs); ++index) {
        const Drive_Day_Consumable& repair = repairs[index];
        grid.Set_Row(1 + index, {repair.Equipment_Text, repair.Repair_Text, repair.Distance_Text});
    }
}

void Show_Segments(Grid& grid)
{
    int row = first_trip_row;
    // The grid only grows here: 5 segments keep the 14 rows of Draw_Trips, while 20 segments make
    // 22, two of them headings.
    grid.Set_Rows(std::max(grid.Rows(), row + static_cast<int>(g_Trip_Segments.size())));
    for (const Drive_Day_Trip& segment : g_Trip_Segments)
        grid.Set_Row(row++, {segment.Via_Even, segment.Start_Time, segment.End_Time,
                             segment.Extra_Text == operation_segment ? Text::Operation : Text::Non_Operation,
                             segment.Run_Time, "", "", segment.Total_Km});
}

void Show_Work(Grid& grid, const Cls_DB& trip)
{
    Set_Column(grid, 1, 1,
               {Duration_Text(trip.Sum_DriveTime), Duration_Text(trip.Sum_BDriveTime),
                Duration_Text(trip.Total_Time)});
    const Work_Information work = Work_Information_Of(trip, Car_Fuel_Rate);
    grid.Set_Text(2, 2, work.start);
    grid.Set_Text(2, 3, work.end);
    grid.Set_Text(2, 4, work.distance);
    grid.Set_Text(2, 5, work.maximum_speed);
    grid.Set_Text(3, 3, work.fuel);
}

void Show_Evaluation(Grid& grid, Trip_State& trip)
{
    // The "0" goes into the loaded trip itself, not just into the cell, so later readers of these
    // counts find it too.
    for (QString* count : {&trip.Acceleration, &trip.Brack, &trip.LKEngin})
        if (count->isEmpty())
            *count = "0";
    // Engine over-rotation and under-drive are not recorded.
    Set_Column(grid, 1, 0,
               {Number_Text(trip.Average_Value), QString::number(trip.OverSpeed_Count), trip.Acceleration,
                trip.Brack, trip.LKEngin, "0", "0", Sensor_State(trip.Sec_Distance_Data)});
    if (g_Cls_Config->C_RPM == 1)
        grid.Set_Row(8, {"R.P.M", Sensor_State(trip.Sec_RPM_Data)});
}

} // namespace

Drive_Day_Grids::Drive_Day_Grids()
    : trips(new Grid("VSFlexGrid1")),
      total(new Grid("VSFlexGrid7")),
      work(new Grid("VSFlexGrid2")),
      repairs(new Grid("VSFlexGrid6")),
      evaluation(new Grid("VSFlexGrid4")),
      maintenance(new Grid("VSFlexGrid5"))
{
    Grid_Draw();
    for (Grid* sheet : {work, repairs, evaluation, maintenance}) {
        // The rows share whatever height the window can spare.
        sheet->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        sheet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    for (Grid* read_out : {total, work, evaluation, maintenance}) {
        read_out->setSelectionMode(QAbstractItemView::NoSelection);
        read_out->setFocusPolicy(Qt::NoFocus);
    }
    total->Fit_Height_To_Rows();
    trips->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Runs for each column that changes width, by hand or by code. The lambda copies the two
    // pointers instead of holding `this`, and the connection ends when `total` is destroyed.
    QObject::connect(trips->horizontalHeader(), &QHeaderView::sectionResized, total,
                     [trips = trips, total = total] { Follow_Columns(*trips, *total); });
}

void Drive_Day_Grids::Grid_Draw()
{
    Draw_Trips(*trips);
    total->Set_Headings({Text::Daily_Total, "", "", "", "", ""});
    Draw_Work(*work);
    Draw_Repairs(*repairs);
    Draw_List(*evaluation, {Text::Evaluation_Marks, Text::Overspeed_Count, Text::Quick_Acceleration_Count,
                            Text::Quick_Brake_Count, Text::Long_Overspeed_Count, Text::Engine_Over_Rotation,
                            Text::Under_Drive_Count, Text::Speed_Sensor, ""});
    Draw_List(*maintenance, {maintenance_items.begin(), maintenance_items.end()});
}

void Drive_Day_Grids::DB_View()
{
    Cls_DB& trip = *g_Cls_DB;
    Show_Repairs(*repairs, Repairs_Of_Day(trip.Connection(), g_Cls_Report->Key()));

    g_Drive_Day_Operation_Km = Segment_Km(g_Trip_Segments, operation_segment);
    g_Drive_Day_Non_Operation_Km = Segment_Km(g_Trip_Segments, non_operation_segment);
    // front() needs at least one record in the list. If the first has no start time, trips, total
    // and work keep what Grid_Draw wrote, while evaluation and maintenance are filled all the
    // same.
    if (!g_Trip_Segments.front().Start_Time.isEmpty()) {
        Show_Segments(*trips);
        total->Set_Text(0, total_time_column, Duration_Text(trip.Total_Time));
        total->Set_Text(0, total_distance_column,
                        Total_Distance_Text(g_Drive_Day_Operation_Km + g_Drive_Day_Non_Operation_Km, trip));
        Show_Work(*work, trip);
    }
    Show_Evaluation(*evaluation, trip);
    // Remaining_Life answers in the order of maintenance_items, in which Grid_Draw also wrote the
    // captions, so percentage and caption match by position alone.
    Set_Column(*maintenance, 1, 0, Remaining_Life(trip.Connection(), g_Cls_Report->Car_Code));
}

void Drive_Day_Grids::Copy_For_Printing() const
{
    // Both lists end with an empty record.
    g_Drive_Day_Trips.assign(trips->Rows() - first_trip_row + 1, {});
    // Empty rows are copied as well: a grid of 14 rows gives 12 records before the empty last one.
    // The index passed on counts from 0 below the headings.
    for (int row = first_trip_row; row < trips->Rows(); ++row) {
        QStringList texts;
        for (int column = 0; column < trips->Columns(); ++column)
            texts << trips->Text(row, column);
        g_Drive_Day_Trips[row - first_trip_row] = Printed_Trip(row - first_trip_row, texts);
    }
    g_Drive_Day_Consumables.assign(repair_rows + 1, {});
    for (int row = 1; row <= repair_rows; ++row)
        g_Drive_Day_Consumables[row - 1] = {.Equipment_Text = repairs->Text(row, 0),
                                            .Repair_Text = repairs->Text(row, 1),
                                            .Distance_Text = repairs->Text(row, 2)};
    // Emptied first because each print appends a text for every row, and a second print would
    // otherwise double the list.
    g_Cls_Report->m_Maintenance.clear();
    for (int row = 0; row < maintenance->Rows(); ++row)
        g_Cls_Report->m_Maintenance << maintenance->Text(row, 1);
}

QString Drive_Day_Grids::Shown_Distance() const
{
    return total->Text(0, total_distance_column);
}

// Reads the cells that Show_Work fills, in the order of the members of Work_Information; the fuel
// stands one row lower than the rest.
Work_Information Drive_Day_Grids::Shown_Work() const
{
    return {work->Text(2, 2), work->Text(2, 3), work->Text(2, 4), work->Text(2, 5), work->Text(3, 3)};
}

} // namespace tavik::reports
