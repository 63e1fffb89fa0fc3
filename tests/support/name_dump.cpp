/*
 * Listens to the whole application for windows being shown or hidden and writes two files for each
 * named one. The ".txt" file grows by the controls not yet noted, while the ".places" file is
 * rewritten each time. What has been noted is kept in memory by window name, so repeats are
 * skipped within one process but not between test programs.
 */
#include "support/name_dump.h"

#include "platform/files.h"
#include "shell/child_window.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QWidget>

namespace tavik {
namespace {

/// Appends the names of a window's controls to a file of that window's name, each name once.
class Name_Recorder : public QObject {
public:
    explicit Name_Recorder(QString folder) : m_folder(std::move(folder)) { Make_Folder(m_folder); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Recording on Hide too catches controls that were created while the window was open.
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            // An application-wide filter sees objects of every kind; the cast gives null for those
            // that are not widgets.
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && !widget->objectName().isEmpty() &&
                (widget->isWindow() || dynamic_cast<Child_Window*>(widget)))
                Record(*widget);
        }
        // The event must go on to its receiver; true would swallow it.
        return false;
    }

private:
    void Record(const QWidget& window)
    {
        // Windows of the same name share one set, as they share the files.
        QSet<QString>& known = m_names[window.objectName()];
        QStringList fresh;
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            // The class is part of the key, so one name used by two kinds of control gives two
            // lines.
            const QString line = control->objectName() + '\t' + control->metaObject()->className();
            // Names starting with "qt_" are those Qt gives to the inner parts of its own widgets.
            if (!control->objectName().isEmpty() && !control->objectName().startsWith("qt_") &&
                !known.contains(line)) {
                known.insert(line);
                fresh << line;
            }
        }
        QFile file(m_folder + '/' + window.objectName() + ".txt");
        if (!fresh.isEmpty() && file.open(QIODevice::Append))
            file.write((fresh.join('\n') + '\n').toUtf8());
        Record_Places(window);
    }

    /// Replaces the window's file of places with where its visible controls stand now: name, the name
    /// of the nearest named container, and left, top, width and height within the window.
    void Record_Places(const QWidget& window)
    {
        QStringList lines;
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            // isVisibleTo asks whether the control would show if the window did. It therefore
            // still works on Hide, when isVisible would be false throughout.
            if (control->objectName().isEmpty() || control->objectName().startsWith("qt_") ||
                !control->isVisibleTo(&window))
                continue;
            const QWidget* container = control->parentWidget();
            // Ends at the window at the latest, since findChildren yields only its descendants.
            // The window may itself be unnamed in principle, hence the test for it first.
            while (container != &window && container->objectName().isEmpty())
                container = container->parentWidget();
            const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
            lines << QStringList{control->objectName(),          container->objectName(),
                                 QString::number(place.x()),     QString::number(place.y()),
                                 QString::number(place.width()), QString::number(place.height())}
                         .join('\t');
        }
        QFile file(m_folder + '/' + window.objectName() + ".places");
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write((lines.join('\n') + '\n').toUtf8());
    }

    QString m_folder;
    QHash<QString, QSet<QString>> m_names;
};

} // namespace

void Record_Names_If_Asked()
{
    // Needs an existing QApplication. The recorder has no parent and stays until the process ends.
    if (const QString folder = qEnvironmentVariable("TAVIK_NAMES"); !folder.isEmpty())
        qApp->installEventFilter(new Name_Recorder(folder));
}

} // namespace tavik
