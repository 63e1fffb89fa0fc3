/*
 * Prices the fuel that each car wasted in a chosen month and lists the cars with a subtotal below
 * them. A query reads the reference speed and the rates from the inputs, collects the waste of
 * each car, prices all cars and only then writes rows. An unreadable input or a cost out of range
 * thus ends in a message over an empty grid, never in a partial list. Printing sends the grid as
 * it stands.
 */
#include "statistics/frm_overfuel.h"

#include "platform/dialogs.h"
#include "platform/grid_printing.h"
#include "platform/numbers.h"
#include "shell/configuration.h"
#include "shell/progress.h"
#include "statistics/choice_boxes.h"
#include "store/cls_db.h"
#include "strings/common.h"

namespace tavik::statistics {
namespace {

constexpr int column_count = 7;
constexpr int heading_row = 1;
constexpr int cost_column = 6;
constexpr int title_size = 16;
constexpr Grid_Rows rows{.at_first = 20};

constexpr int figure_width = 70;

Single_Input* Make_Figure_Input(const QString& name, float initial)
{
    auto* input = new Single_Input(name, initial);
    input->setFixedWidth(figure_width);
    return input;
}

// The costs run parallel to the cars given to Price: same order, same length. Show_Costs pairs the
// two by index.
struct Priced_Cars {
    std::vector<double> costs;
    float total = 0; ///< in single precision, rounded again after each car
};

/// Nothing when a cost or the total lies beyond the range of a single.
std::optional<Priced_Cars> Price(const std::vector<Fuel_Waste>& cars, const Fuel_Rates& rates)
{
    Priced_Cars priced;
    for (const Fuel_Waste& waste : cars) {
        const auto cost = Waste_Cost(waste, rates);
        // A missing cost makes the total missing too, so the one test below covers both cases. The
        // sum is formed in double precision and then narrowed, which can swallow small amounts:
        // 16777216 plus 1 stays 16777216.
        const auto total = cost ? To_Single(priced.total + *cost) : std::nullopt;
        if (!total)
            return std::nullopt;
        // Kept in double precision, so rounding affects the total and not the cost shown for a
        // car.
        priced.costs.push_back(*cost);
        priced.total = *total;
    }
    return priced;
}

} // namespace

frm_overfuel::frm_overfuel()
    : Statistics_Window("frm_overfuel", "연료 과소모 조회", "fuel", rows),
      m_month(Make_Choice_Box("Combo4")),
      m_reference_speed(new Whole_Input("Text1", 80)),
      m_acceleration_rate(Make_Figure_Input("Text3", 5)),
      m_idle_rate(Make_Figure_Input("Text4", 20)),
      m_brake_rate(Make_Figure_Input("Text5", 5)),
      m_price(Make_Figure_Input("Text6", 1400))
{
    // This input takes whole numbers and is not built by Make_Figure_Input, so it needs its width
    // set here to line up with the others.
    m_reference_speed->setFixedWidth(figure_width);
    QPushButton* print = Make_Button("Command5", " 출력", "print");
    On_Click(print, Site::Statistics, [this] { Command5_Click(); });
    QWidget* top = Top_Panel({Captioned(Make_Label("Label1", Text::Year_Month), m_month),
                              Query_Button(Text::Query, [this] { Over_Fuel_Query(); })},
                             {print, Make_Exit_Button("Command3", this)});
    setLayout(Centred_Column_Of({top, Grows(Row_Of({Rates_Panel(), Grows(m_grid)}))}));

    Write_Headings();
    Fill_Month_List(*m_month);
}

QWidget* frm_overfuel::Rates_Panel()
{
    auto* table = new QGridLayout;
    const auto add = [table](QLabel* caption, QWidget* input, QLabel* unit) {
        // Read once for all three widgets: adding the caption raises the row count, and a second
        // call would put the input one row lower.
        const int row = table->rowCount();
        table->addWidget(caption, row, 0);
        table->addWidget(input, row, 1);
        table->addWidget(unit, row, 2);
    };
    add(Make_Label("Label7", "기준속도"), m_reference_speed, Make_Label("Label2", "Km/h"));
    // Shown only: the surcharge on overspeed is fixed.
    add(Make_Label("Label6", "과속연비증가율"), Make_Figure_Input("Text2", 15), Make_Label("Label3", "%"));
    add(Make_Label("Label8", "급가속연비증가율"), m_acceleration_rate, Make_Label("Label9", "cc"));
    add(Make_Label("Label10", "IDLE연비증가율"), m_idle_rate, Make_Label("Label11", "cc"));
    add(Make_Label("Label13", "급제동연비증가율"), m_brake_rate, Make_Label("Label12", "cc"));
    add(Make_Label("Label15", "연료비"), m_price, Make_Label("Label14", "원"));
    return Panel({}, Column_Of({table, Stretch{}}));
}

void frm_overfuel::Write_Headings()
{
    // The same text in all seven cells of row 0 lets the merge below turn them into one title
    // across the grid. The real column headings go into row 1, which is why two rows are fixed.
    m_grid->Set_Headings(QStringList(column_count, "연료 과소모조회"));
    m_grid->Merge_Equal_In_Row(0);
    m_grid->Set_Font_Size(0, 0, title_size);
    m_grid->Set_Fixed_Rows(heading_row + 1);
    m_grid->Set_Row(heading_row, {Text::Rank, Text::Car_Code, "과속거리(km)", "급제동", "급가속",
                                  "IDLE 시간(분)", "과소모 비용"});
    Align_Right(2, cost_column);
}

std::optional<Fuel_Rates> frm_overfuel::Entered_Rates() const
{
    const auto brake = m_brake_rate->Single();
    const auto acceleration = m_acceleration_rate->Single();
    const auto idle = m_idle_rate->Single();
    const auto price = m_price->Single();
    // One unreadable rate voids the whole set, so no cost is ever worked out from a mixture of
    // entered and missing rates.
    if (!brake || !acceleration || !idle || !price)
        return std::nullopt;
    return Fuel_Rates{.cc_per_quick_brake = *brake,
                      .cc_per_quick_acceleration = *acceleration,
                      .cc_per_idle_minute = *idle,
                      .price_per_litre = *price};
}

void frm_overfuel::Show_Costs(const std::vector<Fuel_Waste>& cars, const std::vector<double>& costs,
                              float total)
{
    for (size_t car = 0; car < cars.size(); ++car) {
        const Fuel_Waste& waste = cars[car];
        // The distance is shown in whole kilometres, although the cost beside it was priced with
        // the tenths.
        Write_Row({QString::number(Written_Rows() + 1), waste.car,
                   QString::number(To_Whole(waste.overspeed_kilometres)), Number_Text(waste.quick_brakes),
                   Number_Text(waste.quick_accelerations), Number_Text(waste.idle_minutes),
                   Format_Grouped(costs[car], 1)});
    }
    // Without cars there is no subtotal either, and the grid just stays empty.
    if (cars.empty())
        return;
    // In the row that is always kept below the last car.
    const int subtotal = Row_After_Written();
    m_grid->Set_Row(subtotal, {"", "소 계", "", "", "", "", Format_Grouped(total, 1)});
    for (int column = 0; column < column_count; ++column)
        m_grid->Set_Bold(subtotal, column);
}

void frm_overfuel::Over_Fuel_Query()
{
    Clear_Rows();
    // Replaces the heading that Write_Headings gave the cost column. This happens on every query,
    // even one that stops at an unreadable input.
    m_grid->Set_Text(heading_row, cost_column, "초과 사용비");
    const auto reference_speed = m_reference_speed->Whole();
    const auto rates = Entered_Rates();
    if (!reference_speed || !rates)
        return Tell(processing_error);
    // The speeds and distances of every trip in the month are read here, so Keep_Painting is
    // passed along to run after each car.
    const std::vector<Fuel_Waste> cars =
        Fuel_Waste_By_Car(g_Cls_DB->Connection(), Month_Key_Range(m_month->currentText()),
                          {*reference_speed, g_Cls_Config->B_Val12}, Keep_Painting);
    const auto priced = Price(cars, *rates);
    if (!priced)
        return Tell(processing_error);
    Show_Costs(cars, priced->costs, priced->total);
}

void frm_overfuel::Command5_Click()
{
    if (!Has_Printer())
        return Complain(Text::No_Printer);
    // Lives until the function returns, so the pointer also stays busy while a print error is
    // being reported.
    const Busy_Pointer busy;
    if (!Guard(Site::Statistics, [this] { PrintGrid(*m_grid); }))
        Complain(Text::Print_Error);
}

} // namespace tavik::statistics
