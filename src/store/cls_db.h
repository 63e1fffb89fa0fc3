#pragma once

#include "platform/database.h"
#include "platform/error_site.h"
#include "store/trip_state.h"
#include "trip/event_detection.h"
#include "trip/in_box_day.h"

#include <functional>
#include <map>

namespace tavik {

class Transaction;

/// The connection to the main database, the trip state, and the writers that store a day.
///
/// A writer is all or nothing, for rows and files alike: on a failure it reports its error site and
/// returns false. A `Transaction` around several writers makes them one.
class Cls_DB : public Pack_State, public Trip_State, public Chart_State {
public:
    /// Opens the main database. Throws when it is missing, damaged or not ours.
    void DB_Connection();
    void DB_DConnection();
    /// Throws while there is no connection.
    Database& Connection();
    /// `Connection().Query`, which also reports a failure under its own site before passing it on.
    Record_Set DB_RSet_D_D(const QString& sql, const Values& parameters = {});

    /// The pack values of `trip`: those of the pack read that stored it, or what a program that has read
    /// no pack holds. Pages and read-outs reach the pack values through this alone.
    Pack_State Pack_Of(const Trip_Key& trip) const;
    /// Gives `trip` the pack values that stand, as the pack read that is storing it.
    void Record_Pack_Trip(const Trip_Key& trip);

    // A day of a pack, from the trip state.

    /// The minutes of `Sec_Data` above the limit of `CarCode`.
    int CAL_OVERSPEED_CNT();
    /// The summary, the quick brakes, the speeds with the long overspeeds, and the distances.
    [[nodiscard]] bool DB_Save_D_D1_pack();
    [[nodiscard]] bool DB_Save_D_D2_pack();
    [[nodiscard]] bool DB_Save_D_D3_pack();
    [[nodiscard]] bool DB_Save_D_D5_pack();

    // The seconds of a day. What an earlier reception stored for the same trip is kept.

    /// The day file and the per-minute distances.
    [[nodiscard]] bool DB_Save_D_D2(const Trip_Key& key, const Second_Data_File& seconds,
                                    const Minute_Metres& metres);
    [[nodiscard]] bool DB_Save_D_D2_file(const In_Box_Day& day);
    /// The day file, and a copy of it in the folder "static".
    [[nodiscard]] bool DB_Save_D_D2_101(const Trip_Key& key, const Second_Data_File& seconds);
    /// The day's .NTD file in the in-box. A day with an impossible month or day of the month is passed over.
    [[nodiscard]] bool DB_Save_D_D_usb(const In_Box_Day& day);

    // The rows of a day.

    /// Summary, per-minute strings and events; the distance comes from the stored distances. Registers
    /// a car or driver that is new.
    [[nodiscard]] bool DB_Save_D_D1(const Trip_Key& key, const Minute_Values& speeds,
                                    const Minute_Values& engine, const Day_Events& events);
    /// `DB_Save_D_D1` of what the day file at `path` shows.
    [[nodiscard]] bool DB_Save_D_D12_file(const Trip_Key& key, const QString& path);
    /// The same, of the trip's own day file.
    [[nodiscard]] bool DB_Save_D_D1_file(const Trip_Key& key);
    /// Replaces the event rows after a re-scoring. Speed changes that the recorder itself found stay.
    [[nodiscard]] bool DB_Save_D_D1_st(const Trip_Key& key, const QString& overspeeds,
                                       const Day_Events& events);
    /// Adds recorded speed changes to those stored: quick brakes for the kind "55", else accelerations.
    [[nodiscard]] bool DB_Save_UD_D2(const Trip_Key& key, const QString& kind, const QString& entries);

private:
    bool Write(Site site, const std::function<void(Database&, Transaction&)>& work);

    std::unique_ptr<Database> m_connection;
    /// By the trip key's text.
    std::map<QString, Pack_State> m_pack_trips;
};

extern std::unique_ptr<Cls_DB> g_Cls_DB;

/// After `Main_Start` and the lock of the program folder, before anything opens the main database: finishes
/// or undoes the files of work on it that was stopped, then removes what stopped writes left, in the day
/// folders too when `was_stopped` (the last run did not end).
void Recover_Stopped_Work(bool was_stopped);

/// After `Recover_Stopped_Work`: creates the databases that are missing, connects `g_Cls_DB` and puts the
/// stored configuration in force.
void Open_Store();

} // namespace tavik
