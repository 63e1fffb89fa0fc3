#pragma once

#include <memory>

namespace tavik::registers {

/// The base values of a vehicle inspection.
struct Cls_BaseInspection {
    double Base_Gear = 0;
    double Base_Tire = 0;
    double Base_Outside = 0;
    double Base_Time = 0;
    double Base_Lining = 0;
    double Base_Plug = 0;
    double Base_Wire = 0;
    double Base_Battery = 0;
    double Base_Clutch = 0;
    double Base_Brake = 0;
    double Base_Eng = 0;
};

class Cls_Inspection {
public:
    /// Creates the values when none are held.
    std::shared_ptr<Cls_BaseInspection> Get_Cls_BaseInspection();
    void Set_Cls_BaseInspection(std::shared_ptr<Cls_BaseInspection> base) { m_base = std::move(base); }

private:
    std::shared_ptr<Cls_BaseInspection> m_base;
};

extern std::unique_ptr<Cls_Inspection> g_Cls_Inspection;

} // namespace tavik::registers
