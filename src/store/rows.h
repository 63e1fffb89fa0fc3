#pragma once

#include "platform/database.h"

// Single rows of the tables whose key is D_F1. Table names come from the code, never from outside.

namespace tavik {

/// A value for the field D_F<number>.
struct Field_Value {
    int number;
    Value value;
};

/// The first field of each row, as texts.
QStringList First_Column(Record_Set rows);

std::optional<Row> Find_Row(Database& db, const QString& table, const QString& key);

/// Adds the row or sets the given fields of the existing one, which keeps its other fields and its place
/// in the order of insertion.
void Save_Row(Database& db, const QString& table, const Value& key, const std::vector<Field_Value>& fields);

/// Adds the row unless the key exists; true when it did.
bool Add_Row(Database& db, const QString& table, const Value& key, const std::vector<Field_Value>& fields);

/// True when there was such a row.
bool Delete_Row(Database& db, const QString& table, const QString& key);

} // namespace tavik
