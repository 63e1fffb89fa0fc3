/*
 * Keeps the program's one connection to the main database and gives the writers a shared frame for
 * their transactions. At start, Recover_Stopped_Work has to run before Open_Store, which connects
 * and then loads the settings through that connection.
 */
#include "store/cls_db.h"

#include "platform/error.h"
#include "platform/program_folder.h"
#include "platform/transaction.h"
#include "shell/configuration.h"
#include "shell/start_up.h"
#include "store/schema.h"

#include <QFileInfo>

namespace tavik {

std::unique_ptr<Cls_DB> g_Cls_DB;

void Cls_DB::DB_Connection()
{
    // The member is replaced only after the schema check, so a failed check leaves the previous
    // connection in place.
    auto connection = std::make_unique<Database>(Main_Database_Path());
    Check_Schema(*connection);
    m_connection = std::move(connection);
}

void Cls_DB::DB_DConnection()
{
    m_connection.reset();
}

Pack_State Cls_DB::Pack_Of(const Trip_Key& trip) const
{
    const auto found = m_pack_trips.find(trip.Text());
    return found == m_pack_trips.end() ? Pack_State() : found->second;
}

void Cls_DB::Record_Pack_Trip(const Trip_Key& trip)
{
    // Copies just the Pack_State part of this object, so the next pack read does not alter it.
    // Recording the same trip again replaces the copy.
    m_pack_trips[trip.Text()] = *this;
}

Database& Cls_DB::Connection()
{
    if (!m_connection)
        throw Error("The main database is closed");
    return *m_connection;
}

Record_Set Cls_DB::DB_RSet_D_D(const QString& sql, const Values& parameters)
{
    return Reported(Site::DB_RSet_D_D, [&] { return Connection().Query(sql, parameters); });
}

bool Cls_DB::Write(Site site, const std::function<void(Database&, Transaction&)>& work)
{
    // The connection is fetched inside the guard, so a closed database also ends in false instead
    // of an exception. An exception from `work` skips the commit.
    return Guard(site, [&] {
        Transaction transaction(Connection());
        work(Connection(), transaction);
        transaction.Commit();
    });
}

void Recover_Stopped_Work(bool was_stopped)
{
    // The export database and those of others hold no files of ours, and so keep no log.
    Recover_Files_Of(Main_Database_Path());
    // A failure to clean up is caught here and does not stop the start.
    Guard(Site::Login,
          [&] { Remove_Work_Files_Left_Behind(QFileInfo(Main_Database_Path()).fileName(), was_stopped); });
}

void Open_Store()
{
    // A link to a disk that is not mounted is a database out of reach, not a missing one.
    for (const QString& path : {Main_Database_Path(), Template_Database_Path(), Export_Database_Path()})
        if (const QFileInfo file(path); !file.exists() && !file.isSymLink())
            Create_Database(path);

    g_Cls_DB = std::make_unique<Cls_DB>();
    g_Cls_DB->DB_Connection();
    Load_Standards(g_Cls_DB->Connection());
    Load_Configuration(g_Cls_DB->Connection());
    Load_Io_Names(g_Cls_DB->Connection());
}

} // namespace tavik
