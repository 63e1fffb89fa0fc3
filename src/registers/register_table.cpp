/*
 * Builds and runs the INSERT, UPDATE and DELETE statements that edit one row of the table a
 * Register_Table names. Add and Change finish in Written_Row, which hands back the stored row;
 * Change and Remove pick out their row through Row_Condition. Table and column names go into the
 * SQL text, while values are bound as parameters.
 */
#include "registers/register_table.h"

#include "platform/error.h"
#include "store/trips.h"

namespace tavik::registers {
namespace {

/// A row without a key is told by its contents, because compacting the database renumbers the rows.
Sql_Condition Row_Condition(const Register_Table& table, const Row& row)
{
    if (table.has_key)
        return {"D_F1 = ?", {row["D_F1"]}};
    // For columns D_F1 and D_F2 the inner condition reads `D_F1 IS ? AND D_F2 IS ?`. IS, unlike =,
    // also matches a null, and LIMIT 1 spares any other row with the same contents.
    return {QString("rowid = (SELECT rowid FROM %1 WHERE %2 IS ? LIMIT 1)")
                .arg(table.name, row.Names().join(" IS ? AND ")),
            row.Fields()};
}

Row Written_Row(Database& db, const QString& sql, const Values& parameters)
{
    // Read to the end: only then is the change committed, or its failure known.
    const std::vector<Row> rows = db.Query(sql + " RETURNING *", parameters).All();
    // This happens to an UPDATE whose condition matches nothing, as when the row was deleted since
    // it was listed.
    if (rows.empty())
        throw Error("The row is no longer stored");
    return rows.front();
}

} // namespace

Row Register_Table::Add(Database& db, const QString& code, const std::vector<Field_Value>& fields) const
{
    QStringList names{"D_F1"};
    Values values{code};
    for (const auto& [number, value] : fields) {
        names << Field_Name(number);
        values.push_back(value);
    }
    return Written_Row(
        db,
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(name, names.join(", "), Placeholders(names.size())),
        values);
}

Row Register_Table::Change(Database& db, const Row& row, const std::vector<Field_Value>& fields) const
{
    QStringList assignments;
    Values values;
    for (const auto& [number, value] : fields) {
        assignments << Field_Name(number) + " = ?";
        values.push_back(value);
    }
    const Sql_Condition condition = Row_Condition(*this, row);
    // The condition's placeholders come last in the statement, so its parameters must follow the
    // new values.
    values.insert(values.end(), condition.parameters.begin(), condition.parameters.end());
    return Written_Row(
        db, QString("UPDATE %1 SET %2 WHERE %3").arg(name, assignments.join(", "), condition.text), values);
}

bool Register_Table::Remove(Database& db, const Row& row) const
{
    const Sql_Condition condition = Row_Condition(*this, row);
    return db.Execute(QString("DELETE FROM %1 WHERE %2").arg(name, condition.text), condition.parameters) > 0;
}

} // namespace tavik::registers
