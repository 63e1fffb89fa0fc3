/*
 * Hashes passwords one way with libsodium, and encrypts other secrets reversibly under a key file
 * in the program folder. Encrypting creates the key when needed; decrypting only reads it, so a
 * missing key yields nothing instead of a new key that could open nothing. The encrypted text is
 * the Base64 of the nonce, then the tag and the ciphertext.
 */
#include "platform/secrets.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <array>
#include <sodium.h>

namespace tavik {
namespace {

constexpr qsizetype key_size = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonce_size = crypto_secretbox_NONCEBYTES;
constexpr qsizetype tag_size = crypto_secretbox_MACBYTES;

void Start_Sodium()
{
    // A repeated start returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw Error("Cannot start libsodium");
}

uchar* Bytes(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

QByteArray Random_Bytes(qsizetype count)
{
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

QString Key_Path()
{
    return g_App_Path + "/secret.key";
}

void Create_Key()
{
    QTemporaryFile file(Key_Path()); // born readable by its owner alone
    if (!file.open() || file.write(Random_Bytes(key_size)) != key_size || !file.flush())
        throw Error(Key_Path() + ": " + file.errorString());
    // Comes before the rename, so that the final name does not appear ahead of the bytes.
    Flush_To_Disk(file.fileName());
    // This rename never replaces: a key that another instance made meanwhile stays, and serves us too.
    if (file.rename(Key_Path()))
        file.setAutoRemove(false);
    Flush_To_Disk(g_App_Path);
}

QByteArray Key_For_Encrypting()
{
    const QFileInfo key_file(Key_Path());
    // A file of the wrong size has to go first, because the rename in `Create_Key` would not
    // replace it.
    if (key_file.exists() && key_file.size() != key_size)
        Remove_File(Key_Path());
    if (!QFileInfo::exists(Key_Path()))
        Create_Key();
    // Read back even when just created: if another instance won the rename, its key is the one
    // that counts.
    const QByteArray key = Read_File(Key_Path());
    if (key.size() != key_size)
        throw Error(Key_Path() + ": not a key");
    return key;
}

} // namespace

QString Hash_Password(const QString& password)
{
    Start_Sodium();
    const QByteArray utf8 = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), utf8.constData(), utf8.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Error("Not enough memory to hash the password");
    return hash.data();
}

bool Password_Matches(const QString& hash, const QString& password)
{
    Start_Sodium();
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(hash.toUtf8().constData(), utf8.constData(), utf8.size()) == 0;
}

QString Encrypt_Secret(const QString& secret)
{
    Start_Sodium();
    QByteArray key = Key_For_Encrypting();
    // A fresh nonce per call lets one key serve many secrets, and gives equal secrets different
    // texts.
    QByteArray nonce = Random_Bytes(nonce_size);
    QByteArray plain = secret.toUtf8();
    QByteArray box(plain.size() + tag_size, 0);
    crypto_secretbox_easy(Bytes(box), Bytes(plain), plain.size(), Bytes(nonce), Bytes(key));
    return QString::fromLatin1(QByteArray(nonce + box).toBase64());
}

std::optional<QString> Decrypt_Secret(const QString& encrypted)
{
    Start_Sodium();
    QFile key_file(Key_Path());
    // Asks for one byte more than a key, so that an oversized file fails the size check instead of
    // passing with its first bytes.
    QByteArray key = key_file.open(QIODevice::ReadOnly) ? key_file.read(key_size + 1) : QByteArray();
    const QByteArray bytes = QByteArray::fromBase64(encrypted.toLatin1());
    // An empty secret still takes 24 bytes of nonce and 16 of tag; anything shorter would make the
    // sizes below negative.
    if (key.size() != key_size || bytes.size() < nonce_size + tag_size)
        return std::nullopt;

    QByteArray nonce = bytes.first(nonce_size);
    QByteArray box = bytes.sliced(nonce_size);
    QByteArray plain(box.size() - tag_size, 0);
    // Fails when the tag does not fit, as with another key or altered bytes.
    if (crypto_secretbox_open_easy(Bytes(plain), Bytes(box), box.size(), Bytes(nonce), Bytes(key)) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace tavik
