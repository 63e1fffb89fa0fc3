/*
 * Turns a day's event counts into a score, scaling the deductions by base distance over distance
 * driven.
 */
#include "trip/score.h"

#include "platform/error.h"
#include "platform/numbers.h"

#include <algorithm>

namespace tavik {
namespace {

double Deductions(const Standards& standards, const Event_Counts& counts)
{
    return 1.0 * standards.B_Val4 * counts.overspeeds + 1.0 * standards.B_Val5 * counts.quick_brakes +
           1.0 * standards.B_Val6 * counts.quick_accelerations +
           1.0 * standards.B_Val7 * counts.long_overspeeds + 1.0 * standards.B_Val8 * counts.idles;
}

} // namespace

QString CAL_AVG(const Standards& standards, const Event_Counts& counts, double distance_tenths)
{
    // Ends before the base score is parsed, so nothing is reported here.
    if (standards.B_Val2 == 0)
        return "0";
    const auto base_score = Parse_Number(standards.B_Val1);
    if (!base_score) {
        Report_Error(Site::CAL_AVG, "The base score is no number");
        return {};
    }
    // The distance comes in tenths: with B_Val2 at 100, a distance of 500 is 50 km and doubles the
    // deductions. A zero distance would divide by zero and takes ratio 1.
    const double ratio = distance_tenths == 0 ? 1 : standards.B_Val2 / (distance_tenths / 10);
    return Format_Fixed(std::max(0.0, *base_score - ratio * Deductions(standards, counts)));
}

} // namespace tavik
