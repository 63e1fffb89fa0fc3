/*
 * Checks that files are written, copied and looked up without losing earlier content, and that the
 * INI file can be changed one value at a time. The tests work in the fixture's own folder and
 * often list all its entries at the end, so that a leftover temporary file fails them too.
 */
#include "platform/files.h"

#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "support/folder_test.h"
#include "support/stopped_test.h"

#include <QDir>
#include <QFileInfo>

namespace tavik {
namespace {

using Files = Folder_Test;
using Ini_File = Folder_Test;

TEST_F(Files, A_Failed_Write_Leaves_The_Earlier_File_And_Nothing_Else)
{
    const QString path = Put_File("day", "earlier");
    for (const int size : {200, 200'000}) { // the smaller one fails only when it is flushed
        const Full_Disk full(100);
        EXPECT_THROW(Write_File(path, QByteArray(size, 'x')), Error);
    }
    EXPECT_EQ(Read_File(path), "earlier");
    EXPECT_EQ(All_Entries(g_App_Path), QStringList{"day"});
}

// The power-cut test below runs this one by its name and looks for the same paths, so a change
// here has to be made there as well.
TEST_F(Files, Write_A_Day_File_In_Folders_Made_For_It)
{
    Make_Folder(Path("pack/000101/261225"));
    Write_File(Path("pack/000101/261225/261225000042.vkr"), "day");
    EXPECT_EQ(Read_File(Path("pack/000101/261225/261225000042.vkr")), "day");
}

TEST_F(Files, Made_Folders_Stay_Through_A_Power_Cut_Once_A_File_Written_In_Them_Is_In_Place)
{
    // Once it is written, the day file's folder is synced.
    const QString cut =
        Cut_Power_Just_After("Files.Write_A_Day_File_In_Folders_Made_For_It", "fsync", "pack/000101/261225");
    // Must stop the test, because an empty path means the current folder to QDir, and the last
    // line would then delete that.
    ASSERT_FALSE(cut.isEmpty());
    const QString day_file = cut + "/pack/000101/261225/261225000042.vkr";
    EXPECT_TRUE(QFileInfo::exists(day_file));
    // Read_File throws for a file that is not there, which would skip the removal of the folder
    // below.
    EXPECT_EQ(QFileInfo::exists(day_file) ? Read_File(day_file) : "", "day");
    QDir(cut).removeRecursively();
}

TEST_F(Files, Copies_Replace_Their_Target_And_Reading_Creates_Nothing)
{
    const QByteArray bytes(3'000'001, 'a');
    Copy_File(Put_File("a", bytes), Put_File("b", "old"));
    // Source and target are one file spelled in two ways, and the copy must not empty it.
    Copy_File(Path("b"), Path("./b"));
    EXPECT_EQ(Read_File(Path("b")), bytes);
    EXPECT_THROW(Copy_File(Path("missing"), Path("b")), Error);
    EXPECT_THROW(Read_File(Path("missing")), Error);
    EXPECT_EQ(All_Entries(g_App_Path), (QStringList{"a", "b"}));
}

TEST_F(Files, A_Replaced_File_Keeps_Its_Permissions_And_The_Link_That_Led_To_It)
{
    const QString target = Put_File("target", "earlier");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(QFile::link(target, Path("link")));
    Write_File(Path("link"), "new");
    EXPECT_TRUE(QFileInfo(Path("link")).isSymLink());
    EXPECT_EQ(Read_File(target), "new");
    // Qt reports the current user's rights along with the owner's, so four flags come back for the
    // two that were set.
    EXPECT_EQ(QFile::permissions(target),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(All_Entries(g_App_Path), (QStringList{"link", "target"}));
}

TEST_F(Files, Outside_Names_Match_In_Any_Case_And_Stay_In_Their_Folder)
{
    const QString path = Put_File("Stick/MASTER00.DAT", "x");
    EXPECT_EQ(Path_Ignoring_Case(g_App_Path, "stick/Master00.dat"), path);
    // The folder is found as "Stick", while a file that does not exist yet keeps the spelling it
    // was asked for.
    EXPECT_EQ(Path_Ignoring_Case(g_App_Path, "stick/New.dat"), Path("Stick/New.dat"));
    // Each of these is empty, leads out of the folder, or holds a separator, a colon or a line
    // break.
    for (const QString name : {"", "..", "../db", "a/b", "a\\b", "c:x", "a\nb"})
        EXPECT_THROW(File_Path(Folder::Exp, name), Error) << name;
}

TEST_F(Ini_File, Writing_One_Value_Keeps_The_Other_Lines)
{
    // The same key also stands in another section and a similar one is commented out, so a search
    // that ignores sections or comments would give a wrong value.
    Put_File("TAVIK.INI",
             "[Other]\r\nMAIN NUMBER=9\r\n[main]\r\n; note\r\nMain Number = 1\r\n;COM1=x\r\nD=a,b=c\r\n");
    EXPECT_EQ(Read_Ini("MAIN", "MAIN NUMBER"), "1");
    EXPECT_EQ(Read_Ini("MAIN", "D"), "a,b=c");
    EXPECT_EQ(Read_Ini("MAIN", "COM1"), "");

    Write_Ini("MAIN", "MAIN NUMBER", "2");
    Write_Ini("OTHER", "A", "3");
    Write_Ini("NEW", "B", "폴더");
    // A changed line takes the key as the caller spelled it, a new key goes right below its
    // section's heading, and a new section goes to the end. Line ends become plain line feeds.
    EXPECT_EQ(
        QString(Read_File(Ini_Path())),
        "[Other]\nA=3\nMAIN NUMBER=9\n[main]\n; note\nMAIN NUMBER=2\n;COM1=x\nD=a,b=c\n[NEW]\nB=폴더\n");
}

} // namespace
} // namespace tavik
