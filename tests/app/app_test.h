#pragma once

#include "app/mdiform_main.h"
#include "shell/style.h"
#include "shell/window_registry.h"
#include "strings/app.h"
#include "strings/common.h"
#include "support/driving.h"
#include "support/store_test.h"

namespace tavik {

/// The real main frame on a screen of 1280 x 800.
class App_Test : public Store_Test {
protected:
    App_Test() { Open_Frame(); }

    void Open_Frame();
    /// Clicks an entry of the tree, unfolding its group first, and returns the window in front.
    QWidget* Click_Entry(Text_Id group, Text_Id entry);
    /// Clicks `SSCommand<number>` and returns the window in front.
    QWidget* Click_Tool(int number);

    std::unique_ptr<MDIForm_Main> frame;
};

} // namespace tavik
