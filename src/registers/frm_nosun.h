#pragma once

#include "registers/routes.h"
#include "shell/child_window.h"

#include <QSet>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tavik::registers {

/// Puts cars on routes and gives each route its standard speed.
class frm_Nosun : public Child_Window {
public:
    enum class Which { Selected, All };

    frm_Nosun();

private:
    enum class Mode { Browsing, Editing };

    QWidget* Route_Panel();
    QWidget* Car_Panel();
    QLayout* Move_Buttons();
    void Connect_Lists();
    void Form_Load();
    void List_Routes();
    void List_Cars(Car_List list);
    void Set_Button_State();
    void Stop_Editing();

    void Command2_Click(); ///< Edit or Save
    void Command3_Click(); ///< Delete route or Cancel
    void Command5_Click(); ///< Query
    void List1_DblClick();
    void Move_To_Route(Which which);
    void Move_Back(Which which);
    bool Save_Route();

    QComboBox* const m_route;
    QLineEdit* const m_speed;
    QListWidget* const m_cars;
    QListWidget* const m_route_cars;
    QPushButton* const m_query;
    QPushButton* const m_edit_or_save;
    QPushButton* const m_delete_or_cancel;
    std::vector<QPushButton*> m_moves;

    Mode Edit_Mode = Mode::Browsing;
    /// The listed cars that are stored as the route's. The others still belong where they were.
    QSet<QString> m_members;
};

} // namespace tavik::registers
