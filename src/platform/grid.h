#pragma once

#include "platform/grid_layout.h"

#include <QTableView>

namespace tavik {

/// The table of every list and sheet window; `Grid_Cells` tells how to fill it. The fixed rows stay in
/// place while the others scroll. The signals tell of what the user does in the other rows, never of
/// changes made from code.
class Grid : public QTableView, public Grid_Cells {
    Q_OBJECT

public:
    explicit Grid(const QString& name, QWidget* parent = nullptr);
    ~Grid() override;

    /// The selected row; -1 while there is none, as after the row was removed.
    int Current_Row() const;
    /// Selects the row and scrolls to it. A fixed row, or one that does not exist, selects none.
    void Set_Current_Row(int row);

    /// For small sheets: from now on the grid is exactly as high as its rows.
    void Fit_Height_To_Rows();

    /// Qt's index of a cell; invalid in a fixed row.
    QModelIndex Index_Of(int row, int column) const;

    QSize sizeHint() const override;
    void doItemsLayout() override;

signals:
    void Cell_Clicked(int row, int column);
    /// A double click or Enter, on a cell that is not editable.
    void Cell_Activated(int row, int column);
    void Current_Row_Changed(int row);

protected:
    void Cells_Changed() override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    class Model;
    class Delegate;
    class Headings;

    int Row_Of(const QModelIndex& index) const { return index.row() + Fixed_Rows(); }
    int Height_Of_Rows(int first, int end) const;
    void Fit_Rows();
    void Fit_Columns();
    void Activate(const QModelIndex& index);
    void Paint_Cell(QPainter& painter, const QRect& rect, int row, int column) const;

    Model* m_model;
    Grid_Needs m_needs;
    bool m_is_measured = false;
    bool m_fits_height = false;
    bool m_is_changed_by_code = false;
};

} // namespace tavik
