#pragma once

#include <QString>
#include <vector>

// The event strings: entries of fixed length without separators. Times are decimal and stay texts, as
// stored; only the speeds are hexadecimal.

namespace tavik {

/// A quick brake or a quick acceleration.
struct Speed_Change_Event_Entry {
    static constexpr int length = 10;

    QString time; ///< hhmmss
    int speed_before = 0;
    int speed_after = 0;

    static Speed_Change_Event_Entry From_Text(QStringView entry);
    QString Text() const;
    /// Recorders pad their lists with entries that hold no event.
    bool Is_Padding() const { return time == u"000000"; }
};

/// A long overspeed or an idle.
struct Period_Event_Entry {
    static constexpr int length = 18;

    QString start;    ///< hhmmss
    QString end;      ///< hhmmss
    QString duration; ///< hhmmss

    static Period_Event_Entry From_Text(QStringView entry);
    QString Text() const { return start + end + duration; }
    bool Is_Padding() const { return start == u"000000"; }
    /// 0 when the duration is garbled.
    int Duration_Seconds() const;
};

/// A minute above the speed limit.
struct Overspeed_Event_Entry {
    static constexpr int length = 6;

    QString time; ///< hhmm
    int speed = 0;

    static Overspeed_Event_Entry From_Text(QStringView entry);
    QString Text() const;
};

/// Every entry of an event string, padding included. An incomplete last entry is ignored.
template <class Entry>
std::vector<Entry> Read_Events(QStringView text)
{
    std::vector<Entry> entries;
    entries.reserve(text.size() / Entry::length);
    for (; text.size() >= Entry::length; text = text.sliced(Entry::length))
        entries.push_back(Entry::From_Text(text.first(Entry::length)));
    return entries;
}

/// `stored`, followed by those speed changes of `received` whose time it does not hold yet: the first
/// of a time is the one kept, so that an event recorded twice counts once.
QString Merge_Speed_Changes(const QString& stored, QStringView received);

struct Event_Counts {
    int overspeeds = 0; ///< minutes
    int quick_accelerations = 0;
    int quick_brakes = 0;
    int idles = 0;
    int long_overspeeds = 0;

    bool operator==(const Event_Counts&) const = default;
};

} // namespace tavik
