/*
 * Opens the statistics windows on a sample fleet to check their appearance, and checks which
 * controls their panels hold. Queried builds a callback that opens and queries a window; Check
 * passes it to Check_Looks and afterwards exports from the window in front.
 */
#include "sample/sample_fleet.h"
#include "statistics/frm_carcondition.h"
#include "statistics/frm_consume.h"
#include "statistics/frm_daydrive.h"
#include "statistics/frm_dayreport.h"
#include "statistics/frm_overfuel.h"
#include "statistics_test.h"

#include <QApplication>
#include <QScrollBar>

namespace tavik::statistics {
namespace {

class Looks : public Statistics_Test {
protected:
    /// Queries the sample fleet in each language, then keeps the workbook that `export_button` gives.
    void Check(const QString& name, const std::function<void()>& open, const QString& export_button = {})
    {
        Check_Looks(name, [&] {
            open();
            EXPECT_GE(Listed().size(), 3) << name;
            // Pending layout work has to finish before the scroll bar is read. A maximum of 0
            // means that there is nothing to scroll, so every column fits.
            QApplication::processEvents();
            EXPECT_EQ(Front_Grid().horizontalScrollBar()->maximum(), 0) << name << " hides columns";
        });
        if (!export_button.isEmpty()) {
            // The workbook adds a title and headings to the listed rows, so it must have more rows
            // than the list.
            EXPECT_GT(Export(export_button, name).Row_Count(), Listed().size());
        }
    }

    template <class T>
    std::function<void()> Queried()
    {
        return [this] {
            Open<T>();
            Query();
        };
    }
};

TEST_F(Looks, Every_Window_Shows_The_Sample_Fleet_In_Every_Language)
{
    Sample_Fleet{20, 3, {2024, 3, 18}}.Store();
    Check("frm_CarCondition", Queried<frm_CarCondition>(), "Command5");
    Check("Frm_daydrive", Queried<Frm_daydrive>(), "Command5");
    Check("frm_dayreport", Queried<frm_dayreport>(), "Command5");
    Check("Frm_consume", Queried<Frm_consume>(), "Command5");
    // No export button is given for this window, because its Command5 prints.
    Check("frm_overfuel", Queried<frm_overfuel>());
    const auto open_details = [this] {
        // The first call builds the callback and the second runs it. The click on column 13 then
        // opens the details, which are the window in front for the checks that follow.
        Queried<frm_CarCondition>()();
        Click_Cell(Front_Grid(), 1, 13);
    };
    Check("frm_daystatus", open_details, "Command1");
}

TEST_F(Looks, Panels_Hold_Their_Own_Controls)
{
    // The held controls include nested ones: SSPanel1 counts Label1 and TDBDate1 although they sit
    // in SSPanel2.
    const struct {
        std::function<QWidget&()> open;
        const char* panel;
        const char* held;
    } panels[] = {
        {Open<Frm_consume>, "SSPanel1", "SSPanel2 Label1 TDBDate1 SSCommand1 SSPanel9 Command5 Command3"},
        {Open<Frm_consume>, "SSPanel2", "Label1 TDBDate1"},
        {Open<Frm_consume>, "SSPanel9", "Command5 Command3"},
        {Open<Frm_consume1>, "SSPanel1", "SSPanel2 Label1 TDBDate1 SSCommand1 SSPanel9 Command5 Command3"},
        {Open<frm_dayreport>, "SSPanel1",
         "SSPanel2 Label1 TDBDate1 SSPanel4 Label5 Text1 SSCommand1 SSPanel5 Command5 Command1"},
        {Open<frm_dayreport>, "SSPanel2", "Label1 TDBDate1"},
        {Open<frm_dayreport>, "SSPanel4", "Label5 Text1"},
        {Open<frm_dayreport>, "SSPanel5", "Command5 Command1"},
    };
    for (const auto& [open, panel, held] : panels) {
        QWidget& window = open();
        EXPECT_EQ(Held_By(window, panel), held) << window.objectName().toStdString() << ' ' << panel;
    }
}

} // namespace
} // namespace tavik::statistics
