#pragma once

#include "platform/database.h"

#include <functional>

// Copying the rows of another database into ours by their key: import, reception and migration.

namespace tavik {

class Foreign_Database;

using Row_Reader = std::function<Value(const Row& source)>;

/// Reads the source row's D_F<number> as it stands.
Row_Reader Source_Field(int number);

struct Field_Mapping {
    int target; ///< D_F<target>
    Row_Reader value;
    /// Counts as not listed when the source has no field of the same name.
    bool is_optional = false;
};

/// The fields D_F<first> to D_F<last>, each from the field of the same name.
std::vector<Field_Mapping> Same_Fields(int first, int last);

struct Table_Mapping {
    QString source;
    QString target;
    /// All but the key. Fields not listed keep their stored value or their default.
    std::vector<Field_Mapping> fields;
    Row_Reader key = Source_Field(1);
    /// Chooses the source rows; all of them when empty.
    std::function<bool(const Row& source)> accepts;
};

/// Opens a database from outside for reading. A failure is reported under the site of every opener of
/// rows, and passed on.
Foreign_Database Open_Foreign_Database(const QString& path);

/// The nine trip tables with the fields that travel between installations.
std::vector<Table_Mapping> Trip_Table_Mappings();

/// Adds each source row, or overwrites the row of its key, Null values included. All tables are one
/// transaction. `progress` hears how many tables are done: after each, and now and then within one.
void Merge_Tables(Database& db, Foreign_Database& source, const std::vector<Table_Mapping>& tables,
                  const std::function<void(int done)>& progress = {});

} // namespace tavik
