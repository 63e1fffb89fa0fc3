#pragma once

#include "shell/child_window.h"

class QLineEdit;

namespace tavik::registers {

/// Names the recorder's digital inputs, for the labels of the hour chart.
class Form_regio : public Child_Window {
public:
    Form_regio();

private:
    void Command5_Click();

    std::vector<QLineEdit*> m_names;
};

} // namespace tavik::registers
