#include "exchange/received_names.h"

#include "platform/error.h"
#include "platform/program_folder.h"

#include <QFileInfo>

#include <QRegularExpression>

namespace tavik::exchange {
namespace {

constexpr auto work_database = "exp.mdb";

bool Is_Own(const QString& name)
{
    static const QRegularExpression period_file(R"(\A\d{12}(_\d+)?\.(zip|mdb)\z)");
    return name == work_database || period_file.match(name).hasMatch();
}

} // namespace

File_Kind Kind_Of(const QString& name)
{
    if (Is_Own(name) || name.endsWith(work_database))
        return File_Kind::None;
    if (name.endsWith(".zip") || name.endsWith(".ZIP"))
        return File_Kind::Archive;
    if (name.endsWith("vkr", Qt::CaseInsensitive))
        return File_Kind::Pack_File;
    return name.endsWith("mdb") || name.endsWith("MDB") ? File_Kind::Database : File_Kind::None;
}

QString Received_Name(const QString& name)
{
    return Is_Own(name) ? "r_" + name : name;
}

QString Free_Name(const QString& wanted, const QSet<QString>& promised)
{
    QString name = wanted;
    for (int number = 2; promised.contains(name) || QFileInfo::exists(File_Path(Folder::Exp, name)); ++number)
        name = QString("r%1_").arg(number) + wanted;
    return name;
}

Trip_Key Pack_File_Key(const QString& name)
{
    static const QRegularExpression parts(R"((?<car>.{6})(?<day>\d{6})(?<driver>.{6}).{4}\z)");
    const auto match = parts.match(name);
    if (!match.hasMatch())
        throw Error(name + " does not name a car, a day and a driver");
    return {match.captured("car"), match.captured("driver"), match.captured("day")};
}

} // namespace tavik::exchange
