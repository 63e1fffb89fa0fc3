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

/// A number field of a stored row as it stands. Null, the empty text, a number and a text that is no
/// number are told apart, so that each caller decides what becomes of them.
struct Stored_Number {
    enum class Form { Null, Empty, Number, Garbled };

    Form form = Form::Null;
    double number = 0; ///< only of a number
    QString text;      ///< as stored

    static Stored_Number Of(const Value& value);
    bool Is_Number() const { return form == Form::Number; }
    /// Nothing unless it is a number.
    std::optional<double> Number() const;
    /// Where a day is shown: the number, halves to even; anything else 0.
    int Whole() const;
    /// Where numbers are summed: Null and empty are 0; throws at a text that is no number.
    double Summed() const;
};

/// The number fields of a `D_D1` row as stored.
struct Stored_Trip_Figures {
    Stored_Number distance_tenths;
    Stored_Number overspeeds;
    Stored_Number quick_accelerations;
    Stored_Number quick_brakes;
    Stored_Number idles;
    Stored_Number long_overspeeds;
    Stored_Number score;
    std::array<Stored_Number, 3> bands;
};

/// A row of `D_D1`. Its figures are read as a day shows them: a field that is Null or no number reads 0;
/// `stored` keeps them as they are.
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
    Stored_Trip_Figures stored;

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
