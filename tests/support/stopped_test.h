#pragma once

#include <QString>

namespace tavik {

/// Runs `test` of this test program alone, in a process of its own, under the library that stops a
/// process at a chosen call that changes a file: once to its end, to find the last rename onto the path
/// `target` of its program folder, and once more, killed just before that rename. Gives the program folder
/// that the killed test left, which the caller removes; empty, with the test failed, when the kill did not
/// fall there.
QString Kill_Before_Renaming_Onto(const QString& test, const QString& target);
/// The same, killed just after that rename.
QString Kill_After_Renaming_Onto(const QString& test, const QString& target);
/// The same, killed just before the last removal of the file `target` of its program folder.
QString Kill_Before_Removing(const QString& test, const QString& target);

/// Puts the program folder that a killed test left in place of this test's own.
void Take_Folder_Of(const QString& killed);
/// `Take_Folder_Of`, and starts the program again, as the user would after the kill.
void Restart_With_Folder_Of(const QString& killed);

/// Runs `test` alone under the same library, and cuts the power just after its last call `call` ("rename",
/// "fsync", ...) on the path `target` of its program folder (for a rename, where it goes): what had not
/// reached the disk by a sync is lost. Gives the program folder as the disk then holds it, which the caller
/// removes; empty, with the test failed, when the cut did not fall there.
QString Cut_Power_Just_After(const QString& test, const QString& call, const QString& target);

/// What lies in `folder` and below it, hidden entries included, as paths relative to it.
QStringList All_Entries(const QString& folder);

} // namespace tavik
