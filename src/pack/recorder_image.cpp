#include "pack/recorder_image.h"

#include "pack/recorded_bytes.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"

#include <QFileInfo>

namespace tavik::pack {
namespace {

constexpr int code_size = 3;
constexpr int time_size = 6;

// In the master file.
constexpr int car_offset = 0;
constexpr int driver_offset = 3;
constexpr int start_offset = 6;
constexpr int end_offset = 12;
constexpr int registered_driver_offset = 32;
constexpr int registration_flag_offset = 48;
constexpr int identity_220_offset = 51;
constexpr int master_size = identity_220_offset + code_size;
constexpr QByteArrayView registration_flag("\xAA\x00", 2);

constexpr quint8 other_block_marker = 0xFA;

QString Digits_At(QByteArrayView bytes, int offset, int size)
{
    if (bytes.size() < offset + size)
        throw Error("The recorder's file is cut short");
    return Hex_Text(bytes.sliced(offset, size));
}

QByteArray Master_Bytes(const QString& folder)
{
    return Read_File(Path_Ignoring_Case(folder, master_file_name), master_size);
}

/// Changes a file where it lies: the recorder, not we, decides where that is on its stick.
class File_Patch {
public:
    explicit File_Patch(const QString& path) : m_file(path) { Require(m_file.open(QIODevice::ReadWrite)); }

    void Put(int offset, QByteArrayView bytes)
    {
        Require(m_file.seek(offset) && m_file.write(bytes.data(), bytes.size()) == bytes.size() &&
                m_file.flush());
        Flush_To_Disk(m_file.fileName());
    }

private:
    void Require(bool succeeded) const
    {
        if (!succeeded)
            throw Error(m_file.fileName() + ": " + m_file.errorString());
    }

    QFile m_file;
};

} // namespace

QString Model_Name(Recorder_Model model)
{
    return model == Recorder_Model::Rxn_101 ? "101" : "210";
}

std::optional<Recorder_Model> Model_Of(QByteArrayView data)
{
    if (data.size() <= largest_untested_image)
        return Recorder_Model::Rxn_101;

    std::optional<qsizetype> last_marker;
    for (qsizetype at = 0; at < data.size(); ++at) {
        const quint8 byte = Byte_At(data, at);
        if (byte == data_block_marker || (byte == other_block_marker && !last_marker)) {
            last_marker = at;
        } else if (byte == other_block_marker) {
            if (at - *last_marker == block_size_101)
                return Recorder_Model::Rxn_101;
            if (at - *last_marker == block_size_210)
                return Recorder_Model::Rxn_210;
            last_marker.reset();
        }
    }
    return std::nullopt;
}

Image_Master Image_Master::Decode(QByteArrayView bytes)
{
    Image_Master master{Digits_At(bytes, car_offset, code_size), Digits_At(bytes, driver_offset, code_size),
                        Digits_At(bytes, start_offset, time_size), Digits_At(bytes, end_offset, time_size)};
    if (!Is_Digits(master.car))
        throw Error(master.car + " is no car code");
    return master;
}

bool Holds_Image(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(Path_Ignoring_Case(folder, master_file_name)).isFile();
}

Image_Master Read_Master(const QString& folder)
{
    return Image_Master::Decode(Master_Bytes(folder));
}

bool Still_Holds(const QString& folder, const Image_Master& master)
try {
    return Read_Master(folder) == master;
} catch (const Error&) {
    return false;
}

QByteArray Read_Image_Data(const QString& folder, qint64 limit)
{
    return Read_File(Path_Ignoring_Case(folder, data_file_name), limit);
}

QByteArray Read_Image_Data_If_Any(const QString& folder)
{
    const QString path = Path_Ignoring_Case(folder, data_file_name);
    return QFileInfo::exists(path) ? Read_File(path) : QByteArray();
}

QString Read_220_Identity(const QString& folder)
{
    return "00" + Digits_At(Master_Bytes(folder), identity_220_offset, code_size);
}

QString Read_Registered_Driver(const QString& folder)
{
    const QString path = Path_Ignoring_Case(folder, driver_file_name);
    if (QFileInfo(path).size() >= code_size)
        return Hex_Text(Read_File(path, code_size));
    return Digits_At(Master_Bytes(folder), registered_driver_offset, code_size);
}

void Write_Registered_Driver(const QString& folder, const QString& code)
{
    if (!Holds_Image(folder))
        throw Error('"' + folder + "\" holds no recorder image");
    File_Patch master(Path_Ignoring_Case(folder, master_file_name));
    File_Patch driver(Path_Ignoring_Case(folder, driver_file_name));

    const QByteArray bytes = QByteArray::fromHex(code.toLatin1());
    master.Put(registered_driver_offset, bytes);
    master.Put(registration_flag_offset, registration_flag);
    driver.Put(0, bytes);
    Flush_To_Disk(folder);
}

} // namespace tavik::pack
