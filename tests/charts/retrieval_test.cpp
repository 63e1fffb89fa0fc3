#include "chart_test.h"
#include "platform/files.h"
#include "store/day_files.h"
#include "store/rows.h"
#include "store/schema.h"

namespace tavik::charts {
namespace {

class Retrieval : public Chart_Test {
protected:
    Retrieval() { fleet.Store(); }

    void Expect_No_Trip()
    {
        EXPECT_EQ(db.CarCode + db.StartDay + db.Distance + db.Idle + db.Sec_Data + db.Sec_RPM_Data +
                      db.TStartTime + g_Trip_Segments.at(0).Start_Time,
                  "");
        EXPECT_EQ(db.Average_Value + db.OverSpeed_Count + db.Total_Time + Distance_Search(1439), 0);
        EXPECT_TRUE(Points(day, speed_colour).isEmpty());
    }

    QString Loaded_Hour(const QString& wanted)
    {
        Zoom(0, whole_hour);
        DB_Search_SecData2(db, key, wanted, hour);
        return db.Sec_Sec_Data.isEmpty() ? "none" : db.Sec_StartTime;
    }
};

TEST_F(Retrieval, Loads_A_Day_In_Place_Of_The_One_Before)
{
    Save_Row(Db(), Table::Trips, key.Text(),
             {{8, 1234}, {9, 2}, {10, 3}, {11, 4}, {12, 5}, {13, 6}, {14, 87}});
    Save_Row(Db(), Table::Cars, key.car, {{5, "many"}});
    Save_Row(Db(), Table::Cars, fleet.Key(1, 0).car, {{5, "2"}});
    DB_Search_Data(db, key, day);
    const Drawing first = day.Shapes();
    DB_Search_Data(db, fleet.Key(1, 1), day);
    EXPECT_EQ(g_Car_Rpm_Factor, 2);

    DB_Search_Data(db, key, day);
    EXPECT_TRUE(day.Shapes() == first);
    EXPECT_EQ(g_Car_Rpm_Factor, 4.25);
    EXPECT_EQ(db.Key(), key);
    EXPECT_EQ((QStringList{db.Distance, db.Acceleration, db.Brack, db.Idle, db.LKEngin}.join(' ')),
              "123.4 2 3 5 6");
    EXPECT_EQ(std::tuple(db.OverSpeed_Count, db.Average_Value, db.DB_State), std::tuple(4, 87, 2));
    EXPECT_EQ(db.TStartTime, db.StartTime);
}

TEST_F(Retrieval, Take_The_Registration_Coefficient_For_A_Car_That_Has_None)
{
    const Trip_Key other = fleet.Key(1, 0);
    Save_Row(Db(), Table::Cars, other.car, {{5, "2"}});
    const std::function<void()> loads[] = {[&] { DB_Search_Data(db, key, day); },
                                           [&] { DB_Search_SecData2(db, key, "10", hour); }};
    for (const Value& coefficient : {Value(), Value(""), Value("many"), Value("missing")}) {
        if (coefficient.Text() == "missing")
            Delete_Row(Db(), Table::Cars, key.car);
        else
            Save_Row(Db(), Table::Cars, key.car, {{5, coefficient}});
        for (const auto& load : loads) {
            DB_Search_Data(db, other, day);
            ASSERT_EQ(g_Car_Rpm_Factor, 2);
            load();
            EXPECT_EQ(g_Car_Rpm_Factor, 4.25F) << coefficient.Text().toStdString();
        }
    }
    EXPECT_FALSE(db.Sec_Sec_Data.isEmpty());
}

TEST_F(Retrieval, Keeps_Nothing_Of_The_Trip_Before_When_It_Finds_Nothing_Or_Fails)
{
    DB_Search_Data(db, key, day);
    DB_Search_Data(db, {"x' OR ", "1=1 --", key.day}, day);
    Expect_No_Trip();

    DB_Search_Data(db, key, day);
    Db().Execute("DROP TABLE D_D8");
    DB_Search_Data(db, key, day);
    EXPECT_EQ(Take_Errors(), std::vector{Site::DB_Search_Data});
    Expect_No_Trip();
}

TEST_F(Retrieval, Steps_To_The_Nearest_Day_With_That_Days_Rows_Alone)
{
    Delete_Row(Db(), Table::Trips, fleet.Key(0, 1).Text());
    Delete_Row(Db(), Table::Engine, fleet.Key(0, 2).Text());
    DB_Search_Data_Move_Date(db, fleet.Key(0, 1), day, Step::Earlier);
    EXPECT_EQ(db.Key(), key);
    DB_Search_Data_Move_Date(db, fleet.Key(0, 1), day, Step::Later);
    EXPECT_EQ(db.Key(), fleet.Key(0, 2));
    DB_Search_Data_Move_Date(db, fleet.Key(0, 2), day, Step::Earlier);
    EXPECT_EQ(db.Key(), fleet.Key(0, 2));
    EXPECT_TRUE(Points(day, rpm_colour).isEmpty());
    EXPECT_FALSE(Points(day, speed_colour).isEmpty());

    DB_Search_Data_Move_Date(db, fleet.Key(0, 3), day, Step::Later);
    Expect_No_Trip();
}

TEST_F(Retrieval, Loads_The_Hour_Asked_For_Or_The_First_With_Data)
{
    Second_Data_File file;
    file.Speeds()[3600] = no_value;
    file.Engine()[5 * 3600 + 1] = 10;
    file.Engine()[5 * 3600 + 2] = no_value;
    file.Speeds()[8 * 3600 - 1] = 77;
    Write_File(Day_File_Path(key), file.Bytes());

    EXPECT_EQ(Loaded_Hour("00"), "050000");
    EXPECT_EQ(Start_Hour + ' ' + Sec_Sec_RPM_Data.left(6), "05 000AFF");
    EXPECT_EQ(std::pair(RPM_Search360(1), RPM_Search360(2)), std::pair(42, 0));
    EXPECT_EQ(Loaded_Hour("07"), "070000");
    EXPECT_EQ(std::pair(Speed_Search360(3599), Speed_Search360(3600)), std::pair(77, 0));
    EXPECT_EQ(db.Current_Point360, g_Graph_Left);
    EXPECT_EQ(Loaded_Hour("12"), "120000");
    EXPECT_EQ(Points(hour, speed_colour).boundingRect().height(), 0);

    Write_File(Day_Folder_Path(key.car, key.day) + '/' + key.day + ".vkr", Second_Data_File().Bytes());
    EXPECT_EQ(Loaded_Hour(""), "230000");
}

TEST_F(Retrieval, Leaves_No_Hour_After_A_Short_Or_Missing_File_Or_A_Garbled_Hour)
{
    const QString path = Day_File_Path(key);
    Write_File(path, Read_File(path, seconds_per_day + 11 * seconds_per_hour));
    for (const char* wanted : {"11", "24", "-1", "ab"}) {
        EXPECT_EQ(Loaded_Hour("10"), "100000");
        EXPECT_EQ(Loaded_Hour(wanted), "none");
        EXPECT_EQ(Take_Errors(), std::vector{Site::DB_Search_Data});
    }
    EXPECT_EQ(Loaded_Hour("10"), "100000");
    Remove_File(path);
    EXPECT_EQ(Loaded_Hour("10"), "none");
}

} // namespace
} // namespace tavik::charts
