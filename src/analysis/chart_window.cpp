/*
 * Turns mouse clicks, arrow keys and zoom options into a cursor and a zoom on a chart, while
 * derived windows supply the drawing and the read-outs. The cursor's x lives in Picture2, the
 * position read out last in m_position and the zoom in the owned trip's screen. Moving the cursor
 * places the line and then reads out the values under it. A zoom change owns the new zoom, refits
 * the cursor and redraws.
 */
#include "analysis/chart_window.h"

#include "charts/geometry.h"
#include "platform/numbers.h"
#include "shell/controls.h"
#include "store/cls_db.h"
#include "strings/common.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace tavik::analysis {

using namespace charts;

Chart_Window::Chart_Window(const Kind& kind, const QString& caption)
    : Graph_Window(kind.name, caption, kind.icon, kind.scale), m_kind(kind), m_options(new QButtonGroup(this))
{
    connect(Picture2, &Picture_Box::MouseUp, this, [this](Qt::MouseButton button, float x, float y) {
        Guard(Site::Chart_Window_Button_Click, [&] { Button_Click(button, x, y); });
    });
}

void Chart_Window::Lay_Out(const std::vector<std::vector<Read_Out>>& rows, std::vector<Layout_Item> buttons)
{
    QBoxLayout* zoom_bar = Row_Of({});
    zoom_bar->setSpacing(14);
    for (const int length : m_kind.zooms) {
        auto* option = Named<QRadioButton>(Element_Name("Option1", m_options->buttons().size()),
                                           QString("%1 - %2").arg(length).arg(QString(m_kind.zoom_unit)));
        option->setChecked(length == Whole());
        On_Click(option, Site::Chart_Window_Zoom, [this, length] { Option1_Click(length); });
        // The zoom length doubles as the button's id, which Button_Click gets back from
        // checkedId().
        m_options->addButton(option, length);
        zoom_bar->addWidget(option);
    }
    QLabel* hint = Make_Label("Keys_Hint", m_kind.keys_hint);
    hint->setEnabled(false);
    zoom_bar->addStretch();
    zoom_bar->addWidget(hint);

    QPushButton* print = Make_Button("Command1_3", Text::Print, "print");
    On_Click(print, Site::Chart_Window_Command, [this] { Print_And_Put_Back([this] { Print_Page(); }); });
    buttons.insert(buttons.end(), {Stretch{}, print, Make_Exit_Button("Command1_4", this)});
    Graph_Window::Lay_Out(rows, buttons, zoom_bar);
}

void Chart_Window::Open_Trip(Own_Trip trip)
{
    trip.screen = Whole_Chart();
    m_position = 0;
    // Set before Show_Own, because Form_Activate takes this flag when the window comes to the
    // front.
    m_is_opening = true;
    Show_Own(std::move(trip));
}

// Without the opening flag Form_Activate only refreshes the read-outs, so the cursor keeps its
// place for the new trip.
void Chart_Window::Step_To(Own_Trip trip)
{
    trip.screen = Owned() && Owned()->screen ? Owned()->screen : Whole_Chart();
    Show_Own(std::move(trip));
}

// Does directly what Form_Activate does after Open_Trip, and so does not set m_is_opening.
void Chart_Window::Load_Behind(Own_Trip trip)
{
    trip.screen = Whole_Chart();
    m_position = 0;
    Own(std::move(trip));
    Load_Own();
    Show_Opening();
    DB_View();
}

Zoom Chart_Window::Shown() const
{
    return Owned() && Owned()->screen ? Owned()->screen->zoom.value_or(Zoom{0, Whole()}) : Zoom{0, Whole()};
}

void Chart_Window::Place_Cursor(float x)
{
    constexpr float off_chart = -10;
    Picture2->Set_Line_Base(x == 0 ? off_chart : x, g_Graph_Top, g_Graph_Bottom);
}

bool Chart_Window::Is_In_Plot(float x, float y)
{
    return x >= g_Graph_Left && x <= g_Graph_Right && y >= g_Rpm_Top && y <= g_Graph_Bottom;
}

float Chart_Window::Position_Width() const
{
    return Whole() / Shown().length * g_Graph_XStep;
}

float Chart_Window::Snapped(float x) const
{
    // Counts the whole positions left of x and turns them back into an x. With the plot starting
    // at 100 and positions 4 wide, 110 gives 10 / 4 = 2 positions and so 108.
    return g_Graph_Left + To_Whole(x - g_Graph_Left) / To_Whole(Position_Width()) * Position_Width();
}

int Chart_Window::Position_At(float x) const
{
    // The zoom's start counts in units of 60 positions: ten positions into a window that starts at
    // 8 is 10 + 480 = 490.
    return To_Whole((x - g_Graph_Left) / Position_Width()) + Shown().first * 60;
}

bool Chart_Window::Has_Cursor() const
{
    return Picture2->Line_Base().x >= g_Graph_Left;
}

void Chart_Window::Cal_Speed()
{
    Guard(Site::Chart_Window_Cal_Speed, [this] {
        if (!Has_Cursor())
            return;
        m_position = Position_At(Picture2->Line_Base().x);
        Show_Position(m_position);
    });
}

void Chart_Window::DB_View()
{
    // Guarded apart from Cal_Speed, so a failure in Show_Trip does not keep the cursor's values
    // from being read out.
    Guard(Site::Chart_Window_DB_View, [this] { Show_Trip(); });
    Cal_Speed();
}

void Chart_Window::Form_Activate()
{
    Guard(Site::Chart_Window_Activate, [this] {
        // The flag is cleared before Show_Opening runs, so an opening that fails is not repeated
        // at the next activation.
        if (std::exchange(m_is_opening, false))
            Show_Opening();
        DB_View();
    });
}

bool Chart_Window::Form_KeyDown(int key)
{
    if (key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    Guard(Site::Chart_Window_Key, [&] { Step_Cursor(key == Qt::Key_Right); });
    return true;
}

void Chart_Window::Move_Cursor(float x)
{
    Place_Cursor(x);
    Cal_Speed();
}

void Chart_Window::Step_Cursor(bool is_forward)
{
    const float x = Picture2->Line_Base().x;
    const float width = Position_Width();
    // Both directions wrap. Forward goes to the left edge if there is no cursor or the step would
    // pass the right edge. Backward goes to one position before the right edge if the step would
    // pass the left one.
    if (is_forward)
        Move_Cursor(!Has_Cursor() || x + width > g_Graph_Right ? g_Graph_Left : Snapped(x) + width);
    else
        Move_Cursor((x - width < g_Graph_Left ? g_Graph_Right : Snapped(x)) - width);
}

/// The cursor keeps its time if the new window shows that, else its place.
void Chart_Window::Change_Zoom(const Zoom_Request& request)
{
    Own_Zoom(Next_Zoom(Shown(), request, Whole()));
    // x_of works from the chart state, so the new zoom must be owned first.
    if (const float x = m_kind.x_of(*g_Cls_DB, m_position); x >= g_Graph_Left && x <= g_Graph_Right)
        Place_Cursor(x);
    Redraw();
}

void Chart_Window::Button_Click(Qt::MouseButton button, float x, float y)
{
    if (!Is_In_Plot(x, y))
        return;
    if (button == Qt::LeftButton) {
        Move_Cursor(Snapped(x));
    } else if (button == Qt::RightButton) {
        const bool is_left = g_Graph_Right - x > x - g_Graph_Left;
        Change_Zoom({m_kind.right_click_takes_option ? m_options->checkedId() : Shown().length,
                     Position_At(x) / 60,
                     is_left ? Zoom_Request::Source::Left_Half : Zoom_Request::Source::Right_Half});
    }
}

void Chart_Window::Option1_Click(int length)
{
    // Moving the cursor to the left edge also sets m_position, which picks the new window below
    // and would otherwise be left from an earlier read-out.
    if (!Has_Cursor())
        Move_Cursor(g_Graph_Left);
    Change_Zoom({length, m_position / 60, Zoom_Request::Source::Option});
}

} // namespace tavik::analysis
