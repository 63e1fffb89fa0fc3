/*
 * Builds the blocks of rules and texts that are the daily operation report's own and hands them to
 * Print_Day_Report. The window's remarks, distance and work figures come in as arguments, while
 * the repairs and the selection are read from globals, so the grids must be copied for printing
 * first. Each cell names its band, then its left and right column.
 */
#include "reports/drive_day_page.h"

#include "reports/day_report.h"
#include "shell/report_selection.h"
#include "store/cls_db.h"

namespace tavik::reports {
namespace {

Ruled_Block Header_Block()
{
    return {.across = {{0, 2, 0, 6}},
            .down = {{{0, 2, 4, 6}, 0, 3}},
            .cells = {{1, 4, 6, Text::Management_Number}, {2, 4, 6, g_Cls_Report->Car_Government}}};
}

Ruled_Block Repairs_Block()
{
    Ruled_Block block{.across = {{4, 10, 10, 18}},
                      .down = {{{13, 15}, 3, 10}},
                      .cells = {{4, 10, 13, Text::Equipment_Name, {.centre = 11.449}},
                                {4, 13, 15, Text::Maintenance_List},
                                {4, 15, 18, "운행거리", {.centre = 16.449}}}};
    int band = 5;
    // Copy_For_Printing leaves five repairs and one empty record, which take bands 5 to 10.
    // Working_Hours_Block starts at band 11, so a longer list would run into it.
    for (const Drive_Day_Consumable& repair : g_Drive_Day_Consumables) {
        block.cells.push_back({band, 10, 13, repair.Equipment_Text});
        block.cells.push_back({band, 13, 15, repair.Repair_Text, {.centre = 13.5}});
        block.cells.push_back({band, 16.2, 18, repair.Distance_Text, {.alignment = Qt::AlignLeft}});
        ++band;
    }
    return block;
}

Ruled_Block Work_Block(const Work_Information& work)
{
    // Adds only the rules between the four columns; those across come with Working_Hours_Block.
    // The fuel figure stays blank when the trip has no driving time.
    return {.down = {{{14.25, 15.5, 16.75}, 11, 15}},
            .cells = {
                {11, 13, 18, Text::Work_Information},
                {12, 13, 14.25, Text::Trip_Beginning_Time, {.centre = 13.65}},
                {13, 13, 14.25, work.start, {.centre = 13.65}},
                {12, 14.25, 15.5, Text::Trip_Ending_Time, {.centre = 14.9}},
                {13, 14.25, 15.5, work.end, {.centre = 14.85}},
                {12, 15.5, 16.75, Text::Operating_Distance_Km, {.centre = 16.15}},
                {13, 15.5, 16.75, work.distance, {.centre = 16.15}},
                {12, 16.75, 18, Text::Maximum_Speed, {.centre = 17.35}},
                {13, 16.75, 18, work.maximum_speed, {.centre = 17.3}},
                {14, 13, 14.25, "연료소모량", {.centre = 13.65}},
                {14, 14.25, 15.5, g_Cls_DB->Sum_DriveTime > 0 ? work.fuel : QString(), {.centre = 14.85}},
            }};
}

Ruled_Block Remarks_Block(const QString& remarks)
{
    return {.across = {{16, 16, 10, 18}},
            .cells = {{16, 10, 18, Text::Remarks}, {17, 10, 18, remarks, {.centre = 12.8, .bands = 3}}}};
}

} // namespace

bool Report_Drive_Day(const Drawing_Target& picture, const QString& remarks, const QString& distance,
                      const Work_Information& work)
{
    // The function refers to the arguments by reference, so it must not be called after this call
    // has returned.
    return Print_Day_Report(picture, distance, [&] {
        return std::vector{Header_Block(),         Identification_Block(0, 6.5, 10),
                           Repairs_Block(),        Working_Hours_Block(),
                           Work_Block(work),       Remarks_Block(remarks),
                           Counts_Block("0", "0"), Checklist_Block(maintenance_items, Text::Consumption)};
    });
}

} // namespace tavik::reports
