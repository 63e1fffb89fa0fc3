#pragma once

#include <QString>
#include <optional>

namespace tavik {

/// A salted hash in ASCII, different on every call.
QString Hash_Password(const QString& password);
/// False also when `hash` is empty or damaged.
bool Password_Matches(const QString& hash, const QString& password);

/// The secret as ASCII text that only the program folder's `secret.key` opens. Creates that file, for the
/// user's eyes alone, when there is no valid one.
QString Encrypt_Secret(const QString& secret);
/// Nothing when the key is missing or the text is damaged.
std::optional<QString> Decrypt_Secret(const QString& encrypted);

} // namespace tavik
