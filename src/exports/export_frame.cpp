/*
 * Wraps the exports in a busy pointer and an error guard, and opens their templates. The two
 * runners differ only in what a failure shows: one ignores the guard's result, the other turns
 * false into a message.
 */
#include "exports/export_frame.h"

#include "platform/dialogs.h"
#include "platform/error.h"
#include "shell/progress.h"
#include "shell/text_helpers.h"

namespace tavik::exports {

void Run_Export(const std::function<void()>& work)
{
    const Busy_Pointer busy;
    Guard(Site::Spreadsheet_Export, work);
}

void Run_Export(const QString& message, const std::function<void()>& work)
{
    const Busy_Pointer busy;
    if (!Guard(Site::Exports, work))
        Tell(message);
}

std::unique_ptr<Workbook> Open_List(const QString& file_name)
{
    auto book = Open_Excel_Sheet(file_name, "list");
    if (book)
        book->Select("A3");
    return book;
}

std::unique_ptr<Workbook> Open_List_Or_Say_So(const QString& file_name)
{
    auto book = Open_List(file_name);
    if (!book)
        Tell("엑셀 파일이 존재하지 않습니다!");
    return book;
}

QString Short_Date(const QString& day)
{
    // Drops the century: "2024-03-05" becomes "24-03-05".
    return To_Dashed_Date(day).mid(2);
}

} // namespace tavik::exports
