/*
 * Opens what the tree and the toolbar offer, in three languages, and checks that nothing is
 * clipped and the frame keeps its size. Two smaller tests cover the tab of a window that changes
 * its mode and the focus in a date.
 */
#include "app/navigation.h"
#include "app_test.h"
#include "sample/sample_fleet.h"
#include "support/screenshot.h"

#include <QDateEdit>
#include <QLineEdit>

namespace tavik {
namespace {

using Frame_Looks = App_Test;

TEST_F(Frame_Looks, Every_Window_Of_The_Navigation_Fits_In_Every_Language)
{
    Sample_Fleet{}.Store();
    std::vector<Navigation_Entry> entries = Toolbar_Entries();
    std::erase_if(entries, [](const auto& entry) { return entry.icon == QString("remote"); }); // no window
    for (const Navigation_Group& group : Tree_Groups())
        entries.insert(entries.end(), group.entries.begin(), group.entries.end());

    for (const auto& [language, suffix] :
         {std::pair{Language::Korean, "_ko"}, {Language::Chinese, "_zh"}, {Language::English, "_en"}}) {
        g_Language = language;
        // Builds the frame anew, so that its captions are made in the language just set.
        Open_Frame();
        for (const Navigation_Entry& entry : entries) {
            entry.open();
            QWidget* window = g_Windows->currentWidget();
            ASSERT_NE(window, nullptr) << QString(entry.caption);
            const QString name = "frame_" + window->objectName() + suffix;
            Keep_Screenshot(*frame, name);
            // A window that needs more room would push the frame beyond this size.
            EXPECT_EQ(frame->size(), QSize(1280, 760)) << name;
            EXPECT_THAT(Clipped_Controls(*frame), testing::IsEmpty()) << name;
            // Closed before the next entry, so that each picture starts without the windows of the
            // earlier ones.
            window->close();
        }
    }
    Take_Messages(); // no stick is plugged in
}

TEST_F(Frame_Looks, A_Tab_Follows_The_Mode_Of_Its_Window)
{
    // Icons cannot be compared directly, so both are drawn at 16 pixels and compared as images.
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };
    Click_Entry(Text::Menu_File, Text::Optimization);
    Click_Entry(Text::Menu_File, Text::Database_Import);
    // The two entries share one window, so the second click changes the existing tab instead of
    // adding another.
    ASSERT_EQ(g_Windows->count(), 1);
    EXPECT_EQ(g_Windows->tabText(0), QString(Text::Database_Import).trimmed());
    EXPECT_TRUE(picture(g_Windows->tabIcon(0)) == picture(Load_Icon("import")));
}

TEST_F(Frame_Looks, A_Date_Has_The_Focus_Without_Its_Year_Being_Marked)
{
    auto& date = Control<QDateEdit>(*Click_Entry(Text::Menu_File, Text::Database_Export), "TDBDate1_0");
    EXPECT_TRUE(date.hasFocus());
    EXPECT_EQ(date.findChild<QLineEdit*>()->selectedText(), "");
    const QDate proposed = date.date();
    // The key lowers the section that holds the cursor. One day less shows that this is the day,
    // not the year.
    Press(date, Qt::Key_Down);
    EXPECT_EQ(date.date(), proposed.addDays(-1));
}

} // namespace
} // namespace tavik
