#pragma once

#include "shell/window_registry.h"
#include "strings/common.h"
#include "support/driving.h"
#include "support/store_test.h"

namespace tavik {

/// Adds a client area of the size that the main frame has on a screen of 1280 x 800.
class Window_Test : public Store_Test {
protected:
    Window_Test();
    ~Window_Test() override;

    /// The window in front, or null.
    QWidget* Front() const { return frame.currentWidget(); }

    /// Runs `open`, which must bring a window to the front, in each language. Fails when the window
    /// needs more room than there is or clips a control, and keeps a screenshot under `name`.
    void Check_Looks(const QString& name, const std::function<void()>& open);

    Window_Registry frame;
};

} // namespace tavik
