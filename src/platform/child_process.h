#pragma once

#include <QStringList>
#include <chrono>
#include <functional>

namespace tavik {

/// Runs a program, without a shell, and hands each line of its output to `visit` as it comes. Returns what
/// it wrote to its error stream. Throws unless it ends with success, and when it keeps us waiting for longer
/// than `patience`; the time that `visit` takes does not count. The program never outlives the call.
QString For_Each_Output_Line(const QString& program, const QStringList& arguments,
                             const std::function<void(const QByteArray&)>& visit,
                             std::chrono::milliseconds patience = std::chrono::seconds(60));

} // namespace tavik
