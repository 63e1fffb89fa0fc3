#pragma once

#include "platform/drawing.h"

namespace tavik {

/// What charts and pages draw on: a picture box or a printer. Positions are in scale units, from (0, 0) at
/// the top left to (ScaleWidth, ScaleHeight); one that is not finite throws. Settings hold until changed.
class Drawing_Target {
public:
    Drawing_Target(const Drawing_Target&) = delete;
    Drawing_Target& operator=(const Drawing_Target&) = delete;
    virtual ~Drawing_Target() = default;

    /// In screen pixels, on paper too.
    int DrawWidth = 1;
    Draw_Style DrawStyle = Draw_Style::Solid;
    Fill_Style FillStyle = Fill_Style::Transparent;
    Colour FillColor = colours::black;
    /// The colour of texts.
    Colour ForeColor = colours::window_text;
    QString FontName;
    /// In points, whatever the scale.
    double FontSize = 8;
    bool FontBold = false;
    /// The top left corner of the next `Print`.
    double CurrentX = 0;
    double CurrentY = 0;

    float ScaleWidth() const { return m_scale.width(); }
    float ScaleHeight() const { return m_scale.height(); }

    /// Of the widest line.
    float TextWidth(const QString& text) const;
    /// Of all lines; the empty text has one.
    float TextHeight(const QString& text) const;

    /// Prints at the current position, which then moves to the start of the next line.
    void Print(const QString& text);
    /// `Print` with the top left corner at (x, y).
    void Print_At(double x, double y, const QString& text);
    /// Puts the named side or middle of the text on (x, y): `Qt::AlignRight | Qt::AlignVCenter`.
    void Print_At(double x, double y, const QString& text, Qt::Alignment alignment);
    void Print_In(const QRectF& area, const QString& text, Qt::Alignment alignment = Qt::AlignCenter);
    /// `Print_In` for a ruled cell: keeps clear of the rules, in smaller letters if need be. What does not
    /// fit at the smallest readable size ends in an ellipsis.
    void Print_Fitted(const QRectF& cell, const QString& text, Qt::Alignment alignment = Qt::AlignCenter);

    void Line(double x1, double y1, double x2, double y2, Colour colour = colours::window_text);
    /// Joins the points; much faster than a `Line` for each pair.
    void Polyline(QPolygonF points, Colour colour = colours::window_text);
    /// Outlined in `colour`, and filled as `FillStyle` and `FillColor` say.
    void Box(double x1, double y1, double x2, double y2, Colour colour = colours::window_text);
    void Filled_Box(double x1, double y1, double x2, double y2, Colour colour);
    /// Erases the picture or the current page and moves the current position to (0, 0).
    void Cls();

    /// What the picture or the current page holds, in the order drawn.
    const Drawing& Shapes() const { return m_drawing; }
    std::vector<Drawn_Text> Texts() const;
    std::vector<Drawn_Line> Lines() const;
    std::vector<Drawn_Box> Boxes() const;

protected:
    explicit Drawing_Target(const QString& font_name) : FontName(font_name) {}

    /// Stretches `scale` over a surface of `twips`.
    void Set_Extent(QSizeF scale, QSizeF twips);
    virtual void Drawing_Changed() {}

private:
    Font Current_Font() const { return {FontName, FontSize, FontBold}; }
    QSizeF Text_Size(const QString& text) const;
    QSizeF From_Twips(QSizeF twips) const;
    QString Cut_To_Width(QString line, double width) const;
    void Add_Text(const QRectF& area, const QString& text, Qt::Alignment alignment, Qt::Alignment anchor);
    void Add(Shape shape);

    QSizeF m_scale;
    QSizeF m_twips;
    Drawing m_drawing;
};

} // namespace tavik
