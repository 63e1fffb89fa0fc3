/*
 * Builds the common body of the graph windows, with a picture on top, a grid of captioned
 * read-outs below it and a row of buttons at the bottom, and gives the window first sight of the
 * keys. Lay_Out creates the cells and frames that the naming methods, Read_Outs and Set_Cell work
 * on, so it has to run before them. One event filter does two jobs: it hides or shows a cell's
 * panel along with its contents, and it passes key presses to Form_KeyDown.
 */
#include "analysis/graph_window.h"

#include "shell/controls.h"

#include <QGridLayout>
#include <QKeyEvent>

namespace tavik::analysis {
namespace {

constexpr int least_cell_width = 90;

// The keypad modifier tells the two 4 keys apart: the keypad's becomes the left arrow, while the
// one in the top row stays a 4.
int Key_Of(const QKeyEvent& event)
{
    if (event.modifiers().testFlag(Qt::KeypadModifier) &&
        (event.key() == Qt::Key_4 || event.key() == Qt::Key_6))
        return event.key() == Qt::Key_4 ? Qt::Key_Left : Qt::Key_Right;
    return event.key();
}

/// Hidden by the program, not merely waiting for its window to be shown.
bool Is_Hidden_By_Choice(const QWidget& control)
{
    // A widget that was never shown also counts as hidden in Qt; the attribute is set only once
    // show or hide has been called on it.
    return control.isHidden() && control.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace

Graph_Window::Graph_Window(const QString& name, const QString& caption, const QString& icon, QSizeF scale)
    : Trip_Window(name, caption, icon),
      Picture2(Named<Picture_Box>("Picture2", scale.width(), scale.height()))
{
    Draw_Into(*Picture2);
}

void Graph_Window::Lay_Out(const std::vector<std::vector<Read_Out>>& rows,
                           const std::vector<Layout_Item>& buttons, QLayout* picture_bar)
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    std::vector<QWidgetList> captions_by_column;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            // A negative label or panel falls back to the index: index 0 with label 3 and no panel
            // gives TDBText1 element 0, Label3 element 3 and panel 0.
            const auto& [index, caption, label, panel] = rows[row][column];
            Cell_Controls cell{
                nullptr, panel < 0 ? index : panel,
                Make_Label(Element_Name("Label3", label < 0 ? index : label), caption.trimmed()),
                Make_Read_Out(Element_Name("TDBText1", index))};
            cell.caption->setIndent(column > 0 ? 8 : 0);
            cell.value->setAlignment(Qt::AlignCenter);
            cell.value->setMinimumWidth(least_cell_width);
            cell.panel = Group_Of({}, Row_Of({cell.caption, Grows(cell.value)}));
            // A cell that is hidden takes its panel with it.
            cell.caption->installEventFilter(this);
            cell.value->installEventFilter(this);
            grid->addWidget(cell.panel, row, column);
            grid->setColumnStretch(column, 1);
            // Rows may differ in length. The maximum keeps a shorter row from cutting off columns:
            // after a row of three, column 0 of the next row still leaves three lists.
            captions_by_column.resize(std::max<size_t>(captions_by_column.size(), column + 1));
            captions_by_column[column] << cell.caption;
            // The map sorts by index, so Read_Outs returns the texts in that order wherever the
            // cells stand in the grid. Each index may be used once, or the later cell replaces the
            // earlier.
            m_cells[index] = cell;
        }
    }
    Same_Widths(*this, captions_by_column);
    QBoxLayout* picture = Column_Of({Grows(Picture2)});
    if (picture_bar)
        picture->addWidget(m_frames[3] = Group_Of({}, picture_bar));
    // The positions in m_frames match the order of names in Name_Frames; the last one stays null
    // when there is no picture bar.
    m_frames[0] = Panel({}, picture);
    m_frames[1] = Panel({}, grid);
    m_frames[2] = Group_Of({}, Row_Of(buttons));
    setLayout(Column_Of({Grows(m_frames[0]), m_frames[1], m_frames[2]}));

    // This comes after setLayout, which makes the controls children of the window, so that
    // findChildren reaches them. Controls added later get no filter. A read-out that already has
    // it is not filtered twice, since Qt only moves a repeated filter to the front.
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(this);
}

void Graph_Window::Name_Frames(const QString& picture, const QString& read_outs, const QString& buttons,
                               const QString& picture_bar)
{
    const QString names[] = {picture, read_outs, buttons, picture_bar};
    for (size_t frame = 0; frame < m_frames.size(); ++frame)
        if (m_frames[frame] && !names[frame].isEmpty())
            m_frames[frame]->setObjectName(names[frame]);
}

void Graph_Window::Name_Cells(const QString& panels)
{
    for (const auto& [index, cell] : m_cells)
        cell.panel->setObjectName(Element_Name(panels, cell.panel_index));
}

QStringList Graph_Window::Read_Outs() const
{
    QStringList texts;
    for (const auto& [index, cell] : m_cells)
        texts << cell.value->text();
    return texts;
}

void Graph_Window::Set_Cell(int index, const QString& text)
{
    Cell(index).setText(text);
}

bool Graph_Window::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends these events when a control is shown or hidden within its parent, even while the
    // window itself is not visible. The panel stays as long as its caption or its value is wanted,
    // and goes when both are hidden.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        for (const auto& [index, cell] : m_cells)
            if (watched == cell.caption || watched == cell.value)
                cell.panel->setVisible(!Is_Hidden_By_Choice(*cell.caption) ||
                                       !Is_Hidden_By_Choice(*cell.value));
        return false;
    }
    // The type is tested first, so the cast is reached for key presses only.
    return event->type() == QEvent::KeyPress && Form_KeyDown(Key_Of(*static_cast<QKeyEvent*>(event)));
}

} // namespace tavik::analysis
