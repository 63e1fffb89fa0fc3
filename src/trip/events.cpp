/*
 * Cuts event entries of fixed length into their fields, joins them again and merges received speed
 * changes into a stored string. The From_Text methods go by position alone and do not check the
 * characters. Speeds are converted from hexadecimal, while times stay texts that can be compared
 * directly.
 */
#include "trip/events.h"

#include "trip/conversions.h"
#include "trip/day_time.h"
#include "trip/minute_series.h"

#include "platform/error.h"

#include <QSet>
#include <algorithm>

namespace tavik {

Speed_Change_Event_Entry Speed_Change_Event_Entry::From_Text(QStringView entry)
{
    // "0915003C1E" is the time 091500 with a fall from 60 to 30.
    return {entry.left(6).toString(), Read_Hex_Cell(entry.mid(6, 2)), Read_Hex_Cell(entry.right(2))};
}

QString Speed_Change_Event_Entry::Text() const
{
    return time + Dec_Hex1(static_cast<quint8>(speed_before)) + Dec_Hex1(static_cast<quint8>(speed_after));
}

Period_Event_Entry Period_Event_Entry::From_Text(QStringView entry)
{
    return {entry.left(6).toString(), entry.mid(6, 6).toString(), entry.right(6).toString()};
}

std::optional<int> Period_Event_Entry::Duration_Seconds() const
{
    const QStringView digits(duration);
    int seconds = 0;
    for (const QStringView part : {digits.left(2), digits.mid(2, 2), digits.right(2)}) {
        // An empty part passes this test and counts as 0, so an empty duration gives 0 seconds,
        // not nothing.
        if (!std::ranges::all_of(part, [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        // "011530" runs through 1 and 75 to 4530 seconds.
        seconds = seconds * 60 + part.toInt();
    }
    return seconds;
}

bool Is_Unused_Slot(QStringView entry)
{
    return entry.count(u'0') == entry.size() || entry.count(u'F') == entry.size();
}

Overspeed_Event_Entry Overspeed_Event_Entry::From_Text(QStringView entry)
{
    return {entry.left(4).toString(), Read_Hex_Cell(entry.mid(4, 2))};
}

QString Overspeed_Event_Entry::Text() const
{
    return time + Dec_Hex1(static_cast<quint8>(speed));
}

QString Merge_Speed_Changes(const QString& stored, QStringView received)
{
    using Entry = Speed_Change_Event_Entry;
    QSet<QString> times;
    for (const Entry& entry : Read_Events<Entry>(stored))
        times.insert(entry.time);

    // An incomplete stored entry would shift all that follow it.
    QString merged = stored.chopped(stored.size() % Entry::length);
    // Characters at the end of `received` that do not make up a full entry are dropped.
    for (; received.size() >= Entry::length; received = received.sliced(Entry::length)) {
        const QStringView entry = received.first(Entry::length);
        const QString time = Entry::From_Text(entry).time;
        if (times.contains(time))
            continue;
        // Also remembers times just added, so a repeat within `received` itself is skipped.
        times.insert(time);
        merged += entry;
    }
    return merged;
}

} // namespace tavik
