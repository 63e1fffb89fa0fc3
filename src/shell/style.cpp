/*
 * Sets the look of the whole application and loads icons from the embedded resources. Apply_Style
 * needs the QApplication to exist. It reads g_Language once to choose the font, so the language
 * has to be set before.
 */
#include "shell/style.h"

#include "platform/error.h"
#include "platform/files.h"
#include "shell/text_id.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPalette>

namespace tavik {
namespace {

/// Always light, whatever the desktop's theme: charts and reports have fixed colours.
QPalette Light_Palette()
{
    QPalette palette(QColor(0xffffff), QColor(0xf3f5f9));
    // Highlighted text is dark too, because the highlight below is a pale blue.
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        // Without a group this sets the colour for all groups, the disabled one included, so the
        // next line has to come second.
        palette.setColor(role, QColor(0x1e2a38));
        palette.setColor(QPalette::Disabled, role, QColor(0x8d98a6));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xf3f5f9));
    palette.setColor(QPalette::AlternateBase, QColor(0xf8fafc));
    palette.setColor(QPalette::Highlight, QColor(0xb5d5f5));
    palette.setColor(QPalette::PlaceholderText, QColor(0x8d98a6));
    return palette;
}

} // namespace

void Apply_Style()
{
    QApplication::setStyle("Fusion");
    QApplication::setPalette(Light_Palette());
    QFont font(g_Language == Language::Chinese ? "Noto Sans CJK SC" : "Noto Sans CJK KR");
    font.setPointSizeF(9.75);
    QApplication::setFont(font);
    QApplication::setWindowIcon(Load_Icon("tavik"));
    qApp->setStyleSheet(QString::fromUtf8(Read_File(":/tavik.qss")));
}

QIcon Load_Icon(const QString& name)
{
    const QString path = ":/icons/" + name + ".svg";
    // QIcon accepts a path that does not exist and then draws nothing; the test turns a mistyped
    // name into an error.
    if (!QFile::exists(path))
        throw Error("No icon " + name);
    return QIcon(path);
}

} // namespace tavik
