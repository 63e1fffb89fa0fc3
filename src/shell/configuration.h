#pragma once

#include "trip/standards.h"

#include <array>
#include <memory>

namespace tavik {

class Database;

/// The configuration record as it is stored: an empty text or a default stands for an empty field.
struct Configuration_Record {
    QString U_Name;     ///< firm name
    QString U_Business; ///< business registration number
    QString U_PackDir;  ///< where recorder images are looked for
    QString S_IP;       ///< FTP server
    QString S_Port;
    QString S_User;
    QString S_Password;
    QString S_Email; ///< the company name in the files for the authority
    int C_RPM = 1;   ///< 1: the cars carry an RPM sensor
    int C_Oil = 1;   ///< 1: the daily report prints its maintenance checklist
    int speed_max = 180;
    int rpm_max = 3000;
    int rpm_lines = 40;
    int non_drive_time = 10;

    bool operator==(const Configuration_Record&) const = default;
};

/// The configuration in force, with defaults where the record is empty.
struct Cls_Config : Standards, Configuration_Record {
    QString S_CompanyCode;
};

inline constexpr auto no_company_code = "00000000";

extern std::unique_ptr<Cls_Config> g_Cls_Config;

/// Top of the speed axis, km/h.
extern float g_Speed_Max;
/// Top of the RPM axis; 0 without an RPM sensor.
extern int g_Rpm_Max;
extern float g_Rpm_Lines;
/// Minutes of standstill that count as non-operation.
extern int g_Non_Drive_Time;
/// The names of digital inputs 1 to 6, from index 0.
extern std::array<QString, 6> g_Io_Name;

Configuration_Record Read_Configuration_Record(Database& db);
void Write_Configuration_Record(Database& db, const Configuration_Record& record);

/// Each puts what is stored in force.
void Load_Configuration(Database& db);
void Load_Standards(Database& db);
void Load_Io_Names(Database& db);

} // namespace tavik
