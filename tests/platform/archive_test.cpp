/*
 * Packs, lists and unpacks real zip files in a test folder, with Python's zipfile as the second
 * program that reads these archives and makes foreign ones. The failure tests share a pattern: a
 * file holding "earlier" must survive the throwing call, and the folder listing must show nothing
 * extra beside it. List_Files names only files directly in a folder, so inputs kept in a subfolder
 * don't show up there.
 */
#include "platform/archive.h"

#include "platform/files.h"
#include "platform/korean_text.h"
#include "support/folder_test.h"

#include <random>

namespace tavik {
namespace {

class Archive : public Folder_Test {
protected:
    // The fixed seed gives the same bytes on each run. Random bytes barely compress, so archives
    // stay near 1.2 MB, as the cut, bit-flip and full-disk cases need.
    Archive() { std::ranges::generate(noise, std::mt19937(1)); }

    /// Another program's archive, in which each entry holds "new".
    void Make_Foreign(const QStringList& names)
    {
        const QString script = "import sys, zipfile\n"
                               "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                               "    for name in sys.argv[2:]: z.writestr(name, 'new')";
        // After -c, sys.argv[1] is the zip path and the entry names start at sys.argv[2].
        Run_Program("/usr/bin/python3", QStringList{"-c", script, zip} + names);
    }

    const QString zip = Path("a.zip");
    QByteArray noise{1'200'000, 0};
};

TEST_F(Archive, Packed_Files_Come_Back_Here_And_In_Another_Program)
{
    std::vector<double> steps;
    const auto note = [&](double fraction) { steps.push_back(fraction); };
    const auto expect_steady_steps = [&] {
        ASSERT_GE(steps.size(), 2U);
        EXPECT_TRUE(std::ranges::is_sorted(steps));
        // Emptying the list keeps the packing steps out of the later check on extraction.
        EXPECT_EQ(std::exchange(steps, {}).back(), 1);
    };
    Pack_Archive(zip, {Put_File("in/운행.mdb", noise), Put_File("in/empty", "")}, note);
    expect_steady_steps();
    EXPECT_EQ(List_Files(Path("")), QStringList{"a.zip"});

    EXPECT_EQ(Extract_Archive(zip, Path("ours"), {.progress = note}),
              (QStringList{Path("ours/운행.mdb"), Path("ours/empty")}));
    expect_steady_steps();
    Run_Program("/usr/bin/python3", {"-m", "zipfile", "-e", zip, Path("theirs")});
    for (const QString folder : {"ours", "theirs"}) {
        EXPECT_EQ(Read_File(Path(folder + "/운행.mdb")), noise);
        EXPECT_EQ(Read_File(Path(folder + "/empty")), "");
    }
}

TEST_F(Archive, Failed_Packing_Changes_Nothing)
{
    const QString file = Put_File("in/data", noise);
    Put_File("a.zip", "earlier");
    EXPECT_THROW(Pack_Archive(zip, {}), Error);
    EXPECT_THROW(Pack_Archive(zip, {file, Path("missing")}), Error);
    EXPECT_THROW(Pack_Archive(zip, {file, file}), Error);
    EXPECT_THROW(Pack_Archive(Path("missing/a.zip"), {file}), Error);
    EXPECT_THROW(Pack_Archive(zip, {file}, [](double) { throw std::logic_error("stop"); }), std::logic_error);

    Pack_Archive(Path("in/whole.zip"), {file});
    // 5000 bytes run out early, while one byte less than the finished size fails only at the very
    // end of writing.
    for (const qint64 room : {qint64{5000}, Read_File(Path("in/whole.zip")).size() - 1}) {
        const Full_Disk full(room);
        EXPECT_THROW(Pack_Archive(zip, {file}), Error) << room;
    }
    EXPECT_EQ(List_Files(Path("")), QStringList{"a.zip"});
    EXPECT_EQ(Read_File(zip), "earlier");
}

TEST_F(Archive, Damage_Throws_And_Replaces_Nothing)
{
    Pack_Archive(zip, {Put_File("data", noise)});
    const QByteArray whole = Read_File(zip);
    QByteArray flipped = whole;
    // The middle, near byte 600,000, lies within the packed noise, so the zip headers stay intact
    // and only the contents are wrong.
    flipped[whole.size() / 2] ^= 1;
    Put_File("out/data", "earlier");
    for (const QByteArray& bytes : {flipped, whole.chopped(1), whole.first(5000), QByteArray(), noise})
        EXPECT_THROW(Extract_Archive(Put_File("a.zip", bytes), Path("out")), Error) << bytes.size();
    EXPECT_EQ(List_Files(Path("out")), QStringList{"data"});
    EXPECT_EQ(Read_File(Path("out/data")), "earlier");
}

TEST_F(Archive, No_Entry_Leaves_The_Folder)
{
    for (const QString& name : QStringList{"../evil", "a/../../evil", "..\\evil", Path("evil"), "C:evil"}) {
        // The harmless entry comes first, yet it too must be absent from "out" after the throw.
        Make_Foreign({"good", name});
        EXPECT_THROW(Extract_Archive(zip, Path("out")), Error) << name;
        EXPECT_EQ(List_Files(Path("")) + List_Files(Path("out")), QStringList{"a.zip"});
    }
}

TEST_F(Archive, The_Caller_Chooses_And_Renames_Entries)
{
    Make_Foreign({"exp.mdb", "sub/", "sub\\day.vkr", "backup.mdb"});
    Put_File("exp/exp.mdb", "earlier");
    // The const map answers an empty string for names it lacks, such as exp.mdb, and those entries
    // are skipped. The key has a slash although the entry was written with a backslash.
    const QMap<QString, QString> names{{"sub/day.vkr", "sub/day.vkr"}, {"backup.mdb", "r_backup.mdb"}};
    EXPECT_EQ(
        Extract_Archive(zip, Path("exp"), {.name_for = [&](const QString& name) { return names[name]; }}),
        (QStringList{Path("exp/sub/day.vkr"), Path("exp/r_backup.mdb")}));
    EXPECT_EQ(Read_File(Path("exp/sub/day.vkr")), "new");
    EXPECT_EQ(Read_File(Path("exp/exp.mdb")), "earlier");
}

TEST_F(Archive, Unmarked_Names_Are_Code_Page_949)
{
    // Python marks only non-ASCII names as UTF-8, so the placeholders stay unmarked. XXXX and YY
    // are as long as 운행 and 창 in code page 949 (4 and 2 bytes), so replacing them keeps the zip's
    // lengths and offsets valid.
    Make_Foreign({"XXXX.mdb", "YY.mdb", "sub/", "표시.mdb"});
    // The bytes of 창 happen to be valid UTF-8 too.
    Write_File(zip, Read_File(zip).replace("XXXX", To_Cp949(u"운행")).replace("YY.", To_Cp949(u"창.")));
    EXPECT_EQ(List_Archive(zip), (QStringList{"운행.mdb", "창.mdb", "표시.mdb"}));
}

} // namespace
} // namespace tavik
