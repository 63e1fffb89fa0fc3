#pragma once

namespace tavik {

/// With TAVIK_NAMES set to a folder, keeps there the names of the controls of every window shown,
/// one file a window. Each test program appends to the same files. Beside each, a file of places
/// holds where the window's visible controls stood when it was last shown or hidden.
void Record_Names_If_Asked();

} // namespace tavik
