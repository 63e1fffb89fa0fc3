/*
 * Creates the base values on first request and returns the same shared object until
 * Set_Cls_BaseInspection replaces it.
 */
#include "registers/inspection.h"

namespace tavik::registers {

std::unique_ptr<Cls_Inspection> g_Cls_Inspection;

std::shared_ptr<Cls_BaseInspection> Cls_Inspection::Get_Cls_BaseInspection()
{
    if (!m_base)
        m_base = std::make_shared<Cls_BaseInspection>();
    return m_base;
}

} // namespace tavik::registers
