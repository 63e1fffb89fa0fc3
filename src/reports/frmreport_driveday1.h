#pragma once

#include "charts/own_trip.h"
#include "reports/drive_day_grids.h"

class QLineEdit;
class QPlainTextEdit;

namespace tavik {
class Picture_Box;
}

namespace tavik::reports {

/// The daily operation report of one trip, on screen. Remarks and repairs typed here are printed, never
/// stored.
class frmReport_DriveDay1 : public charts::Trip_Window {
public:
    frmReport_DriveDay1();

    /// Owns the day and comes to the front; the window then keeps to it, whatever others select.
    void Show_Day(charts::Own_Trip day);

    /// Shows the window to return to when this one closes.
    std::function<void()> My_Parent;

private:
    void Form_Activate() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QLayout* Header_Row();
    /// Print and Exit, in a bar under the report.
    QWidget* Button_Bar();
    void Print();

    QLineEdit* m_car;
    QLineEdit* m_driver;
    QLineEdit* m_management_number;
    QLineEdit* m_driver_name;
    Drive_Day_Grids m_grids;
    QPlainTextEdit* m_remarks;
    Picture_Box* m_picture;
};

} // namespace tavik::reports
