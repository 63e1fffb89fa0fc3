#include "store/rows.h"

namespace tavik {
namespace {

qint64 Insert(Database& db, const QString& table, const Value& key, const std::vector<Field_Value>& fields,
              const QString& on_conflict)
{
    QString names = "D_F1";
    Values values{key};
    for (const Field_Value& field : fields) {
        names += ", " + Field_Name(field.number);
        values.push_back(field.value);
    }
    return db.Execute(QString("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (D_F1) DO %4")
                          .arg(table, names, Placeholders(std::ssize(values)), on_conflict),
                      values);
}

} // namespace

QStringList First_Column(Record_Set rows)
{
    QStringList texts;
    for (const Row& row : rows)
        texts << row.At(0).Text();
    return texts;
}

std::optional<Row> Find_Row(Database& db, const QString& table, const QString& key)
{
    return db.First("SELECT * FROM " + table + " WHERE D_F1 = ?", {key});
}

void Save_Row(Database& db, const QString& table, const Value& key, const std::vector<Field_Value>& fields)
{
    QStringList assignments;
    for (const Field_Value& field : fields)
        assignments << QString("%1 = excluded.%1").arg(Field_Name(field.number));
    Insert(db, table, key, fields, fields.empty() ? "NOTHING" : "UPDATE SET " + assignments.join(", "));
}

bool Add_Row(Database& db, const QString& table, const Value& key, const std::vector<Field_Value>& fields)
{
    return Insert(db, table, key, fields, "NOTHING") > 0;
}

bool Delete_Row(Database& db, const QString& table, const QString& key)
{
    return db.Execute("DELETE FROM " + table + " WHERE D_F1 = ?", {key}) > 0;
}

} // namespace tavik
