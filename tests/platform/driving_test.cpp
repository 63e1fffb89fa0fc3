/*
 * Tests the helpers that other tests use to work a window's controls by object name. Each test
 * adds real Qt controls to the fixture's window, shows it, and then types, clicks or chooses
 * through the helpers.
 */
#include "support/driving.h"

#include "support/folder_test.h"

#include <QSignalSpy>
#include <QtWidgets>
#include <gtest/gtest-spi.h>

namespace tavik {
namespace {

class Driving : public Folder_Test {
protected:
    Driving() { window.resize(600, 600); }

    template <class T>
    T& Add(const QString& name, QRect place = {0, 0, 500, 30})
    {
        // The window is the parent and deletes the control, so the returned reference is good as
        // long as the fixture lives.
        auto* control = new T(&window);
        control->setObjectName(name);
        control->setGeometry(place);
        return *control;
    }

    QWidget window;
};

TEST_F(Driving, Typing_Replaces_The_Content_Of_Every_Kind_Of_Input)
{
    Add<QLineEdit>("line").setText("old");
    Add<QTextEdit>("rich").setText("old");
    Add<QPlainTextEdit>("plain").setPlainText("old");
    Add<QSpinBox>("spin").setValue(7);
    auto& combo = Add<QComboBox>("combo");
    combo.setEditable(true);
    combo.addItems({"old", "서울12가"});
    window.show();
    // The line edit comes twice, the second time to be emptied. "서울1" begins the item "서울12가", so
    // the combo box's own completion must not lengthen what was typed.
    const std::pair<QString, QString> cases[] = {{"line", "홍길동 A&b"}, {"line", ""},   {"rich", "비고\n2"},
                                                 {"plain", "비고\n2"},   {"spin", "42"}, {"combo", "서울1"}};
    for (const auto& [name, text] : cases) {
        Type(window, name, text);
        EXPECT_EQ(Text_Of(window, name), text) << name;
    }
}

TEST_F(Driving, Clicks_And_Choices_Reach_Only_Usable_Controls)
{
    auto& check = Add<QCheckBox>("check");
    auto& radio = Add<QRadioButton>("radio");
    auto& combo = Add<QComboBox>("combo");
    combo.addItems({"a", "b"});
    const QSignalSpy choices(&combo, &QComboBox::activated);
    window.show();
    Click(window, "check");
    Click(window, "radio");
    Choose(window, "combo", "b");
    EXPECT_TRUE(check.isChecked() && radio.isChecked());
    EXPECT_EQ(Text_Of(window, "combo"), "b");
    // QComboBox emits `activated` for a choice by the user and not for one set by code, so the
    // helper must act as a user would.
    EXPECT_EQ(choices.size(), 1);

    check.setEnabled(false);
    radio.hide();
    // A disabled or hidden control is reported as a test failure, while an unknown name or a wrong
    // type throws.
    EXPECT_NONFATAL_FAILURE(Click(window, "check"), "disabled");
    EXPECT_NONFATAL_FAILURE(Click(window, "radio"), "hidden");
    EXPECT_THROW(Click(window, "missing"), Error);
    EXPECT_THROW(Control<QLabel>(window, "check"), Error);
}

TEST_F(Driving, Finds_Clipped_Controls)
{
    Add<QPushButton>("fine", {0, 0, 50, 30}).setText("OK");
    Add<QPushButton>("narrow", {0, 40, 50, 30}).setText("A long caption");
    // The label reaches from x 0 to 99 and the line edit starts at 90, so they share ten columns.
    // The box at 550 runs past the window's width of 600.
    Add<QLabel>("covered", {0, 80, 100, 30}).setText("a");
    Add<QLineEdit>("cover", {90, 80, 100, 30});
    Add<QCheckBox>("far", {550, 0, 100, 30}).setText("b");
    window.show();
    EXPECT_THAT(Clipped_Controls(window),
                testing::ElementsAre("narrow \"A long caption\" does not fit", "covered \"a\" overlaps",
                                     "far \"b\" lies outside"));
}

} // namespace
} // namespace tavik
