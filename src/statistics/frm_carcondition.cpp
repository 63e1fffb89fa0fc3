/*
 * Shows a monthly ranking of cars or drivers. Monthly_Status_Query gathers the boxes into a
 * Ranking_Choice, and Append writes one grid row for each result of Rank_Month. From the filled
 * grid, Monthly_Status_Excel exports the rows to a template, and the link in a row's last cell
 * leads through Day_Status_Detail to the days behind it. Headings, rows and sheet layout share one
 * column order and have to change together.
 */
#include "statistics/frm_carcondition.h"

#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "shell/window_registry.h"
#include "statistics/choice_boxes.h"
#include "statistics/frm_daystatus.h"
#include "statistics/template_export.h"
#include "store/cls_db.h"
#include "strings/common.h"

namespace tavik::statistics {
namespace {

// Positions in the row that Append writes, counted from 0, where the rank stands.
constexpr int code_column = 1;
constexpr int details_column = 13;
const QString details_link = "일일자료보기";

// The 13 letters belong to grid columns 0 to 12; the link column has none. "T" stands at the code,
// the name and the idle time.
const Sheet_Layout sheet{.template_name = "carcondition.xlt",
                         .format_row = 4,
                         .columns = "NTTNNNNNNNNTN",
                         .ends_with_empty_row = false};

} // namespace

frm_CarCondition::frm_CarCondition()
    : Statistics_Window("frm_CarCondition", Text::Monthly_Operation_Status, "ranking"),
      m_month(Make_Choice_Box("Combo4")),
      m_unit(Make_Choice_Box("Combo5", {Text::Car, Text::Driver})),
      m_route(Make_Choice_Box("Combo3")),
      m_sort(
          Make_Sort_Box({Criterion::Overspeeds, Criterion::Quick_Accelerations, Criterion::Quick_Brakes,
                         Criterion::Long_Overspeeds, Criterion::Idles, Criterion::Score, Criterion::Code})),
      m_places(Make_Choice_Box("Combo1", {all_entry, "5", "10", "15", "20"}))
{
    QWidget* top = Top_Panel(
        {Captioned(Make_Label("Label1", Text::Year_Month), m_month),
         Captioned(Make_Label("Label7", Text::Query_Subject), m_unit),
         Captioned(Make_Label("Label6", "노선번호"), m_route),
         Captioned(Make_Label("Label2", Text::Bad_Operation), m_sort),
         Captioned(Make_Label("Label3", Text::Number_Of_Cars), m_places),
         Query_Button(Text::Query, [this] { Monthly_Status_Query(); })},
        {Excel_Button("Command5", "Excel " + QString(Text::Excel_Print), [this] { Monthly_Status_Excel(); }),
         Make_Exit_Button("Command3", this)});
    setLayout(Column_Of({top, Grows(m_grid)}));

    // The connection below reports only later changes, so the first headings are written here.
    Write_Headings();
    // The figures, from the first speed band to the average marks.
    Align_Right(3, 12);
    // This signal comes for typed text as well as for a picked entry.
    On(m_unit, &QComboBox::editTextChanged, Site::Statistics, [this] { Write_Headings(); });
    On_Link(details_column, [this](int row) { Day_Status_Detail(row); });

    // The last entry is Criterion::Code, so the window starts with a list by code.
    m_sort->setCurrentIndex(m_sort->count() - 1);
    Fill_Route_List(*m_route);
    Fill_Month_List(*m_month);
    // Months are listed oldest first, so this picks the newest. Without any month the index is -1,
    // the box stays empty, and a query asks for a month.
    m_month->setCurrentIndex(m_month->count() - 1);
}

Unit frm_CarCondition::Chosen_Unit() const
{
    // Any text but the car entry counts as Driver, typed text too.
    return m_unit->currentText() == Text::Car ? Unit::Car : Unit::Driver;
}

std::optional<int> frm_CarCondition::Chosen_Places() const
{
    const auto number = Parse_Number(m_places->currentText());
    // Clamped while still a double, so that the result fits an int: -3 becomes 0, and 1e12 becomes
    // INT_MAX. Text that is no number gives nothing instead of a count.
    return number ? std::optional(To_Whole(std::clamp<double>(*number, 0, INT_MAX))) : std::nullopt;
}

QString frm_CarCondition::Code_Heading() const
{
    return Chosen_Unit() == Unit::Car ? Text::Car_Code : Text::Driver_Code;
}

void frm_CarCondition::Write_Headings()
{
    // The second and third headings depend on the chosen unit; the others keep their wording.
    Set_Compact_Headings({Text::Rank, Code_Heading(), Chosen_Unit() == Unit::Car ? "차량번호" : "운전자 성명",
                          "10Km/h이내", "20Km/h이내", "30Km/h이내", Text::Overspeed_Count,
                          Text::Quick_Acceleration_Count, Text::Quick_Brake_Count, Text::Long_Overspeed_Count,
                          "IDLE", "IDLE시간", Text::Average_Marks, details_link});
}

void frm_CarCondition::Append(const Month_Sums& sums)
{
    const Month_Counts& counts = sums.counts;
    // The rank is the number of rows so far plus one. It relies on the order in which Rank_Month
    // returns the sums and on the rows having been cleared, and equal sums still get consecutive
    // ranks.
    QStringList texts{QString::number(Written_Rows() + 1), sums.code, sums.name};
    // The order of columns 3 to 10: three speed bands, then the five counts.
    for (const float sum :
         {sums.bands[0], sums.bands[1], sums.bands[2], counts.overspeeds, counts.quick_accelerations,
          counts.quick_brakes, counts.long_overspeeds, counts.idles})
        texts << Number_Text(sum);
    // Without idle seconds the cell is left blank but still added; otherwise the score and the
    // link would move one column to the left.
    texts << (sums.idle_seconds ? Idle_Time_Text(*sums.idle_seconds) : QString())
          << Number_Text(sums.average_score) << details_link;
    Show_As_Link(Write_Row(texts), details_column);
}

void frm_CarCondition::Monthly_Status_Query()
{
    // Cleared before the checks, so a refused choice leaves an empty grid and not the previous
    // ranking.
    Clear_Rows();
    const auto criterion = Chosen_Criterion(*m_sort);
    // The sort box takes typed text, which may match no criterion.
    if (!criterion)
        return Tell(Text::Select_Operation_Status);
    if (m_month->currentText().isEmpty())
        return Tell(Text::Select_Year_Month);

    const Ranking_Choice choice{Month_Key_Range(m_month->currentText()), Chosen_Unit(),
                                Chosen_Route(*m_route), *criterion, Chosen_Places()};
    for (const Month_Sums& sums : Rank_Month(g_Cls_DB->Connection(), choice))
        Append(sums);
}

void frm_CarCondition::Monthly_Status_Excel()
{
    const QString month = m_month->currentText();
    Export_To_Template(sheet, *m_grid, Written_Rows(),
                       {{"A1", Chosen_Unit() == Unit::Car ? "월간운행실태(차량)" : "월간운행실태(운전자)"},
                        {"A2", QString(Text::Year_Month) + ':'},
                        {"B2", "20" + month.mid(2, 2) + '/' + month.right(2)},
                        {"C2", QString(Text::Bad_Operation) + ':'},
                        {"D2", m_sort->currentText()},
                        {"B3", Code_Heading()}});
}

void frm_CarCondition::Day_Status_Detail(int row)
{
    // The code comes from the clicked row; the unit and the month come from the boxes.
    const QString code = m_grid->Text(row, code_column);
    const QString month = m_month->currentText();
    const auto trips = List_Days(g_Cls_DB->Connection(), Chosen_Unit(), code, Month_Key_Range(month));
    // Without trips the user gets a message, and the day window is neither created nor changed.
    if (trips.empty())
        return Inform(Text::No_Data);
    // The registry keeps one window of each class, so a further link hands its trips to the same
    // frm_daystatus.
    Window<frm_daystatus>().Show_Trips(Chosen_Unit(), code, month, trips);
}

} // namespace tavik::statistics
