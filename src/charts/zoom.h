#pragma once

namespace tavik::charts {

/// A stretch of a chart's time: in hours of the day, or in minutes of the hour.
struct Zoom {
    int first;
    int length;

    int End() const { return first + length; }
    bool operator==(const Zoom&) const = default;
};

/// Where the user asks for another window: by a right click, or by a zoom option at the cursor.
struct Zoom_Request {
    enum class Source { Left_Half, Right_Half, Option };

    int length;
    /// The hour or minute pointed at.
    int at;
    Source source;
};

/// The window that follows `shown` in a chart that is `whole` long. A long window is laid around the time
/// pointed at. A right click in a short one moves it back or on by one.
Zoom Next_Zoom(Zoom shown, const Zoom_Request& request, int whole);

} // namespace tavik::charts
