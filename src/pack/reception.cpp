#include "pack/reception.h"

#include "pack/cls_io.h"
#include "pack/image_101.h"
#include "pack/image_210.h"
#include "pack/import_101.h"
#include "pack/in_box.h"
#include "pack/recorded_bytes.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/program_folder.h"
#include "shell/progress.h"
#include "store/cls_db.h"
#include "store/trips.h"

#include <QFile>
#include <QScopeGuard>

namespace tavik::pack {
namespace {

constexpr auto no_time = "0000000000";
/// The driver of every day that an "RXN 210" image brings through the in-box.
constexpr auto unknown_driver = "000000";

bool Is_Possible(const QString& time)
{
    return Is_Digits(time) && !time.startsWith(u"00") && Has_Month_And_Day(time.left(6).toInt());
}

Period Whole_Days(const Period& days)
{
    return {days.first + "0000", days.last + "2359"};
}

Period Minutes_Not_Stored(const Examined_Image& image)
{
    // One trip with a wrong date must not hide all that is recorded before that date.
    const QString last = image.last_stored.value_or(no_time);
    return {Is_Possible(last) && last.left(6) <= Day_Text(Today()) ? last : no_time, image.recorded.last};
}

/// Writes an in-box file for each day, the oldest first: after a failure the next reception goes on
/// from the newest one stored. An image without a minute gives none.
bool Read_Usb_Image(const Examined_Image& image, const Period& minutes)
{
    const QByteArray data = Read_Image_Data(image.folder);
    for (const auto& [day, runs] : Find_Runs(data, minutes, unknown_driver)) {
        for (const Block_Run& run : runs)
            if (!g_Cls_DB->DB_Save_D_D_usb(Decode_Run(run, image.master.car, day)))
                return false;
        Keep_Painting();
    }
    return true;
}

bool Receive_210(const Examined_Image& image, const std::optional<Period>& days,
                 const std::function<void()>& filed)
{
    const bool is_read = Read_Usb_Image(image, days ? Whole_Days(*days) : Minutes_Not_Stored(image));
    filed();
    return Process_New_Folder() && is_read;
}

/// The copy in the in-box that a reception of the car's image makes on `day`.
QString In_Box_Copy(const QString& car, const QString& day)
{
    return File_Path(Folder::New, car + day + ".dat");
}

/// A reception of the car that was stopped left its copy of an earlier day; other .dat files stay.
void Remove_Earlier_Copies(const QString& car, const QString& copy)
{
    for (const QString& name : List_Files(Folder_Path(Folder::New))) {
        const QString day = name.mid(car.size(), 6);
        if (name.size() == car.size() + 10 && name.startsWith(car) &&
            name.endsWith(".dat", Qt::CaseInsensitive) && Is_Digits(day) && Has_Month_And_Day(day.toInt()) &&
            In_Box_Copy(car, day) != copy)
            Remove_File(File_Path(Folder::New, name));
    }
}

/// Only this reception's own copy is decoded: other .dat files in the in-box are leftovers or exports.
bool Receive_101(const Examined_Image& image, const std::optional<Period>& days,
                 const std::function<void()>& filed)
{
    const QString work_file = g_App_Path + "/temp.dat";
    const QString copy = In_Box_Copy(image.master.car, Day_Text(Today()));
    Remove_Earlier_Copies(image.master.car, copy);
    Write_File(work_file, Read_Image_Data(image.folder, image_101_size));
    // Nothing but this reception decodes its copy, so it goes however the reception ends.
    const auto remove_copy = qScopeGuard([&] { QFile::remove(copy); });
    Copy_File(work_file, copy);
    filed();

    const bool has_emptied_in_box = Process_New_Folder();
    const Period recorded_days{image.recorded.first.left(6), image.recorded.last.left(6)};
    const bool is_stored = usb_File_Read(copy, image.master, days.value_or(recorded_days));
    return has_emptied_in_box && is_stored;
}

} // namespace

std::optional<QString> Last_Stored(const QString& car, bool with_time)
{
    const Sql_Condition condition = Trip_Condition({.car = car});
    std::optional<QString> last;
    for (const Row& row : g_Cls_DB->DB_RSet_D_D("SELECT D_F4, D_F7 FROM D_D1 WHERE " + condition.text +
                                                    " ORDER BY D_F4 DESC, rowid",
                                                condition.parameters)) {
        last = row["D_F4"].Text() + (with_time ? row["D_F7"].Text() : QString());
        if (Is_Possible(*last))
            break;
    }
    return last;
}

Examined_Image Examine_Image(const QString& folder, Recorder_Model model, QByteArrayView data)
{
    const Image_Master master = Read_Master(folder);
    const bool is_210 = model == Recorder_Model::Rxn_210;
    return {folder, model, master,
            is_210 ? Recorded_Period_210(data).value_or(Period{no_time, no_time})
                   : Recorded_Period_101(master, data, Today()),
            Last_Stored(master.car, is_210)};
}

bool Receive_Pack(const std::optional<Period>& days, const std::function<void()>& filed)
{
    g_Keep_Pack_Dates = days.has_value();
    if (days) {
        const Period minutes = Whole_Days(*days);
        g_Cls_DB->SysPackInsert = g_Cls_DB->SysDBWriteDate = minutes.first;
        g_Cls_DB->SysPackLastWrite = minutes.last;
    }
    const Read_Result result = g_Cls_IO.Pack_Reads();
    filed();
    return Process_New_Folder() && result == Read_Result::Done;
}

bool Receive_Image(const Examined_Image& image, const std::optional<Period>& days,
                   const std::function<void()>& filed)
{
    bool is_received = false;
    Guard(Site::Reception, [&] {
        if (!Still_Holds(image.folder, image.master))
            throw Error("The image that was shown is no longer there");
        Make_Folder(Folder_Path(Folder::New));
        is_received =
            (image.model == Recorder_Model::Rxn_210 ? Receive_210 : Receive_101)(image, days, filed);
    });
    return is_received;
}

} // namespace tavik::pack
