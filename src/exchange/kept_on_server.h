#pragma once

#include <QMap>
#include <QStringList>

namespace tavik::exchange {

/// The files that were fetched while the server still holds them, each with the digest of its bytes, so
/// that a file listed again is known for the same file come again only while its bytes have not changed.
/// Stored in a hidden file of "exp", it outlives a reception and the program.
class Kept_On_Server {
public:
    /// The stored files.
    Kept_On_Server();

    /// The digest under which files are known.
    static QByteArray Digest_Of(const QString& path);

    /// True when the server's `name` was fetched before with these bytes.
    bool Holds(const QString& name, const QByteArray& digest) const;
    /// `name` has been fetched with these bytes, and is known by them until the server deletes it.
    void Remember(const QString& name, const QByteArray& digest);
    /// The server has deleted `name`.
    void Forget(const QString& name);
    /// Forgets each file that the server no longer lists.
    void Keep_Only(const QStringList& listed);

private:
    void Store() const;

    QMap<QString, QByteArray> m_digests;
};

} // namespace tavik::exchange
