/*
 * Stores event strings for the chosen car and driver, runs the exports that list them and compares
 * the rows of the workbook. The strings are chains of entries with a fixed width, 6, 18 or 10
 * characters, which the exports cut up and lay out several to a row or one to a row. The dates of
 * the selection are reversed, so the tests also show which headings repeat them as chosen and
 * which put them in order.
 */
#include "export_test.h"

namespace tavik::exports {
namespace {

using Event_Lists = Export_Test;

TEST_F(Event_Lists, Overspeeds_Stand_Six_A_Row_And_Each_Day_Starts_One)
{
    // An entry is hour, minute and a hex speed: 093165 is 09:31 at 0x65 = 101. Seven entries need
    // a second row, which leaves the date empty. The last two rows stored here, a day in April and
    // another driver, must not appear.
    Store(Table::Overspeeds, "240331", QString("093165").repeated(7));
    Store(Table::Overspeeds, "240301", QString("000050").repeated(6));
    Store(Table::Overspeeds, "240302", Value());
    Store(Table::Overspeeds, "240401", "120064");
    Save_Row(Db(), Table::Overspeeds, "001234000008240303", {{2, "120064"}});

    const Xlsx book = Run(Export_Over_Speed);
    // Six entries fill their row exactly and still leave an empty one behind; a day with a null
    // keeps a row with its date.
    EXPECT_THAT(book.Rows(),
                ElementsAre("Overspeed analysis", "Start Day|@2024-03-31||End Day|@2024-03-01",
                            "Car Code|12가3456||Driver Code|000007 / =1+1",
                            "Operating date" + QString("|Overspeed Time|Speed(Km/h)").repeated(6),
                            "24-03-01" + QString("|00:00|#80").repeated(6), "", "24-03-02",
                            "24-03-31" + QString("|09:31|#101").repeated(6), "|09:31|#101"));
    EXPECT_EQ(book.Style("M9"), "Arial 10 border=LTRB right format=#,##0_)");
    EXPECT_EQ(book.Style("A6"), book.Style("A5"));
    EXPECT_EQ(book.Selected_Cell(), "A3");
}

TEST_F(Event_Lists, Periods_Stand_Three_A_Row_Without_The_Unused_Slots)
{
    const QString entry = "083015084500001445";
    // An entry is start, end and duration. Slots of all zeros or all F are dropped, but one that
    // merely starts at midnight stays, and so short a tail as FFFF is no entry. That leaves four
    // periods, three in the first row and one in the next.
    const QString events =
        QString(18, '0') + "000000000130000130" + QString(18, 'F') + entry.repeated(3) + "FFFF";
    Store(Table::Long_Overspeeds, "240305", events);
    Store(Table::Idles, "240305", events);

    const QString cells = "|08:30:15|08:45:00|00:14:45";
    const QString first = "|00:00:00|00:01:30|00:01:30" + cells + cells;
    EXPECT_THAT(Run(Export_Long_Over).Rows(4),
                ElementsAre("Operating date" + QString("|Overspeed start|Overspeed end|지속시간").repeated(3),
                            "24-03-05" + first, cells));
    EXPECT_THAT(Run(Export_Idle).Rows(4),
                ElementsAre("운행일" + QString("|IDLE 시작시간|IDLE 종료시간|지속시간").repeated(3),
                            "240305" + first, cells));
}

TEST_F(Event_Lists, Speed_Changes_Take_A_Row_Each_Under_The_Ordered_Period)
{
    // Six digits of time, then the hex speeds before and after: 0000003214 is midnight, 0x32 = 50
    // and 0x14 = 20. An entry is dropped only when it is zeros or F throughout; 2301FF1403 stays
    // and shows its FF. Unlike an overspeed day, a day with a null gets no row.
    Store(Table::Quick_Brakes, "240303",
          "0000003214"
          "0000000000"
          "FFFFFFFFFF"
          "2359595000");
    Store(Table::Quick_Brakes, "240302", Value());
    Store(Table::Quick_Brakes, "240301", "081234320a2301FF1403");
    Store(Table::Quick_Accelerations, "240304", "0812340A32");

    EXPECT_THAT(Run(Export_Quick_Brake).Rows(),
                ElementsAre("Quick brake analysis", "Car Code|12가3456|Driver Code|000007 / =1+1",
                            "Start Day|24-03-01|End Day|24-03-31",
                            "Operating date|Brake time|Speed before brake|Speed after brake",
                            "24-03-01|08:12:34|#50|#10", "24-03-01|23:01:FF|#20|#3",
                            "24-03-03|00:00:00|#50|#20", "24-03-03|23:59:59|#80|#0"));
    EXPECT_THAT(Run(Export_Quick_Accel).Rows(4),
                ElementsAre("Operating date|시간|직전속도|직후속도", "24-03-04|08:12:34|#10|#50"));
}

TEST_F(Event_Lists, Name_The_Car_By_Their_Own_Rules)
{
    for (const QString& table : trip_tables)
        Store(table, "240301", "");
    // Without field 2 three of the exports fall back to the code, though field 3 still holds the
    // name that the other two go on showing.
    Save_Row(Db(), Table::Cars, "001234", {{2, Value()}});
    EXPECT_EQ(Run(Export_Over_Speed).Cell("B3"), "001234");
    EXPECT_EQ(Run(Export_Long_Over).Cell("B3"), "001234");
    EXPECT_EQ(Run(Export_Quick_Accel).Cell("B2"), "001234");
    EXPECT_EQ(Run(Export_Idle).Cell("B3"), "12가3456");
    EXPECT_EQ(Run(Export_Quick_Brake).Cell("B2"), "12가3456");

    Save_Row(Db(), Table::Cars, "001234", {{3, ""}});
    EXPECT_EQ(Run(Export_Idle).Cell("B3"), "001234");

    Delete_Row(Db(), Table::Cars, "001234");
    Delete_Row(Db(), Table::Drivers, "000007");
    EXPECT_EQ(Run(Export_Idle).Row(3), "Car Code|||Driver Code|000007 / ");
}

} // namespace
} // namespace tavik::exports
