/*
 * Measures the per-second workbook export in two ways: its time for one day against a plain
 * libxlsxwriter loop, and its peak memory and longest repaint gap for 31 days. Both store
 * synthetic day files first and pass the resulting selection to the export. The baseline takes its
 * values straight from the Second_Data_File in memory, so it pays for no reading of files or
 * database.
 */
#include "exports/exports.h"
#include "platform/files.h"
#include "store/cls_db.h"
#include "store/day_files.h"
#include "support/measure.h"

#include <QApplication>
#include <QElapsedTimer>
#include <xlsxwriter.h>

namespace tavik {
namespace {

/// Stores days in which every second has all three values, and returns the selection of them.
exports::Selection Store_Full_Days(int days, Second_Data_File& file)
{
    // The three values change at different paces and none is ever 0. Second 7000, for example,
    // gets speed 1 + 1000 % 110 = 11, engine 5 + 2333 % 15 = 13 and battery 235 + 7000 % 19 = 243.
    for (int second = 0; second < seconds_per_day; ++second) {
        file.Speeds()[second] = static_cast<quint8>(1 + second / 7 % 110);
        file.Engine()[second] = static_cast<quint8>(5 + second / 3 % 15);
        file.Set_Battery(second, static_cast<quint16>(235 + second % 19));
    }
    const QDate first(2024, 3, 1);
    // Both ends belong to the selection, hence days - 1: one day gives the same date twice.
    const exports::Selection selection{first, first.addDays(days - 1), "001001", "000101"};
    for (QDate date = first; date <= selection.end; date = date.addDays(1)) {
        Make_Folder(Day_Folder_Path(selection.car, Day_Text(date)));
        Write_File(Day_File_Path({selection.car, selection.driver, Day_Text(date)}), file.Bytes());
    }
    return selection;
}

void Write_Bare(const QString& path, const Second_Data_File& file)
{
    // In this mode the library keeps only the current row in memory, so rows must be written in
    // ascending order, as the loop below does.
    lxw_workbook_options options{.constant_memory = LXW_TRUE};
    lxw_workbook* book = workbook_new_opt(qPrintable(path), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* format = workbook_add_format(book);
    format_set_border(format, LXW_BORDER_THIN);
    char text[32];
    for (int second = 0; second < seconds_per_day; ++second) {
        worksheet_write_string(sheet, second, 0, "24-03-01", format);
        // Parts are not padded: second 3661 becomes 1:1:1.
        snprintf(text, sizeof text, "%d:%d:%d", second / 3600, second / 60 % 60, second % 60);
        worksheet_write_string(sheet, second, 1, text, format);
        worksheet_write_number(sheet, second, 2, file.Speeds()[second], format);
        worksheet_write_number(sheet, second, 3, file.Engine()[second] * 152, format);
        // The battery value counts tenths, so 243 is written as 24.3.
        snprintf(text, sizeof text, "%d.%d", file.Battery(second) / 10, file.Battery(second) % 10);
        worksheet_write_string(sheet, second, 4, text, format);
        worksheet_write_blank(sheet, second, 5, format);
        worksheet_write_blank(sheet, second, 6, format);
    }
    workbook_close(book);
}

void Per_Second_Workbook(benchmark::State& state)
{
    const Bench_Folder folder;
    Second_Data_File file;
    const exports::Selection selection = Store_Full_Days(1, file);
    Compare(state, {1.5, [&] { Write_Bare(folder.Path("bare.xlsx"), file); },
                    [&] { exports::Export_Sec_Data_Excel(g_Cls_DB->Connection(), selection); }});
}
COMPARISON(Per_Second_Workbook, 5);

/// Finds the longest time for which the progress bar is not drawn.
class Paint_Watch : public QObject {
public:
    Paint_Watch()
    {
        // A filter on the application object sees the events of every widget, so the bar need not
        // exist yet when the watch starts.
        qApp->installEventFilter(this);
        m_since_paint.start();
    }

    // Includes the gap still running; without it, a bar that was never painted would report 0.
    qint64 Longest_Pause_Ms() const { return std::max(m_longest, m_since_paint.elapsed()); }

private:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        // The bar is recognised by its object name alone. restart() returns the gap just ended and
        // begins the next in one step.
        if (event->type() == QEvent::Paint && target->objectName() == u"ProgressBar1")
            m_longest = std::max(m_longest, m_since_paint.restart());
        // False passes the event on; true would swallow it and leave the widget unpainted.
        return false;
    }

    QElapsedTimer m_since_paint;
    qint64 m_longest = 0;
};

void Per_Second_Workbook_Of_31_Days(benchmark::State& state)
{
    constexpr int target_megabytes = 200;
    const Bench_Folder folder;
    Second_Data_File file;
    const exports::Selection selection = Store_Full_Days(31, file);
    for ([[maybe_unused]] auto round : state) {
        // Has to exist before the export starts, since its clock runs from construction.
        const Paint_Watch watch;
        const double peak =
            Peak_Megabytes([&] { exports::Export_Sec_Data_Excel(g_Cls_DB->Connection(), selection); });
        state.SetLabel(QString("%1 MB, target %2%3; the bar stands still for at most %4 ms")
                           .arg(peak, 0, 'f', 0)
                           .arg(target_megabytes)
                           .arg(peak > target_megabytes ? " MISSED" : "")
                           .arg(watch.Longest_Pause_Ms())
                           .toStdString());
    }
}
// Registered without COMPARISON, which expects a manual time that only Compare sets.
BENCHMARK(Per_Second_Workbook_Of_31_Days)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tavik
