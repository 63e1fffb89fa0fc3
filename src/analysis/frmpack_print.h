#pragma once

#include "shell/child_window.h"
#include "shell/period_input.h"

class QLineEdit;

namespace tavik::analysis {

/// Prints the day chart of every trip of a period, of all cars or of one. The last trip stays selected,
/// and loaded in the day chart window.
class frmPack_print : public Child_Window {
public:
    frmPack_print();

private:
    void Cmd_delete_Click() const;
    bool Print_Day_Graphs() const;

    const Period_Input m_period;
    QLineEdit* const TDBText1;
};

} // namespace tavik::analysis
