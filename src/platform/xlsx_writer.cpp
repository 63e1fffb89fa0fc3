/*
 * Writes worksheets through libxlsxwriter in its constant memory mode, where a row leaves memory
 * for a temporary file once a later row begins. Rows must therefore arrive in ascending order,
 * after Start_Sheet has set the widths and the page. Start_Sheet also picks the worksheet that
 * rows, selections and charts go to, while formats are made at first use and shared by the whole
 * workbook. Check and Checked turn the library's error codes and null results into exceptions, and
 * Close packs the file on a second thread.
 */
#include "platform/xlsx_writer.h"

#include "platform/error.h"

#include <QFile>
#include <QHash>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <future>
#include <numeric>
#include <xlsxwriter.h>

namespace tavik {
namespace {

// The most characters that Excel takes in a cell. The library refuses a longer text with an error,
// which would end the whole export, so Write_Cell cuts it first.
constexpr int longest_text = 32767;
constexpr int a4_paper = 9;
/// In characters: a wider table is printed in landscape.
constexpr double portrait_width = 90;
constexpr double page_margin_inches = 0.5;
/// 900 x 374 pixels.
constexpr double chart_x_scale = 1.875, chart_y_scale = 1.3;

void Check(lxw_error result)
{
    if (result != LXW_NO_ERROR)
        throw Error(QString("Workbook: ") + lxw_strerror(result));
}

template <class Object>
Object* Checked(Object* created)
{
    if (!created)
        throw Error("Workbook: cannot go on writing");
    return created;
}

// The library takes the value 0 for no colour at all and has a constant of its own for black, so a
// plain black of 0 has to be translated.
lxw_color_t Library_Colour(quint32 colour)
{
    return colour == 0 ? lxw_color_t{LXW_COLOR_BLACK} : colour;
}

// Only a continuous line looks at the weight: weight 2 gives a medium line, and a weight beyond 3
// throws std::out_of_range. Other lines go by name alone, and an unknown name gives no border.
quint8 Border_Kind(const Cell_Style::Border& border)
{
    static const QHash<QString, quint8> broken{{"Dash", LXW_BORDER_DASHED},
                                               {"Dot", LXW_BORDER_DOTTED},
                                               {"DashDot", LXW_BORDER_DASH_DOT},
                                               {"DashDotDot", LXW_BORDER_DASH_DOT_DOT},
                                               {"Double", LXW_BORDER_DOUBLE}};
    constexpr std::array<quint8, 4> by_weight{LXW_BORDER_HAIR, LXW_BORDER_THIN, LXW_BORDER_MEDIUM,
                                              LXW_BORDER_THICK};
    return border.line == u"Continuous" ? by_weight.at(border.weight)
                                        : broken.value(border.line, LXW_BORDER_NONE);
}

void Apply_Borders(const Cell_Style& style, lxw_format* format)
{
    // Both arrays follow the order of the sides in Cell_Style::borders, and a change there must be
    // made here too.
    constexpr std::array set_kind{format_set_left, format_set_top, format_set_right, format_set_bottom};
    constexpr std::array set_colour{format_set_left_color, format_set_top_color, format_set_right_color,
                                    format_set_bottom_color};
    for (size_t side = 0; side < style.borders.size(); ++side) {
        set_kind[side](format, Border_Kind(style.borders[side]));
        if (const auto colour = style.borders[side].colour)
            set_colour[side](format, Library_Colour(*colour));
    }
}

void Apply(const Cell_Style& style, lxw_format* format)
{
    static const QHash<QString, quint8> horizontal{{"Left", LXW_ALIGN_LEFT},
                                                   {"Center", LXW_ALIGN_CENTER},
                                                   {"Right", LXW_ALIGN_RIGHT},
                                                   {"Justify", LXW_ALIGN_JUSTIFY},
                                                   {"Distributed", LXW_ALIGN_DISTRIBUTED},
                                                   {"CenterAcrossSelection", LXW_ALIGN_CENTER_ACROSS}};
    static const QHash<QString, quint8> vertical{{"Top", LXW_ALIGN_VERTICAL_TOP},
                                                 {"Center", LXW_ALIGN_VERTICAL_CENTER}};

    format_set_font_name(format, qUtf8Printable(style.font));
    format_set_font_size(format, style.font_size);
    if (style.is_bold)
        format_set_bold(format);
    if (style.is_italic)
        format_set_italic(format);
    if (style.is_underlined)
        format_set_underline(format, LXW_UNDERLINE_SINGLE);
    if (style.font_colour)
        format_set_font_color(format, Library_Colour(*style.font_colour));
    if (style.fill)
        format_set_bg_color(format, Library_Colour(*style.fill));
    // A name that is not in the tables sets nothing and leaves the default, which for the vertical
    // alignment is the bottom edge.
    format_set_align(format, horizontal.value(style.horizontal, LXW_ALIGN_NONE));
    format_set_align(format, vertical.value(style.vertical, LXW_ALIGN_NONE));
    format_set_indent(format, static_cast<quint8>(style.indent));
    if (style.wraps)
        format_set_text_wrap(format);
    if (style.shrinks)
        format_set_shrink(format);
    if (!style.number_format.isEmpty())
        format_set_num_format(format, qUtf8Printable(style.number_format));
    Apply_Borders(style, format);
}

void Set_Up_Page(const Sheet& sheet, lxw_worksheet* target)
{
    worksheet_set_paper(target, a4_paper);
    // The order is left, right, top, bottom; a negative margin keeps the library's default.
    worksheet_set_margins(target, page_margin_inches, page_margin_inches, -1, -1);
    // One page wide and, by the 0, as many pages long as the rows need.
    worksheet_fit_to_pages(target, 1, 0);
    if (std::reduce(sheet.column_widths.begin(), sheet.column_widths.end()) > portrait_width)
        worksheet_set_landscape(target);
    if (sheet.frozen_rows > 0) {
        worksheet_freeze_panes(target, sheet.frozen_rows, 0);
        // The rows count from 0 here: with 2 frozen rows, rows 0 and 1 are repeated on each
        // printed page.
        Check(worksheet_repeat_rows(target, 0, sheet.frozen_rows - 1));
    }
}

// Excel counts a 29 February 1900 that never was. Starting from 30 December 1899 makes up for it
// from 1 March 1900 on, which gives 61 as in Excel.
double Serial_Number(QDate date)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}

/// The library overlooks that its temporary files do not fit on the disk, and packs what is left of them.
lxw_error Close_Noticing_A_Full_Disk(lxw_workbook* book)
{
    bool has_lost_rows = false;
    lxw_worksheet* sheet = nullptr;
    LXW_FOREACH_WORKSHEET(sheet, book)
    {
        // Flushing brings out a write error that is still hidden in the buffer. It has to come
        // before workbook_close, which frees the worksheets.
        has_lost_rows |= fflush(sheet->optimize_tmpfile) != 0 || ferror(sheet->optimize_tmpfile);
    }
    // An errno left by an earlier call would otherwise pass for a failure of the close.
    errno = 0;
    const lxw_error result = workbook_close(book);
    const bool is_full = has_lost_rows || errno == ENOSPC || errno == EDQUOT || errno == EFBIG;
    return is_full ? LXW_ERROR_CREATING_TMPFILE : result;
}

} // namespace

// Gives up a workbook without packing it, as when an exception ends the export. The temporary
// files of its worksheets are closed first, while the worksheets that point to them still exist.
void Xlsx_Writer::Discard::operator()(lxw_workbook* book) const
{
    lxw_worksheet* sheet = nullptr;
    LXW_FOREACH_WORKSHEET(sheet, book)
    {
        fclose(std::exchange(sheet->optimize_tmpfile, nullptr));
    }
    lxw_workbook_free(book);
}

Xlsx_Writer::Xlsx_Writer(const QString& folder, std::vector<Cell_Style> styles)
    : m_path(folder + "/book.xlsx"), m_styles(std::move(styles)), m_formats(m_styles.size())
{
    // Under a locale with a decimal comma, 1.5 would reach the XML as 1,5. The setting holds for
    // the whole process.
    std::setlocale(LC_NUMERIC, "C"); // the library prints numbers with printf
    // The options keep a bare pointer, so the bytes need a variable that lives until the workbook
    // is created.
    QByteArray temporary_folder = QFile::encodeName(folder);
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = temporary_folder.data()};
    m_book.reset(Checked(workbook_new_opt(QFile::encodeName(m_path).constData(), &options)));
}

void Xlsx_Writer::Start_Sheet(const Sheet& sheet, double row_height)
{
    m_sheet = Checked(workbook_add_worksheet(m_book.get(), qUtf8Printable(sheet.name)));
    // The next worksheet begins at the top again, where the merges of the last one would block its
    // own.
    m_merged_down_to.clear();
    // A column beyond the library's limit would fail the check below, so further widths are passed
    // over. A width of 0 leaves the default.
    const std::size_t columns = std::min<std::size_t>(sheet.column_widths.size(), LXW_COL_MAX);
    for (std::size_t column = 0; column < columns; ++column)
        if (const double width = sheet.column_widths[column]; width > 0)
            Check(worksheet_set_column(m_sheet, static_cast<lxw_col_t>(column),
                                       static_cast<lxw_col_t>(column), width, nullptr));
    if (row_height > 0)
        worksheet_set_default_row(m_sheet, row_height, LXW_FALSE);
    Set_Up_Page(sheet, m_sheet);
    // Codes and days are texts on purpose.
    for (const quint8 warning : {LXW_IGNORE_NUMBER_STORED_AS_TEXT, LXW_IGNORE_TWO_DIGIT_TEXT_YEAR})
        Check(worksheet_ignore_errors(m_sheet, warning, "A1:XFD1048576"));
}

// Row numbers start at 1 and the library's at 0, while the cells' columns already count from 0.
void Xlsx_Writer::Write_Row(int number, const Sheet_Row& row)
{
    const int index = number - 1;
    for (int column = 0; column < std::ssize(row.cells); ++column) {
        const Sheet_Cell& cell = row.cells[column];
        if (cell.merge_across > 0 || cell.merge_down > 0)
            Merge(index, column, cell);
        Write_Cell(index, column, cell);
    }
    // The height is set before the next row begins, since by then the library has written this one
    // out.
    if (row.height > 0)
        Check(worksheet_set_row(m_sheet, index, row.height, nullptr));
}

// For each column, m_merged_down_to keeps the last row that a merge covers, which is enough
// because rows come in ascending order. A merge from row 4 down 2 stores 6: another one that
// touches the column at row 6 is dropped, and one at row 7 is taken. The cells of a dropped merge
// are still written one by one.
void Xlsx_Writer::Merge(int row, int column, const Sheet_Cell& cell)
{
    // Merges that overlap would make the file unreadable.
    const int last_row = row + cell.merge_down;
    const int last_column = column + cell.merge_across;
    // All columns are checked before one is marked, so a dropped merge blocks nothing.
    for (int taken = column; taken <= last_column; ++taken)
        if (m_merged_down_to.contains(taken) && m_merged_down_to[taken] >= row)
            return;
    for (int taken = column; taken <= last_column; ++taken)
        m_merged_down_to[taken] = last_row;
    // Without a format this writes no cell, and so does not move on to the rows below.
    Check(worksheet_merge_range(m_sheet, row, column, last_row, last_column, "", nullptr));
}

// An empty text, a number that is not finite and an invalid date fall through to the last case:
// they give a blank cell that shows its style, or no cell for style 0.
void Xlsx_Writer::Write_Cell(int row, int column, const Sheet_Cell& cell)
{
    const Cell_Value::Storage& value = cell.value.Stored();
    const auto* date = std::get_if<QDate>(&value);
    lxw_format* format = Format(cell.style, date != nullptr);
    if (const auto* text = std::get_if<QString>(&value); text && !text->isEmpty())
        Check(worksheet_write_string(m_sheet, row, column,
                                     QStringView(*text).left(longest_text).toUtf8().constData(), format));
    else if (const auto* number = std::get_if<double>(&value); number && std::isfinite(*number))
        Check(worksheet_write_number(m_sheet, row, column, *number, format));
    else if (date && date->isValid())
        Check(worksheet_write_number(m_sheet, row, column, Serial_Number(*date), format));
    else if (cell.style != 0)
        Check(worksheet_write_blank(m_sheet, row, column, format));
}

// Each style has two slots, one for dates and one for everything else. A date in a style without a
// number format would show as a bare day count, and giving it a date format must not change the
// plain numbers of that style.
lxw_format* Xlsx_Writer::Format(int style, bool is_date)
{
    lxw_format*& format = m_formats.at(style)[is_date];
    if (!format) {
        format = Checked(workbook_add_format(m_book.get()));
        Apply(m_styles[style], format);
        if (is_date && m_styles[style].number_format.isEmpty())
            format_set_num_format(format, "yyyy-mm-dd");
    }
    return format;
}

void Xlsx_Writer::Select(Cell_Address cell)
{
    worksheet_set_selection(m_sheet, cell.row - 1, cell.column, cell.row - 1, cell.column);
}

// The first row gives the categories and the first column the series names. With first in row 3
// and last in row 6, captions is 2 and the loop runs over 3, 4 and 5, the worksheet's rows 4 to 6:
// three series.
void Xlsx_Writer::Add_Column_Chart(Cell_Address first, Cell_Address last, Cell_Address place)
{
    lxw_chart* chart = Checked(workbook_add_chart(m_book.get(), LXW_CHART_COLUMN));
    const char* sheet = m_sheet->name;
    const int captions = first.row - 1;
    for (int row = captions + 1; row < last.row; ++row) {
        lxw_chart_series* series = Checked(chart_add_series(chart, nullptr, nullptr));
        chart_series_set_name_range(series, sheet, row, first.column);
        chart_series_set_categories(series, sheet, captions, first.column + 1, captions, last.column);
        chart_series_set_values(series, sheet, row, first.column + 1, row, last.column);
    }
    chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
    lxw_chart_options options{.x_scale = chart_x_scale, .y_scale = chart_y_scale};
    Check(worksheet_insert_chart_opt(m_sheet, place.row - 1, place.column, chart, &options));
}

// The workbook is released to the thread because workbook_close frees it even when it fails;
// keeping it here would free it twice. No other method may be called afterwards.
void Xlsx_Writer::Close(const std::function<void()>& while_waiting)
{
    // The library packs in one call, without a word on its progress. The thread shares nothing with us.
    auto closing = std::async(std::launch::async, Close_Noticing_A_Full_Disk, m_book.release());
    // The callback runs on the calling thread, about every 20 milliseconds, and not at all when
    // packing ends sooner. If it throws, the future's destructor still waits for the thread to
    // finish.
    while (closing.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        while_waiting();
    Check(closing.get());
}

} // namespace tavik
