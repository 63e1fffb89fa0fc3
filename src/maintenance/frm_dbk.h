#pragma once

#include "shell/child_window.h"

class QLineEdit;
class QProgressBar;

namespace tavik::maintenance {

/// Deletes the trip summaries whose date is impossible.
class frm_DBk : public Child_Window {
public:
    frm_DBk();

private:
    void Show_Today();
    void Command2_Click();

    QLineEdit* m_today;
    QProgressBar* m_bar;
};

} // namespace tavik::maintenance
