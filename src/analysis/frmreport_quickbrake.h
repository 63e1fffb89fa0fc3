#pragma once

#include "analysis/graph_window.h"
#include "shell/report_selection.h"

namespace tavik::analysis {

/// The speeds before each quick brake of the trip that the trip state holds when the window is created,
/// which the window owns from then on.
class frmReport_QuickBrake : public Graph_Window {
public:
    frmReport_QuickBrake();

    /// When this is the text "Print", closing brings the analysis window back.
    QString My_Parent;

    /// Leaves the selection's car and driver alone.
    void Clear_View();

private:
    bool Form_KeyDown(int key) override;
    void closeEvent(QCloseEvent* event) override;

    void Form_Load();
    void DB_View();
    void Show_Brake();
    void Cal_Speed();
    void Step_Brake(int step);
    void Move_Cursor(double x);
    void Step_Cursor(bool is_forward);
    void Picture2_MouseUp(Qt::MouseButton button, float x, float y);
    void Print_Page() const;

    int m_Brake_No = 1;
};

} // namespace tavik::analysis
