#pragma once

#include "exports/exports.h"
#include "platform/error_site.h"
#include "shell/excel_sheet.h"

// The steps and cell texts that all exports share.

namespace tavik::exports {

/// Runs `work` under the hourglass. A failure is reported and shows nothing.
void Run_Export(const std::function<void()>& work);
/// As above, but a failure shows `message`.
void Run_Export(const QString& message, const std::function<void()>& work);

/// The template's worksheet "list"; null after telling the user why not.
std::unique_ptr<Workbook> Open_List(const QString& file_name);
/// As `Open_List`, with a second message on failure.
std::unique_ptr<Workbook> Open_List_Or_Say_So(const QString& file_name);

/// yy-mm-dd, from yymmdd.
QString Short_Date(const QString& day);

} // namespace tavik::exports
