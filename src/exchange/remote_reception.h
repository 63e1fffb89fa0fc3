#pragma once

namespace tavik::exchange {

/// The branches' server listens here, whatever port the settings name.
inline constexpr int reception_port = 7666;

/// Moves the files of the company's folder on the FTP server into the folder "exp" and takes them in.
/// Tells the user how it went.
void Remote_Reception(int port);

} // namespace tavik::exchange
