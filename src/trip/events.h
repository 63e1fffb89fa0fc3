#pragma once

#include <QString>
#include <optional>
#include <vector>

// The event strings: entries of fixed length without separators. Times are decimal and stay texts, as
// stored; only the speeds are hexadecimal. Of an entry cut short, the last fields are taken from its end.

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
    /// Hours, minutes and seconds: the first two characters of the duration, the next two and the last
    /// two of what there is, so that of an entry cut short "1015" gives 10:15:15 and "101" 10:01:01.
    /// Nothing where one is no number.
    std::optional<int> Duration_Seconds() const;
};

/// A minute above the speed limit.
struct Overspeed_Event_Entry {
    static constexpr int length = 6;

    QString time; ///< hhmm
    int speed = 0;

    static Overspeed_Event_Entry From_Text(QStringView entry);
    QString Text() const;
};

/// A pack keeps all the slots of its lists, filling the unused ones with "0" or with "F".
bool Is_Unused_Slot(QStringView entry);

enum class Slots { All, Used };
/// What becomes of a last entry that is shorter than the others.
enum class Cut_Short { Ignored, Read };

/// The entries of an event string. A last entry cut short is read from the characters that are there,
/// or left out.
template <class Entry>
std::vector<Entry> Read_Events(QStringView text, Cut_Short last = Cut_Short::Ignored, Slots kept = Slots::All)
{
    std::vector<Entry> entries;
    entries.reserve((text.size() + Entry::length - 1) / Entry::length);
    for (; !text.isEmpty(); text = text.mid(Entry::length)) {
        const QStringView entry = text.left(Entry::length);
        if (entry.size() < Entry::length && last == Cut_Short::Ignored)
            break;
        if (kept == Slots::All || !Is_Unused_Slot(entry))
            entries.push_back(Entry::From_Text(entry));
    }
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
