#include "store/idle_time.h"

#include "platform/error.h"

namespace tavik {
namespace {

int Counted_Seconds(const Period_Event_Entry& idle)
{
    const auto seconds = idle.Duration_Seconds();
    if (!seconds)
        throw Error("The duration " + idle.duration + " is no number");
    return *seconds;
}

} // namespace

std::optional<qint64> Load_Idle_Seconds(Database& db, const Trip_Filter& filter)
{
    std::optional<qint64> seconds;
    for (const Row& list : Query_Trips(db, Table::Idles, filter)) {
        seconds = seconds.value_or(0);
        for (const auto& idle :
             Read_Events<Period_Event_Entry>(list["D_F2"].Text(), Cut_Short::Read, Slots::Used))
            *seconds += Counted_Seconds(idle);
    }
    return seconds;
}

} // namespace tavik
