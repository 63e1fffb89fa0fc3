/*
 * Reads and changes single values in the INI file at Ini_Path(). Each call loads the whole file
 * afresh as a list of lines and lets one search locate the section header and the key. Reading
 * takes the text after the equals sign; writing edits the list and saves all of it as UTF-8.
 */
#include "platform/ini_file.h"

#include "platform/files.h"
#include "platform/korean_text.h"
#include "platform/program_folder.h"

#include <QFileInfo>
#include <QStringDecoder>

// Not QSettings: it drops comments, splits values at commas and writes a blank in a key as %20.

namespace tavik {
namespace {

// Indexes into the list of lines, -1 for what was not found.
struct Place {
    qsizetype section_line = -1;
    qsizetype key_line = -1;
};

QStringList Read_Lines()
{
    if (!QFileInfo::exists(Ini_Path()))
        return {};
    const QByteArray bytes = Read_File(Ini_Path());
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Bytes that are no valid UTF-8 are taken as code page 949. The next write turns such a file
    // into UTF-8.
    if (utf8.hasError())
        text = From_Cp949(bytes);
    return text.remove('\r').trimmed().split('\n');
}

bool Spells(const QString& text, const QString& name)
{
    return text.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

// The first match of the key wins, also where several headers name the same section.
Place Find(const QStringList& lines, const QString& section, const QString& key)
{
    Place place;
    bool is_inside = false;
    for (qsizetype i = 0; i < lines.size() && place.key_line < 0; ++i) {
        if (lines[i].trimmed().startsWith('[')) {
            is_inside = Spells(lines[i], '[' + section + ']');
            if (is_inside)
                place.section_line = i;
        } else if (is_inside && Spells(lines[i].section('=', 0, 0), key)) {
            place.key_line = i;
        }
    }
    return place;
}

} // namespace

QString Read_Ini(const QString& section, const QString& key)
{
    const QStringList lines = Read_Lines();
    // Index -1 makes value() give an empty string. From "A=b=c" comes "b=c".
    return lines.value(Find(lines, section, key).key_line).section('=', 1).trimmed();
}

void Write_Ini(const QString& section, const QString& key, const QString& value)
{
    QStringList lines = Read_Lines();
    const Place place = Find(lines, section, key);
    const QString entry = key + '=' + value;
    if (place.key_line >= 0)
        lines[place.key_line] = entry;
    else if (place.section_line >= 0)
        lines.insert(place.section_line + 1, entry);
    else
        lines << '[' + section + ']' << entry;
    Write_File(Ini_Path(), (lines.join('\n') + '\n').toUtf8());
}

} // namespace tavik
