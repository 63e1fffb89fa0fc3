/*
 * Lists, fetches and deletes the files of one FTP folder through a single libcurl handle that
 * lives as long as the object. The constructor sets what holds for every request, and Perform sets
 * the rest anew each time. Received bytes run through Sink_Relay into the listing or a
 * File_Writer. List keeps the server's own bytes beside the decoded name, and Fetch and Delete
 * send those back, so a name need not survive decoding.
 */
#include "platform/ftp.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/korean_text.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>
#include <curl/curl.h>

namespace tavik {
namespace {

template <class Setting>
void Set(CURL* curl, CURLoption option, Setting setting)
{
    if (const CURLcode code = curl_easy_setopt(curl, option, setting); code != CURLE_OK)
        throw Error(curl_easy_strerror(code));
}

void Check(int code, const QString& subject)
{
    if (code != CURLE_OK)
        throw Error(subject + ": " + curl_easy_strerror(static_cast<CURLcode>(code)));
}

// The whole folder is percent-encoded with its slashes, so "in/new" ends the address as
// "/%2Fin%2Fnew/". Together with the single-CWD setting this makes one change to "/in/new",
// counted from the server's root and not from the login folder.
QByteArray Folder_Url(const Ftp_Account& account, const QString& folder)
{
    QUrl server;
    server.setScheme("ftp");
    server.setHost(account.host.trimmed());
    server.setPort(account.port);
    if (server.host().isEmpty())
        throw Error('"' + account.host + "\" is no server address");
    return server.toEncoded() + '/' + To_Cp949('/' + folder).toPercentEncoding() + '/';
}

/// Carries an exception of the sink past libcurl's C frames.
struct Sink_Relay {
    const std::function<void(QByteArrayView)>& sink;
    std::exception_ptr failure;

    // The second argument is an element size that libcurl always sets to 1. Returning 0 in place
    // of the count stops the transfer; Perform then throws the kept exception again.
    static size_t Take(char* bytes, size_t, size_t count, void* self)
    {
        auto& relay = *static_cast<Sink_Relay*>(self);
        try {
            if (relay.sink)
                relay.sink({bytes, static_cast<qsizetype>(count)});
            return count;
        } catch (...) {
            relay.failure = std::current_exception();
            return 0;
        }
    }
};

int Tell_Waiting(void* listener, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    (*static_cast<std::function<void()>*>(listener))();
    return 0;
}

/// The name in a line of a listing; empty unless the line stands for a file. Servers list in one of two ways:
///     -rw-r--r--   1 owner  group     1024 Mar 20 10:30 name
///     03-20-24  10:30AM               1024 name
QByteArray Listed_File(const QByteArray& line)
{
    // Captures the entry's type and its name. The lazy part skips link count, owner and group
    // until a number is followed by month, day and a year or time, so 1024 in the example is taken
    // for the size.
    static const QRegularExpression unix_form(R"(^(\S)\S{9}.*? \d+ +\S+ +\d\d? +(?:\d{4}|\d\d?:\d\d) +(.+))");
    static const QRegularExpression dos_form(R"(^[\d-]+ +\d\d?:\d\d\S* +(<\w+>|\d+) +(.+))");
    const QString text = QString::fromLatin1(line); // keeps the bytes
    if (const auto match = dos_form.match(text); match.hasMatch())
        return match.captured(1).startsWith('<') ? QByteArray() : match.captured(2).toLatin1();
    if (const auto match = unix_form.match(text); match.hasMatch())
        return match.captured(1) == "-" ? match.captured(2).toLatin1() : QByteArray();
    if (line.isEmpty() || line.startsWith("total "))
        return {};
    // A line in a third form stops the listing, so that no file is passed over in silence.
    throw Error("The server's listing cannot be read: " + From_Cp949(line));
}

/// Bytes that are not code page 949 are spelled out, so that different names stay different.
QString Decoded_Name(const QByteArray& bytes)
{
    const QString name = From_Cp949(bytes);
    // If a byte FF before "a.txt" does not come back the same from the round trip, the name
    // becomes "%FFa.txt".
    return To_Cp949(name) == bytes ? name : QString::fromLatin1(bytes.toPercentEncoding());
}

} // namespace

Ftp_Folder::Ftp_Folder(const Ftp_Account& account, const QString& folder, std::function<void()> while_waiting)
    : m_curl(curl_easy_init(), curl_easy_cleanup),
      m_url(Folder_Url(account, folder)),
      m_while_waiting(std::move(while_waiting))
{
    CURL* curl = m_curl.get();
    Set(curl, CURLOPT_USERNAME, To_Cp949(account.user).constData());
    Set(curl, CURLOPT_PASSWORD, To_Cp949(account.password).constData());
    Set(curl, CURLOPT_PROXY, "");
    Set(curl, CURLOPT_FTP_USE_EPSV, 0L);
    Set(curl, CURLOPT_FTP_FILEMETHOD, long{CURLFTPMETHOD_SINGLECWD});
    // Less than 1 byte a second throughout the patience counts as silence and ends the transfer.
    Set(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    for (const auto limit : {CURLOPT_CONNECTTIMEOUT, CURLOPT_SERVER_RESPONSE_TIMEOUT, CURLOPT_LOW_SPEED_TIME})
        Set(curl, limit, static_cast<long>(account.patience.count()));
    Set(curl, CURLOPT_WRITEFUNCTION, Sink_Relay::Take);
    Set(curl, CURLOPT_XFERINFOFUNCTION, Tell_Waiting);
    Set(curl, CURLOPT_XFERINFODATA, &m_while_waiting);
}

int Ftp_Folder::Perform(const QByteArray& name, const Sink& sink)
{
    CURL* curl = m_curl.get();
    Sink_Relay relay{sink};
    Set(curl, CURLOPT_URL, QByteArray(m_url + name.toPercentEncoding()).constData());
    Set(curl, CURLOPT_NOBODY, sink ? 0L : 1L);
    Set(curl, CURLOPT_WRITEDATA, &relay);
    Set(curl, CURLOPT_NOPROGRESS, m_while_waiting ? 0L : 1L);
    const CURLcode code = curl_easy_perform(curl);
    Set(curl, CURLOPT_NOPROGRESS, 1L); // closing the connection must not call back
    if (relay.failure)
        std::rethrow_exception(relay.failure);
    return code;
}

std::vector<Ftp_File> Ftp_Folder::List()
{
    QByteArray listing;
    const int code = Perform({}, [&](QByteArrayView bytes) { listing += bytes; });
    // Some servers refuse to list a folder that is merely empty.
    if (code == CURLE_REMOTE_ACCESS_DENIED || code == CURLE_FTP_COULDNT_RETR_FILE ||
        code == CURLE_REMOTE_FILE_NOT_FOUND)
        return {};
    Check(code, m_url);

    std::vector<Ftp_File> files;
    // Lines may end in CR LF, which leaves an empty piece between them; Listed_File gives it no
    // name, and an empty name is no plain one.
    for (const QByteArray& line : listing.replace('\r', '\n').split('\n')) {
        const QByteArray listed = Listed_File(line);
        if (const QString name = Decoded_Name(listed); Is_Plain_Name(name) && !name.startsWith('.'))
            files.push_back({name, listed});
    }
    return files;
}

void Ftp_Folder::Fetch(const Ftp_File& file, const QString& path)
{
    File_Writer writer(path);
    Check(Perform(file.name_on_server, [&](QByteArrayView bytes) { writer.Write(bytes); }), file.name);
    writer.Commit();
}

bool Ftp_Folder::Delete(const Ftp_File& file)
{
    // Nothing is transferred; the command is sent once the folder has been entered, so the bare
    // name is enough.
    curl_slist* commands = curl_slist_append(nullptr, QByteArray("DELE " + file.name_on_server).constData());
    const QScopeGuard release([&] {
        // The handle outlives this call: a list left in it would be used again by the next
        // request, after it was freed.
        curl_easy_setopt(m_curl.get(), CURLOPT_POSTQUOTE, nullptr);
        curl_slist_free_all(commands);
    });
    Set(m_curl.get(), CURLOPT_POSTQUOTE, commands);
    return Perform({}, {}) == CURLE_OK;
}

} // namespace tavik
