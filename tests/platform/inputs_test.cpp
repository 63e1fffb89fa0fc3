/*
 * Types into date, time and number inputs and checks both the values they give and when they
 * signal. Changes made by code must stay silent, while an edit by the user is told once. Number
 * inputs filter the text as it is typed, and their value is empty while the text is no number in
 * range.
 */
#include "platform/inputs.h"

#include "support/driving.h"
#include "support/folder_test.h"

#include <QSignalSpy>

namespace tavik {
namespace {

using Inputs = Folder_Test;

TEST_F(Inputs, Dates_And_Times_Tell_Only_Of_The_Users_Changes)
{
    QWidget window;
    Date_Input date("day", &window);
    Time_Input time("time", &window);
    window.show();
    const QSignalSpy date_changes(&date, &Date_Input::Changed_By_User);
    const QSignalSpy time_changes(&time, &Time_Input::Changed_By_User);
    EXPECT_EQ(Text_Of(window, "day"), "2024-03-20");
    EXPECT_EQ(Text_Of(window, "time"), "00:00");

    date.Set_Date(QDate(1999, 5, 5));
    time.Set_Time(QTime(7, 5));
    // 1999 lies before the earliest date the input accepts, so it is moved up to 1 January 2000.
    EXPECT_EQ(date.Yyyymmdd(), "20000101");
    EXPECT_EQ(date_changes.size() + time_changes.size(), 0);

    Enter_Date(window, "day", QDate(2008, 2, 29));
    Type(window, "time", "23:59");
    EXPECT_EQ(date.Yymmdd(), "080229");
    EXPECT_EQ(time.time(), QTime(23, 59));
    // One signal for the whole entry, although the time is typed as several characters.
    EXPECT_EQ(date_changes.size(), 1);
    EXPECT_EQ(time_changes.size(), 1);
}

TEST_F(Inputs, A_Number_Input_Gives_Only_Numbers_In_Its_Range)
{
    const struct {
        double minimum, maximum;
        int decimals;
        QString typed, shown;
        std::optional<double> number;
    } cases[] = {
        {-999, 999, 0, "-12345", "-123", -123},
        {0, 999, 0, "-1a,.2", "12", 12},
        {0, 99, 2, "1.239", "1.23", 1.23},
        {0, 99, 1, ".5", ".5", 0.5},
        {0, 99, 1, "5.", "5.", 5},
        {10, 99, 0, "5", "5", {}},
        {-9, 9, 0, "-", "-", {}},
        {0, 9, 0, "", "", {}},
    };
    // A character that cannot lead to a valid number is refused: in -999 to 999, "-12345" stops at
    // "-123". A 5 where the minimum is 10 stays visible, since more digits may follow, but gives
    // no number.
    for (const auto& [minimum, maximum, decimals, typed, shown, number] : cases) {
        QWidget window;
        Number_Input input("number", minimum, maximum, decimals, &window);
        window.show();
        // Starts from a filled input, so that the typed text must replace the old one, even when
        // it is empty.
        input.Set_Number(maximum);
        EXPECT_EQ(input.Number(), maximum);
        Type(window, "number", typed);
        EXPECT_EQ(input.text(), shown);
        EXPECT_EQ(input.Number(), number) << typed;
    }
}

} // namespace
} // namespace tavik
