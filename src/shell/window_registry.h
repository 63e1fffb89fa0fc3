#pragma once

#include "shell/child_window.h"

#include <QTabWidget>
#include <map>
#include <typeindex>

namespace tavik {

/// The panels of the main frame's status bar.
namespace Status_Panel {
inline constexpr int Message = 1;
inline constexpr int User = 2;
inline constexpr int Link = 4;
} // namespace Status_Panel

/// The main frame's client area. It owns the child windows, one of each class, and shows a tab for each
/// that is open.
class Window_Registry : public QTabWidget {
    Q_OBJECT

public:
    /// Becomes `g_Windows` for its lifetime.
    explicit Window_Registry(QWidget* parent = nullptr);
    ~Window_Registry() override;

    Child_Window* Find(std::type_index type) const;
    void Adopt(Child_Window* window);
    void Bring_To_Front(Child_Window& window);
    void Release(Child_Window& window);

signals:
    /// Emit this to set a panel of the main frame's status bar.
    void Status_Changed(int panel, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The one place where a window comes to the front: what it owns is put back before it activates.
    void Activate_Front();

    std::map<std::type_index, Child_Window*> m_windows;
};

extern Window_Registry* g_Windows;

/// The window of this class if it exists, shown or not.
template <class T>
T* Find_Window()
{
    return static_cast<T*>(g_Windows->Find(typeid(T)));
}

/// The window of this class, created on first reference. It stays hidden until its `Show`.
template <class T>
T& Window()
{
    if (!Find_Window<T>())
        g_Windows->Adopt(new T);
    return *Find_Window<T>();
}

template <class T>
T& Open()
{
    T& window = Window<T>();
    window.Show();
    return window;
}

} // namespace tavik
