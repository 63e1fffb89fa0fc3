// Does one piece of the program's work on a program folder, through the functions that its windows call,
// so that a test can stop it anywhere. Prints "working" when the program has started and the work begins.
// With TAVIK_SHORT_PAUSES=1 it waits a tenth of the time that the program gives a recorder: the simulated
// one answers at once, and a test that stops the work at each change of a file needs its steps, not its
// timing.

#include "maintenance/archive_import.h"
#include "maintenance/code_change.h"
#include "maintenance/compaction.h"
#include "maintenance/deletion.h"
#include "maintenance/period_export.h"
#include "pack/cls_io.h"
#include "pack/reception.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "registers/rescoring.h"
#include "sample/sample_fleet.h"
#include "sample/stick_image.h"
#include "shell/start_up.h"
#include "store/cls_db.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <iostream>
#include <map>
#include <thread>

namespace tavik {
namespace {

constexpr auto usage = "usage: work_driver FOLDER OPERATION [ANALYZER]\n"
                       "OPERATION is setup, start or one of the pieces of work";

// The fleet's days; the period that waits in an archive for import, the one to back up and the one whose
// codes change; and the recordings of the two sticks, all after the stored days.
const QDate first_day(2026, 12, 1);
constexpr int fleet_cars = 6;
constexpr int fleet_days = 24;
const Period archived{"261201", "261203"};
const Period backed_up{"261204", "261206"};
const maintenance::Code_Change change{{"261207", "261224"}, {"001001", "000101"}, {"001009", "000109"}};
const QDate stick_101_day(2026, 12, 25);
const QDate stick_210_day(2026, 12, 25);

QString Stick(const QString& model)
{
    return File_Path(Folder::Exp, "stick_" + model);
}

QString Import_Archive()
{
    return File_Path(Folder::Exp, archived.first + archived.last + ".zip");
}

/// Like the program's start, without the login.
void Start()
{
    Main_Start();
    if (QFileInfo::exists(maintenance::Waiting_Copy_Path()))
        maintenance::Install_Waiting_Copy();
    Open_Store();
}

void Write_Stick(const QString& model, QDate day)
{
    Recording recording = Recording::Sample(day, 3);
    recording.car = "000" + model;
    (model == u"101" ? Stick_Image::Rxn_101 : Stick_Image::Rxn_210)(recording).Write_To(Stick(model));
}

void Set_Up()
{
    Database& db = g_Cls_DB->Connection();
    if (db.First("SELECT 1 FROM D_D1"))
        throw Error(g_App_Path + " holds trips already");
    Sample_Fleet{fleet_cars, fleet_days, first_day}.Store();
    const maintenance::Period_Archive archive = maintenance::DB_Export(*g_Cls_DB, archived);
    Remove_File(archive.copy);
    maintenance::Delete_Trips(db, {archived});
    // New standards, so that re-scoring changes every score.
    db.Execute("UPDATE S_D10 SET D_F4 = 3, D_F5 = 4, D_F6 = 5");
    Write_Stick("101", stick_101_day);
    Write_Stick("210", stick_210_day);
}

void Receive_Image(pack::Recorder_Model model)
{
    const QString folder = Stick(pack::Model_Name(model));
    const QByteArray data = pack::Read_Image_Data(folder);
    if (!pack::Receive_Image(pack::Examine_Image(folder, model, data), std::nullopt))
        throw Error("The reception failed");
}

void Receive_Pack(const QString& analyzer)
{
    Write_Ini("DEVICES", "COM1", analyzer);
    pack::g_Analyzer_Link = pack::g_Cls_IO.Probe_Analyzer_Port();
    if (!pack::g_Analyzer_Link || !pack::g_Cls_IO.SIO_PackCheck())
        throw Error("No pack at " + analyzer);
    pack::g_Keep_Pack_Dates = false;
    if (!pack::g_Cls_IO.Pack_SysReads() || !pack::Receive_Pack(std::nullopt))
        throw Error("The reception failed");
}

void Require(bool succeeded, const char* what)
{
    if (!succeeded)
        throw Error(what);
}

void Run(const QString& operation, const QString& analyzer)
{
    using namespace maintenance;
    const std::map<QString, std::function<void()>> work{
        {"start", [] {}},
        {"receive_pack", [&] { Receive_Pack(analyzer); }},
        {"receive_101", [] { Receive_Image(pack::Recorder_Model::Rxn_101); }},
        {"receive_210", [] { Receive_Image(pack::Recorder_Model::Rxn_210); }},
        {"rescore", [] { registers::Rescore_Trips(*g_Cls_DB); }},
        {"backup", [] { Require(DB_Backup(*g_Cls_DB, backed_up), "The compaction failed"); }},
        {"import", [] { DB_Import(g_Cls_DB->Connection(), Import_Archive()); }},
        {"code_change", [] { Require(Change_Code(g_Cls_DB->Connection(), change), "The codes are taken"); }},
        {"compact", [] { Require(CompactADODB(*g_Cls_DB), "The compaction failed"); }},
        {"compact_later", [] { Compact_For_Next_Start(); }},
    };
    const auto found = work.find(operation);
    if (found == work.end())
        throw Error(usage);
    found->second();
}

} // namespace
} // namespace tavik

int main(int argc, char** argv)
try {
    using namespace tavik;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        throw Error(usage);
    qputenv("TAVIK_HOME", QDir(arguments[1]).absolutePath().toLocal8Bit());
    if (qEnvironmentVariable("TAVIK_SHORT_PAUSES") == u"1")
        g_Clock.sleep = [](std::chrono::milliseconds duration) {
            std::this_thread::sleep_for(duration / 10);
        };
    Start();
    if (arguments[2] == u"setup")
        Set_Up();
    else {
        std::cout << "working" << std::endl;
        Run(arguments[2], arguments.value(3));
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
