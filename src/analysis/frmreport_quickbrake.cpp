/*
 * Shows the speeds recorded around one quick brake at a time, as a graph with a cursor that the
 * mouse and the arrow keys move. Quick_Brack_Graph draws the brake numbered m_Brake_No and leaves
 * its values in shared variables, which the cells then read, so drawing has to come before
 * Show_Brake. The cursor exists only as an x position on the picture, and Cal_Speed turns that
 * back into a sample number for the time and speed cells.
 */
#include "analysis/frmreport_quickbrake.h"

#include "analysis/frmreport_main.h"
#include "charts/quick_brake_graph.h"
#include "platform/numbers.h"
#include "reports/graph_pages.h"
#include "shell/controls.h"
#include "shell/report_selection.h"
#include "shell/window_registry.h"
#include "strings/common.h"
#include "strings/graphs.h"

#include <QLocale>

namespace tavik::analysis {

using namespace charts;

namespace {

enum Cell_Index {
    car_cell,
    time_cell,
    speed_cell,
    driver_cell,
    brake_time_cell,
    before_cell,
    after_cell,
    pack_cell,
    machine_cell,
};

/// Without a record, the graph's values are still those of whatever was drawn before.
bool Has_Record()
{
    return !g_Cls_DB->Brack_Buffer_Data.isEmpty();
}

// Samples are counted from BX2, so a click that passes this test cannot lead to a sample before
// the first.
bool Is_In_Plot(float x, float y)
{
    return x >= BX2 && x <= BRight && y >= BTop && y <= BBottom;
}

QString Speed_Text(int sample)
{
    return Has_Record() ? QString::number(QB_Speed_Search(sample)) : QString();
}

QString Brake_Time_Text()
{
    if (!Has_Record() || Quick_Brack_Date.isEmpty())
        return {};
    // The text is a row of two-digit parts: month, day, hour, minute and second. "0315142530"
    // reads "03-15 14:25:30".
    const auto part = [](int index) { return Quick_Brack_Date.mid(2 * index, 2); };
    return QString("%1-%2 %3:%4:%5").arg(part(0), part(1), part(2), part(3), part(4));
}

QString Sample_Time_Text(int sample)
{
    // Skips month and day, which leaves "142530" of "0315142530". If that is no time of day, the
    // cell stays empty.
    const auto brake = Hhmmss_Seconds(Quick_Brack_Date.mid(4));
    if (!Has_Record() || !brake)
        return {};
    // The system's long form carries the time zone, and its short form may lack the seconds.
    const QLocale locale = QLocale::system();
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Puts the seconds behind the minutes and leaves the rest of the user's format alone: "HH:mm"
    // becomes "HH:mm:ss".
    if (!format.contains("ss"))
        format.replace("mm", "mm:ss");
    // Samples are one second apart and brake_sample carries the brake's own time. For a brake at
    // 14:25:30, two samples earlier is 14:25:28. QTime wraps at midnight, so a brake just after it
    // still gets proper times for the samples before.
    return locale.toString(QTime(0, 0).addSecs(*brake + sample - brake_sample), format);
}

} // namespace

frmReport_QuickBrake::frmReport_QuickBrake()
    : Graph_Window("frmReport_QuickBrake", Text::Detailed_Speed_Analysis, "hour_chart", quick_brake_scale)
{
    connect(Picture2, &Picture_Box::MouseMove, this, [this](Qt::MouseButtons, float x, float y) {
        // The cross appears exactly where a left click moves the cursor, as Picture2_MouseUp uses
        // the same test.
        Picture2->setCursor(Is_In_Plot(x, y) ? Qt::CrossCursor : Qt::ArrowCursor);
    });
    connect(Picture2, &Picture_Box::MouseUp, this, [this](Qt::MouseButton button, float x, float y) {
        Guard(Site::Quick_Brake_Mouse_Up, [&] { Picture2_MouseUp(button, x, y); });
    });
    QPushButton* print = Make_Main_Button("Command1_0", Text::Print, "print");
    On_Click(print, Site::Quick_Brake_Command, [this] { Print_And_Put_Back([this] { Print_Page(); }); });
    QLabel* hint = Make_Label("Keys_Hint", Text::Quick_Brake_Keys);
    hint->setEnabled(false);
    Lay_Out({{{car_cell, Text::Car_Code, 2},
              {time_cell, Text::Current_Time, 1},
              {speed_cell, Text::Current_Speed, 4}},
             {{driver_cell, Text::Driver_Code, 3},
              {pack_cell, Text::Pack_Serial_Number, 5},
              {machine_cell, Text::Machine_Serial_Number, 6}},
             {{brake_time_cell, Text::Brake_Time, 0},
              {before_cell, Text::Speed_Before_Brake, 7},
              {after_cell, Text::Speed_After_Brake, 8}}},
            {hint, Stretch{}, print, Make_Exit_Button("Command1_1", this)});
    Name_Frames("SSPanel1", "SSPanel3", "SSPanel2");
    Name_Cells("SSPanel4");
    // Comes last because it writes to the cells laid out above. An error goes to Guard and not out
    // of the constructor, so the window exists either way.
    Guard(Site::Quick_Brake_Load, [this] { Form_Load(); });
}

void frmReport_QuickBrake::Form_Load()
{
    // The trip has to be owned before the graph is drawn from the trip state.
    Own(Own_Trip::With_Brakes());
    Quick_Brack_Graph(*g_Cls_DB, *Picture2, m_Brake_No);
    // The value is used as an x position on the picture, and zero leaves the cursor as it is.
    if (Has_Record() && QB_Current_Point != 0)
        Move_Cursor(QB_Current_Point);
    DB_View();
}

void frmReport_QuickBrake::DB_View()
{
    Set_Cell(car_cell, g_Cls_Report->Car_Code);
    Set_Cell(driver_cell, g_Cls_Report->Driver_Code);
    const Pack_State pack = g_Cls_DB->Pack_Of(g_Cls_DB->Key());
    Set_Cell(pack_cell, pack.SysSerialNumber);
    Set_Cell(machine_cell, pack.SysMachineNum);
    Show_Brake();
}

// The cursor keeps its place when the brake changes, so the time and speed under it have to be
// read again from the new record.
void frmReport_QuickBrake::Show_Brake()
{
    Cal_Speed();
    Set_Cell(brake_time_cell, Brake_Time_Text());
    // The sample just before brake_sample gives the speed before the brake, and brake_sample
    // itself the speed after it.
    Set_Cell(before_cell, Speed_Text(brake_sample - 1));
    Set_Cell(after_cell, Speed_Text(brake_sample));
}

void frmReport_QuickBrake::Clear_View()
{
    Set_Cell(car_cell, g_Cls_Report->Car_Code);
    Set_Cell(driver_cell, g_Cls_Report->Driver_Code);
    for (const int cell :
         {time_cell, speed_cell, brake_time_cell, before_cell, after_cell, pack_cell, machine_cell})
        Set_Cell(cell, {});
}

void frmReport_QuickBrake::Cal_Speed()
{
    Guard(Site::Quick_Brake_Cal_Speed, [this] {
        const float x = Picture2->Line_Base().x;
        // With the cursor at zero or further left there is no sample to read, and the cells keep
        // their texts.
        if (x <= 0)
            return;
        // Move_Cursor stores a whole x, so the division need not come out even and its result is
        // made whole again. If BX2 were 100 and the gap 10, an x of 150 would give sample 5.
        const int sample = To_Whole((x - BX2) / BX_Gap);
        Set_Cell(time_cell, Sample_Time_Text(sample));
        Set_Cell(speed_cell, Speed_Text(sample));
    });
}

void frmReport_QuickBrake::Step_Brake(int step)
{
    // Brakes count from 1 and wrap at both ends. With five of them, a step forward from 5 gives (4
    // + 1 + 5) % 5 + 1 = 1, and a step back from 1 gives (0 - 1 + 5) % 5 + 1 = 5. Adding
    // recorded_brakes keeps the remainder from turning negative.
    m_Brake_No = (m_Brake_No - 1 + step + recorded_brakes) % recorded_brakes + 1;
    Picture2->Cls();
    Quick_Brack_Graph(*g_Cls_DB, *Picture2, m_Brake_No);
    Show_Brake();
}

void frmReport_QuickBrake::Move_Cursor(double x)
{
    Picture2->Set_Line_Base(To_Whole(x), BTop, BBottom);
    Cal_Speed();
}

void frmReport_QuickBrake::Step_Cursor(bool is_forward)
{
    const float x = Picture2->Line_Base().x;
    // A step that would leave the plot starts from the opposite edge and lands one gap inside it.
    // With a plot from 100 to 300 and a gap of 10, going forward from 295 leads to 110, and going
    // back from 105 leads to 290.
    if (is_forward)
        Move_Cursor((x + BX_Gap <= BRight ? x : BX2) + BX_Gap);
    else
        Move_Cursor((x - BX_Gap >= BX2 ? x : BRight) - BX_Gap);
}

void frmReport_QuickBrake::Picture2_MouseUp(Qt::MouseButton button, float x, float y)
{
    // Snaps down to the sample at or left of the click: with BX2 at 100 and a gap of 10, a click
    // at 157 puts the cursor at 150.
    if (button == Qt::LeftButton && Is_In_Plot(x, y))
        Move_Cursor(BX2 + std::floor(To_Whole(x - BX2) / BX_Gap) * BX_Gap);
}

bool frmReport_QuickBrake::Form_KeyDown(int key)
{
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        Guard(Site::Quick_Brake_Key, [&] { Step_Brake(key == Qt::Key_PageUp ? 1 : -1); });
    else if (key == Qt::Key_Left || key == Qt::Key_Right)
        Guard(Site::Quick_Brake_Key, [&] { Step_Cursor(key == Qt::Key_Right); });
    else
        return false;
    return true;
}

void frmReport_QuickBrake::Print_Page() const
{
    // The page takes its texts from the cells, so it prints what the window shows at that moment.
    reports::Report_Quick_Brake(*Picture2,
                                {.car = Cell(car_cell).text(),
                                 .driver = Cell(driver_cell).text(),
                                 .brake_time = Cell(brake_time_cell).text(),
                                 .speed_before = Cell(before_cell).text(),
                                 .speed_after = Cell(after_cell).text(),
                                 .pack_serial = Cell(pack_cell).text(),
                                 .machine_serial = Cell(machine_cell).text()},
                                m_Brake_No);
}

void frmReport_QuickBrake::closeEvent(QCloseEvent* event)
{
    Graph_Window::closeEvent(event);
    // The exchange empties My_Parent, so closing the window a second time does not bring the
    // analysis window back again.
    if (std::exchange(My_Parent, {}) == QString(Text::Print))
        Guard(Site::Quick_Brake_Command, [] { Open<frmReport_Main>(); });
}

} // namespace tavik::analysis
