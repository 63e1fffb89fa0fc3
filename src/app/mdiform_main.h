#pragma once

#include <QMainWindow>
#include <array>

class QLabel;
class QToolBar;

namespace tavik {

/// The main frame: toolbar, navigation tree, the child windows' area and the status bar.
class MDIForm_Main : public QMainWindow {
public:
    MDIForm_Main();

private:
    void changeEvent(QEvent* event) override;
    QToolBar* Make_Toolbar();
    void Make_Status_Bar();
    void Set_Status(int panel, const QString& text);

    std::array<QLabel*, 4> m_panels{};
};

} // namespace tavik
