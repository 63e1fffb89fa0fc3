/*
 * Redirects the program's global hooks for errors, time, dialogs, desktop and printers while a
 * test runs, and offers helpers for full disks and outside programs. The constructor installs
 * lambdas that write into the fixture's own members, and the Take_ methods hand those records over
 * and empty them. Errors still untaken when the destructor runs become test failures.
 */
#include "support/folder_test.h"

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/program_folder.h"

#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <csignal>
#include <sys/resource.h>

namespace tavik {
namespace {

// Swaps the soft limit alone and returns the earlier one, so that the same call sets and restores
// it. The hard limit stays, since an ordinary process could not raise it again.
rlim_t Exchange_File_Size_Limit(rlim_t bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    std::swap(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return bytes;
}

} // namespace

Folder_Test::Folder_Test()
{
    g_App_Path = m_folder.path();
    qputenv("TAVIK_HOME", QFile::encodeName(g_App_Path));
    g_Error_Observer = [this](Site site, const QString& text) { m_errors.emplace_back(site, text); };
    g_Clock.now = [this] { return now; };
    // Returns at once: sleeping 1500 ms at 10:30:00 makes the time 10:30:01.5.
    g_Clock.sleep = [this](std::chrono::milliseconds duration) { now = now.addMSecs(duration.count()); };
    g_Dialogs.message_box = [this](const Message& message) {
        messages.push_back(message);
        // A box that does not ask returns false, whatever answers_yes says.
        return message.asks && answers_yes;
    };
    g_Dialogs.choose_folder = [this](auto&&...) { return chosen_path; };
    g_Dialogs.choose_file = [this](auto&&...) { return chosen_path; };
    g_Open_On_Desktop = [this](const QString& path) {
        opened_files << path;
        return true;
    };
    g_Printers.open_default = [] { return nullptr; };
}

Folder_Test::~Folder_Test()
{
    for (const auto& [site, text] : m_errors)
        ADD_FAILURE() << "Unexpected error at site " << static_cast<int>(site) << ": " << text.toStdString();
    // The observers hold `this`, so they must be replaced before the fixture's members are gone.
    g_Error_Observer = nullptr;
    g_Clock = System_Clock();
    g_Dialogs = System_Dialogs();
    g_Open_On_Desktop = Open_With_System_Application;
}

QString Folder_Test::Put_File(const QString& relative, QByteArrayView bytes) const
{
    Make_Folder(QFileInfo(Path(relative)).path());
    Write_File(Path(relative), bytes);
    return Path(relative);
}

QStringList Folder_Test::Take_Messages()
{
    QStringList texts;
    for (const Message& message : std::exchange(messages, {}))
        texts << message.text;
    return texts;
}

void PrintTo(const Message& message, std::ostream* out)
{
    // Indexed by the icon's number, so the order must follow Message::Icon and a new icon needs an
    // entry.
    static const char* const icons[] = {"no icon", "information", "warning", "critical", "question"};
    *out << '"' << message.text.toStdString() << "\", " << icons[static_cast<int>(message.icon)]
         << (message.asks ? ", Yes and No" : ", OK");
    if (!message.title.isEmpty())
        *out << ", titled \"" << message.title.toStdString() << '"';
}

QStringList Folder_Test::Take_Plain_Messages()
{
    QStringList texts;
    for (const Message& message : Take_Boxes()) {
        // The expected box takes its text from this one, so a mismatch lies in another field.
        EXPECT_EQ(message, Plain(message.text));
        texts << message.text;
    }
    return texts;
}

std::vector<Site> Folder_Test::Take_Errors()
{
    std::vector<Site> sites;
    for (const auto& [site, text] : std::exchange(m_errors, {}))
        sites.push_back(site);
    return sites;
}

Full_Disk::Full_Disk(qint64 bytes) : m_earlier_limit(Exchange_File_Size_Limit(bytes))
{
    // By default the signal ends a process that writes past the limit. Ignored, it lets the write
    // fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}

Full_Disk::~Full_Disk()
{
    Exchange_File_Size_Limit(m_earlier_limit);
}

QString Run_Program(const QString& program, const QStringList& arguments)
{
    constexpr int time_limit_ms = 120'000;
    QProcess process;
    process.start(program, arguments);
    // Also false when the program cannot start or overruns the limit; what it printed is returned
    // even then.
    const bool succeeded = process.waitForFinished(time_limit_ms) &&
                           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    EXPECT_TRUE(succeeded) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Jet_Sample(const QString& name)
{
    const QString path = qEnvironmentVariable("TAVIK_JET_SAMPLES") + '/' + name;
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace tavik
