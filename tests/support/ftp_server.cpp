/*
 * Runs a pyftpdlib server as a Python child process and tells the test where it listens. The
 * constructor hands the script its two folders, port and listing style as arguments, then waits
 * for the one line with the address. Afterwards the two sides share only the folders: the Put
 * methods write files there and the script serves, deletes or replaces them.
 */
#include "support/ftp_server.h"

#include "platform/error.h"
#include "platform/files.h"

#include <QFileInfo>

namespace tavik {
namespace {

// Limits each wait for output, not the start as a whole.
constexpr int start_limit_ms = 60'000;

constexpr auto script = R"py(
import io, logging, os, sys, threading, time
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

root, port, listing, later = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
logging.basicConfig(level=logging.CRITICAL)

class File(io.FileIO):
    def read(self, size):
        name = os.path.basename(self.name)
        if self.tell() > 0 and 'cut' in name:
            os._exit(0)
        if self.tell() > 0 and 'stall' in name:
            time.sleep(600)
        return super().read(min(size, 1000))

class Files(AbstractedFS):
    listings = 0

    def open(self, path, mode):
        return File(path)

    def remove(self, path):
        try:
            if 'locked' in os.path.basename(path):
                raise PermissionError(13, 'locked')
            super().remove(path)
        finally:
            after = os.path.join(later, os.path.relpath(os.path.realpath(path), os.path.realpath(root)))
            if os.path.exists(after):
                os.replace(after, path)

    def format_list(self, folder, names, ignore_err=True):
        Files.listings += 1
        names = [name for name in names if Files.listings > 1 or 'late' not in name]
        for name, line in zip(names, super().format_list(folder, names)):
            line = line.decode()
            if listing == 'dos':
                size = '<DIR>' if line[0] == 'd' else line.split()[4]
                line = f'03-20-24  10:30AM {size:>14} {name}\r\n'
            yield line.encode('cp949')

class Handler(FTPHandler):
    abstracted_fs = Files
    authorizer = DummyAuthorizer()
    auth_failed_timeout = 0
    use_sendfile = False

    def decode(self, line):
        return line.decode('cp949')

    # Only passive transfers are served, as by the branches' server.
    def ftp_PORT(self, line):
        self.respond('502 Active mode is not served.')

    ftp_EPRT = ftp_PORT

Handler.authorizer.add_user('wemdo', 'wemdo', root, perm='elrd')
for number in range(2, 255):
    try:
        server = FTPServer((f'127.0.0.{number}', port), Handler)
        break
    except OSError:
        pass
print(*server.address, flush=True)
# Ends with the test, however that ends.
threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0))).start()
server.serve_forever()
)py";

} // namespace

Ftp_Server::Ftp_Server(int port, Listing listing)
{
    // Python's error messages go to the test's own error output, leaving standard output to the
    // address line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start("/usr/bin/python3", {"-X", "utf8", "-c", script, m_root.path(), QString::number(port),
                                         listing == Listing::Dos ? "dos" : "unix", m_later.path()});
    // The wait also fails when the script ends early, so a broken start need not use up the limit.
    while (!m_process.canReadLine())
        if (!m_process.waitForReadyRead(start_limit_ms))
            throw Error("The FTP server did not start");
    const QStringList address = QString(m_process.readLine()).trimmed().split(' ');
    account.host = address[0];
    account.port = address[1].toInt();
}

Ftp_Server::~Ftp_Server()
{
    // Killed rather than asked, as a "stall" may be sleeping. Waiting makes sure that the process
    // is gone before its folders are removed.
    m_process.kill();
    m_process.waitForFinished();
}

void Ftp_Server::Put(const QString& relative, QByteArrayView bytes) const
{
    Make_Folder(QFileInfo(Path(relative)).path());
    Write_File(Path(relative), bytes);
}

void Ftp_Server::Put_After_Deletion(const QString& relative, QByteArrayView bytes) const
{
    // The script looks here under the path that the deleted file had relative to the root, so both
    // must match.
    const QString later = m_later.filePath(relative);
    Make_Folder(QFileInfo(later).path());
    Write_File(later, bytes);
}

} // namespace tavik
