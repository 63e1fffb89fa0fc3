/*
 * Declares the window that collects the source paths, the period and the kind of installation, and
 * then runs the matching move.
 */
#pragma once

#include "shell/child_window.h"
#include "shell/period_input.h"

class QLineEdit;
class QProgressBar;

namespace tavik::migration {

struct Source_Kind;

/// Takes over the data of an older installation.
class frm_dbmove : public Child_Window {
public:
    frm_dbmove();

private:
    QWidget* Kind_Panel();
    QWidget* Source_Panel();
    QWidget* Period_Panel();

    void Choose_Kind(const Source_Kind& kind);
    void Cmd2_Click();
    void Command2_Click();
    void Run_Move(const Period& period);
    void Cmd_Save_Click();

    // Null until a kind is chosen, and until then Cmd_Save_Click returns without doing anything.
    const Source_Kind* m_kind = nullptr;
    QLineEdit* m_database;
    QLineEdit* m_pack_folder;
    Period_Input m_period;
    QProgressBar* m_progress;
};

} // namespace tavik::migration
