/*
 * Carries a workbook from template to desktop: open, let the caller fill it, save, show. Work that
 * can throw runs inside `Guard`, and failures come back as a null pointer or an empty optional
 * after a warning, so callers need only test the result.
 */
#include "shell/excel_sheet.h"

#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/sheet_template.h"
#include "shell/progress.h"
#include "strings/common.h"
#include "strings/workbook.h"

#include <QFileInfo>

namespace tavik {
namespace {

// 16 << 20 is 16,777,216 bytes, the limit passed along when the template is read.
constexpr qint64 largest_template = 16 << 20;

void Warn_Of_No_Output(const QString& cause, const QString& subject)
{
    Warn(QStringList{Text::Excel_Output_Impossible, cause, subject}.join('\n'));
}

bool Write_Or_Warn(const std::function<void()>& write)
{
    const bool is_written = Guard(Site::Spreadsheet_Export, write);
    if (!is_written)
        Warn_Of_No_Output(Text::Workbook_Not_Written, Folder_Path(Folder::Out));
    return is_written;
}

} // namespace

std::unique_ptr<Workbook> Open_Excel_Sheet(const QString& file_name, const QString& sheet_name)
{
    const QString path = Path_Ignoring_Case(Folder_Path(Folder::Excel), file_name);
    // Stays empty when the file was read but has no worksheet of that name, which gets its own
    // warning below.
    std::optional<Sheet> sheet;
    const auto read = [&] { sheet = Read_Sheet_Template(Read_File(path, largest_template), sheet_name); };

    std::unique_ptr<Workbook> book;
    // The existence test comes first, so a missing file is never read. A read that throws ends in
    // the same warning.
    if (!QFileInfo::exists(path) || !Guard(Site::Spreadsheet_Export, read))
        Warn_Of_No_Output(Text::File_Missing, path);
    else if (!sheet)
        Warn_Of_No_Output(Text::Worksheet_Missing, '\'' + sheet_name + '\'');
    else
        Write_Or_Warn(
            [&] { book = std::make_unique<Workbook>(std::move(*sheet), QFileInfo(file_name).baseName()); });
    return book;
}

std::optional<QString> Save_Workbook(Workbook& book)
{
    std::optional<QString> path;
    // `path` is assigned only if `Save` returns, so a failure leaves it empty.
    Write_Or_Warn([&] { path = book.Save(Keep_Painting); });
    return path;
}

void Show_Workbook(const QString& path)
{
    if (!g_Open_On_Desktop(path))
        Inform(QStringList{Text::Excel_Not_Installed, Text::Workbook_Saved_As, path}.join('\n'));
}

void Hand_Over(Workbook& book)
{
    if (const auto path = Save_Workbook(book))
        Show_Workbook(*path);
}

} // namespace tavik
