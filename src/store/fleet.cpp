#include "store/fleet.h"

#include "platform/numbers.h"
#include "shell/configuration.h"
#include "store/rows.h"
#include "store/schema.h"

#include <algorithm>

namespace tavik {
namespace {

std::optional<int> Positive_Speed(const Value& field)
{
    constexpr double beyond_any_speed = 32767;
    const int speed = To_Whole(std::clamp(field.Number().value_or(0), 0.0, beyond_any_speed));
    return speed > 0 ? std::optional(speed) : std::nullopt;
}

} // namespace

Car Car::From_Row(const Row& row)
{
    return {.code = row["D_F1"].Text(),
            .management_number = row["D_F2"].Text(),
            .vehicle_number = row["D_F3"].Text(),
            .model = row["D_F6"].Text(),
            .route = row["D_F12"].Text(),
            .rpm_coefficient = row["D_F5"].Number(),
            .fuel_efficiency = row["D_F7"].Number(),
            .driven_tenths = row["D_F24"].Number(),
            .standard_speed = Positive_Speed(row["D_F10"]),
            .overspeed_limit = Positive_Speed(row["D_F23"])};
}

std::optional<Car> Find_Car(Database& db, const QString& code)
{
    const auto row = Find_Row(db, Table::Cars, code);
    return row ? std::optional(Car::From_Row(*row)) : std::nullopt;
}

int Speed_Limit_Of(Database& db, const QString& car)
{
    return Find_Car(db, car).value_or(Car()).Speed_Limit(g_Cls_Config->B_Val3);
}

QString Driver_Name_Of(Database& db, const QString& driver)
{
    return db.Scalar("SELECT D_F2 FROM S_D2 WHERE D_F1 = ?", {driver}).Text();
}

void Register_Car(Database& db, const QString& code)
{
    Add_Row(
        db, Table::Cars, code,
        {{5, Number_Text(Car::default_rpm_coefficient)}, {7, "3.0"}, {8, "FF"}, {10, g_Cls_Config->B_Val3}});
}

void Register_Driver(Database& db, const QString& code)
{
    Add_Row(db, Table::Drivers, code, {{2, code}});
}

void Set_Recorder_Model(Database& db, const QString& car, const QString& model)
{
    Register_Car(db, car);
    db.Execute("UPDATE S_D1 SET D_F6 = ? WHERE D_F1 = ?", {model, car});
}

} // namespace tavik
