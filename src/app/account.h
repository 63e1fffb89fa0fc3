#pragma once

#include <QString>

// The installation's one login. Letter case counts neither in the name nor in the password.

namespace tavik {

class Database;

bool Has_Account(Database& db);
QString Account_Name(Database& db);
bool Is_Account(Database& db, const QString& name, const QString& password);

void Set_Account_Name(Database& db, const QString& name);
/// Stores a hash only.
void Set_Account_Password(Database& db, const QString& password);

} // namespace tavik
