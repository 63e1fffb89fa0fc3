#pragma once

#include "platform/drawing_target.h"

#include <QPixmap>
#include <QWidget>

namespace tavik {

/// A vertical line over a chart, in scale units. It starts left of the picture, where it does not show.
struct Cursor_Line {
    float x = -60;
    float top = 0;
    float bottom = 0;
    bool operator==(const Cursor_Line&) const = default;
};

/// Keeps what is drawn on it, also while hidden, and stretches that to fill the widget. Its scale never
/// changes with the widget's size.
class Picture_Box : public QWidget, public Drawing_Target {
    Q_OBJECT

public:
    /// The scale is the design size in twips.
    Picture_Box(float scale_width, float scale_height, QWidget* parent = nullptr);

    /// The cursor lies over the drawing: `Cls` leaves it, and moving it redraws nothing.
    const Cursor_Line& Line_Base() const { return m_cursor; }
    void Set_Line_Base(float x, float top, float bottom);

    /// The widget's pixel that shows a point of the scale, and back.
    QPoint To_Pixel(double x, double y) const;
    QPointF To_Scale(QPointF pixel) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// Positions are in scale units.
    void MouseDown(Qt::MouseButton button, float x, float y);
    void MouseUp(Qt::MouseButton button, float x, float y);
    void MouseMove(Qt::MouseButtons buttons, float x, float y);
    /// A `Qt::Key`. The key press then goes on to the parent.
    void KeyDown(int key);

protected:
    void Drawing_Changed() override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap Render(QSize pixels) const;

    Cursor_Line m_cursor;
    QPixmap m_picture; // null while out of date
};

} // namespace tavik
