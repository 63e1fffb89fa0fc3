#pragma once

#include "store/trips.h"

// The steps that the writers share. Each throws when it fails, and for a malformed key.

namespace tavik {

/// The key's stored form.
QString Checked_Key(const Trip_Key& key);

/// Sets the trip's per-minute string or event string in that table.
void Save_Trip_Text(Database& db, const QString& table, const Trip_Key& key, const QString& text);

struct Trip_Times {
    QString start_time; ///< hhmm
    QString end_day;    ///< yymmdd
    QString end_time;
};

/// From the first to the last minute with speed; "0000" for a day without any.
Trip_Times Driving_Times(const Trip_Key& key, const Minute_Values& speeds);

/// Adds or overwrites the trip's summary, scored by the standards in force. Its bands stay.
void Save_Summary(Database& db, const Trip_Key& key, const Trip_Times& times, int distance_tenths,
                  const Event_Counts& counts);
void Save_Bands(Database& db, const Trip_Key& key, const Overspeed_Bands& bands);

/// Stores the distance of each minute that has one; the other minutes keep what is stored.
void Merge_Distances(Database& db, const Trip_Key& key, const Minute_Values& tenths);

} // namespace tavik
