/*
 * Opens real message boxes through System_Dialogs and answers them from a timer, since the call
 * blocks until the box closes. Show_And_Press returns both the look of the box and the Boolean
 * answer, and the tests compare these with the fields of the Message. A QApplication must already
 * exist when they run.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gmock/gmock.h>

namespace tavik {
namespace {

// Values are copied out while the box is open, because the box may be gone once the call returns.
struct Shown_Box {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;
    QString title;
};

/// Shows the real box, notes how it looks and presses `answer`.
std::pair<Shown_Box, bool> Show_And_Press(const Message& message, QMessageBox::StandardButton answer)
{
    Shown_Box shown;
    // Queued before the box opens, this fires in the box's own event loop. Queued after the call,
    // it would come too late to press anything.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed assertion leaves only this lambda, so the box would stay open and the call
        // below would keep waiting.
        ASSERT_NE(box, nullptr);
        shown = {box->icon(), box->standardButtons(), box->standardButton(box->defaultButton()),
                 box->windowTitle()};
        // An answer the box doesn't offer, such as NoButton, takes the reject path, which stands
        // for closing the box without a choice.
        if (QAbstractButton* button = box->button(answer))
            button->click();
        else
            box->reject();
    });
    const bool answer_is_yes = System_Dialogs().message_box(message);
    return {shown, answer_is_yes};
}

TEST(Dialogs, A_Box_Shows_Exactly_Its_Icon_Buttons_And_Title)
{
    // Messages without a title of their own are expected to show this name instead.
    QApplication::setApplicationName("Tavik");
    using Icon = Message::Icon;
    const struct {
        Message message;
        QMessageBox::Icon icon;
        QString title;
    } cases[] = {
        {{"plain", Icon::None}, QMessageBox::NoIcon, "Tavik"},
        {{"notice", Icon::Information, "Print Error"}, QMessageBox::Information, "Print Error"},
        {{"warning", Icon::Warning}, QMessageBox::Warning, "Tavik"},
        {{"refusal", Icon::Critical}, QMessageBox::Critical, "Tavik"},
        {{"question", Icon::Question, {}, true}, QMessageBox::Question, "Tavik"},
        {{"plain question", Icon::None, {}, true}, QMessageBox::NoIcon, "Tavik"},
        {{"informing question", Icon::Information, {}, true}, QMessageBox::Information, "Tavik"},
    };
    for (const auto& [message, icon, title] : cases) {
        const auto [shown, is_yes] =
            Show_And_Press(message, message.asks ? QMessageBox::Yes : QMessageBox::Ok);
        EXPECT_EQ(shown.icon, icon) << message.text.toStdString();
        EXPECT_EQ(shown.title, title) << message.text.toStdString();
        EXPECT_EQ(shown.buttons, message.asks ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok)
            << message.text.toStdString();
        // No is the default for questions, so pressing Enter by accident doesn't agree to
        // anything.
        EXPECT_EQ(shown.default_button, message.asks ? QMessageBox::No : QMessageBox::Ok)
            << message.text.toStdString();
        EXPECT_EQ(is_yes, message.asks) << message.text.toStdString();
    }
}

TEST(Dialogs, Only_Yes_Answers_A_Question)
{
    // The Information icon shows that `asks`, not the Question icon, makes a message a question.
    const Message question{"question", Message::Icon::Information, {}, true};
    EXPECT_FALSE(Show_And_Press(question, QMessageBox::No).second);
    EXPECT_FALSE(Show_And_Press(question, QMessageBox::NoButton).second); // closed
    EXPECT_TRUE(Show_And_Press(question, QMessageBox::Yes).second);
}

} // namespace
} // namespace tavik
