#pragma once

#include "platform/ftp.h"

#include <QProcess>
#include <QTemporaryDir>

namespace tavik {

/// A real FTP server on a loopback address, until the end of the scope. It serves passive transfers only, its
/// names are code page 949, and its one account is "wemdo" with the password "wemdo". Words in a file's name
/// make things go wrong:
///   "cut"    the server dies in mid-file
///   "stall"  the server falls silent in mid-file
///   "locked" the file cannot be deleted
///   "late"   the file is missing from the first listing
class Ftp_Server {
public:
    enum class Listing { Unix, Dos };

    /// Port 0 takes a free one. For any other, the server looks for an address on which it is free.
    explicit Ftp_Server(int port = 0, Listing listing = Listing::Unix);
    ~Ftp_Server();

    QString Path(const QString& relative) const { return m_root.filePath(relative); }
    /// Creates the file and its folders.
    void Put(const QString& relative, QByteArrayView bytes) const;
    /// Once a client has asked to delete the file, whether that was refused or not, it holds `bytes`: a
    /// branch puts in a new file under a name already fetched.
    void Put_After_Deletion(const QString& relative, QByteArrayView bytes) const;

    Ftp_Account account{.user = "wemdo", .password = "wemdo"};

private:
    QTemporaryDir m_root;
    /// What comes after a deletion, under the same relative paths.
    QTemporaryDir m_later;
    QProcess m_process;
};

} // namespace tavik
