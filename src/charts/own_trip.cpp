/*
 * Keeps a window's own copy of the shared trip state and writes it back when the window needs it
 * in force again. The static functions build an `Own_Trip` from the shared state or from the
 * registers, and `Put_Back` restores it. `Trip_Window` holds at most one such trip and the picture
 * to draw into, and uses them when it comes to the front, zooms or ends a print.
 */
#include "charts/own_trip.h"

#include "charts/geometry.h"
#include "charts/quick_brake_graph.h"
#include "charts/retrieval.h"
#include "charts/series.h"
#include "platform/numbers.h"
#include "shell/configuration.h"
#include "store/cls_db.h"
#include "store/fleet.h"
#include "store/rows.h"
#include "store/schema.h"

namespace tavik::charts {
namespace {

constexpr auto usual_fuel_rate = "4.0";

/// A rate that is there but no use, zero or negative included, gives no fuel use at all.
QString Fuel_Rate_Of(const std::optional<Row>& car)
{
    // An unknown car or an empty rate falls back to the usual one. Otherwise "3.5" is kept as
    // stored, while "-2" or a text that is no number becomes "0".
    const QString stored = car ? (*car)["D_F7"].Text() : QString();
    if (stored.isEmpty())
        return usual_fuel_rate;
    return Parse_Number(stored).value_or(0) > 0 ? stored : "0";
}

} // namespace

Own_Trip Own_Trip::Current()
{
    return {.selection = *g_Cls_Report, .fuel_rate = Car_Fuel_Rate};
}

Own_Trip Own_Trip::Day(Cls_Report chosen)
{
    Database& db = g_Cls_DB->Connection();
    const auto row = Find_Row(db, Table::Cars, chosen.Car_Code);
    // A car code without a row gives a default `Car`, so the selection is still filled in.
    const Car car = row ? Car::From_Row(*row) : Car();
    chosen.Driver_Name = Driver_Name_Of(db, chosen.Driver_Code);
    chosen.Car_Government = car.management_number;
    chosen.Speed_Limit = car.Speed_Limit(g_Cls_Config->B_Val3);
    Own_Trip trip{.selection = std::move(chosen), .fuel_rate = Fuel_Rate_Of(row)};
    // The key comes from `trip.selection`, because `chosen` has been moved from by now.
    trip.load = Load{.key = trip.selection.Key(), .rpm_factor = static_cast<float>(car.Rpm_Factor())};
    return trip;
}

Own_Trip Own_Trip::Hour(Cls_Report chosen, int hour)
{
    Own_Trip trip = Day(std::move(chosen));
    trip.load->hour = hour;
    return trip;
}

Own_Trip Own_Trip::With_Brakes()
{
    const Trip_State& state = *g_Cls_DB;
    Own_Trip trip = Current();
    // The strings are copied, so they outlast the next trip that is loaded into the shared state.
    trip.brakes =
        Brakes{.trip = state.Key(), .speeds = state.Brack_Buffer_Data, .times = state.Brack_Time_Data};
    trip.screen = Screen{.measure = Measure_Brake_Graph};
    return trip;
}

void Own_Trip::Put_Back(Drawing_Target* picture) const
{
    *g_Cls_Report = selection;
    Car_Fuel_Rate = fuel_rate;
    // The layout and zoom have to stand before `Load_Trip`, which draws into the picture.
    Put_Back_Screen(picture);
    if (load)
        Load_Trip(*g_Cls_DB, load->key, load->hour, load->rpm_factor, picture);
    if (brakes) {
        // `Quick_Brack_Graph` reads the day, the speeds and the times from this state.
        Trip_State& state = *g_Cls_DB;
        state.CarCode = brakes->trip.car;
        state.DriveCode = brakes->trip.driver;
        state.StartDay = brakes->trip.day;
        state.Brack_Buffer_Data = brakes->speeds;
        state.Brack_Time_Data = brakes->times;
    }
}

void Own_Trip::Put_Back_Screen(const Drawing_Target* picture) const
{
    Chart_State& chart = *g_Cls_DB;
    // Set before `measure`, which picks its margins by it, and put back even for a trip without a
    // screen of its own.
    chart.Out_Direction = on_screen;
    if (!screen)
        return;
    if (const auto& zoom = screen->zoom) {
        // The type is the zoom's length; `Hour_Curves` draws bars when it is 1.
        chart.Zoom_Type = zoom->length;
        chart.Zoom_Time = zoom->first;
        chart.Zoom_ETime = zoom->End();
    }
    if (picture)
        screen->measure(chart, *picture);
}

void Trip_Window::Show_Own(Own_Trip trip)
{
    // The trip must be owned first, since coming to the front puts back whatever the window owns
    // then.
    Own(std::move(trip));
    Show();
}

void Trip_Window::Own_Zoom(Zoom zoom)
{
    if (!m_own || !m_own->screen)
        return;
    m_own->screen->zoom = zoom;
    // Restores the chart state only; the trip is neither loaded nor drawn again.
    Put_Back_Screen();
}

void Trip_Window::Load_Own() const
{
    if (m_own)
        m_own->Put_Back(m_picture);
}

void Trip_Window::Print_And_Put_Back(const std::function<void()>& print) const
{
    try {
        print();
    } catch (...) {
        // A failed print puts the screen back as well, and its error still reaches the caller.
        Put_Back_Screen();
        throw;
    }
    Put_Back_Screen();
}

void Trip_Window::Put_Back_Screen() const
{
    if (m_own)
        m_own->Put_Back_Screen(m_picture);
    else
        g_Cls_DB->Out_Direction = on_screen;
}

} // namespace tavik::charts
