#pragma once

#include "charts/own_trip.h"
#include "platform/picture_box.h"
#include "shell/layouts.h"

#include <array>
#include <map>

class QLabel;
class QLineEdit;

namespace tavik::analysis {

/// The body of every window that shows a picture over a panel of read-outs and a row of buttons.
class Graph_Window : public charts::Trip_Window {
public:
    Picture_Box* const Picture2;

    /// The texts of `TDBText1`, in the order of their indexes.
    QStringList Read_Outs() const;

protected:
    /// The element `index` of `TDBText1`, with its caption, element `label` of `Label3`, in a panel of
    /// their own, element `panel` of the array that `Name_Cells` names: the same element unless given.
    struct Read_Out {
        int index;
        QString caption;
        int label = -1;
        int panel = -1;
    };

    /// `scale` is the design size of the picture.
    Graph_Window(const QString& name, const QString& caption, const QString& icon, QSizeF scale);

    /// Call once. `picture_bar`, if any, goes right under the picture.
    void Lay_Out(const std::vector<std::vector<Read_Out>>& rows, const std::vector<Layout_Item>& buttons,
                 QLayout* picture_bar = nullptr);

    /// Names the panels of picture, read-outs and buttons, and the bar under the picture, after `Lay_Out`;
    /// an empty name leaves one unnamed.
    void Name_Frames(const QString& picture, const QString& read_outs, const QString& buttons,
                     const QString& picture_bar = {});

    /// Names the panel of each read-out as element of `panels`, after `Lay_Out`.
    void Name_Cells(const QString& panels);

    QLineEdit& Cell(int index) const { return *m_cells.at(index).value; }
    QLabel& Cell_Caption(int index) const { return *m_cells.at(index).caption; }
    void Set_Cell(int index, const QString& text);

    /// Sees each key before the control that has the focus, and returns true to keep it from that. The
    /// keypad's 4 and 6 arrive as the arrows.
    virtual bool Form_KeyDown(int /*key*/) { return false; }

private:
    struct Cell_Controls {
        QWidget* panel;
        int panel_index;
        QLabel* caption;
        QLineEdit* value;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;

    std::map<int, Cell_Controls> m_cells;
    std::array<QWidget*, 4> m_frames{};
};

} // namespace tavik::analysis
