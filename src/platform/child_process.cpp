#include "platform/child_process.h"

#include "platform/error.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSocketNotifier>

namespace tavik {
namespace {

constexpr qsizetype most_complaint_bytes = 1 << 16;

void Start(QProcess& process, const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    process.setProcessEnvironment(environment);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted())
        throw Error(program + ": " + process.errorString());
    // Or a caller that lets events through would pull the whole output into memory ahead of its use.
    for (QSocketNotifier* notifier : process.findChildren<QSocketNotifier*>())
        notifier->setEnabled(false);
}

} // namespace

QString For_Each_Output_Line(const QString& program, const QStringList& arguments,
                             const std::function<void(const QByteArray&)>& visit,
                             std::chrono::milliseconds patience)
{
    QProcess process;
    const QScopeGuard stop([&] {
        process.kill();
        process.waitForFinished();
    });
    Start(process, program, arguments);

    const int patience_ms = static_cast<int>(patience.count());
    QByteArray complaints;
    while (process.state() != QProcess::NotRunning) {
        if (!process.waitForReadyRead(patience_ms) && process.state() != QProcess::NotRunning &&
            (process.error() == QProcess::Timedout || !process.waitForFinished(patience_ms)))
            throw Error(program + " does not answer");
        complaints += process.readAllStandardError().left(most_complaint_bytes - complaints.size());
        while (process.canReadLine())
            visit(process.readLine().chopped(1));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw Error(program + " failed: " + QString::fromUtf8(complaints).section('\n', 0, 0));
    if (process.bytesAvailable() > 0)
        visit(process.readAll());
    return QString::fromUtf8(complaints);
}

} // namespace tavik
