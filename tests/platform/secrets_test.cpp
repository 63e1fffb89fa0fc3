/*
 * Checks password hashes, which can only be compared, and encrypted secrets, which can be read
 * back with a key file in the test folder. Encrypt_Secret creates the key when it needs one;
 * Decrypt_Secret only uses what is there and gives nullopt when it cannot.
 */
#include "platform/secrets.h"

#include "platform/files.h"
#include "support/folder_test.h"

namespace tavik {
namespace {

using Secrets = Folder_Test;

TEST_F(Secrets, A_Hash_Matches_Its_Password_Alone)
{
    const QString hash = Hash_Password("비밀1");
    EXPECT_TRUE(Password_Matches(hash, "비밀1"));
    EXPECT_FALSE(Password_Matches(hash, "비상1"));
    EXPECT_FALSE(Password_Matches(hash.chopped(9), "비밀1"));
    // An empty stored hash must not let an empty password in.
    EXPECT_FALSE(Password_Matches("", ""));
    // Hashing the same password again gives another text, so hashes cannot be compared directly.
    EXPECT_NE(Hash_Password("비밀1"), hash);
}

TEST_F(Secrets, One_Private_Key_Opens_Every_Secret)
{
    const QString first = Encrypt_Secret("암호 one");
    const QString empty = Encrypt_Secret("");
    EXPECT_NE(Encrypt_Secret("암호 one"), first);
    EXPECT_EQ(Decrypt_Secret(first), "암호 one");
    // An empty secret comes back as an empty text, distinct from the nullopt of a failure.
    EXPECT_EQ(Decrypt_Secret(empty), "");
    EXPECT_EQ(List_Files(Path("")), QStringList{"secret.key"});
    EXPECT_FALSE(QFile::permissions(Path("secret.key")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Secrets, Damage_Gives_Nothing)
{
    const QString good = Encrypt_Secret("password");
    for (const QString& damaged : {QString(), QString("plain"), good.chopped(4), QString("AAAA" + good)})
        EXPECT_EQ(Decrypt_Secret(damaged), std::nullopt) << damaged;

    Remove_File(Path("secret.key"));
    EXPECT_EQ(Decrypt_Secret(good), std::nullopt);
    // A failed decryption must not leave a new key behind.
    EXPECT_EQ(List_Files(Path("")), QStringList());

    Put_File("secret.key", "cut short");
    // Encrypting replaces an unusable key file, after which secrets made with the old key stay
    // unreadable.
    EXPECT_EQ(Decrypt_Secret(Encrypt_Secret("new")), "new");
    EXPECT_EQ(Decrypt_Secret(good), std::nullopt);
}

} // namespace
} // namespace tavik
