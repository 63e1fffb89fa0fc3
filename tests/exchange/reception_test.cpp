#include "exchange/received_files.h"
#include "exchange/remote_reception.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "store/rows.h"
#include "store/schema.h"
#include "support/ftp_server.h"
#include "support/stopped_test.h"
#include "support/window_test.h"

namespace tavik::exchange {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString pack_file = "CAR001240105DRV002.vkr";
const QString day_file = "pack/CAR001/240105/240105DRV002.vkr";
const QString may_trip = "CAR001DRV002240510";
const QString may_pack_file = "CAR001240510DRV002.vkr";
const QString may_day_file = "pack/CAR001/240510/240510DRV002.vkr";

class Received_Files : public Window_Test {
protected:
    QByteArray Zip(const std::map<QString, QByteArray>& entries) const
    {
        QStringList paths;
        for (const auto& [name, bytes] : entries)
            paths << Put_File("branch/" + name, bytes);
        Pack_Archive(Path("branch.zip"), paths);
        return Read_File(Path("branch.zip"));
    }

    /// The archive with the checksum of its last file wrong, so that only that file fails to extract.
    static QByteArray Damaged(QByteArray zip)
    {
        zip[zip.lastIndexOf("PK\1\2") + 16] ^= 1;
        return zip;
    }

    /// A branch's database with one driver, changed further by `sql`.
    QByteArray Branch_Database(const QString& driver, const QString& name,
                               const QString& sql = "SELECT 1") const
    {
        Create_Database(Path("branch.mdb"));
        Database branch(Path("branch.mdb"));
        Save_Row(branch, Table::Drivers, driver, {{2, name}});
        branch.Execute(sql);
        return Read_File(branch.Path());
    }

    /// A branch's database with one trip, of 10 May 2024 unless another is given, at the distance given.
    QByteArray Branch_Trip(int distance, const QString& trip = may_trip) const
    {
        Create_Database(Path("branch.mdb"));
        Database branch(Path("branch.mdb"));
        Save_Row(branch, Table::Trips, trip, {{8, distance}});
        return Read_File(branch.Path());
    }

    /// The stored distances of the trips, in the order in which they were first stored.
    static Values Distances()
    {
        Values distances;
        for (const Row& row : Rows(Table::Trips))
            distances.push_back(row.Field(8));
        return distances;
    }

    QStringList Drivers() const
    {
        QStringList drivers;
        for (const Row& row : Rows(Table::Drivers))
            drivers << row.Field(1).Text() + ' ' + row.Field(2).Text();
        return drivers;
    }

    /// What lies in "exp" beside the work database.
    QStringList Waiting() const
    {
        QStringList names = List_Files(Path("exp"));
        EXPECT_TRUE(names.removeOne("exp.mdb"));
        return names;
    }
};

TEST_F(Received_Files, Wait_For_An_Archive_And_Never_Include_Our_Own)
{
    const QStringList left_alone{"0601exp.mdb",        "240101240131.mdb", "240101240131.zip",
                                 "240101240131_2.zip", "DATA.Zip",         "notes.Mdb"};
    for (const QString& name : left_alone)
        Put_File("exp/" + name, "ours");
    Put_File("exp/x_CAR001240105DRV002.Vkr", "new");
    Put_File("exp/EXP.MDB", Branch_Database("000001", "loose"));
    Put_File(day_file, "stored earlier");
    Process_Exp_Folder();
    EXPECT_THAT(Take_Plain_Messages(), ElementsAre("데이터가 없읍니다"));
    EXPECT_EQ(Waiting().size(), 8);

    Put_File("exp/A.ZIP", Zip({{"240101240131.mdb", Branch_Database("000002", "packed")}}));
    Process_Exp_Folder();
    EXPECT_EQ(Take_Plain_Messages(),
              QStringList({Text::New_Data_Found, Text::Operation_Success, Text::Operation_Success}));
    EXPECT_EQ(Waiting(), left_alone);
    EXPECT_EQ(Read_File(Path("exp/240101240131.mdb")), "ours");
    EXPECT_EQ(Read_File(Path(day_file)), "new");
    EXPECT_THAT(Drivers(), ElementsAre("000001 loose", "000002 packed"));
}

TEST_F(Received_Files, Of_One_Name_In_Several_Archives_Are_All_Taken_In_The_Last_Winning)
{
    Put_File("exp/a.zip", Zip({{"z.mdb", Branch_Database("000001", "first")}, {pack_file, "first"}}));
    Put_File("exp/b.zip", Zip({{"z.mdb", Branch_Database("000002", "second")}}));
    Put_File("exp/c.zip", Zip({{"z.mdb", Branch_Database("000002", "third")}, {pack_file, "third"}}));
    Process_Exp_Folder();
    EXPECT_THAT(Drivers(), ElementsAre("000001 first", "000002 third"));
    EXPECT_EQ(Read_File(Path(day_file)), "third");
    EXPECT_THAT(Waiting(), IsEmpty());
}

TEST_F(Received_Files, Replace_A_Day_File_That_Is_Stored)
{
    Put_File(day_file, "stored earlier");
    Put_File("exp/a.zip", Zip({{pack_file, "new"}}));
    Process_Exp_Folder();
    EXPECT_EQ(Read_File(Path(day_file)), "new");
    EXPECT_THAT(All_Entries(Path("pack/CAR001/240105")), ElementsAre("240105DRV002.vkr"));
}

TEST_F(Received_Files, Stopped_Before_A_Day_File_Is_Replaced_Leave_No_Work_File_Once_Taken_In)
{
    const QString killed =
        Kill_Before_Renaming_Onto("Received_Files.Replace_A_Day_File_That_Is_Stored", day_file);
    ASSERT_FALSE(killed.isEmpty());
    Restart_With_Folder_Of(killed);
    EXPECT_EQ(Read_File(Path(day_file)), "stored earlier");
    EXPECT_THAT(Waiting(), ElementsAre(pack_file)); // for the next archive

    Put_File("exp/b.zip", Zip({{"CAR001240106DRV002.vkr", "next day"}}));
    Process_Exp_Folder();
    EXPECT_EQ(Read_File(Path(day_file)), "new");
    EXPECT_THAT(All_Entries(Path("pack")),
                ElementsAre("CAR001", "CAR001/240105", "CAR001/240105/240105DRV002.vkr", "CAR001/240106",
                            "CAR001/240106/240106DRV002.vkr"));
    EXPECT_THAT(Waiting(), IsEmpty());
}

TEST_F(Received_Files, Store_A_Trip_With_Its_Day_File)
{
    Save_Row(Db(), Table::Trips, may_trip, {{8, 100}});
    Put_File(may_day_file, "stored earlier");
    Put_File("exp/a.zip", Zip({{may_pack_file, "new"}, {"z.mdb", Branch_Trip(200)}}));
    Process_Exp_Folder();
    EXPECT_EQ(Distances(), Values{200});
    EXPECT_EQ(Read_File(Path(may_day_file)), "new");
}

TEST_F(Received_Files, Stopped_Once_A_Day_File_Is_In_Place_Leave_Its_Trip_As_Before_Until_Taken_In_Again)
{
    const QString killed =
        Kill_After_Renaming_Onto("Received_Files.Store_A_Trip_With_Its_Day_File", may_day_file);
    ASSERT_FALSE(killed.isEmpty());
    Restart_With_Folder_Of(killed);
    EXPECT_EQ(Distances(), Values{100});
    EXPECT_EQ(Read_File(Path(may_day_file)), "stored earlier");
    EXPECT_THAT(Waiting(), ElementsAre(may_pack_file, "z.mdb")); // for the next archive

    Put_File("exp/b.zip", Zip({{"CAR001240106DRV002.vkr", "next day"}}));
    Process_Exp_Folder();
    EXPECT_EQ(Distances(), Values{200});
    EXPECT_EQ(Read_File(Path(may_day_file)), "new");
    EXPECT_THAT(Waiting(), IsEmpty());
}

TEST_F(Received_Files, Stay_Inside_The_Folder_Whatever_The_Archive_Calls_Them)
{
    const QByteArray work_database = Read_File(Export_Database_Path());
    Put_File("exp/a.zip",
             Zip({{"..\\escaped.txt", "x"}, {"sub\\" + pack_file, "day"}, {"exp.mdb", "theirs"}}));
    Process_Exp_Folder();
    EXPECT_THAT(Waiting(), ElementsAre("escaped.txt", "r_exp.mdb"));
    EXPECT_EQ(Read_File(Export_Database_Path()), work_database);
    EXPECT_EQ(Read_File(Path(day_file)), "day");
}

TEST_F(Received_Files, That_Fail_Are_Kept_And_Named_While_The_Others_Are_Taken_In)
{
    const QByteArray damaged =
        Damaged(Zip({{"CAR009240105DRV002.vkr", "sound half"}, {"z.txt", "0123456789"}}));
    Put_File("exp/damaged.zip", damaged);
    Put_File("exp/good.zip", Zip({{pack_file, "day"},
                                  {"short.vkr", "day"},
                                  {"a.mdb", Branch_Database("000001", "half", "DROP TABLE D_S1")},
                                  {"b.mdb", Branch_Database("000002", "whole")}}));
    Process_Exp_Folder();
    EXPECT_THAT(Waiting(), ElementsAre("a.mdb", "damaged.zip", "short.vkr"));
    EXPECT_EQ(Read_File(Path("exp/damaged.zip")), damaged);
    EXPECT_THAT(List_Folders(Path("pack")), ElementsAre("CAR001"));
    EXPECT_THAT(Drivers(), ElementsAre("000002 whole"));
    EXPECT_EQ(Take_Errors(),
              (std::vector{Site::Exchange, Site::Exchange, Site::DB_RSet_D_D, Site::Exchange}));
    const QStringList told = Take_Plain_Messages();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].startsWith("연결실패") && told[1].endsWith("damaged.zip\nshort.vkr\na.mdb"))
        << told[1];
    EXPECT_EQ(frame.findChild<QWidget*>("frm_Pack_check"), nullptr);
}

TEST_F(Received_Files, That_Cannot_Be_Stored_Leave_Every_Trip_As_Before_And_All_Wait)
{
    Put_File("pack/CAR001", "where the car's folder would be");
    Put_File("exp/a.zip", Zip({{"0.vkr", "no trip's name"},
                               {may_pack_file, "new"},
                               {"b.mdb", Branch_Database("000001", "x")},
                               {"z.mdb", Branch_Trip(200)}}));
    Process_Exp_Folder();
    EXPECT_THAT(Distances(), IsEmpty());
    EXPECT_THAT(Drivers(), IsEmpty());
    EXPECT_THAT(Waiting(), ElementsAre("0.vkr", may_pack_file, "b.mdb", "z.mdb"));
    const QStringList told = Take_Plain_Messages();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].startsWith("연결실패") &&
                told[1].endsWith("0.vkr\n" + may_pack_file + "\nb.mdb\nz.mdb"))
        << told[1];
    EXPECT_EQ(Take_Errors(), (std::vector{Site::Exchange, Site::Exchange}));
}

TEST_F(Received_Files, In_An_Archive_That_Fails_After_Its_Extraction_Wait_In_It_Alone)
{
    Put_File("exp/.arrival_order", "a.zip\n");
    Put_File("exp/a.zip", Zip({{may_pack_file, "new"}, {"z.mdb", Branch_Trip(200)}}));
    Make_Folder(Path("exp/..arrival_order.writing")); // so that the order cannot be written
    Process_Exp_Folder();
    EXPECT_THAT(Distances(), IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(Path(may_day_file)));
    EXPECT_THAT(Waiting(), ElementsAre("a.zip"));
    const QStringList told = Take_Plain_Messages();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].startsWith("연결실패") && told[1].endsWith("\na.zip")) << told[1];
    EXPECT_EQ(Take_Errors(),
              (std::vector{Site::Exchange, Site::Exchange})); // the order is not written at the end either
}

TEST_F(Received_Files, That_Is_No_Database_Fails_Where_It_Is_Opened_And_Is_Kept)
{
    const QByteArray garbled(9000, 'x');
    Put_File("exp/good.zip", Zip({{"c.mdb", garbled}}));
    Process_Exp_Folder();
    EXPECT_THAT(Waiting(), ElementsAre("c.mdb"));
    EXPECT_EQ(Read_File(Path("exp/c.mdb")), garbled);
    EXPECT_EQ(Take_Errors(), (std::vector{Site::DB_RSet_D_D, Site::Exchange}));
    const QStringList told = Take_Plain_Messages();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].startsWith("연결실패") && told[1].endsWith("c.mdb")) << told[1];
}

TEST_F(Received_Files, Merge_A_Jet_Database_Without_Changing_It)
{
    const QString sample = Jet_Sample("current-layout.mdb");
    if (sample.isEmpty())
        GTEST_SKIP() << "No Jet samples";
    const QString path = Put_File("exp/jet.mdb", Read_File(sample));
    Save_Row(Db(), Table::Cars, "005678", {{2, "overwritten by Null"}, {9, "kept"}});
    Merge_Received_Db(path);
    const auto merged = All_Rows();
    Merge_Received_Db(path);

    EXPECT_EQ(All_Rows(), merged);
    EXPECT_EQ(merged.size(), 2 + 2 * trip_tables.size());
    const Row car = Rows(Table::Cars).at(0);
    EXPECT_EQ((Values{car.Field(2), car.Field(3), car.Field(9), car.Field(12)}),
              (Values{{}, "경기77바5678", "kept", "12-1"}));
    EXPECT_EQ(Rows(Table::Trips).at(0).Field(15), Value(60));
    EXPECT_EQ(Rows(Table::Quick_Accelerations).at(1).Field(2).Text().size(), 20'000);
    EXPECT_EQ(Rows("D_S1").at(0).Fields(), (Values{"k1", "a", "b"}));
    EXPECT_EQ(Read_File(path), Read_File(sample));
}

class Reception : public Received_Files {
protected:
    Reception()
    {
        config.S_CompanyCode = "12345678";
        config.U_Name = "한빛";
        config.S_IP = server.account.host;
    }

    QStringList Receive(int port = 0)
    {
        Remote_Reception(port == 0 ? server.account.port : port);
        return Take_Plain_Messages();
    }
    QStringList On_Server() const { return List_Files(server.Path("한빛_st")); }

    Ftp_Server server;
    Cls_Config& config = *g_Cls_Config;
};

TEST_F(Reception, Fetches_Twice_And_Spares_Our_Backups)
{
    Put_File("exp/240101240131.zip", "our backup");
    server.Put("한빛_st/240101240131.zip", Zip({{pack_file, "day"}}));
    server.Put("한빛_st/folder/inner.zip", "not ours to take");
    server.Put("한빛_st/late.mdb", Branch_Database("000001", "late"));
    server.Put("한빛_st/locked.txt", "text");
    EXPECT_EQ(Receive(), QStringList({Text::New_Data_Found, Text::Operation_Success}));
    EXPECT_THAT(On_Server(), ElementsAre("locked.txt"));
    EXPECT_THAT(Waiting(), ElementsAre("240101240131.zip", "locked.txt"));
    EXPECT_EQ(Read_File(Path("exp/240101240131.zip")), "our backup");
    EXPECT_EQ(Read_File(Path(day_file)), "day");
    EXPECT_THAT(Drivers(), ElementsAre("000001 late"));
}

TEST_F(Reception, Replaces_No_File_That_Waits_Here)
{
    const QString next_day = "CAR001240106DRV002.vkr";
    Put_File("exp/a.zip", Zip({{pack_file, "kept from before"}}));
    server.Put("한빛_st/a.zip", Zip({{next_day, "next day"}}));
    server.Put("한빛_st/240101240131.zip", Zip({{"CAR001240107DRV002.vkr", "period named"}}));
    server.Put("한빛_st/r_240101240131.zip", Zip({{"CAR001240108DRV002.vkr", "prefixed"}}));
    EXPECT_EQ(Receive(), QStringList({Text::New_Data_Found}));
    EXPECT_THAT(On_Server(), IsEmpty());
    EXPECT_THAT(Waiting(), IsEmpty());
    EXPECT_EQ(Read_File(Path(day_file)), "kept from before");
    EXPECT_EQ(Read_File(Path("pack/CAR001/240106/240106DRV002.vkr")), "next day");
    EXPECT_EQ(Read_File(Path("pack/CAR001/240107/240107DRV002.vkr")), "period named");
    EXPECT_EQ(Read_File(Path("pack/CAR001/240108/240108DRV002.vkr")), "prefixed");
}

TEST_F(Reception, Stores_The_Later_Copy_Of_A_Period_Whose_First_Reception_Broke_Off)
{
    server.Put("한빛_st/240501240531.zip",
               Zip({{"240501240531.mdb", Branch_Trip(100)}, {may_pack_file, "first"}}));
    server.Put("한빛_st/cut.zip", QByteArray(5000, 'x'));
    EXPECT_THAT(Receive(), ElementsAre("연결실패"));
    EXPECT_EQ(Take_Errors(), std::vector{Site::Exchange});
    EXPECT_THAT(Waiting(), ElementsAre("r_240501240531.zip"));

    const Ftp_Server again; // the first one died in mid-file
    again.Put("한빛_st/240501240531.zip",
              Zip({{"240501240531.mdb", Branch_Trip(200)}, {may_pack_file, "corrected"}}));
    config.S_IP = again.account.host;
    EXPECT_EQ(Receive(again.account.port),
              QStringList({Text::New_Data_Found, Text::Operation_Success, Text::Operation_Success}));
    EXPECT_EQ(Distances(), Values{200});
    EXPECT_EQ(Read_File(Path(may_day_file)), "corrected");
    EXPECT_THAT(Waiting(), IsEmpty());
}

TEST_F(Reception, Stores_A_Database_Received_Later_Over_One_That_Waits_For_An_Archive)
{
    server.Put("한빛_st/tavik.mdb", Branch_Trip(300));
    server.Put("한빛_st/" + may_pack_file, "older");
    EXPECT_THAT(Receive(), ElementsAre("데이터가 없읍니다"));
    EXPECT_THAT(Waiting(), ElementsAre(may_pack_file, "tavik.mdb"));

    server.Put("한빛_st/a.zip", Zip({{"CAR001240511DRV002.vkr", "next day"}}));
    server.Put("한빛_st/tavik.mdb", Branch_Trip(400));
    server.Put("한빛_st/" + may_pack_file, "newer");
    EXPECT_EQ(Receive(),
              QStringList({Text::New_Data_Found, Text::Operation_Success, Text::Operation_Success}));
    EXPECT_EQ(Distances(), Values{400});
    EXPECT_EQ(Read_File(Path(may_day_file)), "newer");
    EXPECT_THAT(Waiting(), IsEmpty());
}

TEST_F(Reception, Takes_What_An_Archive_Holds_As_Arrived_With_It)
{
    server.Put("한빛_st/a.zip", Zip({{"z.mdb", Branch_Database("000001", "in the archive")}}));
    server.Put("한빛_st/b.mdb", Branch_Database("000001", "after the archive"));
    EXPECT_EQ(Receive(),
              QStringList({Text::New_Data_Found, Text::Operation_Success, Text::Operation_Success}));
    EXPECT_THAT(Drivers(), ElementsAre("000001 after the archive"));
}

TEST_F(Reception, Takes_In_An_Archive_Inside_An_Archive_At_The_Place_Of_The_Archive_That_Held_It)
{
    const QByteArray inner = Zip({{"tavik.mdb", Branch_Trip(80)}});
    server.Put("한빛_st/a.zip", Zip({{"inner.zip", inner}}));
    server.Put("한빛_st/cut.zip", QByteArray(5000, 'x'));
    EXPECT_THAT(Receive(), ElementsAre("연결실패"));
    EXPECT_EQ(Take_Errors(), std::vector{Site::Exchange});
    EXPECT_THAT(Waiting(), ElementsAre("a.zip"));

    const Ftp_Server again; // the first one died in mid-file
    again.Put("한빛_st/b.zip", Zip({{"tavik.mdb", Branch_Trip(90)}}));
    config.S_IP = again.account.host;
    EXPECT_EQ(Receive(again.account.port),
              QStringList({Text::New_Data_Found, Text::Operation_Success, Text::Operation_Success}));
    EXPECT_EQ(Distances(), Values{90});
    EXPECT_THAT(Waiting(), IsEmpty());
    Process_Exp_Folder(); // as the next reception does
    EXPECT_EQ(Distances(), Values{90});
}

TEST_F(Reception, Never_Gives_A_File_That_The_Server_Keeps_The_Last_Word_Over_One_That_Came_After_It)
{
    server.Put("한빛_st/locked.zip", Zip({{"tavik.mdb", Branch_Trip(100)}}));
    EXPECT_EQ(Receive(), QStringList({Text::New_Data_Found, Text::Operation_Success}));
    EXPECT_EQ(Distances(), Values{100});

    server.Put("한빛_st/new.zip", Zip({{"tavik.mdb", Branch_Trip(200)}}));
    EXPECT_EQ(Receive(), QStringList({Text::New_Data_Found, Text::Operation_Success}));
    EXPECT_EQ(Distances(), Values{200});
    EXPECT_THAT(Receive(), ElementsAre("데이터가 없읍니다")); // what the server kept has been taken in
    EXPECT_EQ(Distances(), Values{200});
    EXPECT_THAT(On_Server(), ElementsAre("locked.zip"));
    EXPECT_THAT(Waiting(), IsEmpty());
}

struct New_File_Under_A_Fetched_Name {
    const char* name;
    QStringList left_on_server;
};

void PrintTo(const New_File_Under_A_Fetched_Name& file, std::ostream* out)
{
    *out << file.name;
}

/// A branch puts in a new file under the name of one that the first pass has fetched, whether the server
/// could delete that or not.
class Reception_Of_A_New_File_Under_A_Fetched_Name
    : public Reception,
      public testing::WithParamInterface<New_File_Under_A_Fetched_Name> {};

TEST_P(Reception_Of_A_New_File_Under_A_Fetched_Name, Stores_Both)
{
    const QString name = GetParam().name;
    server.Put("한빛_st/a.zip", Zip({{pack_file, "day"}}));
    server.Put("한빛_st/" + name, Branch_Trip(100, may_trip));
    server.Put_After_Deletion("한빛_st/" + name, Branch_Trip(200, "CAR001DRV002240511"));
    EXPECT_EQ(Receive(),
              QStringList({Text::New_Data_Found, Text::Operation_Success, Text::Operation_Success}));
    EXPECT_EQ(Distances(), (Values{100, 200}));
    EXPECT_THAT(Waiting(), IsEmpty());
    EXPECT_EQ(On_Server(), GetParam().left_on_server);
    EXPECT_THAT(Receive(), ElementsAre("데이터가 없읍니다"));
    EXPECT_EQ(Distances(), (Values{100, 200}));
}

INSTANTIATE_TEST_SUITE_P(Deleted_Or_Not, Reception_Of_A_New_File_Under_A_Fetched_Name,
                         testing::Values(New_File_Under_A_Fetched_Name{.name = "tavik.mdb"},
                                         New_File_Under_A_Fetched_Name{.name = "locked.mdb",
                                                                       .left_on_server = {"locked.mdb"}}));

TEST_F(Reception, That_Is_Cut_In_Mid_File_Loses_Nothing)
{
    server.Put("한빛_st/a.zip", Zip({{pack_file, "day"}}));
    server.Put("한빛_st/cut.zip", QByteArray(5000, 'x'));
    server.Put("한빛_st/z.zip", "not reached");
    EXPECT_THAT(Receive(), ElementsAre("연결실패"));
    EXPECT_THAT(Waiting(), ElementsAre("a.zip"));
    EXPECT_THAT(On_Server(), ElementsAre("cut.zip", "z.zip"));
    EXPECT_EQ(Take_Errors(), std::vector{Site::Exchange});
}

TEST_F(Reception, Keeps_A_Damaged_Archive_Here_Once_It_Has_Left_The_Server)
{
    const QByteArray damaged = Damaged(Zip({{pack_file, "day"}, {"z.mdb", Branch_Database("000001", "x")}}));
    server.Put("한빛_st/damaged.zip", damaged);
    const QStringList told = Receive();
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0], Text::New_Data_Found);
    EXPECT_TRUE(told[1].startsWith("연결실패") && told[1].endsWith("\ndamaged.zip")) << told[1];
    EXPECT_EQ(Take_Errors(), std::vector{Site::Exchange});
    EXPECT_THAT(On_Server(), IsEmpty());
    EXPECT_THAT(Waiting(), ElementsAre("damaged.zip"));
    EXPECT_EQ(Read_File(Path("exp/damaged.zip")), damaged);
    EXPECT_THAT(List_Folders(Path("pack")), IsEmpty());
    EXPECT_THAT(Drivers(), IsEmpty());
}

TEST_F(Reception, Leaves_The_Local_Folder_Alone_When_It_Gets_Nothing_Unless_There_Is_No_Company_Code)
{
    Put_File("exp/a.zip", Zip({{pack_file, "day"}}));
    server.Put("한빛_st/folder/inner.zip", "x");
    EXPECT_THAT(Receive(), ElementsAre("데이터가 없읍니다"));

    server.Put("한빛_st/b.zip", "x");
    config.S_Password = "wrong";
    EXPECT_THAT(Receive(), ElementsAre("연결실패"));
    EXPECT_EQ(Take_Errors(), std::vector{Site::Exchange});
    config.S_IP = "000.000.000.000"; // an attempt would report an error
    EXPECT_THAT(Receive(), ElementsAre("연결실패"));
    config.S_IP = "";
    EXPECT_THAT(Receive(), IsEmpty());
    EXPECT_THAT(Waiting(), ElementsAre("a.zip"));

    config.S_CompanyCode = no_company_code;
    EXPECT_EQ(Receive(), QStringList({"연결실패", Text::New_Data_Found}));
    EXPECT_THAT(Waiting(), IsEmpty());
    EXPECT_THAT(On_Server(), ElementsAre("b.zip"));
}

} // namespace
} // namespace tavik::exchange
