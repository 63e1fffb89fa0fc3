#include "charts/own_trip.h"

#include "charts/geometry.h"
#include "charts/retrieval.h"
#include "charts/series.h"
#include "store/cls_db.h"
#include "store/fleet.h"

namespace tavik::charts {

Own_Trip Own_Trip::Current()
{
    return {.selection = *g_Cls_Report, .fuel_rate = Car_Fuel_Rate};
}

Own_Trip Own_Trip::Day()
{
    Own_Trip trip = Current();
    const Trip_Key key = trip.selection.Key();
    trip.load = Load{.key = key, .rpm_factor = Registered_Rpm_Factor(key.car)};
    return trip;
}

Own_Trip Own_Trip::Hour(int hour)
{
    Own_Trip trip = Day();
    trip.load->hour = hour;
    return trip;
}

Own_Trip Own_Trip::With_Brakes()
{
    const Trip_State& state = *g_Cls_DB;
    Own_Trip trip = Current();
    trip.brakes =
        Brakes{.trip = state.Key(), .speeds = state.Brack_Buffer_Data, .times = state.Brack_Time_Data};
    return trip;
}

void Own_Trip::Put_Back(Drawing_Target* picture) const
{
    *g_Cls_Report = selection;
    Car_Fuel_Rate = fuel_rate;
    Put_Back_Screen(picture);
    if (load)
        Load_Trip(*g_Cls_DB, load->key, load->hour, load->rpm_factor, picture);
    if (brakes) {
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
    chart.Out_Direction = on_screen;
    if (!screen)
        return;
    chart.Zoom_Type = screen->zoom.length;
    chart.Zoom_Time = screen->zoom.first;
    chart.Zoom_ETime = screen->zoom.End();
    if (picture)
        screen->measure(chart, *picture);
}

void Trip_Window::Show_Own(Own_Trip trip)
{
    Own(std::move(trip));
    Show();
}

void Trip_Window::Own_Zoom(Zoom zoom)
{
    if (!m_own || !m_own->screen)
        return;
    m_own->screen->zoom = zoom;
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
