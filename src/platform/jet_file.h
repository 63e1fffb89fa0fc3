#pragma once

#include "platform/value.h"

#include <functional>

// The Jet half of `Foreign_Database`, read through mdbtools. Paths are absolute.

namespace tavik {

bool Is_Jet_Header(const QByteArray& first_bytes);
/// Throws when the file is cut short or its catalogue is damaged.
QStringList Jet_Tables(const QString& path);
void For_Each_Jet_Row(const QString& path, const QString& table,
                      const std::function<void(const Row&)>& visit);

} // namespace tavik
