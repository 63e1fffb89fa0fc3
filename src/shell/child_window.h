#pragma once

#include <QWidget>

namespace tavik {

/// A window that fills the main frame's client area. Reach it through `Window<T>()`; `close()`
/// destroys it.
class Child_Window : public QWidget {
public:
    /// Brings the window to the front, without blocking.
    void Show();

protected:
    Child_Window(const QString& name, const QString& caption, const QString& icon);

    /// Runs on every `Show`, and whenever the window comes to the front again, after `Put_Back`.
    virtual void Form_Activate() {}
    void closeEvent(QCloseEvent* event) override;

private:
    friend class Window_Registry;

    /// Gives the state that all windows share back what this window owns of it, whatever the windows in
    /// front meanwhile have left there. Only the base class of the windows that show a trip says more.
    virtual void Put_Back() const {}
};

} // namespace tavik
