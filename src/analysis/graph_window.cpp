#include "analysis/graph_window.h"

#include "shell/controls.h"

#include <QGridLayout>
#include <QKeyEvent>

namespace tavik::analysis {
namespace {

constexpr int least_cell_width = 90;

int Key_Of(const QKeyEvent& event)
{
    if (event.modifiers().testFlag(Qt::KeypadModifier) &&
        (event.key() == Qt::Key_4 || event.key() == Qt::Key_6))
        return event.key() == Qt::Key_4 ? Qt::Key_Left : Qt::Key_Right;
    return event.key();
}

} // namespace

Graph_Window::Graph_Window(const QString& name, const QString& caption, const QString& icon, QSizeF scale)
    : Child_Window(name, caption, icon),
      Picture2(Named<Picture_Box>("Picture2", scale.width(), scale.height()))
{
}

void Graph_Window::Lay_Out(const std::vector<std::vector<Read_Out>>& rows,
                           const std::vector<Layout_Item>& buttons, QLayout* picture_bar)
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    for (int row = 0; row < std::ssize(rows); ++row) {
        int column = 0;
        for (const auto& [index, caption, label] : rows[row]) {
            const Cell_Controls cell{
                Make_Label(Element_Name("Label3", label < 0 ? index : label), caption.trimmed()),
                Make_Read_Out(Element_Name("TDBText1", index))};
            cell.caption->setIndent(column > 0 ? 8 : 0);
            cell.value->setAlignment(Qt::AlignCenter);
            cell.value->setMinimumWidth(least_cell_width);
            grid->addWidget(cell.caption, row, column++);
            grid->setColumnStretch(column, 1);
            grid->addWidget(cell.value, row, column++);
            m_cells[index] = cell;
        }
    }
    QBoxLayout* picture = Column_Of({Grows(Picture2)});
    if (picture_bar)
        picture->addWidget(m_frames[3] = Group_Of({}, picture_bar));
    m_frames[0] = Panel({}, picture);
    m_frames[1] = Panel({}, grid);
    m_frames[2] = Group_Of({}, Row_Of(buttons));
    setLayout(Column_Of({Grows(m_frames[0]), m_frames[1], m_frames[2]}));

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

bool Graph_Window::eventFilter(QObject*, QEvent* event)
{
    return event->type() == QEvent::KeyPress && Form_KeyDown(Key_Of(*static_cast<QKeyEvent*>(event)));
}

} // namespace tavik::analysis
