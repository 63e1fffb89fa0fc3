#pragma once

#include "trip/trip_key.h"

#include <optional>

// The files that a recorder leaves on a stick. They are found regardless of letter case, and every
// function here throws when one cannot be read or written.

namespace tavik::pack {

inline constexpr auto master_file_name = "Master00.dat";
inline constexpr auto data_file_name = "SPDR0403.dat";
inline constexpr auto driver_file_name = "Driverid.dat";

enum class Recorder_Model { Rxn_101, Rxn_210 };

/// As the car register has it.
QString Model_Name(Recorder_Model model);

/// A data file of up to this size is taken for an "RXN 101" image unseen.
inline constexpr qsizetype largest_untested_image = 3'000'000;

/// Told by the distance between the block markers; nothing when that does not show it.
std::optional<Recorder_Model> Model_Of(QByteArrayView data);

/// What the master file says about the recorder.
struct Image_Master {
    QString car;
    QString driver;
    QString start; ///< of the recording, yymmddhhmmss
    QString end;

    /// Throws for a file that is cut short or names no car.
    static Image_Master Decode(QByteArrayView bytes);
    bool operator==(const Image_Master&) const = default;
};

bool Holds_Image(const QString& folder);
Image_Master Read_Master(const QString& folder);
/// False, without throwing, when the stick has been pulled or exchanged since `master` was read.
bool Still_Holds(const QString& folder, const Image_Master& master);
QByteArray Read_Image_Data(const QString& folder, qint64 limit = -1);
/// Empty, without throwing, for a folder that has no data file: it holds no block.
QByteArray Read_Image_Data_If_Any(const QString& folder);
/// The identity that a recorder of the standard "220" keeps in its master file.
QString Read_220_Identity(const QString& folder);

/// The driver code that the recorder will take over.
QString Read_Registered_Driver(const QString& folder);
/// `code` has six digits. A missing master file is not created.
void Write_Registered_Driver(const QString& folder, const QString& code);

} // namespace tavik::pack
