/*
 * Keeps pictures and files from a test in the folder that TAVIK_SHOTS names, creating it when
 * needed. An empty folder name tells both functions to keep nothing.
 */
#include "support/screenshot.h"

#include "platform/files.h"

#include <QApplication>
#include <QWidget>

namespace tavik {
namespace {

QString Shots_Folder()
{
    const QString folder = qEnvironmentVariable("TAVIK_SHOTS");
    if (!folder.isEmpty())
        Make_Folder(folder);
    return folder;
}

} // namespace

void Keep_Screenshot(QWidget& widget, const QString& name)
{
    QApplication::processEvents(); // settles the layouts, whether or not the picture is kept
    // grab() renders the widget itself, so other windows on top do not show.
    if (const QString folder = Shots_Folder(); !folder.isEmpty())
        widget.grab().save(folder + '/' + name + ".png");
}

void Keep_File(const QString& path, const QString& name)
{
    if (const QString folder = Shots_Folder(); !folder.isEmpty())
        Copy_File(path, folder + '/' + name);
}

} // namespace tavik
