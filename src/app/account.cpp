#include "app/account.h"

#include "platform/database.h"
#include "platform/error.h"
#include "platform/secrets.h"

namespace tavik {
namespace {

constexpr int name_field = 8;
constexpr int hash_field = 9;

QString Read(Database& db, int field)
{
    return db.Scalar("SELECT " + Field_Name(field) + " FROM S_D14 ORDER BY rowid").Text();
}

void Write(Database& db, int field, const QString& text)
{
    if (db.Execute("UPDATE S_D14 SET " + Field_Name(field) + " = ?", {text}) == 0)
        throw Error("The configuration record is missing");
}

} // namespace

bool Has_Account(Database& db)
{
    return !Read(db, hash_field).isEmpty();
}

QString Account_Name(Database& db)
{
    return Read(db, name_field);
}

bool Is_Account(Database& db, const QString& name, const QString& password)
{
    return Password_Matches(Read(db, hash_field), password.toUpper()) &&
           Account_Name(db) == name.trimmed().toUpper();
}

void Set_Account_Name(Database& db, const QString& name)
{
    Write(db, name_field, name.trimmed().toUpper());
}

void Set_Account_Password(Database& db, const QString& password)
{
    Write(db, hash_field, Hash_Password(password.toUpper()));
}

} // namespace tavik
