#pragma once

#include "charts/geometry.h"
#include "platform/error_site.h"
#include "platform/printer.h"
#include "shell/text_id.h"

#include <QStringList>

// What all printed pages share.

namespace tavik::reports {

struct Page_Frame {
    Text_Id title;
    Site site;
    /// `Out_Direction` while the page is drawn.
    int chart_layout;
    /// How far the title stands below the top, in its own heights.
    double title_drop = 1;
    /// The share of the page's width that is free for the title, which shrinks to fit.
    double title_room = 1;
};

inline constexpr double body_font_size = 8;

/// Prints one landscape document in the scale of `picture`: the title, and whatever `body` draws. When
/// there is no printer or something fails, nothing is printed, the user is told and the result is false.
/// However it ends, charts are laid out for the screen again.
bool Print_Document(const Page_Frame& frame, const Drawing_Target& picture,
                    const std::function<void(Printer&)>& body);

/// Black body text, thin solid lines and no fill: call it after a chart, which leaves its own.
void Reset_Drawing_Style(Printer& printer);

/// "label : value", as every header names what it shows.
QString Labelled(const QString& label, const QString& value);
/// "Date of print : " and today, which ends every header line.
QString Print_Date_Text();
/// The header line that names the selected car and driver.
QString Identification_Line();
/// Prints `line` from `left` and the company's name up to `right`, both just above `y`.
void Print_Header(Printer& printer, const QString& line, double left, double right, double y);

/// Where unruled rows of labels and values stand, in scale units.
struct Value_Layout {
    double left;
    double top;
    double row_height;
    double label_width;
    double value_width;
};

/// In each row, labels and values alternate.
void Print_Value_Rows(Printer& printer, const Value_Layout& layout, const std::vector<QStringList>& rows);

} // namespace tavik::reports
