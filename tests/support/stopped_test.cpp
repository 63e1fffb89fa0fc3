/*
 * Stops a test in the middle of its work and lets another test carry on with the folder left
 * behind. The test is run twice in a child process of this same program: once whole, to trace its
 * numbered file calls, and once to be killed at the number found. This relies on both runs making
 * the same calls in the same order. The count file then proves where the second run ended.
 * Failures are reported to the calling test and give an empty path; otherwise the path can go to
 * Take_Folder_Of or Restart_With_Folder_Of.
 */
#include "support/stopped_test.h"

#include "platform/files.h"
#include "platform/program_folder.h"
#include "shell/start_up.h"
#include "store/cls_db.h"
#include "support/folder_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace tavik {
namespace {

constexpr int time_limit_ms = 120'000;
constexpr auto rename_arrow = " -> ";

// is_killed is true for any end by a signal, including the kill after a timeout, so callers also
// check the notes that the run left.
struct Run_End {
    bool is_killed;
    QString output;
};

/// The library lies among the tools of the same build.
QString Kill_Step_Library()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath("../tools/libkill_step.so");
}

Run_End Run_Alone(const QString& test, const std::map<QString, QString>& settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("TAVIK_HOME"); // the test sets its own
    environment.insert("LD_PRELOAD", Kill_Step_Library());
    // AddressSanitizer wants to be loaded first; the library only passes calls on.
    const QString asan = environment.value("ASAN_OPTIONS");
    // Added after any options already set: "detect_leaks=0" becomes
    // "detect_leaks=0:verify_asan_link_order=0".
    environment.insert("ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ':') + "verify_asan_link_order=0");
    // Inserted last, so that they win over values inherited from the calling process.
    for (const auto& [name, value] : settings)
        environment.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
    if (!process.waitForFinished(time_limit_ms)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::CrashExit, QString::fromUtf8(process.readAll())};
}

/// A line of the trace or of the count, "N [before ]CALL PATH", where a rename's path is "FROM -> TO".
bool Is_Call_On(const QString& line, const QString& call, const QString& target)
{
    // In "57 rename /t/a.tmp -> /t/a.dat" the path is what follows the arrow, "/t/a.dat". Without
    // an arrow it is what follows the last blank.
    const QString path = line.contains(rename_arrow) ? line.section(rename_arrow, 1) : line.section(' ', -1);
    // The slash makes the target match whole names: "a.dat" does not match "/t/ba.dat".
    return line.contains(' ' + call + ' ') && path.endsWith('/' + target) &&
           (call != u"rename" || line.contains(rename_arrow));
}

QString Kill_At(const QString& test, const QString& call, const QString& target, bool is_after = false)
{
    const QString side = is_after ? " after" : " before";
    if (!QFileInfo::exists(Kill_Step_Library())) {
        ADD_FAILURE() << Kill_Step_Library().toStdString() << " is missing";
        return {};
    }
    const QTemporaryDir notes;
    const QString trace = notes.filePath("trace");
    const QString count = notes.filePath("count");
    const Run_End whole = Run_Alone(test, {{"TAVIK_KILL_TRACE", trace}, {"TAVIK_KILL_COUNT", count}});
    // A filter that matches no test also ends without an error, so the summary must name one
    // passed test.
    if (whole.is_killed || !whole.output.contains("[  PASSED  ] 1 test")) {
        ADD_FAILURE() << test.toStdString() << " does not pass alone:\n" << whole.output.toStdString();
        return {};
    }
    const QStringList steps = QString::fromUtf8(Read_File(trace)).split('\n');
    // Searches from the end: if steps 12 and 57 both fit, 57 is taken, the last time that the test
    // touches the target.
    const auto step = std::ranges::find_if(
        steps.crbegin(), steps.crend(), [&](const QString& line) { return Is_Call_On(line, call, target); });
    if (step == steps.crend()) {
        ADD_FAILURE() << test.toStdString() << " makes no call " << call.toStdString() << " on "
                      << target.toStdString();
        return {};
    }

    const QString number = step->section(' ', 0, 0);
    const Run_End killed = Run_Alone(
        test,
        {{"TAVIK_KILL_AT", number}, {"TAVIK_KILL_AFTER", is_after ? "1" : "0"}, {"TAVIK_KILL_COUNT", count}});
    // The first run wrote to the same file, so its content counts only if it names the chosen step
    // and side. The blank in `side` keeps step 57 from matching "570 before".
    const QString seen = QString::fromUtf8(Read_File(count)).trimmed();
    if (!killed.is_killed || !seen.startsWith(number + side) || !Is_Call_On(seen, call, target)) {
        ADD_FAILURE() << test.toStdString() << " was not killed" << side.toStdString() << ' '
                      << call.toStdString() << " on " << target.toStdString() << ": " << seen.toStdString()
                      << '\n'
                      << killed.output.toStdString();
        return {};
    }
    // Cuts the target and the slash before it: "/t/x/data/a.dat" with the target "data/a.dat"
    // leaves "/t/x". The killed process could not clean up, so this folder still exists and is now
    // the caller's to remove.
    const QString path = seen.contains(rename_arrow) ? seen.section(rename_arrow, 1) : seen.section(' ', -1);
    return path.left(path.size() - target.size() - 1);
}

} // namespace

QString Kill_Before_Renaming_Onto(const QString& test, const QString& target)
{
    return Kill_At(test, "rename", target);
}

// The rename itself has taken effect; nothing that the test does after it has.
QString Kill_After_Renaming_Onto(const QString& test, const QString& target)
{
    return Kill_At(test, "rename", target, true);
}

QString Kill_Before_Removing(const QString& test, const QString& target)
{
    return Kill_At(test, "unlink", target);
}

void Take_Folder_Of(const QString& killed)
{
    // Let go before the folder under it is deleted.
    g_Cls_DB.reset();
    // The folder must be gone before the copy, as cp would otherwise put the killed one inside it
    // instead of in its place.
    ASSERT_TRUE(QDir(g_App_Path).removeRecursively());
    // -a keeps times, permissions and links as the killed run left them.
    Run_Program("cp", {"-a", killed, g_App_Path});
    // The killed folder is used up, so its path serves for one call.
    QDir(killed).removeRecursively();
}

void Restart_With_Folder_Of(const QString& killed)
{
    Take_Folder_Of(killed);
    // Stopped work is recovered before the store is opened, so that the store finds the recovered
    // files.
    Main_Start();
    Recover_Stopped_Work(true);
    Open_Store();
}

QStringList All_Entries(const QString& folder)
{
    QStringList entries;
    // Hidden and system entries are included so that leftovers such as dot files and broken links
    // show up too.
    QDirIterator found(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        entries << QDir(folder).relativeFilePath(found.next());
    // QDirIterator promises no order; sorted relative paths let two folders be compared directly.
    entries.sort();
    return entries;
}

// Goes the same two-run way as Kill_At, but stops after the call and also sets TAVIK_POWER_CUT for
// the second run.
QString Cut_Power_Just_After(const QString& test, const QString& call, const QString& target)
{
    const auto is_the_call = [&](const QString& line) {
        const QString path =
            line.contains(rename_arrow) ? line.section(rename_arrow, 1) : line.section(' ', -1);
        return line.contains(' ' + call + ' ') && path.endsWith('/' + target);
    };
    const QTemporaryDir notes;
    const QString trace = notes.filePath("trace");
    const QString count = notes.filePath("count");
    const Run_End whole = Run_Alone(test, {{"TAVIK_KILL_TRACE", trace}, {"TAVIK_KILL_COUNT", count}});
    const QStringList steps = QString::fromUtf8(Read_File(trace)).split('\n');
    const auto step = std::ranges::find_if(steps.crbegin(), steps.crend(), is_the_call);
    if (whole.is_killed || step == steps.crend()) {
        ADD_FAILURE() << test.toStdString() << " makes no call " << call.toStdString() << " on "
                      << target.toStdString() << ":\n"
                      << whole.output.toStdString();
        return {};
    }
    const QString number = step->section(' ', 0, 0);
    const Run_End cut = Run_Alone(test, {{"TAVIK_KILL_AT", number},
                                         {"TAVIK_KILL_AFTER", "1"},
                                         {"TAVIK_POWER_CUT", "lose"},
                                         {"TAVIK_KILL_COUNT", count}});
    // Only the first line tells where the run was cut; the file may hold more.
    const QString seen = QString::fromUtf8(Read_File(count)).section('\n', 0, 0);
    if (!cut.is_killed || !seen.startsWith(number + " after") || !is_the_call(seen)) {
        ADD_FAILURE() << test.toStdString() << " was not cut off after " << call.toStdString() << " on "
                      << target.toStdString() << ": " << seen.toStdString() << '\n'
                      << cut.output.toStdString();
        return {};
    }
    const QString path = seen.contains(rename_arrow) ? seen.section(rename_arrow, 1) : seen.section(' ', -1);
    const QString folder = path.left(path.size() - target.size() - 1);
    // Drops the neighbouring folder with the ".unsynced" suffix, so that the caller has one folder
    // to deal with.
    QDir(folder + ".unsynced").removeRecursively();
    return folder;
}

} // namespace tavik
