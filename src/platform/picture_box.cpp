/*
 * Shows a retained drawing as a widget and reports mouse and keys in the drawing's own scale.
 * Shapes are painted into a cached pixmap when the widget next paints, and a changed drawing or
 * pixel size makes that pixmap stale. The cursor line is painted over the pixmap each time, so
 * moving it leaves the cache alone.
 */
#include "platform/picture_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace tavik {
namespace {

// Both white and light grey grid lines show on it.
constexpr Colour background{0xE9E2DC};

/// Letters shrink with the picture, so that they never collide, but grow at half its pace.
double Text_Zoom(double picture_zoom)
{
    // At half size letters are halved too; at double size they grow by 1.5.
    return std::min(picture_zoom, (1 + picture_zoom) / 2);
}

} // namespace

Picture_Box::Picture_Box(float scale_width, float scale_height, QWidget* parent)
    : QWidget(parent), Drawing_Target("Noto Sans CJK KR")
{
    Set_Extent({scale_width, scale_height}, {scale_width, scale_height});
    // Qt then does not clear the widget first, which is fine because the picture covers all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu); // the right button belongs to the chart
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
}

void Picture_Box::Set_Line_Base(float x, float top, float bottom)
{
    m_cursor = {x, top, bottom};
    update();
}

QPoint Picture_Box::To_Pixel(double x, double y) const
{
    // With a scale width of 3000 on 200 pixels, pixel 10 maps to 157.5 and back to 10. A value at
    // the pixel's edge could fall into its neighbour through rounding.
    return {qFloor(x * width() / ScaleWidth()), qFloor(y * height() / ScaleHeight())};
}

QPointF Picture_Box::To_Scale(QPointF pixel) const
{
    // The pixel's middle, so that a cursor set by a click shows in the pixel that was clicked.
    return {(std::floor(pixel.x()) + 0.5) * ScaleWidth() / width(),
            (std::floor(pixel.y()) + 0.5) * ScaleHeight() / height()};
}

QSize Picture_Box::sizeHint() const
{
    return (QSizeF(ScaleWidth(), ScaleHeight()) / twips_per_pixel).toSize();
}

QSize Picture_Box::minimumSizeHint() const
{
    return sizeHint() / 2;
}

void Picture_Box::Drawing_Changed()
{
    // Further changes before the next paint find the picture already null, so a run of drawing
    // calls costs one rendering.
    if (!m_picture.isNull()) {
        m_picture = {};
        update();
    }
}

void Picture_Box::paintEvent(QPaintEvent*)
{
    const QSize pixels = size() * devicePixelRatioF();
    // A null picture has size 0 by 0, so this covers an outdated drawing as well as a resize or
    // another screen density.
    if (m_picture.size() != pixels)
        m_picture = Render(pixels);
    QPainter painter(this);
    painter.drawPixmap(rect(), m_picture);
    if (m_cursor.x >= 0 && m_cursor.x <= ScaleWidth()) {
        // A QRect made from two points includes both, which makes the line one pixel wide.
        const QRect line(To_Pixel(m_cursor.x, m_cursor.top), To_Pixel(m_cursor.x, m_cursor.bottom));
        painter.fillRect(line, To_QColor(colours::red));
    }
}

QPixmap Picture_Box::Render(QSize pixels) const
{
    const double pixel = devicePixelRatioF();
    const QSizeF unit(pixels.width() / double(ScaleWidth()), pixels.height() / double(ScaleHeight()));
    // The zoom is 1 at the size hint, whatever the screen density. The smaller direction counts,
    // so letters still fit when the widget is stretched one way.
    const double zoom = std::min(unit.width(), unit.height()) * twips_per_pixel / pixel;
    const double point = Text_Zoom(zoom) * pixel * twips_per_point / twips_per_pixel;

    QPixmap picture(pixels);
    picture.fill(To_QColor(background));
    QPainter painter(&picture);
    Paint_Drawing(painter, Shapes(),
                  {.size = pixels, .unit = unit, .pixel = pixel, .point = point, .is_screen = true});
    return picture;
}

void Picture_Box::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = To_Scale(event->position());
    emit MouseDown(event->button(), point.x(), point.y());
}

void Picture_Box::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF point = To_Scale(event->position());
    emit MouseUp(event->button(), point.x(), point.y());
}

void Picture_Box::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = To_Scale(event->position());
    // A move has no single button of its own, so the buttons held down are passed.
    emit MouseMove(event->buttons(), point.x(), point.y());
}

void Picture_Box::keyPressEvent(QKeyEvent* event)
{
    // Qt delivers key events as accepted; without this the parent would not get the key.
    event->ignore();
    emit KeyDown(event->key());
}

} // namespace tavik
