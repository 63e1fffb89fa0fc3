#pragma once

#include "platform/drawing_target.h"
#include "store/cls_db.h"
#include "trip/segments.h"

// Loading a stored day or hour into the trip state, and drawing it. The caller sets `Out_Direction`, the
// zoom and the selection's speed limit first.

namespace tavik::charts {

enum class Step { Later, Earlier };

/// The one load of a trip, which every window runs when it comes to the front: the day, or with `hour`
/// exactly that hour of it, into the state as a load that draws leaves it, drawn into `target`, if given;
/// a picture box is cleared first. A window that drew the trip reads and prints from the state again
/// afterwards, so it is decoded with the RPM coefficient that it was drawn with, also when the register
/// has changed since. A load leaves nothing of the trip before it: an hour has nothing of a day, and a load
/// that finds nothing, or fails, leaves the state as a fresh program has it.
void Load_Trip(Cls_DB& db, const Trip_Key& key, std::optional<int> hour, float rpm_factor,
               Drawing_Target* target = nullptr);

// What an opener finds out before it hands a window a trip. Each reads the store and changes nothing.

/// Whether the store holds the day's distances, without which a day has nothing to show.
bool Has_Day(Database& db, const Trip_Key& key);
/// The hour that `hour` asks for, "" and "00" meaning the first with data. Nothing when the trip has no day
/// file, or the file does not hold that hour, which is reported.
std::optional<int> Hour_To_Open(const Trip_Key& key, const QString& hour);
/// The nearest stored day of the same car and driver, the day of `from` included.
std::optional<Trip_Key> Nearest_Day(Database& db, const Trip_Key& from, Step step);

/// How many times the loads here have read a trip from the store since the program started: what the
/// benchmarks and the tests of the windows count.
int Trip_Loads();

// For days in the older layout, which has the speeds in `D_D3.D_F5`.

/// Loads and draws the day, with the start and end seconds and the three older blocks. `Distance` stays in
/// tenths of a kilometre; the counts, the score and the RPM coefficient are not loaded.
void DB_Search_Data_Print(Cls_DB& db, const Trip_Key& key, Drawing_Target& target, int draw_switch = 0);

/// Of the day that `DB_Search_Data2` read last; never empty.
extern std::vector<Day_Period> g_Day_Periods;
/// Loads the speeds and the distances, and splits the day into `g_Day_Periods`. Draws nothing.
void DB_Search_Data2(Cls_DB& db, const Trip_Key& key);

} // namespace tavik::charts
