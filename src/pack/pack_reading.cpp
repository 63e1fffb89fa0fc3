/*
 * Reads a pack through the analyzer link: first the system page, whose codes and dates go into the
 * shared state of g_Cls_DB, then each day from the last mark to the last write. The blocks of a
 * day are collected in a work file and copied to the in-box and the archive. The mark on the pack
 * moves on only after every day has succeeded, so a failed reception starts from the same point
 * again.
 */
#include "pack/cls_io.h"
#include "pack/day_file.h"
#include "pack/pack_memory.h"
#include "pack/system_page.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "store/cls_db.h"
#include "trip/hex_dump.h"

namespace tavik::pack {
namespace {

QString System_Page_Path()
{
    return File_Path(Folder::Dat, "SysRead.Vkr");
}

bool Remove_Work_File(const QString& path)
{
    return Guard(Site::Reception, [&] { Remove_File(path); });
}

/// Copies a day's work file into the in-box and the archive. A block without data is left out.
bool Pack_File_Read(const QString& path, QDate read_day)
{
    return Guard(Site::Pack_File_Read, [&] {
        const QByteArray file = Read_File(path);
        // A day without a name returns normally, not by an exception, so it counts as read
        // although nothing is written.
        const auto name = Day_File_Name(file, read_day);
        if (!name)
            return;
        Make_Folder(Folder_Path(Folder::New));
        Write_File(File_Path(Folder::New, *name), file);
        const QString archive = File_Path(Folder::Mpack, car_code_field.Of(QString::fromLatin1(file)));
        Make_Folder(archive);
        Write_File(archive + '/' + *name, file);
    });
}

// Shifts the status by the value of No_Link, so the results from No_Link on must keep the order of
// Pack_Status. Pack_Reads never passes In_Use.
Read_Result Result_Of(Pack_Status status)
{
    return static_cast<Read_Result>(static_cast<int>(status) + static_cast<int>(Read_Result::No_Link));
}

} // namespace

bool Cls_IO::Pack_SysReads()
{
    if (!g_Analyzer_Link)
        return false;
    const QString payload = Ask(Read_Frame({}, system_page_size));
    // The page is appended, so the old file must go first, or the decoder would get the earlier
    // page as well.
    return Remove_Work_File(System_Page_Path()) && Append_Line(payload, System_Page_Path()) &&
           Pack_SysFile_Read();
}

bool Cls_IO::Pack_SysFile_Read()
{
    std::optional<System_Page> page;
    Guard(Site::Pack_SysFile_Read, [&] {
        page = Decode_System_Page(QString::fromLatin1(Read_File(System_Page_Path())).trimmed(), Today());
    });
    if (!page)
        return false;

    Cls_DB& state = *g_Cls_DB;
    // Set before the test for use, so it is fresh even when the other fields keep their earlier
    // values.
    state.SysCheckPack1 = page->second_check;
    if (!page->Is_In_Use())
        return false;
    state.SysCheckPack = page->first_check;
    state.SysCarCode = Read_Car_Identity(page->car);
    state.SysDriveCode = Read_Driver_Identity(page->driver);
    state.SysWarehouse = page->first_day;
    state.SysSerialNumber = page->serial_number;
    state.SysTotalDistance = page->total_distance;
    state.SysTotalEngin = page->total_engine;
    // Receive_Pack has put the user's days into these same fields; the pack's own dates would
    // overwrite them.
    if (!g_Keep_Pack_Dates) {
        state.SysPackInsert = page->inserted;
        state.SysPackLastWrite = page->last_write;
        state.SysDBWriteDate = page->read_up_to;
    }
    return true;
}

QString Cls_IO::Read_Car_Identity(const QString& on_system_page)
{
    // An answer such as "0000" leads to a second read, from the system page's address. No answer
    // at all goes straight to the code that was already decoded.
    QString car = Read_Code(car_identity);
    if (!car.isEmpty() && !Is_Pack_Code(car))
        car = Read_Code(system_page_car);
    return Is_Pack_Code(car) ? car : on_system_page;
}

/// Empty without any answer: each day then keeps the driver that its block names.
QString Cls_IO::Read_Driver_Identity(const QString& on_system_page)
{
    const QString driver = Read_Code(driver_identity);
    return driver.isEmpty() || Is_Pack_Code(driver) ? driver : on_system_page;
}

Pack_Status Cls_IO::Pack_Checks()
{
    if (!g_Analyzer_Link)
        return Pack_Status::No_Link;
    if (!Pack_SysReads())
        return Pack_Status::Not_Read;
    return g_Cls_DB->SysCheckPack == g_Marker1 ? Pack_Status::In_Use : Pack_Status::Wrong_Check_Byte;
}

Read_Result Cls_IO::Pack_Reads()
{
    if (const Pack_Status status = Pack_Checks(); status != Pack_Status::In_Use)
        return Result_Of(status);

    const Pack_State& state = *g_Cls_DB;
    // Without a usable mark, reading starts at midnight of the first day: 240301 becomes
    // 2403010000.
    const QString start =
        Is_Digits(state.SysDBWriteDate) ? state.SysDBWriteDate : state.SysWarehouse + "0000";
    const QString end = state.SysPackLastWrite;
    const QDate first_day = Day_Date(start.left(6));
    const QDate last_day = Day_Date(end.left(6));
    if (!first_day.isValid() || !last_day.isValid() || !Is_Digits(end))
        return Read_Result::Day_Failed;
    // Both are digits in the order yymmddhhmm, so comparing the texts compares the times. Equal
    // ones mean that nothing new was written.
    if (end <= start)
        return Read_Result::Done;

    const QString path = File_Path(Folder::Dat, "Read.Vkr");
    bool has_every_day = true;
    // Blocks hold whole days, so the day of the mark is read again in full. A failed day does not
    // stop the later ones.
    for (QDate day = first_day; day <= last_day; day = day.addDays(1))
        has_every_day &= Remove_Work_File(path) && Read_Day(day, path) && Pack_File_Read(path, day);
    Remove_Work_File(path);

    if (!has_every_day)
        return Read_Result::Day_Failed;
    // Comes last: a mark set earlier would make the next reception skip days that never arrived.
    return Pack_Writes(Write_Kind::Read_Up_To, end) ? Read_Result::Done : Read_Result::Mark_Failed;
}

bool Cls_IO::Read_Day(QDate day, const QString& path)
{
    const Pack_State& state = *g_Cls_DB;
    bool has_every_block = true;
    // For 31 March these are pages 3, 13 and 15, each at day 31.
    for (const int page : {day.month(), distance_page, third_page}) {
        QString line = Ask(Read_Frame({page, day.day()}, day_block_size));
        // A whole block is 2 * 0x7FF = 4094 digits. Any other length leaves the block out, but the
        // remaining pages are still asked for.
        if (line.size() != 2 * qsizetype{day_block_size}) {
            has_every_block = false;
            continue;
        }
        if (page == third_page) {
            line += state.SysTotalDistance;
        } else {
            // Puts the identity found by Pack_SysFile_Read over the block's own, the car at
            // characters 4 to 7 and the driver at 8 to 11. An empty driver code replaces nothing.
            car_code_field.Put(line, state.SysCarCode);
            driver_code_field.Put(line, state.SysDriveCode);
        }
        has_every_block &= Append_Line(line, path);
    }
    return has_every_block;
}

} // namespace tavik::pack
