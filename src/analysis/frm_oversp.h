#pragma once

#include "analysis/event_list.h"
#include "shell/child_window.h"

namespace tavik {
class Grid;
}

namespace tavik::analysis {

/// The events of one day. A click on one opens the hour chart at its second.
class Frm_oversp : public Child_Window {
public:
    Frm_oversp();

    void Fill(const Trip_Key& key);

private:
    void Prepare_Grid();
    void Open_Event(int row) const;
    void Command5_Click() const;

    Grid* const VSFlexGrid1;
    Trip_Key m_key;
    std::vector<Listed_Event> m_events;
};

} // namespace tavik::analysis
