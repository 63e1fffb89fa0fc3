#pragma once

#include "store/rows.h"

namespace tavik::registers {

/// A table that a register window edits, one row at a time. Each function throws when it fails.
struct Register_Table {
    QString name;
    /// `D_F1` names one row. Otherwise any number of rows may share it.
    bool has_key = true;

    /// Both return the row as it is now stored.
    Row Add(Database& db, const QString& code, const std::vector<Field_Value>& fields) const;
    Row Change(Database& db, const Row& row, const std::vector<Field_Value>& fields) const;
    /// False when the row is no longer there.
    bool Remove(Database& db, const Row& row) const;
};

} // namespace tavik::registers
