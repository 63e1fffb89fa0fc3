/*
 * Runs the pack reception against a simulated analyzer and checks both ends: the frames asked for,
 * and the day files, result codes and mark left behind. The fixture puts in a pack, probes the
 * port and clears the recorded frames, so a test sees just its own. Simulated time moves on when
 * the program sleeps, and the analyzer answers then; one test uses real waits and a serving thread
 * instead. Faults go in through the simulator's `tamper` hook, which may change a reply before it
 * arrives.
 */
#include "pack/system_page.h"
#include "reception_test.h"

#include <thread>

namespace tavik::pack {
namespace {

using namespace std::chrono_literals;
using Reply = Analyzer_Simulator::Reply;

// An end mark ahead of the first start mark gives no payload, even with a whole frame behind it in
// the same chunk. An empty frame gives an empty text, which is not the same as none.
TEST(Reply_Buffer, Finds_The_Payload_However_It_Arrives)
{
    const std::pair<QByteArrayList, std::optional<QString>> cases[] = {
        {{"xxSTA", "RT12", "34ENDOFSTART56ENDOF"}, "1234"},
        {{"STARTENDOF"}, ""},
        {{"START1234ENDO"}, std::nullopt},
        {{"ENDOFSTART12ENDOF"}, std::nullopt},
        {{"ENDOFSTART12", "START34ENDOF"}, "34"},
    };
    for (const auto& [chunks, expected] : cases) {
        Reply_Buffer buffer;
        std::optional<QString> payload;
        for (const QByteArray& chunk : chunks)
            payload = buffer.Add(chunk);
        EXPECT_EQ(payload, expected) << chunks.join('|').constData();
    }
}

TEST(System_Page, Gets_Times_That_Can_Be_Read_From)
{
    // Two hexadecimal digits stand for a byte: digit 64 is byte 32, where insertion and last write
    // follow each other, and digit 142 is byte 71, the mark that the fixture's Mark() reads.
    const auto decode = [](const QString& inserted, const QString& last_write, const QString& read_up_to) {
        const QString text =
            QString(152, '0').replace(64, 20, inserted + last_write).replace(142, 10, read_up_to);
        return Decode_System_Page(text, QDate(2024, 3, 20)).value();
    };
    // Seen from 2024-03-20, an impossible last write (month 13, April 31) or one of next year
    // becomes the end of that day. An unreadable mark, or one later than the last write, becomes
    // 11:59 four days earlier.
    const std::array<QString, 4> cases[] = {
        {"2403181830", "2403010700", "2403181830", "2403010700"},
        {"2313311200", "2403010700", "2403202359", "2403010700"},
        {"0005011200", "0000000000", "2403202359", "2403161159"},
        {"2501011200", "FFFFFFFFFF", "2403202359", "2403161159"},
        {"2304311200", "2400100000", "2403202359", "2403161159"},
        {"2402281200", "2403010000", "2402281200", "2403161159"},
    };
    for (const auto& [last_write, read_up_to, repaired_write, repaired_mark] : cases) {
        // The impossible time 2575 becomes 0000, while the day 249999 stays as it is.
        const System_Page page = decode("2499992575", last_write, read_up_to);
        EXPECT_TRUE(page.Is_In_Use());
        EXPECT_THAT(QStringList({page.inserted, page.last_write, page.read_up_to}),
                    ElementsAre("2499990000", repaired_write, repaired_mark));
    }
    EXPECT_FALSE(decode("0000000000", "0000000000", "0000000000").Is_In_Use());
    // Letters in the insertion time are refused, not repaired.
    EXPECT_THROW(decode("240301FFFF", "2403181830", "2403010700"), Error);
}

class Link : public Reception_Test {
protected:
    Link()
    {
        analyzer.pack.emplace(recording);
        g_Analyzer_Link = g_Cls_IO.Probe_Analyzer_Port();
        analyzer.frames.clear();
    }

    // Lets the analyzer take in WRITE frames still under way before it reads the five bytes
    // yymmddhhmm.
    QString Mark()
    {
        analyzer.Pass();
        return analyzer.pack->Read(0, 0, 71, 5).toHex();
    }
    void Tamper_With(const QByteArray& beginning, const std::function<void(Reply&)>& change)
    {
        analyzer.tamper = [=](const QByteArray& asked, Reply& reply) {
            if (asked.startsWith(beginning))
                change(reply);
        };
    }
};

TEST_F(Link, Files_Each_Day_Across_A_Month_End_And_Marks_The_Pack)
{
    recording = Recording::Sample(QDate(2024, 1, 31), 2);
    analyzer.pack.emplace(recording);
    analyzer.pack->Write(0, 0, 37, Bcd("2402011830"));
    const QDateTime start = now;
    ASSERT_EQ(g_Cls_IO.Pack_Reads(), Read_Result::Done);

    // Eleven START requests at 500 ms and five WRITEs at 100 ms make 6000 ms.
    EXPECT_EQ(start.msecsTo(now), 11 * 500 + 5 * 100);
    EXPECT_EQ(Mark(), "2402011830");
    // A day takes three requests with the day as their second byte, 1F for 31 and 01 for the
    // first; the first byte of the first one is the month. The five WRITEs copy the last write
    // byte by byte to offsets 0x47 to 0x4B, that is 71 to 75.
    EXPECT_EQ(analyzer.frames.join().replace("ENDOF", " "),
              "START00000000004D START0E0107E00001 START0E0107E10001 START0E0107E20001 START0E0107E30001 "
              "START011F000007FF START0D1F000007FF START0F1F000007FF "
              "START0201000007FF START0D01000007FF START0F01000007FF NAMES "
              "WRITE0000004724 WRITE0000004802 WRITE0000004901 WRITE0000004A18 WRITE0000004B30 ");
    EXPECT_THAT(List_Files(Path("new")), ElementsAre("12340042240131.VKR", "12340042240201.VKR"));
    EXPECT_EQ(Read_File(Path("mpack/1234/12340042240131.VKR")), analyzer.pack->Day_File(QDate(2024, 1, 31)));
    EXPECT_THAT(List_Files(Path("Dat")), ElementsAre("SysRead.Vkr"));

    analyzer.frames.clear();
    EXPECT_EQ(g_Cls_IO.Pack_Reads(), Read_Result::Done);
    EXPECT_EQ(analyzer.frames.size(), 5) << "nothing is new";
}

TEST_F(Link, Works_With_The_Real_Waits)
{
    analyzer.pack.emplace(Recording::Sample(QDate(2024, 3, 11), 1));
    g_Clock.sleep = System_Clock().sleep;
    {
        // The closing brace stops and joins this thread, so Mark() below has the analyzer to
        // itself.
        const std::jthread serving([&](const std::stop_token& stop) { analyzer.Run(stop); });
        g_Analyzer_Link = g_Cls_IO.Probe_Analyzer_Port();
        EXPECT_EQ(g_Cls_IO.Pack_Reads(), Read_Result::Done);
    }
    EXPECT_EQ(Read_File(Path("new/12340042240311.VKR")), analyzer.pack->Day_File(QDate(2024, 3, 11)));
    EXPECT_EQ(Mark(), analyzer.pack->Read(0, 0, 37, 5).toHex());
}

TEST_F(Link, Leaves_The_Pack_Unmarked_When_One_Day_Fails)
{
    const std::function<void(Reply&)> faults[] = {
        [](Reply& reply) { reply.bytes.clear(); }, [](Reply& reply) { reply.bytes.truncate(2000); },
        [](Reply& reply) { reply.bytes.remove(100, 1); },
        [](Reply& reply) { reply.delay = 1700ms; }, // comes when the next day has been asked for
    };
    for (const auto& fault : faults) {
        QDir(Path("new")).removeRecursively();
        // 0F0C is the last of the three requests for day 12, so the fault hits the middle day, and
        // days 11 and 13 must still be filed.
        Tamper_With("START0F0C", fault);
        EXPECT_EQ(g_Cls_IO.Pack_Reads(), Read_Result::Day_Failed);
        EXPECT_EQ(Mark(), "2403110000");
        ASSERT_THAT(List_Files(Path("new")), ElementsAre("12340042240311.VKR", "12340042240313.VKR"));
        EXPECT_EQ(Read_File(Path("new/12340042240313.VKR")), analyzer.pack->Day_File(QDate(2024, 3, 13)));
    }

    Tamper_With("START0F0C", [](Reply& reply) { reply.delay = 1400ms; });
    Make_Folder(Path("new/12340042240312.VKR"));
    EXPECT_EQ(g_Cls_IO.Pack_Reads(), Read_Result::Day_Failed);
    EXPECT_THAT(Take_Errors(), ElementsAre(Site::Pack_File_Read));
    EXPECT_EQ(Mark(), "2403110000");

    QDir().rmdir(Path("new/12340042240312.VKR"));
    EXPECT_EQ(g_Cls_IO.Pack_Reads(), Read_Result::Done) << "a slow reply is no failure";
}

TEST_F(Link, Says_Why_It_Read_Nothing)
{
    Tamper_With("NAMES", [](Reply& reply) { reply.bytes.clear(); });
    EXPECT_EQ(g_Cls_IO.Pack_Reads(), Read_Result::Mark_Failed);
    EXPECT_THAT(Take_Boxes(), ElementsAre(Message{Text::Analyzer_Not_Connected, Message::Icon::Critical}));

    // The 0x4D = 77 bytes come as 154 digits after the five letters of START; 150 are left, too
    // few for the 152 that reach to the end of the mark.
    Tamper_With("START00000000004D", [](Reply& reply) { reply.bytes.remove(5 + 150, 4); });
    ASSERT_TRUE(g_Cls_IO.Probe_Analyzer_Port());
    EXPECT_EQ(g_Cls_IO.Pack_Reads(), Read_Result::Not_Read);
    EXPECT_EQ(Read_File(Path("Dat/SysRead.Vkr")).size(), 150 + 2);

    analyzer.tamper = nullptr;
    // Zeroes both the insertion and the last write, so the pack is not in use; a wrong first byte
    // is still what gets reported first.
    analyzer.pack->Write(0, 0, 32, QByteArray(10, '\0'));
    analyzer.pack->Write(0, 0, 0, Bcd("00AA"));
    EXPECT_EQ(g_Cls_IO.Pack_Reads(), Read_Result::Wrong_Check_Byte);
    analyzer.pack->Write(0, 0, 0, Bcd("AA11"));
    EXPECT_EQ(g_Cls_IO.Pack_Reads(), Read_Result::Not_Read);
    EXPECT_EQ(g_Cls_DB->SysCheckPack1, "11");

    g_Analyzer_Link = false;
    analyzer.frames.clear();
    EXPECT_EQ(g_Cls_IO.Pack_Reads(), Read_Result::No_Link);
    EXPECT_FALSE(g_Cls_IO.SIO_PackCheck());
    analyzer.Pass();
    EXPECT_THAT(analyzer.frames, IsEmpty());
}

TEST_F(Link, Falls_Back_When_The_Identity_Is_No_Code)
{
    EXPECT_TRUE(g_Cls_IO.Pack_Writes(Cls_IO::Write_Kind::Car_Code, "5678"));
    EXPECT_TRUE(g_Cls_IO.Pack_Writes(Cls_IO::Write_Kind::Driver_Code, "7"));
    const auto codes = [] {
        EXPECT_TRUE(g_Cls_IO.SIO_PackCheck() && g_Cls_IO.Pack_SysReads());
        return g_Pack_Id + ' ' + g_Cls_DB->SysCarCode + ' ' + g_Cls_DB->SysDriveCode;
    };
    EXPECT_EQ(codes(), "1234 1234 0042");

    analyzer.tamper = [](const QByteArray& asked, Reply& reply) {
        if (asked.startsWith("START0E0107E1") || asked.startsWith("START0E0107E3"))
            reply.bytes.clear();
    };
    // One unanswered byte spoils the whole code, so car and driver each fall back.
    EXPECT_EQ(codes(), "5678 5678 0707");
    // The driver's fallback lies behind 0E01 too and is lost with it, while the car's is read
    // elsewhere.
    Tamper_With("START0E01", [](Reply& reply) { reply.bytes.clear(); });
    EXPECT_EQ(codes(), "5678 5678 ");

    analyzer.tamper = nullptr;
    analyzer.pack->Write(0x0E, 0, 2, Bcd("9999"));
    for (const QString identity : {"FFFFFFFF", "00000000", "0A120A12"}) {
        analyzer.pack->Write(0x0E, 1, 0x7E0, Bcd(identity));
        EXPECT_EQ(codes(), "9999 5678 0707");
    }
    EXPECT_EQ(g_Cls_IO.Pack_Reads(), Read_Result::Done);
    EXPECT_EQ(List_Files(Path("mpack/5678")).value(0), "56780707240311.VKR");
}

} // namespace
} // namespace tavik::pack
