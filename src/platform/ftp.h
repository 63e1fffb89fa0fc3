#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// Plain, passive FTP without a proxy. Names travel in code page 949. Every function here throws `Error`
// when it fails.

namespace tavik {

struct Ftp_Account {
    QString host;
    int port = 0;
    QString user;
    QString password;
    /// How long the server may stay silent.
    std::chrono::seconds patience{30};
};

struct Ftp_File {
    /// Always a plain name, fit for a local file.
    QString name;
    QByteArray name_on_server;
};

/// One folder below a server's root. The connection opens on first use and closes with the object.
class Ftp_Folder {
public:
    /// `while_waiting` runs now and then during every operation, and must not throw.
    Ftp_Folder(const Ftp_Account& account, const QString& folder, std::function<void()> while_waiting = {});
    Ftp_Folder(const Ftp_Folder&) = delete;
    Ftp_Folder& operator=(const Ftp_Folder&) = delete;

    /// None when the server has no such folder. Folders, hidden files and names that could lead out of a
    /// local folder are left out.
    std::vector<Ftp_File> List();
    /// Creates or replaces the file at `path`, all or nothing. It is on the disk when this returns.
    void Fetch(const Ftp_File& file, const QString& path);
    /// False when the server refuses or does not answer.
    bool Delete(const Ftp_File& file);

private:
    using Sink = std::function<void(QByteArrayView)>;
    /// Asks for the file, or the listing when `name` is empty, and returns libcurl's code. Without a sink
    /// nothing is transferred.
    int Perform(const QByteArray& name, const Sink& sink);

    std::unique_ptr<void, void (*)(void*)> m_curl;
    QByteArray m_url;
    std::function<void()> m_while_waiting;
};

} // namespace tavik
