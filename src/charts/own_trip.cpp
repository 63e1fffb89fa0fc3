#include "charts/own_trip.h"

#include "charts/retrieval.h"
#include "charts/series.h"
#include "store/cls_db.h"

namespace tavik::charts {

Own_Trip Own_Trip::Current()
{
    return {.selection = *g_Cls_Report, .fuel_rate = Car_Fuel_Rate};
}

Own_Trip Own_Trip::Day()
{
    Own_Trip trip = Current();
    trip.load = Load{.key = trip.selection.Key(), .rpm_factor = g_Car_Rpm_Factor};
    return trip;
}

Own_Trip Own_Trip::Hour()
{
    Own_Trip trip = Current();
    trip.load = Load{.key = trip.selection.Key(), .hour = Start_Hour, .rpm_factor = g_Car_Rpm_Factor};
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

void Own_Trip::Put_Back() const
{
    *g_Cls_Report = selection;
    Car_Fuel_Rate = fuel_rate;
    if (load)
        Load_Trip(*g_Cls_DB, load->key, load->hour, load->rpm_factor);
    if (brakes) {
        Trip_State& state = *g_Cls_DB;
        state.CarCode = brakes->trip.car;
        state.DriveCode = brakes->trip.driver;
        state.StartDay = brakes->trip.day;
        state.Brack_Buffer_Data = brakes->speeds;
        state.Brack_Time_Data = brakes->times;
    }
}

void Trip_Window::Put_Back() const
{
    if (m_own)
        m_own->Put_Back();
}

} // namespace tavik::charts
