/*
 * Appends lines to files and lays out hexadecimal text as a readable dump with an offset before
 * each line.
 */
#include "trip/hex_dump.h"

#include "platform/error.h"
#include "platform/files.h"
#include "trip/conversions.h"

#include <QFile>

namespace tavik {
namespace {

constexpr int line_characters = 64;
constexpr int most_lines = 64;
constexpr int rule_length = 103;
constexpr auto heading = "         0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F"
                         " 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F\r\n";

} // namespace

bool Append_Line(const QString& line, const QString& path)
{
    QFile file(path);
    const QByteArray bytes = line.toLatin1() + "\r\n";
    // QFile buffers its output, so a write can look complete and still fail on the way to the
    // file; the flush brings that out.
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size() && file.flush();
}

QString Make_Space(QStringView text)
{
    QString spaced;
    for (qsizetype i = 0; i <= text.size(); i += 2)
        spaced.append(text.mid(i, 2)).append(' ');
    return spaced;
}

QString Make_32Line(const QString& path)
{
    // Built before the guarded part, so heading and rule are returned even when reading fails.
    QString dump = heading + QString(rule_length, '-') + "\r\n";
    Guard(Site::Make_32Line, [&] {
        const QString text = QString::fromLatin1(Read_File(path, most_lines * line_characters));
        // Two characters spell one byte, hence the halved offset: the second line starts at
        // character 64 and is labelled 0020.
        for (int i = 0; i < text.size(); i += line_characters)
            dump += Dec_4Hex(i / 2) + " :  " + Make_Space(text.mid(i, line_characters)) + "\r\n";
    });
    return dump;
}

} // namespace tavik
