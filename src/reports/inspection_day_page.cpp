/*
 * Builds the haulage form of the daily report as a list of ruled blocks and lets Print_Day_Report
 * print them. The blocks number their bands and columns on a common grid, so a rule or cell that
 * is moved in one can run into another. Dispatch rows and fuel entries are read from
 * g_Drive_Day_Consumables and g_Cls_Report during printing and must be filled before the call.
 */
#include "reports/inspection_day_page.h"

#include "platform/error.h"
#include "platform/numbers.h"
#include "reports/day_report.h"
#include "shell/report_selection.h"
#include "store/cls_db.h"

namespace tavik::reports {
namespace {

constexpr Checklist_Items inspection_items{
    Text::Engine_Oil,           Text::Transmission_Oil,     Text::Brake_Oil,     Text::Clutch_Oil,
    Text::Ignition_Plug_Wiring, Text::Ignition_Plug_Wiring, Text::Ignition_Plug, Text::Brake_Lining,
    Text::Timing_Belt,          Text::External_Belt,        Text::Tire};

Ruled_Block Header_Block(const QString& branch)
{
    return {.across = {{0, 1, 0, 5}, {2, 2, 1, 5}},
            .down = {{{0, 1, 3, 5}, 0, 3}},
            .cells = {{1, 0, 1, Text::Branch}, {2, 0, 1, branch, {.bands = 2}}}};
}

Ruled_Block Dispatch_Block()
{
    Ruled_Block block{.across = {{4, 4, 12, 18}, {5, 10, 10, 18}},
                      .down = {{{11, 12}, 3, 10}, {{14, 15, 16, 17}, 4, 10}},
                      .cells = {{4, 10, 11, Text::Car_Allocation},
                                {5, 10, 11, Text::Request_Number},
                                {4, 11, 12, Text::Allocation_Number, {.bands = 2}},
                                {4, 12, 18, Text::Cargo},
                                {5, 12, 14, Text::Shipper}}};
    block.Add_Row(5, 14, {Text::Goods, Text::Transportation_Section, Text::Ton_Quantity, Text::Fare});
    // Records without a transportation section are the repairs that the drive report has left.
    if (g_Drive_Day_Consumables.empty() || g_Drive_Day_Consumables.front().Spare_Text2.isEmpty())
        return block;
    // The first record alone decides whether the list holds dispatch rows, so the two kinds must
    // not be mixed.
    int band = 6;
    for (const auto& [request, allocation, shipper, goods, section, tons, fare] : g_Drive_Day_Consumables) {
        block.Add_Row(band, 10, {request, allocation}).Add_Row(band, 14, {goods, section, tons, fare});
        block.cells.push_back({band++, 12.2, 14, shipper, {.alignment = Qt::AlignLeft}});
    }
    return block;
}

Ruled_Block Fuel_Block()
{
    Ruled_Block block{.down = {{{15, 16, 17}, 11, 15}},
                      .cells = {{11, 13, 18, Text::Fuel_Consumption}, {12, 13, 15, Text::Gas_Station}}};
    block.Add_Row(12, 15, {Text::Refuelling_Quantity, Text::Refuelling_Time, Text::Litres_Per_Ton_Km});
    int band = 13;
    for (const QStringList& fields : g_Cls_Report->m_C_Oil) {
        if (fields.size() > 1) {
            block.cells.push_back({band, 13.1, 15, fields.first(), {.alignment = Qt::AlignLeft}});
            block.Add_Row(band, 15, fields.mid(1, 3));
        }
        // Counted outside the test, so an entry with fewer than two fields leaves its own band
        // blank and later stations keep theirs.
        ++band;
    }
    return block;
}

Ruled_Block Expenses_Block(const Expenses& expenses)
{
    QStringList amounts;
    double sum = 0;
    for (const QString& expense : expenses) {
        // An empty expense prints blank and counts as 0, while a text that is no number ends in an
        // Error. Thus "500", "" and "250" give two amounts with a blank between them and a
        // subtotal of 750.
        const auto amount = Parse_Number(expense);
        if (!amount && !expense.isEmpty())
            throw Error("No amount: " + expense);
        amounts << (amount ? Format_Grouped(*amount) : QString());
        sum += amount.value_or(0);
    }
    return Ruled_Block{.across = {{16, 18, 10, 18}},
                       .down = {{{11, 13, 14, 15, 16, 17}, 16, 19}, {{12}, 16, 18}},
                       .cells = {{16, 10, 18, Text::Other_Expenses},
                                 {19, 10, 11, Text::Subtotal},
                                 {19, 11, 13, Format_Grouped(sum)}}}
        .Add_Row(17, 10,
                 {Text::Amount_Paid, Text::Lodging_Expense, Text::Road_Expense, Text::Food_Expense,
                  Text::Binding_Expense, Text::Turnaround_Allowance, Text::Toll, Text::Others})
        .Add_Row(18, 10, amounts);
}

} // namespace

bool Report_inspection_Day(const Drawing_Target& picture, const Expenses& expenses, const QString& branch,
                           const QString& distance)
{
    return Print_Day_Report(picture, distance, [&] {
        // Building the blocks in the callback lets an Error from Expenses_Block arise while
        // Print_Day_Report runs, not before it starts.
        return std::vector{Header_Block(branch),
                           Identification_Block(1, 5.5, body_font_size),
                           Dispatch_Block(),
                           Working_Hours_Block(),
                           Fuel_Block(),
                           Expenses_Block(expenses),
                           Counts_Block(g_Cls_DB->Engin, g_Cls_DB->UnderDrive),
                           Checklist_Block(inspection_items, "장비소모잔량")};
    });
}

} // namespace tavik::reports
