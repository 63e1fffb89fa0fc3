#include "platform/drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace tavik {
namespace {

// Every text is shaped at this one size and then scaled, so that it measures alike on every device.
constexpr int em = 100;
// Not the fonts' own line height: at 1.44 em it would push titles and labels into their neighbours.
constexpr double line_height = 1.2 * em;
constexpr double baseline = 0.97 * em;

constexpr double hatch_pixels = 8;

QFont Shaping_Font(const Font& font)
{
    QFont shaping(font.name == "바탕" ? "Noto Serif CJK KR" : font.name);
    shaping.setPixelSize(em);
    shaping.setBold(font.is_bold);
    shaping.setHintingPreference(QFont::PreferNoHinting);
    // Ligatures and local variants have no character code, and would be lost to a search of the PDF.
    shaping.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    return shaping;
}

class Shape_Painter {
public:
    Shape_Painter(QPainter& painter, const Drawing_View& view)
        : m_painter(painter),
          m_view(view),
          m_stretch(QTransform::fromScale(view.unit.width(), view.unit.height()))
    {
    }

    void operator()(const Drawn_Line& line) const
    {
        const QPolygonF points = m_stretch.map(line.points);
        const QRectF bounds = points.boundingRect();
        if (bounds.width() == 0 || bounds.height() == 0) {
            Use(line.pen);
            const QRectF snapped = Snapped(bounds, line.pen);
            // On whole pixels a line looks the same unsmoothed, and its dots draw several times faster.
            m_painter.setRenderHint(QPainter::Antialiasing, !m_view.is_screen);
            m_painter.drawLine(snapped.topLeft(), snapped.bottomRight());
            m_painter.setRenderHint(QPainter::Antialiasing);
        } else {
            Draw_Curve(points, line.pen);
        }
    }

    void operator()(const Drawn_Box& box) const
    {
        const QRectF area = Snapped(m_stretch.mapRect(box.area), box.pen);
        if (box.fill == Fill_Style::Solid)
            m_painter.fillRect(area, To_QColor(box.fill_colour));
        else if (box.fill == Fill_Style::Upward_Diagonal)
            Hatch(area, box.fill_colour);
        Use(box.pen);
        m_painter.drawRect(area);
    }

    void operator()(const Drawn_Text& text) const
    {
        const QSizeF size = Line_Twips(text.text, text.font) / twips_per_point * m_view.point;
        const double zoom = text.font.size * m_view.point / em;
        QPointF start = Aligned_In(m_stretch.mapRect(text.area), size, text.anchor).topLeft();
        start.ry() += baseline * zoom;
        if (m_view.is_screen)
            start.setY(std::round(start.y()));

        const QTransform earlier = m_painter.transform();
        m_painter.translate(start);
        m_painter.scale(zoom, zoom);
        m_painter.setFont(Shaping_Font(text.font));
        m_painter.setPen(To_QColor(text.colour));
        m_painter.drawText(QPointF(), text.text);
        m_painter.setTransform(earlier);
    }

private:
    double Width(const Pen& pen) const
    {
        const double width = std::max(pen.width, 1) * m_view.pixel;
        return m_view.is_screen ? std::round(width) : width;
    }

    void Use(const Pen& pen, Qt::PenCapStyle cap = Qt::SquareCap) const
    {
        QPen stroke(To_QColor(pen.colour), Width(pen), Qt::SolidLine, cap,
                    cap == Qt::RoundCap ? Qt::RoundJoin : Qt::MiterJoin);
        if (pen.style != Draw_Style::Solid) {
            stroke.setDashPattern(pen.style == Draw_Style::Dash ? QList<qreal>{9, 4} : QList<qreal>{2, 3});
            stroke.setCapStyle(Qt::FlatCap);
        }
        m_painter.setPen(stroke);
    }

    /// On screen, moves the edges to where `pen` covers whole pixels.
    QRectF Snapped(const QRectF& area, const Pen& pen) const
    {
        if (!m_view.is_screen)
            return area;
        const double offset = std::fmod(Width(pen) / 2, 1);
        const auto snap = [&](QPointF p) {
            return QPointF(std::floor(p.x()) + offset, std::floor(p.y()) + offset);
        };
        return {snap(area.topLeft()), snap(area.bottomRight())};
    }

    void Draw_Curve(const QPolygonF& points, const Pen& pen) const
    {
        Use(pen, Qt::RoundCap);
        if (m_view.is_screen && pen.style == Draw_Style::Solid && Width(pen) > 1) {
            // Filling the outline of a whole jagged curve would take seconds.
            for (qsizetype i = 1; i < points.size(); ++i)
                m_painter.drawLine(points[i - 1], points[i]);
        } else {
            m_painter.drawPolyline(points);
        }
    }

    /// Draws the lines x + y = n * gap, which run on from one box into the next. A pattern brush would
    /// follow the printer's dots and look grey.
    void Hatch(const QRectF& box, Colour colour) const
    {
        const QRectF area = box & QRectF(QPointF(), m_view.size);
        const double gap = hatch_pixels * m_view.pixel;
        Use({colour, 1, Draw_Style::Solid}, Qt::FlatCap);
        for (double sum = std::ceil((area.left() + area.top()) / gap) * gap;
             sum < area.right() + area.bottom(); sum += gap) {
            const double from = std::max(area.left(), sum - area.bottom());
            const double to = std::min(area.right(), sum - area.top());
            m_painter.drawLine(QPointF(from, sum - from), QPointF(to, sum - to));
        }
    }

    QPainter& m_painter;
    const Drawing_View& m_view;
    QTransform m_stretch;
};

} // namespace

void Paint_Drawing(QPainter& painter, const Drawing& drawing, const Drawing_View& view)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const Shape_Painter paint(painter, view);
    for (const Shape& shape : drawing)
        std::visit(paint, shape);
}

QSizeF Line_Twips(const QString& line, const Font& font)
{
    const double width = QFontMetricsF(Shaping_Font(font)).horizontalAdvance(line);
    return QSizeF(width, line_height) * (font.size * twips_per_point / em);
}

QRectF Aligned_In(const QRectF& area, QSizeF size, Qt::Alignment alignment)
{
    const double across = alignment & Qt::AlignRight ? 1 : alignment & Qt::AlignHCenter ? 0.5 : 0;
    const double down = alignment & Qt::AlignBottom ? 1 : alignment & Qt::AlignVCenter ? 0.5 : 0;
    const QSizeF spare = area.size() - size;
    return {area.topLeft() + QPointF(spare.width() * across, spare.height() * down), size};
}

} // namespace tavik
