#pragma once

#include "trip/second_data_file.h"

#include <functional>

// The text file that the authority reads: a header, then a line of fixed fields for each minute or second.

namespace tavik::exchange {

inline constexpr int business_number_length = 10;

struct Submit_File {
    /// Takes the text an hour at a time, with the minute or second at which that stretch begins.
    using Sink = std::function<void(int position, QByteArrayView bytes)>;

    QString business_number;
    QString registration;
    QString driver;
    QString day; ///< yymmdd
    Minute_Values distance_tenths{};

    QString Name() const;
    /// From the first to the last minute with speed; the whole day when there is none.
    void Write_Minutes(const Minute_Values& speeds, const Sink& sink) const;
    /// From the first to the last second with a value; the whole day unless speed and engine both have one.
    /// Expects `seconds` as `Second_Data_File::Read` gives them, with 0 for no value.
    void Write_Seconds(const Second_Data_File& seconds, float rpm_coefficient, const Sink& sink) const;
};

} // namespace tavik::exchange
