/*
 * Reads and edits routes through the car table S_D1, where D_F12 holds a car's route number and
 * D_F10 its standard speed. Loading a route gathers the cars with its number; storing, removing
 * and deleting rewrite these columns on the cars. An empty D_F12 marks a car taken off a route,
 * while a null one is left out of the route numbers.
 */
#include "registers/routes.h"

#include "platform/error.h"
#include "platform/transaction.h"

namespace tavik::registers {
namespace {

QStringList First_Column(Record_Set rows)
{
    QStringList texts;
    for (const Row& row : rows)
        texts << row.At(0).Text();
    return texts;
}

} // namespace

QStringList Car_Codes(Database& db, Car_List list)
{
    // As_Registered, for example, gives `WHERE 1 ORDER BY rowid`, which keeps every car.
    return First_Column(db.Query(QString("SELECT D_F1 FROM S_D1 WHERE %1 ORDER BY %2")
                                     .arg(list == Car_List::Taken_Off_A_Route ? "D_F12 = ''" : "1",
                                          list == Car_List::By_Code ? "D_F1" : "rowid")));
}

QStringList Route_Numbers(Database& db)
{
    return First_Column(db.Query("SELECT DISTINCT D_F12 FROM S_D1 WHERE D_F12 IS NOT NULL ORDER BY D_F12"));
}

Route Load_Route(Database& db, const QString& number)
{
    Route route{number};
    for (const Row& row : db.Query("SELECT D_F1, D_F10 FROM S_D1 WHERE D_F12 = ? ORDER BY rowid", {number})) {
        if (route.cars.isEmpty())
            route.standard_speed = row["D_F10"].Is_Null() ? usual_speed : row["D_F10"].Text();
        route.cars << row["D_F1"].Text();
    }
    return route;
}

void Store_Route(Database& db, const Route& route)
{
    Transaction transaction(db);
    // No row changed means an unknown car. The throw skips the Commit, so the cars already updated
    // in this loop go back too.
    for (const QString& car : route.cars)
        if (db.Execute("UPDATE S_D1 SET D_F12 = ?, D_F10 = ? WHERE D_F1 = ?",
                       {route.number, route.standard_speed, car}) == 0)
            throw Error("The car " + car + " is not registered");
    transaction.Commit();
}

void Remove_Car_Route(Database& db, const QStringList& cars)
{
    Transaction transaction(db);
    for (const QString& car : cars)
        db.Execute("UPDATE S_D1 SET D_F12 = '' WHERE D_F1 = ?", {car});
    transaction.Commit();
}

void Delete_Route(Database& db, const QString& number)
{
    db.Execute("UPDATE S_D1 SET D_F12 = '', D_F23 = '' WHERE D_F12 = ?", {number});
}

} // namespace tavik::registers
