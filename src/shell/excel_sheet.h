#pragma once

#include "platform/workbook.h"

// The user's side of a workbook. Each function tells the user itself when it fails.

namespace tavik {

/// A new workbook from that worksheet of the template `file_name` in the folder "Excel"; null on failure.
std::unique_ptr<Workbook> Open_Excel_Sheet(const QString& file_name, const QString& sheet_name);

/// Returns the path of the saved workbook.
std::optional<QString> Save_Workbook(Workbook& book);
/// Opens the file on the desktop, or else says where it lies.
void Show_Workbook(const QString& path);
/// Both of the above.
void Hand_Over(Workbook& book);

} // namespace tavik
