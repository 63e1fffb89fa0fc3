/*
 * Exports the recorded seconds of one car and driver, either to Excel worksheets or to a text
 * file. Both first collect the days that have a day file, then let one loop read these files in
 * turn and pass each second to a callback under a progress window. The callback drops seconds
 * without values but still has to see them, since the text export uses the last second of a day as
 * its signal to write. Saving runs as the loop's final step, while the window is still open.
 */
#include "exports/export_frame.h"

#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/korean_text.h"
#include "platform/numbers.h"
#include "platform/program_folder.h"
#include "shell/progress.h"
#include "store/day_files.h"
#include "store/fleet.h"
#include "strings/common.h"

#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QProgressBar>

namespace tavik::exports {
namespace {

// Used both for a car that is not found and for one without a coefficient of its own.
constexpr double default_rpm_factor = 3.8;
constexpr int hours_per_day = 24;

struct Second {
    // A reference to the caller's string, so a `Second` must not be kept beyond the visit.
    const QString& date; ///< yy-mm-dd
    int of_day;
    int speed;
    int engine;
    qint16 battery_tenths;

    // A battery value below zero also counts as a value, although only one above zero can mark the
    // device as active.
    bool Has_Value() const { return speed > 0 || engine > 0 || battery_tenths != 0; }
    bool Is_Idle() const { return engine > 0 && speed == 0; }
    bool Is_Device_Active() const { return engine == 0 && speed == 0 && battery_tenths > 0; }
    /// Without leading zeros: "1:2:3".
    QString Time() const
    {
        return QString::number(of_day / seconds_per_hour) + ':' + QString::number(of_day / 60 % 60) + ':' +
               QString::number(of_day % 60);
    }
};

/// Formatting is slow, and millions of seconds share a few values.
class Second_Formats {
public:
    Second_Formats(Database& db, const QString& car)
    {
        const auto factor = static_cast<float>(
            Find_Car(db, car).value_or(Car()).rpm_coefficient.value_or(default_rpm_factor));
        // One entry for each engine value a byte can hold. Going through text stores the number as
        // written, where widening the float directly would bring its binary remainder into the
        // cell.
        for (int engine = 0; engine < std::ssize(m_rpm); ++engine)
            m_rpm[engine] = Number_Text(static_cast<float>(engine * rpm_unit) * factor).toDouble();
    }

    double Rpm(const Second& second) const { return m_rpm[second.engine]; }

    const QString& Battery(const Second& second)
    {
        // A new key starts with an empty text, which marks it as not yet formatted: 125 is stored
        // once as "12.5". The reference points into the hash, so use it before asking for another
        // value.
        QString& text = m_battery[second.battery_tenths];
        if (text.isEmpty())
            text = Format_Fixed(second.battery_tenths / 10.0, 1);
        return text;
    }

private:
    std::array<double, 256> m_rpm;
    QHash<qint16, QString> m_battery{{0, "0"}};
};

/// Fills one row a second, on as many worksheets as it takes.
class Second_Sheets {
public:
    Second_Sheets(Workbook& book, const Selection& selection, Second_Formats formats)
        : m_book(book), m_formats(std::move(formats)), m_format_row(book.Copy("A4", "G4").Emptied())
    {
        book.Name_Sheet("1");
        book.Set("B2", selection.car);
        book.Set("E2", selection.driver);
        // Copied after the car and driver are filled in, so that every further sheet repeats them.
        m_heading = book.Copy("A1", "G3");
    }

    void Add(const Second& second)
    {
        // The first sheet takes rows 4 to 55,001, because 4 + 54,998 is the first row past its
        // limit. The test comes before the one for values, so the second after a full sheet opens
        // the next sheet even if it has no value itself.
        if (m_row == first_row + (m_sheets == 1 ? seconds_on_first_sheet : seconds_on_further_sheets))
            Start_Further_Sheet();
        if (!second.Has_Value())
            return;
        m_book.Set_Row({'A', m_row}, {second.date, second.Time(), second.speed, m_formats.Rpm(second),
                                      second.battery_tenths == 0 ? Cell_Value(0) : m_formats.Battery(second),
                                      second.Is_Idle() ? "idle" : unwritten,
                                      second.Is_Device_Active() ? "장치작동" : unwritten});
        // The row counter moves first; then the next row gets its format, ready for the next
        // second with a value.
        m_book.Release_Rows_Above(++m_row);
        m_book.Paste(m_format_row, m_row);
    }

private:
    static constexpr int first_row = 4;
    static constexpr int seconds_on_first_sheet = 54'998;
    static constexpr int seconds_on_further_sheets = 54'999;
    static constexpr double column_width = 9.67;
    static constexpr double row_height = 14.25;

    void Start_Further_Sheet()
    {
        // Sheets are named by number, "2" after "1". The sizes are given here because an added
        // sheet does not start from the template's own worksheet.
        m_book.Add_Sheet(QString::number(++m_sheets), column_width, row_height);
        m_row = first_row;
        m_book.Paste(m_heading, 1);
        m_book.Paste(m_format_row, m_row);
    }

    Workbook& m_book;
    Second_Formats m_formats;
    Sheet_Block m_format_row;
    Sheet_Block m_heading;
    int m_sheets = 1;
    int m_row = first_row;
};

// Every field is written, with a word for "not idle" and "not active" too, so each line has the
// same seven fields. The rpm is made whole here, unlike in the worksheet.
QString Text_Line(const Second& second, Second_Formats& formats)
{
    return QStringList{second.date,
                       second.Time(),
                       QString::number(second.speed),
                       QString::number(To_Whole(formats.Rpm(second))),
                       formats.Battery(second),
                       second.Is_Idle() ? "idle" : "noidle",
                       second.Is_Device_Active() ? "장치작동" : "비작동"}
               .join(' ') +
           "\r\n";
}

using Trip_Keys = std::vector<Trip_Key>;

Trip_Keys Trips_With_Day_Files(const Selection& selection)
{
    Trip_Keys trips;
    const Period days = selection.Days();
    // An invalid date ends the loop at once. Days without a file are passed over, so the result
    // may be empty even for a long period.
    for (QDate date = Day_Date(days.first); date.isValid() && date <= Day_Date(days.last);
         date = date.addDays(1))
        if (const Trip_Key key{selection.car, selection.driver, Day_Text(date)};
            QFileInfo(Day_File_Path(key)).isFile())
            trips.push_back(key);
    return trips;
}

/// Visits every second, with a value or without, under the progress window, which stays while `finish` runs.
void For_Each_Second(const Trip_Keys& trips, const std::function<void(const Second&)>& visit,
                     const std::function<void()>& finish)
{
    frm_Pack_check progress("DB processing...", 0, hours_per_day);
    for (const Trip_Key& key : trips) {
        const Second_Data_File file = Read_Day_File(Day_File_Path(key));
        // Lives through the whole inner loop, because every `Second` of this day refers to it.
        const QString date = Short_Date(key.day);
        for (int second = 0; second < seconds_per_day; ++second) {
            visit({date, second, file.Speeds()[second], file.Engine()[second],
                   static_cast<qint16>(file.Battery(second))});
            // Updated once an hour, 24 times a file, and starts again from 0 with each trip.
            if (second % seconds_per_hour == 0) {
                progress.Label3->setText(QString("%1   %2시").arg(key.day).arg(second / seconds_per_hour));
                progress.Advance_To(second / seconds_per_hour);
            }
        }
    }
    // An empty range turns the bar into a busy indicator, as `finish` reports no progress.
    progress.ProgressBar1->setRange(0, 0);
    finish();
}

} // namespace

void Export_Sec_Data_Excel(Database& db, const Selection& selection)
{
    Guard(Site::Exports, [&] {
        const Trip_Keys trips = Trips_With_Day_Files(selection);
        if (trips.empty())
            return Inform(Text::No_Data);
        const auto book = Open_List("bat.XLT");
        if (!book)
            return;

        Second_Sheets sheets(*book, selection, {db, selection.car});
        std::optional<QString> path;
        For_Each_Second(
            trips, [&](const Second& second) { sheets.Add(second); }, [&] { path = Save_Workbook(*book); });
        // The progress window has closed by now. Without a path, neither the message nor the
        // workbook is shown.
        if (path) {
            Tell("완료");
            Show_Workbook(*path);
        }
    });
}

void Export_Sec_Data_Text(Database& db, const Selection& selection)
{
    Guard(Site::Exports, [&] {
        const Trip_Keys trips = Trips_With_Day_Files(selection);
        if (trips.empty())
            return Inform(Text::No_Data);

        const Period days = selection.Days();
        Make_Folder(Folder_Path(Folder::New));
        // The period is in order here, so a reversed entry gives the same file name.
        File_Writer file(
            File_Path(Folder::New, QString("%1_%2_%3.dat").arg(selection.car, days.first, days.last)));
        Second_Formats formats(db, selection.car);
        QString lines = selection.car + ' ' + selection.driver + "\r\n";
        const auto add = [&](const Second& second) {
            if (second.Has_Value())
                lines += Text_Line(second, formats);
            // Kept outside the test for values, since the last second of a day often has none.
            // Each day is written in one piece, and the exchange leaves `lines` empty for the
            // next; the heading goes out with the first.
            if (second.of_day == seconds_per_day - 1)
                file.Write(To_Cp949(std::exchange(lines, {})));
        };
        // Commits after the last day is written. An error on the way skips both this and the
        // closing message.
        For_Each_Second(trips, add, [&] { file.Commit(); });
        Tell("완료");
    });
}

} // namespace tavik::exports
