/*
 * Turns numeric text ids into texts from the embedded, tab-separated tables. The first conversion
 * reads all tables into one hash that later ones share. The language is looked up at each
 * conversion, so a change of g_Language affects only texts converted after it.
 */
#include "shell/text_id.h"

#include "platform/files.h"

#include <QHash>
#include <QLocale>

namespace tavik {
namespace {

constexpr int first_text_column = 2;

QHash<int, QStringList> Read_String_Tables()
{
    QHash<int, QStringList> texts;
    for (const QString& table : List_Files(":/strings")) {
        for (const QString& line : QString::fromUtf8(Read_File(":/strings/" + table)).split('\n')) {
            const QStringList columns = line.trimmed().split('\t');
            // The first column is the id, the second is skipped, and the rest are the languages in
            // the order of the Language enumerators. The first and last character of each, its
            // quotes, are dropped.
            for (const QString& quoted : columns.mid(first_text_column))
                texts[columns.first().toInt()] << quoted.mid(1, quoted.size() - 2).replace("\\n", "\n");
        }
    }
    return texts;
}

} // namespace

Language g_Language = Language::English;

Language System_Language()
{
    switch (QLocale::system().language()) {
    case QLocale::Korean:
        return Language::Korean;
    case QLocale::Chinese:
        return Language::Chinese;
    default:
        return Language::English;
    }
}

Text_Id::operator QString() const
{
    static const QHash<int, QStringList> texts = Read_String_Tables();
    // An unknown id or a language without a column gives the empty text.
    return texts.value(id).value(static_cast<int>(g_Language));
}

} // namespace tavik
