#include "exchange/submission.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "store/day_files.h"
#include "store/fleet.h"
#include "store/rows.h"

#include <QDirIterator>
#include <filesystem>

namespace tavik::exchange {
namespace {

constexpr int files_per_folder = 200;
constexpr auto per_second_model = "210";
constexpr double assumed_rpm_coefficient = 4;

/// Empties or creates the numbered folder and returns its path. A read-only file protects its folder.
QString Report_Folder(int number)
{
    const QString folder = File_Path(Folder::Report, QString::number(number));
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        if (const QFileInfo file = files.nextFileInfo(); !file.permission(QFile::WriteOwner))
            throw Error(file.filePath() + " is read-only");
    std::filesystem::remove_all(QFileInfo(folder).filesystemFilePath());
    Make_Folder(folder);
    return folder;
}

/// Nothing when the trip has no row in that table.
std::optional<QString> Minute_String_Of(Database& db, const QString& table, const Trip_Key& trip)
{
    const auto row = Find_Row(db, table, trip.Text());
    if (!row)
        return std::nullopt;
    if (row->Field(2).Is_Null())
        throw Error(table + " holds no values for " + trip.Text());
    return row->Field(2).Text();
}

/// A mistyped coefficient must not put made-up engine speeds before the authority.
float Rpm_Coefficient(const Row& car)
{
    const Value& stored = car.Field(5);
    if (!stored.Number() && !stored.Text().isEmpty())
        throw Error("The RPM coefficient \"" + stored.Text() + "\" is no number");
    return static_cast<float>(stored.Number().value_or(assumed_rpm_coefficient));
}

} // namespace

Submission::Submission(Database& db, QString business_number)
    : m_db(db), m_business_number(std::move(business_number))
{
}

void Submission::Write(const std::vector<Trip_Summary>& trips, const std::function<void(int done)>& progress)
{
    m_files = 0;
    m_folder = Report_Folder(1);
    int done = 0;
    for (const Trip_Summary& trip : trips) {
        m_trip = {trip.car, trip.driver, trip.start_day};
        m_position = 0;
        Write_Trip();
        if (progress)
            progress(++done);
    }
}

QString Submission::Place() const
{
    return m_trip.Text() + "  " + QString::number(m_position);
}

void Submission::Write_Trip()
{
    if (m_trip.car.isEmpty() || m_trip.driver.isEmpty() || m_trip.day.isEmpty())
        throw Error("The trip lacks its car, its driver or its day");
    const auto car_row = Find_Row(m_db, Table::Cars, m_trip.car);
    const Car car = car_row ? Car::From_Row(*car_row) : Car();

    if (car.model == per_second_model) {
        const QString path = Day_File_Path(m_trip);
        if (!QFileInfo::exists(path))
            return;
        const Submit_File file = File_Of(car.vehicle_number);
        Store(file,
              [&](auto& sink) { file.Write_Seconds(Read_Day_File(path), Rpm_Coefficient(*car_row), sink); });
    } else if (const auto speeds = Minute_String_Of(m_db, Table::Speeds, m_trip)) {
        const Submit_File file = File_Of(car.vehicle_number);
        Store(file, [&](auto& sink) { file.Write_Minutes(Read_Hex_Series(*speeds), sink); });
    }
}

Submit_File Submission::File_Of(const QString& registration)
{
    const auto distances = Minute_String_Of(m_db, Table::Distances, m_trip);
    return {m_business_number, registration.isEmpty() ? m_trip.car : registration, m_trip.driver, m_trip.day,
            distances ? Read_Distances(*distances) : Minute_Values{}};
}

Minute_Values Submission::Read_Distances(const QString& series)
{
    Minute_Values tenths{};
    for (int minute = 0; minute < minutes_per_day; ++minute) {
        m_position = 2 * minute + 1;
        const auto cell = Read_Distance_Cell(Cell(series, minute));
        if (!cell)
            throw Error(QString("The distance at character %1 of %2 is no number")
                            .arg(m_position)
                            .arg(m_trip.Text()));
        tenths[minute] = static_cast<quint8>(*cell);
    }
    m_position = 0;
    return tenths;
}

void Submission::Store(const Submit_File& file, const std::function<void(const Submit_File::Sink&)>& write)
{
    if (m_files > 0 && m_files % files_per_folder == 0)
        m_folder = Report_Folder(m_files / files_per_folder + 1);
    ++m_files;
    File_Writer writer(m_folder + '/' + Checked_Name(file.Name()));
    write([&](int position, QByteArrayView bytes) {
        m_position = position;
        writer.Write(bytes);
    });
    writer.Commit();
}

} // namespace tavik::exchange
