#include "reports/frmreport_driveday1.h"

#include "charts/day_chart.h"
#include "charts/geometry.h"
#include "charts/retrieval.h"
#include "platform/picture_box.h"
#include "reports/drive_day_page.h"
#include "shell/controls.h"
#include "shell/layouts.h"
#include "store/cls_db.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextDocument>

namespace tavik::reports {
namespace {

constexpr int management_number_length = 12; // as long as the car register takes
constexpr int tight_spacing = 2;

/// Wide enough for `characters` Hangul syllables, the widest that the office types.
void Fit_Characters(QLineEdit& field, int characters)
{
    constexpr int inner_margins = 4;
    const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field);
    field.setMinimumWidth(field.fontMetrics().horizontalAdvance(QString(characters, QChar(0xAC00))) +
                          2 * frame + inner_margins);
}

/// The most lines that a cell of the row holds.
int Lines_Of_Row(const Grid& grid, int row)
{
    qsizetype lines = 1;
    for (int column = 0; column < grid.Columns(); ++column)
        lines = std::max(lines, grid.Text(row, column).count('\n') + 1);
    return static_cast<int>(lines);
}

} // namespace

frmReport_DriveDay1::frmReport_DriveDay1()
    : Trip_Window("frmReport_DriveDay1", Text::Daily_Operation_Report, "daily_report"),
      m_car(Make_Read_Out("TDBText1")),
      m_driver(Make_Read_Out("TDBText2")),
      m_management_number(Make_Read_Out("TDBText3")),
      m_driver_name(Make_Read_Out("TDBText4")),
      m_remarks(Named<QPlainTextEdit>("Text2")),
      m_picture(Named<Picture_Box>("Picture2", 10365, 3975))
{
    Draw_Into(*m_picture);
    Fit_Characters(*m_management_number, management_number_length);
    m_remarks->setTabChangesFocus(true);
    m_picture->setFocusPolicy(Qt::NoFocus);
    m_picture->unsetCursor();
    // The shares below decide the heights, not what each would like.
    m_remarks->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // Two lines of remarks stay in sight however small the window.
    m_remarks->setMinimumHeight(2 * m_remarks->fontMetrics().lineSpacing() +
                                2 * (m_remarks->frameWidth() + m_remarks->document()->documentMargin()));
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    for (Grid* grid : {m_grids.trips, m_grids.repairs, m_grids.evaluation, m_grids.maintenance})
        grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_grids.work->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);

    QBoxLayout* trips = Column_Of({Grows(m_grids.trips), m_grids.total});
    trips->setSpacing(0);
    QBoxLayout* remarks = Column_Of({Make_Label("SSPanel6_0", Text::Remarks_Panel), Grows(m_remarks)});
    QBoxLayout* day = Column_Of({Grows(m_grids.repairs, 5), Grows(m_grids.work, 6), Grows(remarks, 1)});
    // Tight, so that a small screen still shows every line of the sheets.
    remarks->setSpacing(tight_spacing);
    day->setSpacing(tight_spacing);
    // The day's figures above the chart and its evaluation, as on the printed page.
    QBoxLayout* top = Column_Of({Header_Row(), Grows(Row_Of({Grows(trips, 58), Grows(day, 42)}))});
    top->setSpacing(tight_spacing);
    QWidget* figures = Group_Of("Picture1", top);
    QBoxLayout* chart =
        Row_Of({Grows(m_picture, 58), Grows(Row_Of({m_grids.evaluation, m_grids.maintenance}), 42)});
    QBoxLayout* whole = Column_Of({Grows(figures, 16), Grows(chart, 9), Button_Bar()});
    whole->setSpacing(tight_spacing);
    setLayout(whole);
    QMargins margins = whole->contentsMargins();
    margins.setTop(margins.top() / 2);
    margins.setBottom(margins.bottom() / 2);
    whole->setContentsMargins(margins);
}

QLayout* frmReport_DriveDay1::Header_Row()
{
    return Row_Of({Make_Label("Label1_1", Text::Car_Code), m_car, Make_Label("Label1_2", Text::Driver_Code),
                   m_driver, Make_Label("Label1_0", Text::Management_Number), m_management_number,
                   Make_Label("Label1_3", Text::Driver_Name), m_driver_name, Stretch{}});
}

QWidget* frmReport_DriveDay1::Button_Bar()
{
    QPushButton* print = Make_Main_Button("Command1_3", Text::Print, "print");
    On_Click(print, Site::Drive_Report_View_Or_Print, [this] { Print(); });
    return Group_Of("SSPanel1", Row_Of({Stretch{}, print, Make_Exit_Button("Command1_4", this)}));
}

void frmReport_DriveDay1::Show_Day(charts::Own_Trip day)
{
    const Cls_Report& selection = day.selection;
    if (!Owned() || selection.Key() != Owned()->selection.Key()) {
        m_remarks->clear();
        Guard(Site::Drive_Report_Load,
              [&] { m_remarks->setPlainText(Stored_Remarks(g_Cls_DB->Connection(), selection.Key())); });
    }
    const std::pair<QLineEdit*, QString> read_outs[]{{m_car, selection.Car_Code},
                                                     {m_driver, selection.Driver_Code},
                                                     {m_management_number, selection.Car_Government},
                                                     {m_driver_name, selection.Driver_Name}};
    for (const auto& [field, text] : read_outs) {
        field->setText(text);
        field->setCursorPosition(0); // a text longer than its box shows its beginning
    }
    day.screen = charts::Own_Trip::Screen{charts::Zoom{0, charts::whole_day}, charts::Graph_Init};
    Show_Own(std::move(day));
}

// Coming to the front has drawn the day as it is stored now, which other windows may have changed.
void frmReport_DriveDay1::Form_Activate()
{
    Guard(Site::Drive_Report_Grid_Draw, [this] { m_grids.Grid_Draw(); });
    Guard(Site::Drive_Report_View_Or_Print, [this] { m_grids.DB_View(); });
}

void frmReport_DriveDay1::resizeEvent(QResizeEvent*)
{
    // Six grids fit a small screen only in small letters.
    constexpr QSize roomy(1300, 720);
    constexpr double small_font_size = 8.25;
    QFont grid_font = font();
    grid_font.setPointSizeF(size().expandedTo(roomy) == size() ? font().pointSizeF() : small_font_size);
    for (Grid* grid : m_grids.All())
        grid->setFont(grid_font);
    // The sheets share out their height evenly among their rows; each row keeps a pixel above and below
    // the lines of the fullest one, and the trips, which scroll, give up the room for it.
    const int line = QFontMetrics(grid_font).lineSpacing();
    for (Grid* sheet : {m_grids.repairs, m_grids.work, m_grids.maintenance}) {
        int lines = 1;
        for (int row = sheet->Fixed_Rows(); row < sheet->Rows(); ++row)
            lines = std::max(lines, Lines_Of_Row(*sheet, row));
        const int headings = sheet->horizontalHeader()->isHidden() ? 0 : sheet->horizontalHeader()->height();
        sheet->setMinimumHeight(headings + (sheet->Rows() - sheet->Fixed_Rows()) * (lines * line + 2) +
                                2 * sheet->frameWidth());
    }
}

void frmReport_DriveDay1::closeEvent(QCloseEvent* event)
{
    if (const auto show_parent = std::exchange(My_Parent, {}))
        show_parent();
    Child_Window::closeEvent(event);
}

void frmReport_DriveDay1::Print()
{
    m_grids.Copy_For_Printing();
    Print_And_Put_Back([this] {
        Report_Drive_Day(*m_picture, m_remarks->toPlainText(), m_grids.Shown_Distance(),
                         m_grids.Shown_Work());
    });
}

} // namespace tavik::reports
