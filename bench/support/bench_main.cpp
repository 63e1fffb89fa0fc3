/*
 * Runs the registered benchmarks without a screen, with dialogs and desktop calls answered at once
 * so that none waits for a user.
 */
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/error.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // Qt reads this while QApplication is constructed, so it must be set earlier.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);

    tavik::g_Dialogs.message_box = [](const tavik::Message&) { return true; };
    tavik::g_Open_On_Desktop = [](const QString&) { return true; };
    // Work that fails early would look fast.
    tavik::g_Error_Observer = [](tavik::Site site, const QString& description) {
        qFatal("Error at site %d: %s", static_cast<int>(site), qPrintable(description));
    };
    benchmark::RunSpecifiedBenchmarks();
}
