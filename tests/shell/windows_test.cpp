/*
 * Tests child windows, the period input and the progress window, mostly through a sample window
 * with a period and two buttons. Window creates or finds the one instance of a type, Open also
 * brings it to the front, and closing it gives the front back to the window before. A handler's
 * exception ends up as a reported error, so the tests look at Take_Errors and Take_Messages
 * instead of catching it.
 */
#include "shell/controls.h"
#include "shell/layouts.h"
#include "shell/period_input.h"
#include "shell/progress.h"
#include "support/screenshot.h"
#include "support/window_test.h"

namespace tavik {
namespace {

// Number is not read; it makes each instantiation a type of its own, so that First and Second can
// be open side by side and be found by type.
template <int Number>
class Sample_Window : public Child_Window {
public:
    Sample_Window() : Child_Window("Sample", Text::Database_Export, "export")
    {
        QPushButton* exit = Make_Exit_Button("Exit", this);
        QPushButton* run = Make_Main_Button("Run", Text::Export, "export");
        On_Click(run, Site::Maintenance, [this] {
            const Busy_Pointer busy;
            // A reversed period is reported by Checked itself, which then returns false and ends
            // the handler quietly. A valid one leads to the throw, so the tests can tell the two
            // outcomes apart.
            if (m_period.Checked())
                throw Error("failed");
        });
        setLayout(Column_Of({Panel(Text::Period, Form_Of({{Text::Date, m_period.Layout()},
                                                          {Text::Car, Make_Read_Out("Car")}})),
                             Row_Of({Stretch{}, run, exit}), Stretch{}}));
    }

    int activations = 0;

private:
    void Form_Activate() override { ++activations; }

    Period_Input m_period;
};

using First = Sample_Window<1>;
using Second = Sample_Window<2>;
using Child_Windows = Window_Test;

TEST_F(Child_Windows, Are_Created_On_First_Reference_And_Destroyed_On_Close)
{
    First& first = Window<First>();
    EXPECT_EQ(Front(), nullptr);
    first.Show();
    // QPointer goes null when its object is destroyed, which the last check relies on.
    const QPointer second = &Open<Second>();
    EXPECT_EQ(std::pair(first.activations, second->activations), std::pair(1, 1));

    Click(*second, "Exit");
    EXPECT_EQ(Front(), &first);
    EXPECT_EQ(first.activations, 2);
    EXPECT_EQ(Find_Window<Second>(), nullptr);
    // The window is no longer found by now, but its deletion waits for a deferred delete event,
    // which is delivered by hand here.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
}

TEST_F(Child_Windows, A_Failing_Handler_Is_Reported_And_A_Reversed_Period_Refused)
{
    First& window = Open<First>();
    Click(window, "Run");
    EXPECT_EQ(Take_Errors(), std::vector{Site::Maintenance});
    Enter_Date(window, "TDBDate1_0", now.date().addDays(1));
    Click(window, "Run");
    EXPECT_EQ(Take_Messages(), QStringList{Text::Period_Reversed});
}

TEST_F(Child_Windows, Tab_Follows_The_Layout)
{
    Check_Looks("sample_window", Open<First>);
    QStringList order;
    // The limit of 12 ends the loop if the focus never reaches Exit. A field may keep the focus
    // for several presses, hence the removal of duplicates below.
    for (int press = 0; press < 12 && !order.contains("Exit"); ++press) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    order.removeDuplicates();
    EXPECT_EQ(order, (QStringList{"TDBDate1_0", "TDBDate1_1", "Run", "Exit"}));
}

TEST_F(Child_Windows, The_Progress_Window_Lasts_As_Long_As_Its_Scope)
{
    {
        frm_Pack_check progress("DB Loading...", 1, 12);
        progress.Advance_To(5);
        Keep_Screenshot(progress, "frm_Pack_check");
        EXPECT_TRUE(progress.isVisible());
        EXPECT_EQ(progress.ProgressBar1->value(), 5);
    }
    EXPECT_EQ(frame.findChild<QDialog*>("frm_Pack_check"), nullptr);
}

TEST_F(Child_Windows, Drop_The_Clicks_And_Keys_Given_During_Long_Work)
{
    QWidget window;
    auto* run = new QPushButton("Run", &window);
    auto* input = new QLineEdit(&window);
    window.setLayout(Column_Of({run, input}));
    window.show();
    int clicks = 0;
    QObject::connect(run, &QPushButton::clicked, [&] { ++clicks; });
    // Posts the events instead of sending them, so that they wait in the queue like input given
    // while the program is busy.
    const auto give_input = [&] {
        const QPoint middle = run->rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(run, new QMouseEvent(type, middle, run->mapToGlobal(middle),
                                                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(input, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    };
    {
        frm_Pack_check progress("DB processing...", 0, 24);
        give_input();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(input->text(), "");

    // The same input without a progress window must arrive, which proves that the events above
    // were dropped and not merely ineffective.
    give_input();
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(input->text(), "a");
}

} // namespace
} // namespace tavik
