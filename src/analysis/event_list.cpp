#include "analysis/event_list.h"

#include "shell/text_helpers.h"
#include "store/trips.h"

namespace tavik::analysis {
namespace {

std::optional<Listed_Event> Listed(const Speed_Change_Event_Entry& entry)
{
    if (entry.Is_Padding())
        return std::nullopt;
    return Listed_Event{.time = Hhmmss_To_Text(entry.time),
                        .content =
                            QString("속도 %1km/h => %2 km/h").arg(entry.speed_before).arg(entry.speed_after),
                        .start = entry.time};
}

std::optional<Listed_Event> Listed(const Period_Event_Entry& entry)
{
    if (entry.Is_Padding())
        return std::nullopt;
    return Listed_Event{.time = Hhmmss_To_Text(entry.start) + " ~  " + Hhmmss_To_Text(entry.end),
                        .content = "지속시간 : " + Hhmmss_To_Text(entry.duration),
                        .start = entry.start};
}

std::optional<Listed_Event> Listed(const Overspeed_Event_Entry& entry)
{
    return Listed_Event{.time = Hhmm_To_Text(entry.time), .content = QString("속도 %1km/h").arg(entry.speed)};
}

template <class Entry>
void Append(std::vector<Listed_Event>& events, QString title, const QString& stored)
{
    for (const Entry& entry : Read_Events<Entry>(stored)) {
        if (auto event = Listed(entry)) {
            event->title = std::exchange(title, {});
            events.push_back(*event);
        }
    }
}

} // namespace

std::vector<Listed_Event> List_Events(Database& db, const Trip_Key& key)
{
    const auto stored = [&](const QString& table) { return Load_Trip_Text(db, table, key); };
    std::vector<Listed_Event> events;
    Append<Speed_Change_Event_Entry>(events, "급제동", stored(Table::Quick_Brakes));
    Append<Speed_Change_Event_Entry>(events, "급가속", stored(Table::Quick_Accelerations));
    Append<Period_Event_Entry>(events, "장기과속", stored(Table::Long_Overspeeds));
    Append<Period_Event_Entry>(events, "IDLE", stored(Table::Idles));
    Append<Overspeed_Event_Entry>(events, "과속", stored(Table::Overspeeds));
    return events;
}

} // namespace tavik::analysis
