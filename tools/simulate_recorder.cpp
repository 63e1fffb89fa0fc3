// Stands in for the hardware: serves a sample pack as an analyzer, or writes a sample stick.

#include "platform/clock.h"
#include "platform/error.h"
#include "sample/analyzer_simulator.h"
#include "sample/stick_image.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <iostream>

namespace tavik {
namespace {

constexpr auto usage = "usage: simulate_recorder [pack [DAYS]]\n"
                       "       simulate_recorder 101|210 FOLDER [DAYS]";

/// Its last day is yesterday.
Recording Sample_Of(const QString& day_count)
{
    // A missing count arrives as an empty string and means 5 days. Text that is not a number makes
    // toInt return 0, so "abc" ends in the usage error just as 0 and -3 do.
    const int days = day_count.isEmpty() ? 5 : day_count.toInt();
    if (days <= 0)
        throw Error(usage);
    // Run on the 10th with 5 days, the sample starts on the 5th and covers the 5th to the 9th.
    return Recording::Sample(Today().addDays(-days), days);
}

void Print_Ini_Line(const QString& line)
{
    std::cout << "Put this under [DEVICES] in TAVIK.INI:\n" << qPrintable(line) << std::endl;
}

void Serve_Pack(const Recording& recording)
{
    Analyzer_Simulator analyzer;
    analyzer.pack.emplace(recording);
    // Whoever drives the program sees what it has changed on the pack, marks of days read among them.
    analyzer.tamper = [](const QByteArray& frame, Analyzer_Simulator::Reply&) {
        // The reply parameter stays unnamed because this hook only watches: it leaves each answer
        // as it is. The flush lets a program reading through a pipe see the line at once.
        if (frame.startsWith("WRITE"))
            std::cout << "Written: " << frame.constData() << std::endl;
    };
    // Both lines must be out before Run, which keeps serving until the process is stopped.
    Print_Ini_Line("COM1=" + analyzer.Device());
    std::cout << "Serving the pack of car " << qPrintable(recording.car) << "; Ctrl+C ends it." << std::endl;
    analyzer.Run();
}

// The recording is taken by value, since its car is replaced here.
void Write_Stick(const QString& model, const QString& folder, Recording recording)
{
    // Checked before anything is written, so an existing image stays untouched.
    if (QFileInfo::exists(folder + "/Master00.dat"))
        throw Error(folder + " holds a recorder image already");
    // Model "210" gives car "000210". This must precede the building of the image, which takes the
    // recording as it is then.
    recording.car = "000" + model;
    (model == u"101" ? Stick_Image::Rxn_101 : Stick_Image::Rxn_210)(recording).Write_To(folder);
    Print_Ini_Line("DRIVES=" + QFileInfo(folder).absoluteFilePath());
}

} // namespace
} // namespace tavik

int main(int argc, char** argv)
try {
    using namespace tavik;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Without arguments the kind is "pack" and the day count stays empty, which serves five days.
    const QString kind = arguments.value(1, "pack");
    if (kind == u"pack")
        Serve_Pack(Sample_Of(arguments.value(2)));
    else if ((kind == u"101" || kind == u"210") && arguments.size() > 2)
        Write_Stick(kind, arguments[2], Sample_Of(arguments.value(3)));
    else
        throw Error(usage);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
