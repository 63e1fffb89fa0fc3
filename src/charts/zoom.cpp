/*
 * Works out the window that a zoom request leads to: `Lead` sets how far before the time pointed
 * at it starts, and `Next_Zoom` keeps it inside the chart.
 */
#include "charts/zoom.h"

#include "charts/geometry.h"

#include <algorithm>

namespace tavik::charts {
namespace {

using Source = Zoom_Request::Source;

/// How far before the time pointed at the window starts.
int Lead(Zoom shown, int at, const Zoom_Request& request, int whole)
{
    const bool is_option = request.source == Source::Option;
    if (request.length == 1)
        return is_option ? 0 : request.source == Source::Left_Half ? 1 : -1;
    // Pointing at the first unit moves the window back by one; pointing at the second moves it on.
    if (request.length == 2)
        return at == shown.first || (is_option && whole == whole_hour) ? 1 : 0;
    return (request.length - 1) / 2;
}

} // namespace

Zoom Next_Zoom(Zoom shown, const Zoom_Request& request, int whole)
{
    const int at = std::clamp(request.at, 0, whole - 1);
    // With `whole` 24, length 6 and `at` 22, the start 22 - 2 = 20 is held back to 18.
    return {std::clamp(at - Lead(shown, at, request, whole), 0, whole - request.length), request.length};
}

} // namespace tavik::charts
