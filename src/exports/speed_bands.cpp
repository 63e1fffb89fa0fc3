/*
 * Sums a selection's driving minutes and distance by speed band and writes them to a list with a
 * column chart. The rows of speeds lead: each is joined to the distance row with the same key, and
 * Add_Day walks the two minute series side by side. The export then turns the sums into a distance
 * and a share of the driving time for each band.
 */
#include "exports/export_frame.h"

#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "store/fleet.h"
#include "store/rows.h"
#include "store/trips.h"
#include "strings/common.h"

#include <numeric>

namespace tavik::exports {
namespace {

/// 1 to 10 km/h, 11 to 20, and so on; the last takes everything from 101.
constexpr int band_count = 11;
constexpr int band_width = 10;

struct Speed_Bands {
    std::array<qint64, band_count> minutes{};
    std::array<qint64, band_count> distance_tenths{};

    void Add_Day(const Minute_Values& speeds, const Minute_Values& tenths)
    {
        for (int minute = 0; minute < minutes_per_day; ++minute) {
            // Needed because (0 - 1) / 10 is 0 in whole numbers: a standing minute would otherwise
            // count in the first band.
            if (speeds[minute] == 0)
                continue;
            // Taking 1 off first puts 10 in band 0 and 11 in band 1. A speed of 180 gives 17,
            // which the minimum brings down to 10, the last band.
            const int band = std::min((speeds[minute] - 1) / band_width, band_count - 1);
            ++minutes[band];
            distance_tenths[band] += tenths[minute];
        }
    }
};

/// A day without a distance row does not count.
Speed_Bands Load_Speed_Bands(Database& db, const Trip_Filter& filter)
{
    Speed_Bands bands;
    for (const Row& speeds : Query_Trips(db, Table::Speeds, filter))
        if (const auto distances = Find_Row(db, Table::Distances, speeds["D_F1"].Text()))
            bands.Add_Day(Read_Hex_Series(speeds["D_F2"].Text()),
                          Read_Distance_Series((*distances)["D_F2"].Text()).tenths);
    return bands;
}

} // namespace

void Export_Speed_Rate(Database& db, const Selection& selection)
{
    Run_Export([&] {
        const Speed_Bands bands =
            Load_Speed_Bands(db, {.period = selection.Days(), .driver = selection.driver});
        const double driven_minutes = std::accumulate(bands.minutes.begin(), bands.minutes.end(), 0.0);
        // Also keeps the shares below from dividing by zero.
        if (driven_minutes == 0)
            return Inform(Text::No_Data);
        const auto book = Open_List("speedrate.xlt");
        if (!book)
            return;

        book->Set("B2", selection.start);
        book->Set("F2", selection.end);
        book->Set("B3", selection.driver);
        book->Set("F3", Driver_Name_Of(db, selection.driver));
        for (int band = 0; band < band_count; ++band) {
            // The bands fill B to L ('B' + 10), the last column that the chart call names.
            const char column = static_cast<char>('B' + band);
            const double share = 100 * static_cast<double>(bands.minutes[band]) / driven_minutes;
            book->Set({column, 5}, static_cast<double>(bands.distance_tenths[band]) / 10);
            book->Set({column, 6}, Format_Fixed(share, 1).toDouble());
        }
        book->Add_Column_Chart("A4", "L6", "B9");
        Hand_Over(*book);
    });
}

} // namespace tavik::exports
