/*
 * Shows a table of cells in a QTableView whose model holds no texts, only the size that Qt has
 * been told. After a change, Cells_Changed passes the new size to the model, marks the
 * measurements as stale and schedules a layout; doItemsLayout then measures the cells and sets row
 * heights and column widths. Rows are counted in two ways: the grid's rows include the fixed ones,
 * while Qt's row 0 is the first below them, and Index_Of converts. Fixed rows are drawn by the
 * header and the others by the delegate, both through Paint_Cell.
 */
#include "platform/grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <map>
#include <numeric>

namespace tavik {
namespace {

constexpr int side_padding = 7;
constexpr int top_padding = 4;
constexpr int hinted_rows = 10;

QFont Cell_Font(QFont font, const Cell_Look& look)
{
    font.setBold(look.is_bold);
    if (look.font_size > 0)
        font.setPointSize(look.font_size);
    return font;
}

/// Adds up remembered character widths: shaping every text of a long list would take seconds.
class Quick_Measure {
public:
    explicit Quick_Measure(const QFont& font) : m_font(font) {}

    QSizeF operator()(const QString& text, const Cell_Look& look)
    {
        Face& face = Face_Of(look);
        double widest = 0;
        int lines = 0;
        for (const QStringView line : text.tokenize(u'\n')) {
            double width = 0;
            for (const QChar character : line)
                width += face.Width(character);
            widest = std::max(widest, width);
            ++lines;
        }
        // With the widest line's characters adding up to 15.3 and a line height of 15, two lines
        // need 16 + 14 + 1 = 31 by 30 + 8 = 38. The extra 1 is the line at the cell's right edge.
        return QSizeF(std::ceil(widest) + 2 * side_padding + 1, lines * face.line_height + 2 * top_padding);
    }

private:
    struct Face {
        QFontMetricsF metrics;
        double line_height = std::ceil(metrics.lineSpacing());
        QHash<QChar, double> widths;

        double Width(QChar character)
        {
            // A new entry starts at 0, which stands for not yet measured. Each UTF-16 unit is
            // measured alone, so kerning between neighbours is left out.
            double& width = widths[character];
            if (width == 0)
                width = metrics.horizontalAdvance(QString(character));
            return width;
        }
    };

    Face& Face_Of(const Cell_Look& look)
    {
        const std::pair key(look.is_bold, look.font_size);
        if (!m_faces.contains(key))
            m_faces.emplace(key, Face{QFontMetricsF(Cell_Font(m_font, look))});
        return m_faces.at(key);
    }

    QFont m_font;
    std::map<std::pair<bool, int>, Face> m_faces;
};

/// A cell's own colour shows through the selection.
QColor Selected_Colour(Colour back)
{
    const QColor own = To_QColor(back);
    const QColor tint = To_QColor(grid_colour::selection);
    // Channels are multiplied: 0.5 under a tint of 0.8 gives 0.4. A white cell takes on the tint
    // itself and a black one stays black.
    return QColor::fromRgbF(own.redF() * tint.redF(), own.greenF() * tint.greenF(),
                            own.blueF() * tint.blueF());
}

} // namespace

/// Shows Qt the rows below the fixed ones.
class Grid::Model : public QAbstractTableModel {
public:
    explicit Model(Grid& grid) : QAbstractTableModel(&grid), m_grid(grid) {}

    void Follow_Size()
    {
        const int rows = m_grid.Rows() - m_grid.Fixed_Rows();
        // A reset makes Qt drop its selection, so it serves only for a change of columns. Rows are
        // added and removed at the end: from 10 to 7, rows 7 to 9 go, and a selection above them
        // stays.
        if (m_columns != m_grid.Columns()) {
            beginResetModel();
            m_rows = rows;
            m_columns = m_grid.Columns();
            endResetModel();
        } else if (rows > m_rows) {
            beginInsertRows({}, m_rows, rows - 1);
            m_rows = rows;
            endInsertRows();
        } else if (rows < m_rows) {
            if (m_grid.currentIndex().row() >= rows)
                m_grid.selectionModel()->clear(); // Qt would select a neighbour
            beginRemoveRows({}, rows, m_rows - 1);
            m_rows = rows;
            endRemoveRows();
        }
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_columns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if ((role != Qt::DisplayRole && role != Qt::EditRole) || !Exists(index))
            return {};
        return m_grid.Text(m_grid.Row_Of(index), index.column());
    }

    bool setData(const QModelIndex& index, const QVariant& value, int) override
    {
        if (Exists(index))
            m_grid.Set_Text(m_grid.Row_Of(index), index.column(), value.toString());
        return Exists(index);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const bool is_editable = Exists(index) && m_grid.Is_Editable(m_grid.Row_Of(index), index.column());
        return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, is_editable);
    }

private:
    /// The cells shrink before Qt hears of it.
    bool Exists(const QModelIndex& index) const
    {
        return index.isValid() && m_grid.Row_Of(index) < m_grid.Rows() && index.column() < m_grid.Columns();
    }

    Grid& m_grid;
    // The size as Qt knows it. It may change only between a begin and an end call, and so can
    // differ from the grid's for a while.
    int m_rows = 0;
    int m_columns = 0;
};

class Grid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(Grid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_grid.Paint_Cell(*painter, option.rect, m_grid.Row_Of(index), index.column());
    }

    /// Every key is stored at once, since a tool button acts without taking the focus from the editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        connect(editor, &QLineEdit::textEdited, &m_grid, [this, editor] { m_grid.commitData(editor); });
        // As each key is already stored, Escape has to write back the text that the cell had when
        // the editor opened.
        connect(this, &Delegate::closeEditor, editor,
                [this, editor, index, earlier = index.data()](QWidget* closed, EndEditHint hint) {
                    if (closed == editor && hint == RevertModelCache)
                        m_grid.model()->setData(index, earlier);
                });
        return editor;
    }

private:
    Grid& m_grid;
};

/// Paints all fixed rows in the place of Qt's single row of headings.
class Grid::Headings : public QHeaderView {
public:
    explicit Headings(Grid& grid) : QHeaderView(Qt::Horizontal, &grid), m_grid(grid)
    {
        setSectionResizeMode(Fixed);
        setMinimumSectionSize(0);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int column) const override
    {
        // Heights come from the layout, so one that is pending must run before they are used.
        m_grid.executeDelayedItemsLayout();
        for (int row = 0; row < m_grid.Fixed_Rows(); ++row) {
            const QRect cell(rect.x(), m_grid.Height_Of_Rows(0, row), rect.width(),
                             m_grid.Height_Of_Rows(row, row + 1));
            m_grid.Paint_Cell(*painter, cell, row, column);
        }
    }

private:
    Grid& m_grid;
};

Grid::Grid(const QString& name, QWidget* parent) : QTableView(parent), m_model(new Model(*this))
{
    setObjectName(name);
    setHorizontalHeader(new Headings(*this));
    setItemDelegate(new Delegate(*this));
    setModel(m_model);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    setShowGrid(false); // the cells draw their own lines, so that merged ones have none inside
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);

    connect(this, &Grid::clicked, this,
            [this](const QModelIndex& index) { emit Cell_Clicked(Row_Of(index), index.column()); });
    connect(this, &Grid::doubleClicked, this, &Grid::Activate);
    // Scrolling moves pixels that are already painted, but a tall cell's text is placed by what is
    // in sight, so everything must be painted again.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

Grid::~Grid()
{
    setModel(nullptr); // the view outlives the cells, and an open editor would still write to them
}

QModelIndex Grid::Index_Of(int row, int column) const
{
    // A fixed row gives a negative number and with it an invalid index, which callers test for.
    return m_model->index(row - Fixed_Rows(), column);
}

int Grid::Current_Row() const
{
    // The current index is no guide, since Qt can set one without selecting its row; -1 means that
    // nothing is selected.
    const QItemSelection selection = selectionModel()->selection();
    return selection.isEmpty() ? -1 : Row_Of(selection.first().topLeft());
}

void Grid::Set_Current_Row(int row)
{
    // Keeps Current_Row_Changed for choices of the user, and is undone on every way out.
    const QScopedValueRollback by_code(m_is_changed_by_code, true);
    executeDelayedItemsLayout();
    // The leftmost visible column is taken so that scrollTo does not move the view sideways;
    // columnAt gives -1 when there is none.
    const QModelIndex index = Index_Of(row, std::max(columnAt(0), 0));
    if (!index.isValid())
        return selectionModel()->clear();
    setCurrentIndex(index);
    scrollTo(index);
}

void Grid::Fit_Height_To_Rows()
{
    m_fits_height = true;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Cells_Changed();
}

void Grid::Cells_Changed()
{
    const QScopedValueRollback by_code(m_is_changed_by_code, true);
    m_model->Follow_Size();
    // Only marked here, so many changes before the next layout cost one measurement.
    m_is_measured = false;
    scheduleDelayedItemsLayout();
}

void Grid::doItemsLayout()
{
    // The flag is set before the work, since the new sizes can resize the grid and lead back here.
    if (!std::exchange(m_is_measured, true)) {
        m_needs = Measure_Grid(*this, Quick_Measure(font()));
        Fit_Rows();
        Fit_Columns();
        horizontalHeader()->viewport()->update();
    }
    QTableView::doItemsLayout();
}

int Grid::Height_Of_Rows(int first, int end) const
{
    // Rows past the measured ones count as 0, and the end is exclusive: heights of 20, 30 and 25
    // give 55 for (1, 3) and 0 for (3, 5).
    const auto at = [this](qsizetype row) {
        return m_needs.heights.begin() + std::min(row, qsizetype(m_needs.heights.size()));
    };
    return qRound(std::accumulate(at(first), at(end), 0.0));
}

void Grid::Fit_Rows()
{
    horizontalHeader()->setFixedHeight(Height_Of_Rows(0, Fixed_Rows()));
    for (int row = Fixed_Rows(); row < Rows(); ++row)
        setRowHeight(row - Fixed_Rows(), Height_Of_Rows(row, row + 1));
}

void Grid::Fit_Columns()
{
    const std::vector<double> widths = Stretch_Columns(*this, m_needs.widths, viewport()->width());
    double right = 0;
    for (int column = 0; column < Columns(); ++column) {
        // Edges are rounded, not widths, so that errors do not add up: three columns of 33.4 get
        // 33, 34 and 33, which is 100, where rounding each would give 99.
        const int left = qRound(right);
        right += widths[column];
        setColumnHidden(column, Is_Column_Hidden(column));
        if (!Is_Column_Hidden(column))
            setColumnWidth(column, qRound(right) - left);
    }
    if (m_fits_height) {
        const int bar = qRound(right) > viewport()->width() ? horizontalScrollBar()->sizeHint().height() : 0;
        setFixedHeight(Height_Of_Rows(0, Rows()) + bar + 2 * frameWidth());
    }
}

QSize Grid::sizeHint() const
{
    // The hint rests on measured widths, so a pending layout must run first, and that is not a
    // const operation.
    const_cast<Grid*>(this)->executeDelayedItemsLayout();
    const int width = qRound(std::accumulate(m_needs.widths.begin(), m_needs.widths.end(), 0.0));
    const int bar = m_fits_height ? 0 : verticalScrollBar()->sizeHint().width();
    const int height =
        Height_Of_Rows(0, Fixed_Rows()) + hinted_rows * (fontMetrics().lineSpacing() + 2 * top_padding);
    return {width + bar + 2 * frameWidth(), height + 2 * frameWidth()};
}

void Grid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Cells_Changed();
}

void Grid::resizeEvent(QResizeEvent* event)
{
    executeDelayedItemsLayout();
    // A new width changes only how the columns share it; the row heights stay.
    if (m_is_measured)
        Fit_Columns();
    QTableView::resizeEvent(event);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex index = currentIndex();
    const bool is_enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (is_enter && state() == EditingState)
        return; // passed on by the editor that it closes
    // Down would otherwise pass over that row and select the second.
    if (index.isValid() && Current_Row() < 0 && (is_enter || event->key() == Qt::Key_Down))
        setCurrentIndex(index); // the focus came to the first row without selecting it
    else if (index.isValid() && is_enter)
        index.flags().testFlag(Qt::ItemIsEditable) ? edit(index) : Activate(index);
    else
        QTableView::keyPressEvent(event);
}

void Grid::Activate(const QModelIndex& index)
{
    if (!index.flags().testFlag(Qt::ItemIsEditable))
        emit Cell_Activated(Row_Of(index), index.column());
}

void Grid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    viewport()->update(); // a merged cell may reach into other rows
    if (!m_is_changed_by_code && !selected.isEmpty())
        emit Current_Row_Changed(Current_Row());
}

/// The user can move the selection but not drop it: windows act on the selected row.
QItemSelectionModel::SelectionFlags Grid::selectionCommand(const QModelIndex& index,
                                                           const QEvent* event) const
{
    // A click on empty space has no index and leaves the selection alone. The press has already
    // selected, so the release does nothing. Ctrl is not looked at, so it cannot drop the row.
    if (!index.isValid() || (event && event->type() == QEvent::MouseButtonRelease))
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

/// Paints the part of a cell, merged or not, that lies in `rect`.
void Grid::Paint_Cell(QPainter& painter, const QRect& rect, int row, int column) const
{
    // With rows of 20 and a cell merged over rows 3 to 5, painting row 4 at y 100 gives a whole
    // that runs from 80 to 140.
    const Cell_Range range = Merged_Range(row, column);
    QRect whole =
        rect.adjusted(0, -Height_Of_Rows(range.top(), row), 0, Height_Of_Rows(row + 1, range.bottom() + 1));
    for (int other = range.left(); other <= range.right(); ++other)
        whole.adjust(other < column ? -columnWidth(other) : 0, 0, other > column ? columnWidth(other) : 0, 0);

    // Rectangles of fixed rows lie in the header, where the viewport's limits do not hold.
    if (range.height() > 1 && row >= Fixed_Rows()) { // keeps the text of a tall cell in sight
        whole.setTop(std::max(whole.top(), 0));
        whole.setBottom(std::min(whole.bottom(), viewport()->height()));
    }

    const Cell_Look look = Look(range.top(), range.left());
    const bool is_selected = Current_Row() >= range.top() && Current_Row() <= range.bottom();
    painter.save();
    // Each part of a merged cell draws the whole of it; the clip lets through its own piece, and
    // the pieces join up.
    painter.setClipRect(rect, Qt::IntersectClip);
    // The cell is filled with the line colour first and then one pixel short at the right and
    // bottom, which leaves the lines.
    painter.fillRect(whole, To_QColor(grid_colour::line));
    painter.fillRect(whole.adjusted(0, 0, -1, -1),
                     is_selected ? Selected_Colour(look.back) : To_QColor(look.back));
    painter.setFont(Cell_Font(font(), look));
    painter.setPen(isEnabled() ? To_QColor(look.fore) : palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(whole.adjusted(side_padding, 0, -side_padding - 1, -1),
                     static_cast<int>(look.alignment | Qt::AlignVCenter) | Qt::TextDontClip,
                     Text(range.top(), range.left()));
    // The index of a fixed row is invalid and would equal an invalid current index, hence the
    // extra test.
    if (hasFocus() && Index_Of(row, column).isValid() && Index_Of(row, column) == currentIndex())
        painter.fillRect(rect.x(), rect.bottom() - 1, rect.width() - 1, 2, To_QColor(grid_colour::accent));
    painter.restore();
}

} // namespace tavik
