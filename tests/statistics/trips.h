/*
 * Puts single trips and their event texts into the open store for the statistics tests, with names
 * for the field numbers of a summary.
 */
#pragma once

#include "store/cls_db.h"
#include "store/rows.h"
#include "store/trips.h"

namespace tavik::statistics {

/// Stores a summary with only these fields, the others Null.
inline void Put_Trip(const Trip_Key& key, std::vector<Field_Value> fields = {})
{
    fields.insert(fields.end(), {{2, key.car}, {3, key.driver}, {4, key.day}});
    // Bands the caller leaves out are written as explicit Nulls. A band that was given is not
    // added a second time.
    for (const int band : {15, 16, 17})
        if (std::ranges::count(fields, band, &Field_Value::number) == 0)
            fields.push_back({band, Value()});
    Save_Row(g_Cls_DB->Connection(), Table::Trips, key.Text(), fields);
}

inline void Put_Text(const QString& table, const Trip_Key& key, const Value& text)
{
    Save_Row(g_Cls_DB->Connection(), table, key.Text(), {{2, text}});
}

/// The fields of a summary.
namespace field {
enum {
    start = 5,
    end = 7,
    tenths,
    accelerations,
    brakes,
    overspeeds,
    idles,
    long_overspeeds,
    score,
    band,
    mark = 18
};
}

} // namespace tavik::statistics
