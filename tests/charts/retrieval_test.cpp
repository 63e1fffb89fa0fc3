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

    void Expect_No_Trip(const Picture_Box* picture = nullptr)
    {
        EXPECT_EQ(db.CarCode + db.StartDay + db.Distance + db.Idle + db.Sec_Data + db.Sec_RPM_Data +
                      db.TStartTime + g_Trip_Segments.at(0).Start_Time,
                  "");
        EXPECT_EQ(db.Average_Value + db.OverSpeed_Count + db.Total_Time + Distance_Search(1439), 0);
        EXPECT_TRUE(Points(picture ? *picture : day, speed_colour).isEmpty());
    }

    /// With the coefficient that the register gives.
    void Load_Day(const Trip_Key& trip) { Load_Trip(db, trip, {}, Registered_Rpm_Factor(trip.car), &day); }
    void Load_Hour(const Trip_Key& trip, int shown)
    {
        Zoom(0, whole_hour);
        Load_Trip(db, trip, shown, Registered_Rpm_Factor(trip.car), &hour);
    }

    /// The hour that an opener that asks for `wanted` shows.
    QString Loaded_Hour(const QString& wanted)
    {
        const auto shown = Hour_To_Open(key, wanted);
        if (shown)
            Load_Hour(key, *shown);
        return !shown || db.Sec_Sec_Data.isEmpty() ? "none" : db.Sec_StartTime;
    }

    /// The day found, or the day asked for when there is none, as a day step loads it.
    void Step_From(const Trip_Key& from, Step step)
    {
        Load_Day(Nearest_Day(Db(), from, step).value_or(from));
    }
};

TEST_F(Retrieval, Loads_A_Day_In_Place_Of_The_One_Before)
{
    Save_Row(Db(), Table::Trips, key.Text(),
             {{8, 1234}, {9, 2}, {10, 3}, {11, 4}, {12, 5}, {13, 6}, {14, 87}});
    Save_Row(Db(), Table::Cars, key.car, {{5, "many"}});
    Save_Row(Db(), Table::Cars, fleet.Key(1, 0).car, {{5, "2"}});
    Load_Day(key);
    const Drawing first = day.Shapes();
    Load_Day(fleet.Key(1, 1));
    EXPECT_EQ(g_Car_Rpm_Factor, 2);

    Load_Day(key);
    EXPECT_TRUE(day.Shapes() == first);
    EXPECT_EQ(g_Car_Rpm_Factor, 4.25);
    EXPECT_EQ(db.Key(), key);
    EXPECT_EQ((QStringList{db.Distance, db.Acceleration, db.Brack, db.Idle, db.LKEngin}.join(' ')),
              "123.4 2 3 5 6");
    EXPECT_EQ(std::tuple(db.OverSpeed_Count, db.Average_Value), std::tuple(4, 87));
    EXPECT_EQ(db.TStartTime, db.StartTime);
}

TEST_F(Retrieval, Take_The_Registration_Coefficient_For_A_Car_That_Has_None)
{
    const Trip_Key other = fleet.Key(1, 0);
    Save_Row(Db(), Table::Cars, other.car, {{5, "2"}});
    const std::function<void()> loads[] = {[&] { Load_Day(key); }, [&] { Load_Hour(key, 10); }};
    for (const Value& coefficient : {Value(), Value(""), Value("many"), Value("missing")}) {
        if (coefficient.Text() == "missing")
            Delete_Row(Db(), Table::Cars, key.car);
        else
            Save_Row(Db(), Table::Cars, key.car, {{5, coefficient}});
        for (const auto& load : loads) {
            Load_Day(other);
            ASSERT_EQ(g_Car_Rpm_Factor, 2);
            load();
            EXPECT_EQ(g_Car_Rpm_Factor, 4.25F) << coefficient.Text().toStdString();
        }
    }
    EXPECT_FALSE(db.Sec_Sec_Data.isEmpty());
}

TEST_F(Retrieval, Keeps_Nothing_Of_The_Trip_Before_When_It_Finds_Nothing_Or_Fails)
{
    Load_Day(key);
    Load_Day({"x' OR ", "1=1 --", key.day});
    Expect_No_Trip();

    // An hour keeps nothing of a day, nor a day of an hour.
    const Trip_Key other = fleet.Key(1, 0);
    Load_Day(key);
    Load_Hour(other, 10);
    EXPECT_EQ(db.Key(), other);
    EXPECT_EQ(db.StartTime + db.EndTime + db.Distance + db.Idle + db.Brack + db.Sec_Data + db.Sec_RPM_Data,
              "");
    EXPECT_EQ(db.OverSpeed_Count + db.Average_Value + Distance_Search(1439), 0);
    EXPECT_FALSE(db.Sec_Sec_Data.isEmpty());
    Load_Day(key);
    EXPECT_EQ(db.Sec_Sec_Data + Sec_Sec_RPM_Data + db.Sec_StartTime, "");
    Remove_File(Day_File_Path(other));
    Load_Hour(other, 10);
    Expect_No_Trip(&hour);
    EXPECT_EQ(db.Sec_Sec_Data, "");

    Load_Day(key);
    Db().Execute("DROP TABLE D_D8");
    Load_Day(key);
    EXPECT_EQ(Take_Errors(), std::vector{Site::DB_Search_Data});
    Expect_No_Trip();
}

TEST_F(Retrieval, Steps_To_The_Nearest_Day_With_That_Days_Rows_Alone)
{
    Delete_Row(Db(), Table::Trips, fleet.Key(0, 1).Text());
    Delete_Row(Db(), Table::Engine, fleet.Key(0, 2).Text());
    Step_From(fleet.Key(0, 1), Step::Earlier);
    EXPECT_EQ(db.Key(), key);
    Step_From(fleet.Key(0, 1), Step::Later);
    EXPECT_EQ(db.Key(), fleet.Key(0, 2));
    Step_From(fleet.Key(0, 2), Step::Earlier);
    EXPECT_EQ(db.Key(), fleet.Key(0, 2));
    EXPECT_TRUE(Points(day, rpm_colour).isEmpty());
    EXPECT_FALSE(Points(day, speed_colour).isEmpty());

    Step_From(fleet.Key(0, 3), Step::Later);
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
    EXPECT_EQ(Sec_Sec_RPM_Data.left(6), "000AFF");
    EXPECT_EQ(std::pair(RPM_Search360(1), RPM_Search360(2)), std::pair(42, 0));
    EXPECT_EQ(Loaded_Hour("07"), "070000");
    EXPECT_EQ(std::pair(Speed_Search360(3599), Speed_Search360(3600)), std::pair(77, 0));
    EXPECT_EQ(db.Current_Point360, g_Graph_Left);
    EXPECT_EQ(Loaded_Hour("12"), "120000");
    EXPECT_EQ(Points(hour, speed_colour).boundingRect().height(), 0);

    Write_File(Day_Folder_Path(key.car, key.day) + '/' + key.day + ".vkr", Second_Data_File().Bytes());
    EXPECT_EQ(Loaded_Hour(""), "230000");
}

// An opener finds no such hour; a load of it, as a step runs, leaves no hour.
TEST_F(Retrieval, Leaves_No_Hour_After_A_Short_Or_Missing_File_Or_A_Garbled_Hour)
{
    const QString path = Day_File_Path(key);
    Write_File(path, Read_File(path, seconds_per_day + 11 * seconds_per_hour));
    for (const char* wanted : {"11", "24", "-1", "ab"}) {
        EXPECT_EQ(Loaded_Hour("10"), "100000");
        EXPECT_EQ(Loaded_Hour(wanted), "none");
        EXPECT_EQ(Take_Errors(), std::vector{Site::DB_Search_Data});
    }
    Load_Hour(key, 11);
    EXPECT_EQ(Take_Errors(), std::vector{Site::DB_Search_Data});
    EXPECT_EQ(db.Sec_Sec_Data + db.CarCode, "");
    EXPECT_EQ(Loaded_Hour("10"), "100000");
    Remove_File(path);
    EXPECT_EQ(Loaded_Hour("10"), "none");
    Load_Hour(key, 10);
    EXPECT_EQ(db.Sec_Sec_Data + db.CarCode, "");
}

} // namespace
} // namespace tavik::charts
