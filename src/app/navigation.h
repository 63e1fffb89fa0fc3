#pragma once

#include "shell/text_id.h"

#include <functional>
#include <vector>

namespace tavik {

struct Navigation_Entry {
    Text_Id caption;
    const char* icon;
    std::function<void()> open;
};

struct Navigation_Group {
    Text_Id caption;
    const char* icon;
    std::vector<Navigation_Entry> entries;
    bool starts_open = false;
};

/// The groups of the tree, but for its last item, Exit.
std::vector<Navigation_Group> Tree_Groups();
/// The toolbar's buttons `SSCommand1` to `SSCommand13`.
std::vector<Navigation_Entry> Toolbar_Entries();

} // namespace tavik
