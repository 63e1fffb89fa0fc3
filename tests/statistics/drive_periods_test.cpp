/*
 * Checks how Drive_Periods turns a car's minute distances into periods, above all where a drive
 * crosses midnight. Distances writes a day's cells from a short text, Listed stores such days for
 * yesterday, today and tomorrow, and the tests compare the periods found for the middle day. A
 * period starts a minute before its first driven cell, except at 00:00, and its distance is in
 * tenths of a kilometre.
 */
#include "statistics/drive_periods.h"
#include "support/store_test.h"
#include "trips.h"

namespace tavik::statistics {
namespace {

/// "0800-0910" drives a kilometre in each of these minutes; "0800-0910=95" puts that cell there.
QString Distances(const QString& drives)
{
    // Both ends count, so 0800-0910 fills 71 cells and gives 710 tenths.
    std::map<int, QString> cells;
    for (const QString& drive : drives.split(' ', Qt::SkipEmptyParts))
        for (int minute = *Hhmm_Minutes(drive.left(4)); minute <= *Hhmm_Minutes(drive.mid(5, 4)); ++minute)
            cells[minute] = drive.contains('=') ? drive.right(2) : "10";
    return Minute_String(cells);
}

class Periods : public Store_Test {
protected:
    /// Of 29 February, each as "day time-day time tenths".
    QString Listed(const QString& yesterday, const QString& today, const QString& tomorrow, int limit = 15)
    {
        // The neighbouring days belong to other drivers, so a drive is followed by car and not by
        // driver.
        Put_Text(Table::Distances, {key.car, "000002", "240228"}, Distances(yesterday));
        Put_Text(Table::Distances, key, Distances(today));
        Put_Text(Table::Distances, {key.car, "000003", "240301"}, Distances(tomorrow));
        QStringList texts;
        for (const Drive_Period& period : Drive_Periods(Db(), key, limit))
            texts << period.Period_Start.toString("d HHmm-") + period.Period_End.toString("d HHmm ") +
                         QString::number(period.Period_Distance);
        return texts.join(", ");
    }

    const Trip_Key key{"000001", "000001", "240229"};
};

TEST_F(Periods, Are_Cut_At_Stops_Beyond_The_Limit_And_Hidden_Up_To_20_Km)
{
    // The stop from 0830 to 0844 lasts 15 minutes and is bridged; one minute more cuts. A drive of
    // 200 tenths is hidden, one of 201 is shown. Cells of 80 add no distance yet count as driving:
    // 20 times 15 plus 25 gives 325, and the period lasts until 0850.
    const std::tuple<QString, int, QString> cases[] = {
        {"", 15, ""},
        {"0800-0910", 15, "29 0759-29 0910 710"},
        {"0800-0829 0845-0914", 15, "29 0759-29 0914 600"},
        {"0800-0829 0846-0915", 15, "29 0759-29 0829 300, 29 0845-29 0915 300"},
        {"0800-0829 0831-0900", 0, "29 0759-29 0829 300, 29 0830-29 0900 300"},
        {"0800-0819 1000-1019 1020-1020=01", 15, "29 0959-29 1020 201"},
        {"0800-0819=95 0820-0820=A5 0821-0850=80", 15, "29 0759-29 0850 325"},
        {"0000-0029 2330-2359", 15, "29 0000-29 0029 300, 29 2329-29 2359 300"}};
    for (const auto& [today, limit, expected] : cases)
        EXPECT_EQ(Listed("", today, "", limit), expected) << today;
}

TEST_F(Periods, Leave_The_End_Of_Last_Nights_Drive_To_Yesterday)
{
    // The first drive is left to yesterday if yesterday drove until 2358 or later and today starts
    // by 0019; 2357 or 0020 makes it today's own. Last night's drive then runs on over a stop of
    // 60 minutes, though the limit is 15, and ends at one of 61.
    const std::array<QString, 3> cases[] = {
        {"2300-2358", "0019-0059 0201-0300", "29 0200-29 0300 600"},
        {"2300-2359", "0019-0059 0200-0300 0800-0829", "29 0759-29 0829 300"},
        {"2300-2359", "0000-0059", ""},
        {"2300-2359", "0000-2359", ""},
        {"2300-2359", "0020-0059", "29 0019-29 0059 400"},
        {"2300-2357", "0019-0059", "29 0018-29 0059 410"}};
    for (const auto& [yesterday, today, expected] : cases)
        EXPECT_EQ(Listed(yesterday, today, ""), expected) << yesterday << " / " << today;
}

TEST_F(Periods, Follow_A_Drive_Into_Tomorrow)
{
    // Tomorrow is followed if today drives until 2325 or later and tomorrow starts by 0019; 2324
    // or 0020 ends the search. A stop of 61 minutes before 0132 still leads to a second period,
    // one of 62 does not. Driving that lasts until 2359 tomorrow is not taken over.
    const std::array<QString, 3> cases[] = {
        {"2200-2359", "0000-0030 0133-0300", "29 2159-1 0030 1510"},
        {"2200-2359", "0000-0030 0132-0200", "29 2159-1 0030 1510, 1 0131-1 0200 290"},
        {"0030-2359", "0000-0040", "29 0029-1 0040 14510"},
        {"2300-2325", "0019-0059", "29 2259-29 2325 260, 1 0018-1 0059 410"},
        {"2300-2325", "0000-0059", "29 2259-29 2325 260, 1 0000-1 0059 600"},
        {"2300-2359", "0019-0020", "29 2259-1 0000 600"},
        {"2300-2324", "0019-0059", "29 2259-29 2324 250"},
        {"2300-2359", "0020-0059", "29 2259-29 2359 600"},
        {"2300-2359", "0000-0009 0012-2359", "29 2259-1 0009 700"},
        {"2300-2359", "0000-2359", "29 2259-29 2359 600"}};
    for (const auto& [today, tomorrow, expected] : cases)
        EXPECT_EQ(Listed("", today, tomorrow), expected) << today << " / " << tomorrow;
}

TEST_F(Periods, Are_Not_Made_Up_From_Damaged_Distances)
{
    // A cell that is no distance, a text short of the 2880 characters of a day and a null must
    // throw, rather than give periods from what is readable.
    for (const Value& text : Values{Distances("0800-0800=0A"), Distances("0800-0900").left(2000), {}}) {
        Put_Text(Table::Distances, key, text);
        EXPECT_THROW(Drive_Periods(Db(), key, 15), Error);
    }
}

} // namespace
} // namespace tavik::statistics
