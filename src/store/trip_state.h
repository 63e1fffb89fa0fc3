#pragma once

#include "trip/drive_day.h"
#include "trip/trip_key.h"

#include <optional>
#include <vector>

namespace tavik {

/// The check values of a pack's system page and day blocks.
inline constexpr auto g_Marker1 = "AA";
inline constexpr auto g_Marker2 = "AA";
inline constexpr auto g_Marker3 = "11";

/// The system page of the pack, or the period of the image, that is being received.
struct Pack_State {
    QString SysCheckPack;
    QString SysCheckPack1;
    QString SysCarCode;
    QString SysDriveCode;
    QString SysWarehouse;
    QString SysSerialNumber = "00000000";
    QString SysMachineNum;
    QString SysPackInsert;
    QString SysPackLastWrite;
    QString SysDBWriteDate;
    QString SysTotalDistance;
    QString SysTotalEngin;
};

/// The pack day being stored, or the trip loaded last.
struct Trip_State {
    QString CheckPack;
    QString CheckPack1;
    QString CarCode;
    QString DriveCode;
    QString StartDay;  ///< yymmdd
    QString StartTime; ///< hhmm
    QString EndDay;
    QString EndTime;
    QString StartSec;
    QString EndSec;
    /// Tenths of a kilometre while a received day is being stored; kilometres after a trip load.
    QString Distance;

    int OverSpeed_Count = 0;
    QString Acceleration;     ///< count of quick accelerations
    QString Brack;            ///< count of quick brakes
    QString LKEngin;          ///< count of long overspeeds
    QString Idle;             ///< count of idles
    double Average_Value = 0; ///< the score
    QString Engin;
    QString EnginOver;
    QString EnginRunTime;
    QString UnderDrive;

    QString Brack_Data;        ///< the quick brakes' event string
    QString Brack_Buffer_Data; ///< for four of them, the speeds of the 60 seconds before
    QString Brack_Time_Data;   ///< and their times, MMDDhhmmss
    QString LkEngin_Data;      ///< the long overspeeds' event string
    QString Under_Data;
    QString Speed_Dist_Data;

    QString Sec_Data; ///< the per-minute strings: speed, distance, engine
    QString Sec_Distance_Data;
    QString Sec_RPM_Data;

    QString Sec_Sec_Data;  ///< the loaded hour's speeds, one cell a second
    QString Sec_StartTime; ///< hhmmss
    QString Sec_EndTime;
    QString Sec_EndDay;

    Trip_Key Key() const { return {CarCode, DriveCode, StartDay}; }
};

/// What the next chart is to show, and what the last one left.
struct Chart_State {
    /// 0 the screen, 1 a band of a printed page, 2 a whole printed page.
    int Out_Direction = 0;
    /// Length, start and end of the time window: hours for the day chart, minutes for the hour chart.
    int Zoom_Type = 24;
    int Zoom_Time = 0;
    int Zoom_ETime = 0;
    /// Where the cursor belongs after a drawing; 0 for nowhere.
    float Current_Point = 0;
    float Current_Point360 = 0;

    int Sum_DriveTime = 0;  ///< minutes in operation
    int Sum_BDriveTime = 0; ///< minutes out of operation
    int Total_Time = 0;
    QString TStartTime;
    QString TEndTime;
};

/// The segments of the day charted last, and what the daily report prints. No list is ever empty.
inline std::vector<Drive_Day_Trip> g_Trip_Segments(1);
inline std::vector<Drive_Day_Trip> g_Drive_Day_Trips(1);
inline std::vector<Drive_Day_Consumable> g_Drive_Day_Consumables(1);
inline double g_Drive_Day_Operation_Km = 0;
inline double g_Drive_Day_Non_Operation_Km = 0;

} // namespace tavik
