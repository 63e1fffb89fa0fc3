/*
 * Shows the main frame at a fixed client size for each test, and judges a window's look by opening
 * it anew in three languages.
 */
#include "support/window_test.h"

#include "shell/style.h"
#include "support/screenshot.h"

#include <QApplication>
#include <QTest>

namespace tavik {
namespace {

constexpr QSize client_area(1020, 640);

} // namespace

Window_Test::Window_Test()
{
    Apply_Style();
    frame.resize(client_area);
    frame.show();
    frame.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&frame));
}

Window_Test::~Window_Test()
{
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "The hourglass was left on";
}

void Window_Test::Check_Looks(const QString& name, const std::function<void()>& open)
{
    for (const auto& [language, suffix] :
         {std::pair{Language::Korean, "_ko"}, {Language::Chinese, "_zh"}, {Language::English, "_en"}}) {
        while (Front())
            Front()->close();
        // processEvents does not carry out deferred deletions, so they are sent by hand first.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        g_Language = language;
        Apply_Style();
        frame.resize(client_area);

        open();
        ASSERT_NE(Front(), nullptr);
        Keep_Screenshot(frame, name + suffix);
        const QSize needed = frame.minimumSizeHint();
        // expandedTo takes the larger width and height, so only a size that fits both ways gives
        // client_area: 1100 x 600 becomes 1100 x 640 and fails.
        EXPECT_EQ(needed.expandedTo(client_area), client_area)
            << name << suffix << " needs " << needed.width() << " x " << needed.height();
        EXPECT_THAT(Clipped_Controls(*Front()), testing::IsEmpty()) << name << suffix;
    }
}

} // namespace tavik
