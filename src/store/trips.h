#pragma once

#include "store/schema.h"
#include "trip/events.h"
#include "trip/overspeed.h"
#include "trip/trip_key.h"

// Reading stored trips.

namespace tavik {

/// Which trips; what is not given is not restricted.
struct Trip_Filter {
    std::optional<Period> period;
    std::optional<QString> car;
    std::optional<QString> driver;
};

struct Sql_Condition {
    QString text;
    Values parameters;
};

/// The filter as a WHERE condition for any trip table, spelled so that an index serves it.
Sql_Condition Trip_Condition(const Trip_Filter& filter);
/// A WHERE condition for `D_D1`: the trips of the period, by the cars of `route` when there is one.
Sql_Condition Route_Condition(const Period& period, const std::optional<QString>& route);

/// The matching rows of a trip table, in the order of insertion.
Record_Set Query_Trips(Database& db, const QString& table, const Trip_Filter& filter);

/// A row of `D_D1`. A field that is Null or no number reads 0.
struct Trip_Summary {
    Trip_Key key;
    QString car;
    QString driver;
    QString start_day;  ///< yymmdd
    QString start_time; ///< hhmm
    QString end_day;
    QString end_time;
    int distance_tenths = 0;
    Event_Counts counts;
    double score = 0;
    Overspeed_Bands bands{};
    bool is_marked = false;

    static Trip_Summary From_Row(const Row& row);
};

std::optional<Trip_Summary> Load_Trip_Summary(Database& db, const Trip_Key& key);
/// In the order of insertion.
std::vector<Trip_Summary> Load_Trip_Summaries(Database& db, const Trip_Filter& filter);

/// The trip's per-minute string or event string in that table; empty without one.
QString Load_Trip_Text(Database& db, const QString& table, const Trip_Key& key);
/// As `Load_Trip_Text`, but nothing when the table holds no row for the trip. Null reads as empty.
std::optional<QString> Find_Trip_Text(Database& db, const QString& table, const Trip_Key& key);

} // namespace tavik
