#pragma once

#include "shell/child_window.h"
#include "shell/report_selection.h"

#include <optional>

// What a window that shows a trip owns of the state that all windows share. The trip state, the selection
// and the fuel rate are written only by the window in front, so a window that has put its own back holds
// them until another window comes to the front.

namespace tavik::charts {

struct Own_Trip {
    /// The whole day, or one hour of it, with the RPM coefficient that it was drawn with.
    struct Load {
        Trip_Key key;
        /// "00" to "23"; nothing for the whole day.
        std::optional<QString> hour;
        float rpm_factor = 0;
    };
    /// The speeds before a pack day's quick brakes and their times, which no stored row gives back.
    struct Brakes {
        Trip_Key trip;
        QString speeds;
        QString times;
    };

    Cls_Report selection;
    QString fuel_rate;
    std::optional<Load> load;
    std::optional<Brakes> brakes;

    /// The selection and the fuel rate as they stand, with nothing to load.
    static Own_Trip Current();
    /// The same, with the selection's day as a day load has just left it.
    static Own_Trip Day();
    /// The same, with the hour that an hour load has just read of the selection's day.
    static Own_Trip Hour();
    /// The same, with the quick brakes that the trip state holds.
    static Own_Trip With_Brakes();

    /// Puts the selection, the fuel rate and the brakes back, and loads the trip again without drawing.
    void Put_Back() const;
};

/// The base of every window that shows a trip. The window says what it owns when its opener hands it a
/// trip, or when it steps to another one itself; the window registry puts that back each time the window
/// comes to the front, before any handler of it runs.
class Trip_Window : public Child_Window {
protected:
    using Child_Window::Child_Window;

    void Own(Own_Trip trip) { m_own = std::move(trip); }
    const std::optional<Own_Trip>& Owned() const { return m_own; }

private:
    void Put_Back() const final;

    std::optional<Own_Trip> m_own;
};

} // namespace tavik::charts
