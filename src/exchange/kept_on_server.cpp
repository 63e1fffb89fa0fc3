#include "exchange/kept_on_server.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace tavik::exchange {
namespace {

// Hidden, so that it is never taken for a received file.
constexpr auto kept_file = ".kept_on_server";

QString Kept_Path()
{
    return File_Path(Folder::Exp, kept_file);
}

} // namespace

Kept_On_Server::Kept_On_Server()
{
    if (!QFileInfo::exists(Kept_Path()))
        return;
    // Each line is the digest in hexadecimal, a blank and the name, which holds no line break.
    for (const QString& line : QString::fromUtf8(Read_File(Kept_Path())).split('\n', Qt::SkipEmptyParts))
        m_digests.insert(line.section(' ', 1), line.section(' ', 0, 0).toLatin1());
}

QByteArray Kept_On_Server::Digest_Of(const QString& path)
{
    QFile file(path);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file))
        throw Error(path + ": " + file.errorString());
    return digest.result().toHex();
}

bool Kept_On_Server::Holds(const QString& name, const QByteArray& digest) const
{
    return m_digests.value(name) == digest;
}

void Kept_On_Server::Remember(const QString& name, const QByteArray& digest)
{
    m_digests.insert(name, digest);
    Store();
}

void Kept_On_Server::Forget(const QString& name)
{
    if (m_digests.remove(name) > 0)
        Store();
}

void Kept_On_Server::Keep_Only(const QStringList& listed)
{
    const QSet<QString> still(listed.cbegin(), listed.cend());
    if (m_digests.removeIf([&](const auto& kept) { return !still.contains(kept.key()); }) > 0)
        Store();
}

void Kept_On_Server::Store() const
{
    if (m_digests.isEmpty())
        return Remove_File(Kept_Path());
    QByteArray lines;
    for (const auto& [name, digest] : m_digests.asKeyValueRange())
        lines += digest + ' ' + name.toUtf8() + '\n';
    Write_File(Kept_Path(), lines);
}

} // namespace tavik::exchange
