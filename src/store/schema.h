#pragma once

#include "platform/database.h"

#include <array>

namespace tavik {

namespace Table {
inline const QString Trips = "D_D1";
inline const QString Quick_Brakes = "D_D2";
inline const QString Speeds = "D_D3";
inline const QString Quick_Accelerations = "D_D4";
inline const QString Long_Overspeeds = "D_D6";
inline const QString Distances = "D_D7";
inline const QString Engine = "D_D8";
inline const QString Overspeeds = "D_D9";
inline const QString Idles = "D_DI";
inline const QString Cars = "S_D1";
inline const QString Drivers = "S_D2";
} // namespace Table

/// The tables keyed by the trip key.
inline const std::array trip_tables{Table::Trips,
                                    Table::Quick_Brakes,
                                    Table::Speeds,
                                    Table::Quick_Accelerations,
                                    Table::Long_Overspeeds,
                                    Table::Distances,
                                    Table::Engine,
                                    Table::Overspeeds,
                                    Table::Idles};

/// The parts of a trip key in SQL. The indexes serve a query only when it spells them exactly so.
namespace Sql {
inline const QString Car = "substr(D_F1,1,6) COLLATE NOCASE";
inline const QString Driver = "substr(D_F1,7,6) COLLATE NOCASE";
inline const QString Day = "substr(D_F1,13,6)";
} // namespace Sql

/// Creates or replaces a database file with all tables, the configuration row and the first standards.
/// The file appears only when it is complete.
void Create_Database(const QString& path);

/// Throws unless the database has every table and field.
void Check_Schema(Database& db);

} // namespace tavik
