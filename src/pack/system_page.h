#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace tavik::pack {

/// Whose pack it is, and how far it has been written and read. Times are yymmddhhmm.
struct System_Page {
    QString first_check;
    QString second_check;
    QString car;
    QString driver;
    QString first_day; ///< where reading starts when `read_up_to` is no number
    QString serial_number;
    QString inserted;
    QString last_write;
    QString read_up_to;
    QString total_distance;
    QString total_engine;

    /// False for a new pack.
    bool Is_In_Use() const;
};

/// Replaces the times that cannot be right. Nothing for a text that is cut short; throws when the time of
/// insertion is no number.
std::optional<System_Page> Decode_System_Page(QStringView text, QDate today);

} // namespace tavik::pack
