// Does one piece of the program's work on a program folder, through the functions that its windows call,
// so that a test can stop it anywhere. Prints "working" when the program has started and the work begins,
// and on the error output each message box and each error that the program reports. Ends with 0 when the
// work succeeded, 1 when it failed, and 2 when it was done but what follows it failed, as the compaction
// after a backup, which the user is told apart.
// With TAVIK_SHORT_PAUSES=1 it waits a tenth of the time that the program gives a recorder: the simulated
// one answers at once, and a test that stops the work at each change of a file needs its steps, not its
// timing.

#include "exchange/received_files.h"
#include "exchange/received_names.h"
#include "maintenance/archive_import.h"
#include "maintenance/code_change.h"
#include "maintenance/compaction.h"
#include "maintenance/deletion.h"
#include "maintenance/period_export.h"
#include "migration/moves.h"
#include "pack/cls_io.h"
#include "pack/reception.h"
#include "platform/archive.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/program_folder.h"
#include "registers/rescoring.h"
#include "sample/sample_fleet.h"
#include "sample/stick_image.h"
#include "shell/start_up.h"
#include "store/cls_db.h"
#include "store/day_files.h"
#include "store/schema.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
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
// A branch's archive of two days waits in "exp": the first day was changed here since, the second deleted.
// The branch keeps a copy to send again.
const Period received{"261210", "261211"};
const QString branch_folder = "branch";
// The older installations: one database of the kinds "100" and "101", whose codes of four characters
// become fleet cars and drivers and a new car; and one of the kind "210" with its day files.
const QString older_folder = "older";
const QStringList older_days{"261222", "261223", "261224", "261225", "261226"};
const Period older_moved{"261223", "261226"};
const Period moved_210{"261212", "261213"};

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
    Recover_Stopped_Work(true);
    if (QFileInfo::exists(maintenance::Waiting_Copy_Path()))
        maintenance::Install_Waiting_Copy();
    Open_Store();
}

void Require(bool succeeded, const char* what)
{
    if (!succeeded)
        throw Error(what);
}

/// The work is done and stays done; only what follows it failed.
class Followed_By_Failure : public Error {
public:
    using Error::Error;
};

void Write_Stick(const QString& model, QDate day)
{
    Recording recording = Recording::Sample(day, 3);
    recording.car = "000" + model;
    (model == u"101" ? Stick_Image::Rxn_101 : Stick_Image::Rxn_210)(recording).Write_To(Stick(model));
}

QString In_Home(const QString& path)
{
    return g_App_Path + '/' + path;
}

QString Older_Database(const QString& kind)
{
    return In_Home(older_folder + '/' + kind + "/db/tavik.mdb");
}

QString Older_Pack_Folder()
{
    return In_Home(older_folder + "/210/pack");
}

QString Day_Of(const QString& key)
{
    return Trip_Key::From_Text(key).day;
}

QStringList Trip_Keys(Database& db, const Period& period)
{
    QStringList keys;
    for (const Row& row : db.Query("SELECT D_F1 FROM D_D1 ORDER BY D_F1"))
        if (period.Contains(Day_Of(row.Field(1).Text())))
            keys << row.Field(1).Text();
    return keys;
}

void Delete_Trip(Database& db, const QString& key)
{
    for (const QString& table : trip_tables)
        db.Execute("DELETE FROM " + table + " WHERE D_F1 = ?", {key});
}

/// A day that no work changes, whose trips are models for the others.
const QString model_day = "261221";

/// Another day of the same car: a day file that differs from the one stored.
QByteArray Other_Day_File(const Trip_Key& key)
{
    return Read_File(Day_File_Path({key.car, key.driver, model_day}));
}

/// What the branch sent, as it keeps it.
QString Branch_Archive()
{
    return In_Home(branch_folder + '/' + received.first + received.last + ".zip");
}

void Put_Received_Archive()
{
    Database& db = g_Cls_DB->Connection();
    const maintenance::Period_Archive exported = maintenance::DB_Export(*g_Cls_DB, received);
    QStringList files{exported.copy};
    for (const QString& text : Trip_Keys(db, received)) {
        const Trip_Key key = Trip_Key::From_Text(text);
        files << File_Path(Folder::Exp, key.car + key.day + key.driver + ".vkr");
        Copy_File(Day_File_Path(key), files.back());
    }
    const QString sent = Branch_Archive();
    Make_Folder(QFileInfo(sent).path());
    Pack_Archive(sent, files);
    Copy_File(sent, File_Path(Folder::Exp, exchange::Received_Name(QFileInfo(sent).fileName())));
    for (const QString& file : files + QStringList{exported.archive})
        Remove_File(file);
    for (const QString& text : Trip_Keys(db, received)) {
        const Trip_Key key = Trip_Key::From_Text(text);
        if (key.day == received.first) {
            db.Execute("UPDATE D_D1 SET D_F8 = D_F8 + 3 WHERE D_F1 = ?", {text});
            Write_File(Day_File_Path(key), Other_Day_File(key));
        } else {
            Delete_Trip(db, text);
            Remove_File(Day_File_Path(key));
        }
    }
}

QString Older_Code(const QString& code)
{
    return code.right(4);
}

/// Speeds, engine and distances of the older layout, which counts metres in cells of four digits.
void Put_Older_Trip(Database& older, const Trip_Key& model, const QString& car, const QString& driver,
                    const QString& day)
{
    Database& db = g_Cls_DB->Connection();
    const auto text_of = [&](const QString& table) {
        return db.First("SELECT D_F2 FROM " + table + " WHERE D_F1 = ?", {model.Text()}).value().Field(2);
    };
    QString metres;
    const QString tenths = text_of("D_D7").Text();
    for (qsizetype at = 0; at < tenths.size(); at += 2) {
        bool digits = false;
        const int cell = tenths.mid(at, 2).toInt(&digits);
        metres += QString::number(digits ? cell * 100 + at % 7 : 0).rightJustified(4, '0');
    }
    const QString key = car + driver + day;
    older.Execute(
        "INSERT INTO D_D1 VALUES (?, ?, ?, ?, '0800', ?, '1700', ?, NULL, 1, 2, 1, NULL, NULL, 3, 91)",
        {key, car, driver, day, day, 100 + day.right(2).toInt()});
    older.Execute("INSERT INTO D_D2 VALUES (?, '0810053C28', NULL, NULL, '0801001E2D')", {key});
    older.Execute("INSERT INTO D_D3 VALUES (?, '082000082400000400', NULL, NULL, ?)", {key, text_of("D_D3")});
    older.Execute("INSERT INTO D_D7 VALUES (?, ?)", {key, metres});
    older.Execute("INSERT INTO D_D8 VALUES (?, ?)", {key, text_of("D_D8")});
}

void Put_Older_100()
{
    const QString path = Older_Database("100");
    Make_Folder(QFileInfo(path).path());
    Database older(path, Database::Access::Create);
    const auto columns = [](int count) {
        QStringList names;
        for (int field = 1; field <= count; ++field)
            names << Field_Name(field);
        return names.join(", ");
    };
    for (const auto& [table, count] : {std::pair{"D_D1", 16},
                                       {"D_D2", 5},
                                       {"D_D3", 5},
                                       {"D_D7", 2},
                                       {"D_D8", 2},
                                       {"S_D1", 24},
                                       {"S_D2", 12}})
        older.Execute(QString("CREATE TABLE %1 (%2)").arg(table, columns(count)));
    const Sample_Fleet fleet{fleet_cars, fleet_days, first_day};
    const Trip_Key model{fleet.Key(0, 0).car, fleet.Key(0, 0).driver, model_day};
    // Two cars of the fleet with their drivers, and a car and driver of their own.
    const std::vector<std::pair<QString, QString>> crews{
        {Older_Code(fleet.Key(0, 0).car), Older_Code(fleet.Key(0, 0).driver)},
        {Older_Code(fleet.Key(1, 0).car), Older_Code(fleet.Key(1, 0).driver)},
        {"2001", "2101"}};
    for (const auto& [car, driver] : crews) {
        older.Execute("INSERT INTO S_D1 (D_F1, D_F2, D_F3, D_F4, D_F6, D_F10, D_F22, D_F23, D_F24) "
                      "VALUES (?, 'M-9', ?, '20050301', '101', '3.2', '7', '70', '1500')",
                      {car, "서울70사" + car});
        older.Execute("INSERT INTO S_D2 (D_F1, D_F2, D_F3) VALUES (?, ?, ?)",
                      {driver, driver, "운전" + driver});
        for (const QString& day : older_days)
            Put_Older_Trip(older, model, car, driver, day);
    }
}

/// Our own database of two days, changed, and their day files, changed; one trip is new to the fleet.
void Put_Older_210()
{
    Database& db = g_Cls_DB->Connection();
    const QString path = Older_Database("210");
    Make_Folder(QFileInfo(path).path());
    Copy_File(db.Path(), path);
    Database older(path);
    for (const QString& table : trip_tables)
        older.Execute("DELETE FROM " + table + " WHERE substr(D_F1, 13, 6) NOT BETWEEN ? AND ?",
                      {moved_210.first, moved_210.last});
    older.Execute("UPDATE D_D1 SET D_F8 = D_F8 + 7");
    const QStringList keys = Trip_Keys(older, moved_210);
    for (const QString& text : keys) {
        const Trip_Key key = Trip_Key::From_Text(text);
        const QString day_folder = Older_Pack_Folder() + '/' + key.car + '/' + key.day;
        Make_Folder(day_folder);
        Write_File(day_folder + '/' + key.day + key.driver + ".vkr", Other_Day_File(key));
    }
    // A day file of a day outside the period, which is copied too.
    const Trip_Key first = Trip_Key::From_Text(keys.front());
    Make_Folder(Older_Pack_Folder() + '/' + first.car + "/261230");
    Write_File(Older_Pack_Folder() + '/' + first.car + "/261230/261230" + first.driver + ".vkr",
               Other_Day_File(first));
    const Trip_Key last = Trip_Key::From_Text(keys.back());
    Delete_Trip(db, keys.back());
    Remove_File(Day_File_Path(last));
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
    Put_Older_100();
    Put_Older_210();
    Put_Received_Archive();
}

/// What the work showed, each message box answered with No.
QStringList g_told;

/// What a remote reception does after it has fetched the files: takes in what waits in "exp".
void Take_In_Received()
{
    exchange::Process_Exp_Folder();
    const bool all_taken_in = std::ranges::none_of(
        g_told, [](const QString& text) { return text.startsWith(exchange::reception_failed); });
    Require(all_taken_in, "The files received were not all taken in");
}

/// The branch's archive arrives again, named as a fetch names it, and all that waits is taken in: the next
/// reception after one that broke off.
void Take_In_Again()
{
    const QString name = exchange::Free_Name(exchange::Received_Name(QFileInfo(Branch_Archive()).fileName()));
    Copy_File(Branch_Archive(), File_Path(Folder::Exp, name));
    Take_In_Received();
}

/// The kinds "100" and "101" read one database, which has the fields of both.
void Migrate(void (*move)(Database&, const migration::Move&), const QString& kind, const Period& period)
{
    const bool has_day_files = kind == u"210";
    move(g_Cls_DB->Connection(), {Older_Database(has_day_files ? kind : "100"),
                                  has_day_files ? Older_Pack_Folder() : QString(), period});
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

void Run(const QString& operation, const QString& analyzer)
{
    using namespace maintenance;
    const std::map<QString, std::function<void()>> work{
        {"start", [] {}},
        {"receive_pack", [&] { Receive_Pack(analyzer); }},
        {"receive_101", [] { Receive_Image(pack::Recorder_Model::Rxn_101); }},
        {"receive_210", [] { Receive_Image(pack::Recorder_Model::Rxn_210); }},
        {"rescore", [] { registers::Rescore_Trips(*g_Cls_DB); }},
        {"backup",
         [] {
             if (!DB_Backup(*g_Cls_DB, backed_up))
                 throw Followed_By_Failure("The period is backed up, the compaction after it failed");
         }},
        {"import", [] { DB_Import(g_Cls_DB->Connection(), Import_Archive()); }},
        {"code_change", [] { Require(Change_Code(g_Cls_DB->Connection(), change), "The codes are taken"); }},
        {"compact", [] { Require(CompactADODB(*g_Cls_DB), "The compaction failed"); }},
        {"compact_later", [] { Compact_For_Next_Start(); }},
        {"file_received", [] { Take_In_Received(); }},
        {"file_received_again", [] { Take_In_Again(); }},
        {"migrate_100", [] { Migrate(migration::Move_100, "100", older_moved); }},
        {"migrate_101", [] { Migrate(migration::Move_101, "101", older_moved); }},
        {"migrate_210", [] { Migrate(migration::Move_210, "210", moved_210); }},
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
    // The progress windows of some work are widgets.
    const QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        throw Error(usage);
    qputenv("TAVIK_HOME", QDir(arguments[1]).absolutePath().toLocal8Bit());
    if (qEnvironmentVariable("TAVIK_SHORT_PAUSES") == u"1")
        g_Clock.sleep = [](std::chrono::milliseconds duration) {
            std::this_thread::sleep_for(duration / 10);
        };
    g_Error_Observer = [](Site site, const QString& description) {
        std::cerr << "reported error " << static_cast<int>(site) << ": " << description.toStdString() << '\n';
    };
    g_Dialogs.message_box = [](const Message& message) {
        std::cerr << message.text.toStdString() << '\n';
        g_told << message.text;
        return false;
    };
    Start();
    if (arguments[2] == u"setup")
        Set_Up();
    else {
        std::cout << "working" << std::endl;
        Run(arguments[2], arguments.value(3));
    }
    return 0;
} catch (const tavik::Followed_By_Failure& error) {
    std::cerr << error.what() << '\n';
    return 2;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
