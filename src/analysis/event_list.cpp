/*
 * Turns the event texts stored for one trip into display rows, kind by kind. Read_Events parses
 * the entries of a kind, the Listed overload for their type words them, and one Listing collects
 * the rows. Braking and acceleration share an entry type, as do long overspeeds and idles.
 */
#include "analysis/event_list.h"

#include "shell/text_helpers.h"
#include "store/trips.h"

namespace tavik::analysis {
namespace {

std::optional<Listed_Event> Listed(const Speed_Change_Event_Entry& entry)
{
    if (entry.Is_Padding())
        return std::nullopt;
    return Listed_Event{.time = Hhmmss_As_Stored(entry.time),
                        .content =
                            QString("속도 %1km/h => %2 km/h").arg(entry.speed_before).arg(entry.speed_after),
                        .start = entry.time};
}

std::optional<Listed_Event> Listed(const Period_Event_Entry& entry)
{
    if (entry.Is_Padding())
        return std::nullopt;
    return Listed_Event{.time = Hhmmss_As_Stored(entry.start) + " ~  " + Hhmmss_As_Stored(entry.end),
                        .content = "지속시간 : " + Hhmmss_As_Stored(entry.duration),
                        .start = entry.start};
}

// These entries are not tested for padding, and start stays empty, so the list window leaves their
// rows uncoloured.
std::optional<Listed_Event> Listed(const Overspeed_Event_Entry& entry)
{
    return Listed_Event{.time = Hhmm_As_Stored(entry.time),
                        .content = QString("속도 %1km/h").arg(entry.speed)};
}

/// Fills the rows from the top as the list's kinds come. A kind's title stands on the row of its first
/// event; a kind without events leaves its title on the next row, for a later kind with a row to take.
class Listing {
public:
    template <class Entry>
    void Add_Kind(const QString& title, const std::optional<QString>& stored)
    {
        if (!stored)
            return;
        // With brakes stored but without events and then two accelerations, row 0 gets the brakes'
        // title, which the accelerations' title replaces. Their first event fills row 0 and the
        // second takes row 1, untitled.
        Current().title = title;
        for (const Entry& entry : Read_Events<Entry>(*stored)) {
            if (auto event = Listed(entry)) {
                event->title = Current().title;
                Current() = *event;
                ++m_current;
            }
        }
    }

    std::vector<Listed_Event> rows;

private:
    Listed_Event& Current()
    {
        // Growing the vector may move its rows, so a returned reference holds only until a later
        // call adds one.
        if (std::ssize(rows) <= m_current)
            rows.resize(m_current + 1);
        return rows[m_current];
    }

    qsizetype m_current = 0;
};

} // namespace

std::vector<Listed_Event> List_Events(Database& db, const Trip_Key& key)
{
    const auto stored = [&](const QString& table) { return Find_Trip_Text(db, table, key); };
    Listing listing;
    listing.Add_Kind<Speed_Change_Event_Entry>("급제동", stored(Table::Quick_Brakes));
    listing.Add_Kind<Speed_Change_Event_Entry>("급가속", stored(Table::Quick_Accelerations));
    listing.Add_Kind<Period_Event_Entry>("장기과속", stored(Table::Long_Overspeeds));
    listing.Add_Kind<Period_Event_Entry>("IDLE", stored(Table::Idles));
    listing.Add_Kind<Overspeed_Event_Entry>("과속", stored(Table::Overspeeds));
    // A member of a local object would be copied on return without the explicit move.
    return std::move(listing.rows);
}

} // namespace tavik::analysis
