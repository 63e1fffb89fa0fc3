/*
 * Remembers in which order received files arrived, as a list of names with the oldest first. The
 * list is read once on construction and written out whole after a change, so the order outlasts
 * the program run.
 */
#include "exchange/arrival_order.h"

#include "platform/files.h"
#include "platform/program_folder.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <filesystem>

namespace tavik::exchange {
namespace {

// Hidden, so that it is never taken for a received file.
constexpr auto order_file = ".arrival_order";

QString Order_Path()
{
    return File_Path(Folder::Exp, order_file);
}

} // namespace

Arrival_Order::Arrival_Order()
{
    // No name holds a line break.
    if (QFileInfo::exists(Order_Path()))
        m_names = QString::fromUtf8(Read_File(Order_Path())).split('\n', Qt::SkipEmptyParts);
}

void Arrival_Order::Arrive(const QString& name)
{
    // A name recorded earlier belongs to a file that has been taken in: a file arrives under a free name.
    m_names.removeAll(name);
    m_names << name;
    Store();
}

// Files without a record are taken to be older than all recorded ones and are sorted among
// themselves by modification time.
void Arrival_Order::Arrive_Before_All(const QStringList& names)
{
    const QSet<QString> recorded(m_names.cbegin(), m_names.cend());
    QStringList earlier;
    for (const QString& name : names)
        if (!recorded.contains(name))
            earlier << name;
    if (earlier.isEmpty())
        return;
    // For a file that has gone, the error overload returns the earliest time and does not throw,
    // so that name sorts first.
    std::ranges::stable_sort(earlier, {}, [](const QString& name) {
        std::error_code gone;
        return std::filesystem::last_write_time(QFileInfo(File_Path(Folder::Exp, name)).filesystemFilePath(),
                                                gone);
    });
    m_names = earlier + m_names;
    Store();
}

void Arrival_Order::Arrive_With(const QString& container, const QStringList& names)
{
    const QSet<QString> coming(names.cbegin(), names.cend());
    // Removed before the container is looked up, as removing names shifts the positions.
    m_names.removeIf([&](const QString& name) { return coming.contains(name); });
    const qsizetype found = m_names.indexOf(container);
    // The names follow their container directly: x and y from B turn A, B, C into A, B, x, y, C.
    // With an unrecorded container they go to the end.
    const qsizetype place = found < 0 ? m_names.size() : found + 1;
    m_names = m_names.first(place) + names + m_names.sliced(place);
    Store();
}

QStringList Arrival_Order::Oldest_First(QStringList names) const
{
    QHash<QString, qsizetype> places;
    for (qsizetype place = 0; place < m_names.size(); ++place)
        places.insert(m_names[place], place);
    // Names without a record get -1 and come first, in the order given, since the sort is stable.
    std::ranges::stable_sort(names, {}, [&](const QString& name) { return places.value(name, -1); });
    return names;
}

void Arrival_Order::Forget_Gone()
{
    const qsizetype count = m_names.size();
    m_names.removeIf([](const QString& name) { return !QFileInfo::exists(File_Path(Folder::Exp, name)); });
    if (m_names.size() != count)
        Store();
}

void Arrival_Order::Store() const
{
    // An empty list is stored as no file at all, which the constructor reads as empty.
    if (m_names.isEmpty())
        return Remove_File(Order_Path());
    Write_File(Order_Path(), (m_names.join('\n') + '\n').toUtf8());
}

} // namespace tavik::exchange
