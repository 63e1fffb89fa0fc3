/*
 * Declares the register windows for cars, drivers and repairs; the first two only supply a layout,
 * while the third also decides which rows are read and the default code.
 */
#pragma once

#include "registers/register_window.h"

class QComboBox;

namespace tavik::registers {

class frmRegister_Car : public Register_Window {
public:
    frmRegister_Car();
};

class frmRegister_Driver : public Register_Window {
public:
    frmRegister_Driver();
};

/// The repairs of the chosen car.
class frm_Equipment : public Register_Window {
public:
    frm_Equipment();

private:
    std::vector<Row> Query_Rows() override;
    QString Default_Code() const override;
    void Form_Activate() override;
    void List_Cars();

    QComboBox* const m_car;
};

} // namespace tavik::registers
