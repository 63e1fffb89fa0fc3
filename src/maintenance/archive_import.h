#pragma once

#include "platform/database.h"

#include <functional>

namespace tavik::maintenance {

/// Extracts the database that is named like the archive into the folder "exp" and merges its trips, cars
/// and drivers into `db`: all of them, or it throws and merges none. `pulse` is called now and then.
void DB_Import(
    Database& db, const QString& archive, const std::function<void()>& pulse = [] {});

} // namespace tavik::maintenance
