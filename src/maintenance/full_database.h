#pragma once

namespace tavik::maintenance {

inline constexpr long long full_database_bytes = 1'900'000'000;

/// When the main database is full, says so and opens the backup window. Does nothing while that window
/// or a dialog is open, or while other work is running.
void Check_Database_Size();

} // namespace tavik::maintenance
