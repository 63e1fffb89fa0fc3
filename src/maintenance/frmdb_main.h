#pragma once

#include "shell/child_window.h"

#include <optional>

class QLineEdit;
class QPushButton;

namespace tavik::maintenance {

/// Compacts the main database for the next start, or imports an archive.
class frmDB_Main : public Child_Window {
public:
    frmDB_Main();

    enum class DB_Type { Optimisation = 0, Import = 2 };
    /// Brings the window to the front. In another mode than before it starts afresh.
    static void Open_For(DB_Type type);

private:
    QWidget* Optimisation_Card();
    QWidget* Import_Card();
    void Form_Load(DB_Type type);
    void Command2_Click();
    void Optimise();
    void Import();

    std::optional<DB_Type> m_type;
    QLineEdit* m_size_before;
    QLineEdit* m_size_after;
    QLineEdit* m_archive;
    QPushButton* m_run;
    QWidget* m_optimisation_card;
    QWidget* m_import_card;
};

} // namespace tavik::maintenance
