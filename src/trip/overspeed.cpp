/*
 * Sorts the driven minutes above a limit into three bands and lists each as an event entry, in
 * minute order.
 */
#include "trip/overspeed.h"

#include "trip/events.h"

namespace tavik {

Overspeed Count_Overspeed(const Minute_Values& speeds, int limit)
{
    Overspeed overspeed;
    for (int minute = 0; minute < minutes_per_day; ++minute) {
        const int excess = speeds[minute] - limit;
        if (excess <= 0 || speeds[minute] == 0)
            continue;
        // At a limit of 80, a speed of 90 falls in band 0, 99 in band 1 and 100 in band 2.
        ++overspeed.bands[excess <= 10 ? 0 : excess <= 19 ? 1 : 2];
        overspeed.list += Overspeed_Event_Entry{Hhmm_Text(minute), speeds[minute]}.Text();
    }
    return overspeed;
}

} // namespace tavik
