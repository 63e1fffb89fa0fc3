#pragma once

#include "charts/zoom.h"
#include "platform/drawing_target.h"
#include "shell/child_window.h"
#include "shell/report_selection.h"
#include "store/trip_state.h"

#include <functional>
#include <optional>

// What a window that shows a trip owns of the state that all windows share. The trip state, the selection,
// the fuel rate and the chart state are written only by the window in front, so a window that has put its
// own back holds them until another window comes to the front.

namespace tavik::charts {

struct Own_Trip {
    /// The whole day, or one hour of it, with the RPM coefficient that it is drawn with.
    struct Load {
        Trip_Key key;
        /// 0 to 23; nothing for the whole day.
        std::optional<int> hour;
        float rpm_factor = 0;
    };
    /// The speeds before a pack day's quick brakes and their times, which no stored row gives back.
    struct Brakes {
        Trip_Key trip;
        QString speeds;
        QString times;
    };
    /// How a chart shows on screen: the stretch of its time, if it zooms, and how its picture is measured.
    struct Screen {
        std::optional<Zoom> zoom;
        void (*measure)(const Chart_State&, const Drawing_Target&);
    };

    Cls_Report selection;
    QString fuel_rate;
    std::optional<Load> load;
    std::optional<Brakes> brakes;
    std::optional<Screen> screen;

    /// The selection and the fuel rate as they stand, with nothing to load.
    static Own_Trip Current();
    /// The chosen day, with all that the registers give for its car and driver now, read at one moment:
    /// the driver's name, and the car's management number, speed limit, fuel rate and the RPM coefficient
    /// that it is drawn with.
    static Own_Trip Day(Cls_Report chosen);
    /// The same, with that hour of the chosen day.
    static Own_Trip Hour(Cls_Report chosen, int hour);
    /// The same, with the quick brakes that the trip state holds, on the quick-brake graph's screen.
    static Own_Trip With_Brakes();

    /// Puts the selection, the fuel rate, the brakes and the screen back, then loads the trip again and
    /// draws it into `picture`, if there is one.
    void Put_Back(Drawing_Target* picture) const;
    /// Puts the chart state of the screen back: the layout, the zoom, and the geometry of `picture`.
    void Put_Back_Screen(const Drawing_Target* picture) const;
};

/// The base of every window that shows a trip. The window says what it owns when its opener hands it a
/// trip, or when it steps to another one itself; the window registry puts that back, loads it and draws it
/// each time the window comes to the front, before any handler of it runs.
class Trip_Window : public Child_Window {
protected:
    using Child_Window::Child_Window;

    /// Where the window draws its trip.
    void Draw_Into(Drawing_Target& picture) { m_picture = &picture; }
    /// The window owns this trip from now on; it is loaded and drawn when the window comes to the front.
    void Own(Own_Trip trip) { m_own = std::move(trip); }
    /// Owns the trip and comes to the front.
    void Show_Own(Own_Trip trip);
    const std::optional<Own_Trip>& Owned() const { return m_own; }
    /// The selection of the trip that the window owns; the shared one while it owns none.
    const Cls_Report& Own_Selection() const { return m_own ? m_own->selection : *g_Cls_Report; }
    /// Another zoom of the screen, in force at once.
    void Own_Zoom(Zoom zoom);
    /// What coming to the front does, for a window that acts behind the one in front.
    void Load_Own() const;
    /// Runs `print`, which measures and zooms its paper, and puts the screen's state back however the
    /// print ends.
    void Print_And_Put_Back(const std::function<void()>& print) const;

private:
    void Put_Back() const final { Load_Own(); }
    void Put_Back_Screen() const;

    std::optional<Own_Trip> m_own;
    Drawing_Target* m_picture = nullptr;
};

} // namespace tavik::charts
