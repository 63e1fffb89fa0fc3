#include "store/idle_time.h"

namespace tavik {

std::optional<qint64> Load_Idle_Seconds(Database& db, const Trip_Filter& filter)
{
    std::optional<qint64> seconds;
    for (const Row& list : Query_Trips(db, Table::Idles, filter)) {
        seconds = seconds.value_or(0);
        for (const auto& idle :
             Read_Events<Period_Event_Entry>(list["D_F2"].Text(), Cut_Short::Read, Slots::Used))
            *seconds += idle.Counted_Duration_Seconds();
    }
    return seconds;
}

} // namespace tavik
