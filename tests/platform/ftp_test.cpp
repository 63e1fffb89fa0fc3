/*
 * Runs an Ftp_Folder against an Ftp_Server object that each case fills with Put before it connects
 * through the server's account. List comes first, because Fetch and Delete take the Ftp_File
 * entries it returns. Successful transfers are compared byte for byte, while failing ones are
 * checked by what they leave in the local folder.
 */
#include "platform/files.h"
#include "support/folder_test.h"
#include "support/ftp_server.h"

namespace tavik {
namespace {

using Ftp = Folder_Test;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

TEST_F(Ftp, Lists_Fetches_And_Deletes_Files_Byte_For_Byte)
{
    // The explicit length of 8 keeps the NUL and what follows it, where a plain C string would end
    // after five bytes. A text-mode transfer would alter the mixed line ends.
    const QByteArray bytes = QByteArray("a\nb\r\n\0\xFF\r", 8).repeated(1000);
    // The name holds text like a listing's size and date columns, and characters with a meaning in
    // URLs: unescaped, %41 would turn into A and ;type=a would ask for a text transfer.
    const QString odd = "똠 12 Mar 20 2024 #%41?;type=a";
    // Nothing useful answers at this proxy address, so the transfers succeed only if the variable
    // is ignored.
    qputenv("ftp_proxy", "http://127.0.0.1:1");
    for (const auto listing : {Ftp_Server::Listing::Unix, Ftp_Server::Listing::Dos}) {
        const Ftp_Server server(0, listing);
        server.Put("한빛 운수/" + odd, bytes);
        server.Put("한빛 운수/locked", "");
        // These entries must stay out of List: one has a slash, one a leading dot, one backslashes
        // that climb out of a folder.
        for (const QString passed_over : {"folder.zip/inner", ".upload", "a\\..\\up.zip"})
            server.Put("한빛 운수/" + passed_over, "x");

        Ftp_Folder folder(server.account, "한빛 운수");
        const auto files = folder.List();
        ASSERT_THAT(files, ElementsAre(Field(&Ftp_File::name, "locked"), Field(&Ftp_File::name, odd)));
        EXPECT_FALSE(folder.Delete(files[0]));
        folder.Fetch(files[0], Path("fetched"));
        EXPECT_EQ(Read_File(Path("fetched")), "");
        folder.Fetch(files[1], Path("fetched"));
        EXPECT_EQ(Read_File(Path("fetched")), bytes);
        EXPECT_TRUE(folder.Delete(files[1]));
        EXPECT_THAT(folder.List(), ElementsAre(Field(&Ftp_File::name, "locked")));
        EXPECT_THAT(Ftp_Folder(server.account, "missing").List(), IsEmpty());
    }
    qunsetenv("ftp_proxy");
}

TEST_F(Ftp, Leaves_The_Local_File_Alone_Unless_The_Whole_File_Arrives)
{
    const QString local = Put_File("in/file", "earlier");
    for (const QString name : {"cut", "stall", "too big"}) {
        Ftp_Server server;
        server.Put("firm/" + name, QByteArray(100'000, 'x'));
        const Ftp_File file = Ftp_Folder(server.account, "firm").List().at(0);
        // Shortened after the listing, so that only the fetch is held to two seconds of patience.
        server.account.patience = std::chrono::seconds(2);
        {
            const Full_Disk full(50'000);
            EXPECT_THROW(Ftp_Folder(server.account, "firm").Fetch(file, local), Error) << name;
        }
        EXPECT_EQ(Read_File(local), "earlier") << name;
        // No partly received file may stay beside the old one.
        EXPECT_EQ(List_Files(Path("in")), QStringList{"file"}) << name;
    }
}

TEST_F(Ftp, Refuses_A_Wrong_Password_Without_Naming_It_And_An_Address_That_Is_More_Than_A_Host)
{
    const Ftp_Server server;
    Ftp_Account account = server.account;
    account.password = "sesame";
    EXPECT_THAT([&] { Ftp_Folder(account, "firm").List(); },
                testing::ThrowsMessage<Error>(testing::Not(testing::HasSubstr("sesame"))));
    account = server.account;
    account.host = "user@" + account.host;
    EXPECT_THROW(Ftp_Folder(account, "firm").List(), Error);
}

} // namespace
} // namespace tavik
