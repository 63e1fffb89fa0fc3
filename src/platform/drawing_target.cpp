/*
 * Records drawing calls as a list of shapes, and measures and places text in scale units. Each
 * shape copies the settings in force when it is added, so changing a pen, font or colour affects
 * later shapes only. The printing functions all end in `Add_Text`, which stores one shape for each
 * line that is not empty. Adding a shape or clearing the list notifies the derived class through
 * `Drawing_Changed`. `Set_Extent` has to come before text is measured or placed, because
 * converting twips to scale units rests on its two sizes.
 */
#include "platform/drawing_target.h"

#include "platform/error.h"

#include <QScopedValueRollback>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tavik {
namespace {

constexpr double smallest_font_size = 4;
// Kept free at the left and at the right: 30 twips are 2 screen pixels.
constexpr QSizeF cell_padding_twips(30, 0);

QStringList Split_Lines(QString text)
{
    // "a\r\nb" gives "a" and "b"; the empty text gives one empty line, which still has a height.
    return text.remove('\r').split('\n');
}

QPointF Checked(QPointF point)
{
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        throw Error("A position in a drawing is not a number");
    return point;
}

QRectF Between(double x1, double y1, double x2, double y2)
{
    // The corners may come in any order: (5, 5) and (1, 2) give the area from (1, 2), 4 wide and 3
    // high.
    return QRectF(Checked({x1, y1}), Checked({x2, y2})).normalized();
}

template <class Kind>
std::vector<Kind> Shapes_Of_Kind(const Drawing& drawing)
{
    std::vector<Kind> found;
    for (const Shape& shape : drawing)
        if (const Kind* match = std::get_if<Kind>(&shape))
            found.push_back(*match);
    return found;
}

} // namespace

float Drawing_Target::TextWidth(const QString& text) const
{
    return Text_Size(text).width();
}

float Drawing_Target::TextHeight(const QString& text) const
{
    return Text_Size(text).height();
}

void Drawing_Target::Print(const QString& text)
{
    Print_At(CurrentX, CurrentY, text);
}

void Drawing_Target::Print_At(double x, double y, const QString& text)
{
    // The caller may have centred the text or set it against either side: the middle serves all three.
    Add_Text(QRectF(x, y, 0, 0), text, Qt::AlignLeft | Qt::AlignTop, Qt::AlignCenter);
}

void Drawing_Target::Print_At(double x, double y, const QString& text, Qt::Alignment alignment)
{
    // In an area without size the spare room is negative, which shifts the text back over the
    // point: 40 units wide and aligned right at x = 100, it starts at 60.
    Print_In(QRectF(x, y, 0, 0), text, alignment);
}

void Drawing_Target::Print_In(const QRectF& area, const QString& text, Qt::Alignment alignment)
{
    Add_Text(area, text, alignment, alignment);
}

void Drawing_Target::Print_Fitted(const QRectF& cell, const QString& text, Qt::Alignment alignment)
{
    const double padding = From_Twips(cell_padding_twips).width();
    const QRectF room = cell.adjusted(padding, 0, -padding, 0);
    const QSizeF needed = Text_Size(text);
    // The tighter direction decides, and 1.0 keeps text from growing: at 8 points, a text 100 wide
    // in a room of 50 gets 4.
    const double fitting_size =
        FontSize * std::min({1.0, room.width() / needed.width(), room.height() / needed.height()});
    // Stops at 4 points, or at the present size if that is smaller already. The caller's size
    // returns when the function ends, after `Print_In` has stored the shrunk one.
    const QScopedValueRollback shrunk(FontSize,
                                      std::max(fitting_size, std::min(FontSize, smallest_font_size)));
    QStringList lines = Split_Lines(text);
    if (FontSize > fitting_size)
        for (QString& line : lines)
            line = Cut_To_Width(line, room.width());
    Print_In(room, lines.join('\n'), alignment);
}

void Drawing_Target::Line(double x1, double y1, double x2, double y2, Colour colour)
{
    Polyline({{x1, y1}, {x2, y2}}, colour);
}

void Drawing_Target::Polyline(QPolygonF points, Colour colour)
{
    // Checked before the points are moved away, and even when there are too few of them to be
    // stored.
    std::ranges::for_each(std::as_const(points), Checked);
    if (points.size() >= 2)
        Add(Drawn_Line{std::move(points), {colour, DrawWidth, DrawStyle}});
}

void Drawing_Target::Box(double x1, double y1, double x2, double y2, Colour colour)
{
    Add(Drawn_Box{Between(x1, y1, x2, y2), {colour, DrawWidth, DrawStyle}, FillStyle, FillColor});
}

void Drawing_Target::Filled_Box(double x1, double y1, double x2, double y2, Colour colour)
{
    // Ignores `DrawStyle`, `FillStyle` and `FillColor`; outline and inside share one colour.
    Add(Drawn_Box{
        Between(x1, y1, x2, y2), {colour, DrawWidth, Draw_Style::Solid}, Fill_Style::Solid, colour});
}

void Drawing_Target::Cls()
{
    m_drawing.clear();
    CurrentX = CurrentY = 0;
    Drawing_Changed();
}

std::vector<Drawn_Text> Drawing_Target::Texts() const
{
    return Shapes_Of_Kind<Drawn_Text>(m_drawing);
}

std::vector<Drawn_Line> Drawing_Target::Lines() const
{
    return Shapes_Of_Kind<Drawn_Line>(m_drawing);
}

std::vector<Drawn_Box> Drawing_Target::Boxes() const
{
    return Shapes_Of_Kind<Drawn_Box>(m_drawing);
}

void Drawing_Target::Set_Extent(QSizeF scale, QSizeF twips)
{
    // Written as a negation so that a scale that is not a number is refused too.
    if (!(scale.width() > 0 && scale.height() > 0))
        throw Error("The scale of a drawing must be above 0");
    m_scale = scale;
    m_twips = twips;
}

QSizeF Drawing_Target::Text_Size(const QString& text) const
{
    QSizeF twips(0, 0);
    for (const QString& line : Split_Lines(text)) {
        const QSizeF size = Line_Twips(line, Current_Font());
        twips = {std::max(twips.width(), size.width()), twips.height() + size.height()};
    }
    return From_Twips(twips);
}

QSizeF Drawing_Target::From_Twips(QSizeF twips) const
{
    // Each direction has its own factor: with a scale of 100 over 2000 twips, 40 twips are 2
    // units.
    return {twips.width() * m_scale.width() / m_twips.width(),
            twips.height() * m_scale.height() / m_twips.height()};
}

QString Drawing_Target::Cut_To_Width(QString line, double width) const
{
    if (TextWidth(line) <= width)
        return line;
    const QString ellipsis = "…";
    // Halving first keeps a very long text from being measured once for each letter.
    while (!line.isEmpty() && TextWidth(line.left(line.size() / 2)) > width)
        line.truncate(line.size() / 2);
    // Halving stopped while the half still fitted, so only the rest goes letter by letter. With
    // letters and ellipsis 10 wide and a width of 1000, 1000 letters are halved to 125 and then
    // cut to 99. If nothing fits, the ellipsis stands alone.
    while (!line.isEmpty() && TextWidth(line + ellipsis) > width)
        line.chop(1);
    return line + ellipsis;
}

void Drawing_Target::Add_Text(const QRectF& area, const QString& text, Qt::Alignment alignment,
                              Qt::Alignment anchor)
{
    // First the whole block is placed by `alignment`; then each line is aligned only sideways
    // within it, as the vertical part is already used up.
    QRectF rest = Aligned_In(area, Text_Size(text), alignment);
    Checked(rest.topLeft());
    for (const QString& line : Split_Lines(text)) {
        const QRectF place = Aligned_In(rest, Text_Size(line), alignment & Qt::AlignHorizontal_Mask);
        // An empty line leaves no shape but still moves the following lines down.
        if (!line.isEmpty())
            Add(Drawn_Text{line, place, anchor, Current_Font(), ForeColor});
        rest.setTop(place.bottom());
    }
    // The next `Print` starts at the left edge of the drawing, not below the start of this text.
    CurrentX = 0;
    CurrentY = rest.top();
}

void Drawing_Target::Add(Shape shape)
{
    m_drawing.push_back(std::move(shape));
    Drawing_Changed();
}

} // namespace tavik
