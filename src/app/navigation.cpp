#include "app/navigation.h"

#include "analysis/frmreport_main.h"
#include "analysis/frmreport_reference.h"
#include "app/frm_config.h"
#include "exchange/frm_st.h"
#include "exchange/remote_reception.h"
#include "maintenance/frm_dbk.h"
#include "maintenance/frmdb_main.h"
#include "maintenance/frmpack_delete.h"
#include "maintenance/frmpack_export.h"
#include "maintenance/frmpack_export2.h"
#include "migration/frm_dbmove.h"
#include "pack/frm_drv.h"
#include "pack/frmdb_main1.h"
#include "pack/frmpack_read.h"
#include "pack/frmpack_read1.h"
#include "registers/fleet_windows.h"
#include "registers/form_regio.h"
#include "registers/frm_nosun.h"
#include "registers/frmregister_average.h"
#include "shell/window_registry.h"
#include "statistics/frm_carcondition.h"
#include "statistics/frm_daydrive.h"
#include "statistics/frm_dayreport.h"
#include "statistics/frm_overfuel.h"
#include "strings/app.h"
#include "strings/common.h"

namespace tavik {
namespace {

using Entry = Navigation_Entry;

const Entry settings{Text::Configuration, "settings", Open<frm_Config>};

// Maintenance
using maintenance::frmDB_Main;
const Entry optimisation{Text::Optimization, "compact",
                         [] { frmDB_Main::Open_For(frmDB_Main::DB_Type::Optimisation); }};
const Entry period_export{Text::Database_Export, "export", Open<maintenance::frmPack_export>};
const Entry archive_import{Text::Database_Import, "import",
                           [] { frmDB_Main::Open_For(frmDB_Main::DB_Type::Import); }};
const Entry deletion{Text::Menu_Delete_Data, "delete", Open<maintenance::frmPack_delete>};
const Entry date_check{Text::Menu_Date_Check, "calendar", Open<maintenance::frm_DBk>};
const Entry code_change{Text::Menu_Code_Change, "code_change", Open<maintenance::frmPack_export2>};

// Registers
const Entry cars{Text::Car_Management, "car", Open<registers::frmRegister_Car>};
const Entry drivers{Text::Driver_Management, "driver", Open<registers::frmRegister_Driver>};
const Entry standards{Text::Menu_Standards, "standards", Open<registers::frmRegister_Average>};
const Entry repairs{Text::Menu_Repairs, "repair", Open<registers::frm_Equipment>};
const Entry input_names{Text::Menu_Input_Names, "inputs", Open<registers::Form_regio>};
const Entry routes{Text::Menu_Routes, "route", Open<registers::frm_Nosun>};

// Reception
const Entry reception{Text::Menu_Receive, "pack", Open<pack::frmPack_Read1>};
const Entry selective_reception{Text::Menu_Selective_Reception, "usb", Open<pack::frmPack_Read>};
const Entry saved_file{Text::Menu_Saved_File, "file", Open<pack::frmDB_Main1>};
const Entry driver_stick{Text::Menu_Driver_Stick, "driver_card", Open<pack::Frm_drv>};

// Analysis
using analysis::Analysis;
using analysis::Summary;
const Entry hour_chart{Text::Menu_Hour_Chart, "hour_chart", [] { Open_Analysis(Analysis::Hour_Chart); }};
const Entry day_chart{Text::Menu_Day_Chart, "day_chart", [] { Open_Analysis(Analysis::Day_Chart); }};
const Entry quick_brakes{Text::Menu_Quick_Brakes, "workbook", [] { Open_Analysis(Analysis::Quick_Brakes); }};
const Entry overspeeds{Text::Menu_Overspeeds, "workbook", [] { Open_Analysis(Analysis::Overspeeds); }};
const Entry long_overspeeds{Text::Menu_Long_Overspeeds, "workbook",
                            [] { Open_Analysis(Analysis::Long_Overspeeds); }};
const Entry quick_accelerations{Text::Menu_Quick_Accelerations, "workbook",
                                [] { Open_Analysis(Analysis::Quick_Accelerations); }};
const Entry idles{Text::Menu_Idles, "workbook", [] { Open_Analysis(Analysis::Idles); }};
const Entry daily_report{Text::Menu_Daily_Report, "daily_report",
                         [] { Open_Analysis(Analysis::Daily_Report); }};
const Entry second_values{Text::Menu_Second_Values, "workbook",
                          [] { Open_Analysis(Analysis::Second_Values); }};
const Entry driver_days{Text::Menu_By_Day, "workbook", [] { Open_Summary(Summary::Driver_Days); }};
const Entry driver_totals{Text::Menu_Totals, "workbook", [] { Open_Summary(Summary::Driver_Totals); }};
const Entry speed_bands{Text::Menu_Speed_Bands, "workbook", [] { Open_Summary(Summary::Speed_Bands); }};
const Entry car_days{Text::Menu_By_Day, "workbook", [] { Open_Summary(Summary::Car_Days); }};
const Entry car_totals{Text::Menu_Totals, "workbook", [] { Open_Summary(Summary::Car_Totals); }};
const Entry all_car_days{Text::Menu_All_Cars_By_Day, "workbook", [] { Open_Summary(Summary::All_Car_Days); }};

// Statistics
const Entry drive_periods{Text::Daily_Operation_Information, "list", Open<statistics::frm_dayreport>};
const Entry daily_status{Text::Menu_Daily_Status, "daily_status", Open<statistics::Frm_daydrive>};
const Entry ranking{Text::Menu_Monthly_Status, "ranking", Open<statistics::frm_CarCondition>};
const Entry fuel_cost{Text::Menu_Fuel_Cost, "fuel", Open<statistics::frm_overfuel>};

// Exchange
const Entry remote_reception{Text::Menu_Remote_Reception, "remote",
                             [] { exchange::Remote_Reception(exchange::reception_port); }};
const Entry submission{Text::Menu_Submission, "submit", Open<exchange::Frm_st>};

// Migration
const Entry migration_tool{Text::Menu_Migration, "migrate", Open<migration::frm_dbmove>};

} // namespace

std::vector<Navigation_Group> Tree_Groups()
{
    return {
        {Text::Menu_File, "database", {optimisation, period_export, archive_import, deletion}},
        {Text::Basic_Data, "registers", {cars, drivers, standards, repairs}, true},
        {Text::Menu_Reception, "receive", {selective_reception, saved_file}},
        {Text::Menu_Analysis,
         "analysis",
         {hour_chart, day_chart, quick_brakes, overspeeds, long_overspeeds, quick_accelerations, idles,
          daily_report, second_values, drive_periods},
         true},
        {Text::Menu_Driver_Summaries, "driver", {driver_days, driver_totals, speed_bands}},
        {Text::Menu_Car_Summaries, "car", {car_days, car_totals, all_car_days}},
        {Text::Menu_Operation_Status, "status", {daily_status, ranking}},
        {Text::Menu_Tools, "tools", {settings, input_names, routes, date_check}},
    };
}

std::vector<Navigation_Entry> Toolbar_Entries()
{
    return {settings, driver_stick, migration_tool,   day_chart,  hour_chart,  daily_status, daily_report,
            ranking,  reception,    remote_reception, submission, code_change, fuel_cost};
}

} // namespace tavik
