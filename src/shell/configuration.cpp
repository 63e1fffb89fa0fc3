/*
 * Moves settings between the database, the ini file and the globals that the program reads. Tables
 * pair a column number with a member pointer, so reading and writing the configuration record walk
 * the same lists and cannot disagree on a column. The three loaders write through `g_Cls_Config`
 * or into plain globals, and the first two need that object to exist when there is something to
 * store.
 */
#include "shell/configuration.h"

#include "platform/database.h"
#include "platform/error.h"
#include "platform/ini_file.h"
#include "platform/secrets.h"

namespace tavik {
namespace {

using Record = Configuration_Record;

constexpr std::pair<int, QString Record::*> text_fields[] = {
    {1, &Record::U_Name},  {4, &Record::U_Business}, {7, &Record::U_PackDir}, {10, &Record::S_IP},
    {11, &Record::S_Port}, {12, &Record::S_User},    {22, &Record::S_Email},
};
constexpr std::pair<int, int Record::*> number_fields[] = {
    {15, &Record::C_RPM},   {16, &Record::C_Oil},     {17, &Record::speed_max},
    {18, &Record::rpm_max}, {19, &Record::rpm_lines}, {21, &Record::non_drive_time},
};
constexpr int ftp_password_field = 13;

/// Fields D_F2 to D_F13 of the standards.
constexpr int Standards::*number_standards[] = {
    &Standards::B_Val2,  &Standards::B_Val3,  &Standards::B_Val4,  &Standards::B_Val5,
    &Standards::B_Val6,  &Standards::B_Val7,  &Standards::B_Val8,  &Standards::B_Val9,
    &Standards::B_Val10, &Standards::B_Val11, &Standards::B_Val12, &Standards::B_Val13,
};

void Default_To(QString& text, const QString& fallback)
{
    if (text.isEmpty())
        text = fallback;
}

} // namespace

std::unique_ptr<Cls_Config> g_Cls_Config;
float g_Speed_Max = 0;
int g_Rpm_Max = 0;
float g_Rpm_Lines = 0;
int g_Non_Drive_Time = 0;
std::array<QString, 6> g_Io_Name;

Configuration_Record Read_Configuration_Record(Database& db)
{
    Record record;
    const auto row = db.First("SELECT * FROM S_D14 ORDER BY rowid");
    if (!row)
        return record;
    for (const auto& [field, member] : text_fields)
        record.*member = row->Field(field).Text();
    // A field whose `Number()` tests false leaves the struct's default, for example 180 for
    // `speed_max`.
    for (const auto& [field, member] : number_fields)
        if (row->Field(field).Number())
            record.*member = row->Field(field).Whole();
    // A password that cannot be decrypted reads as empty, which lets `Load_Configuration` fall
    // back to the one in the ini file.
    record.S_Password = Decrypt_Secret(row->Field(ftp_password_field).Text()).value_or(QString());
    return record;
}

void Write_Configuration_Record(Database& db, const Configuration_Record& record)
{
    QStringList assignments;
    Values values;
    // Adds to both lists at once, so that the nth placeholder meets the nth value.
    const auto set = [&](int field, Value value) {
        assignments << Field_Name(field) + " = ?";
        values.push_back(std::move(value));
    };
    for (const auto& [field, member] : text_fields)
        set(field, record.*member);
    for (const auto& [field, member] : number_fields)
        set(field, record.*member);
    set(ftp_password_field, record.S_Password.isEmpty() ? QString() : Encrypt_Secret(record.S_Password));
    // Updates only and never inserts: no changed row means there is no record, which is an error.
    if (db.Execute("UPDATE S_D14 SET " + assignments.join(", "), values) == 0)
        throw Error("The configuration record is missing");
}

void Load_Configuration(Database& db)
{
    Cls_Config& config = *g_Cls_Config;
    // Assigns through the base type, so the standards held in the same object keep their values.
    static_cast<Record&>(config) = Read_Configuration_Record(db);
    config.S_CompanyCode = Read_Ini("MAIN", "MAIN NUMBER");
    Default_To(config.S_CompanyCode, no_company_code);
    Default_To(config.S_IP, "000.000.000.000");
    Default_To(config.S_Port, "21");
    Default_To(config.S_User, Read_Ini("FTP", "USER"));
    Default_To(config.S_Password, Read_Ini("FTP", "PASSWORD"));

    // Without an RPM sensor both RPM globals become 0, whatever the record holds; with one, the
    // defaults give 3000 and 40.
    const bool has_rpm = config.C_RPM == 1;
    g_Speed_Max = static_cast<float>(config.speed_max);
    g_Rpm_Max = has_rpm ? config.rpm_max : 0;
    g_Rpm_Lines = has_rpm ? static_cast<float>(config.rpm_lines) : 0;
    g_Non_Drive_Time = config.non_drive_time;
}

void Load_Standards(Database& db)
{
    // The row with the greatest `D_F1` wins, and `rowid` settles a tie. With no row the present
    // standards stay.
    const auto row = db.First("SELECT * FROM S_D10 ORDER BY D_F1 DESC, rowid");
    if (!row)
        return;
    g_Cls_Config->B_Val1 = row->Field(1).Text();
    int field = 2;
    for (const auto member : number_standards)
        (*g_Cls_Config).*member = row->Field(field++).Whole();
}

void Load_Io_Names(Database& db)
{
    const auto row = db.First("SELECT * FROM S_D4 ORDER BY rowid");
    // Index 0 takes field 1 and index 5 field 6. With no row the names are cleared, not kept.
    for (int input = 0; input < std::ssize(g_Io_Name); ++input)
        g_Io_Name[input] = row ? row->Field(input + 1).Text() : QString();
}

} // namespace tavik
