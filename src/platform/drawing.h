#pragma once

#include "platform/colour.h"

#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <variant>
#include <vector>

class QPainter;

// What a drawing target keeps of the calls made on it. Positions are in its scale units.

namespace tavik {

inline constexpr double twips_per_point = 20;
inline constexpr double twips_per_pixel = 15;

enum class Draw_Style { Solid = 0, Dash = 1, Dot = 2 };
enum class Fill_Style { Solid = 0, Transparent = 1, Upward_Diagonal = 4 };

struct Pen {
    Colour colour;
    /// In screen pixels.
    int width;
    Draw_Style style;
    bool operator==(const Pen&) const = default;
};

struct Font {
    QString name;
    /// In points.
    double size;
    bool is_bold;
    bool operator==(const Font&) const = default;
};

/// A straight line has two points, a curve more.
struct Drawn_Line {
    QPolygonF points;
    Pen pen;
    bool operator==(const Drawn_Line&) const = default;
};

struct Drawn_Box {
    QRectF area;
    Pen pen;
    Fill_Style fill;
    Colour fill_colour;
    bool operator==(const Drawn_Box&) const = default;
};

/// One line of text.
struct Drawn_Text {
    QString text;
    QRectF area;
    /// Where the text stays in its area when stretching makes that larger than the letters.
    Qt::Alignment anchor;
    Font font;
    Colour colour;
    bool operator==(const Drawn_Text&) const = default;
};

using Shape = std::variant<Drawn_Line, Drawn_Box, Drawn_Text>;
using Drawing = std::vector<Shape>;

/// How a drawing lies on a device. All sizes are in the painter's units.
struct Drawing_View {
    QSizeF size;
    /// Of one scale unit.
    QSizeF unit;
    /// Of one screen pixel, for pens and hatching.
    double pixel;
    /// Of one point, for fonts.
    double point;
    /// The painter's units are pixels, and upright lines are put on whole ones.
    bool is_screen;
};

void Paint_Drawing(QPainter& painter, const Drawing& drawing, const Drawing_View& view);

/// The room that one line of text takes, in twips; the same on every device.
QSizeF Line_Twips(const QString& line, const Font& font);

/// A rectangle of `size` inside `area`; left and top unless `alignment` says otherwise.
QRectF Aligned_In(const QRectF& area, QSizeF size, Qt::Alignment alignment);

} // namespace tavik
