#include "app/frm_splash.h"
#include "app/mdiform_main.h"
#include "app/program.h"
#include "platform/error.h"
#include "shell/style.h"
#include "shell/text_id.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

using namespace tavik;

class Application : public QApplication {
public:
    Application(int& argc, char** argv) : QApplication(argc, argv)
    {
        setApplicationName("Tavik");
        g_Language = System_Language();
        Apply_Style();
        // For the buttons of message boxes and file dialogs.
        if (g_Language != Language::English &&
            m_qt_texts.load(g_Language == Language::Korean ? "qtbase_ko" : "qtbase_zh_CN",
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            installTranslator(&m_qt_texts);
    }

    /// The last resort for an exception that no handler has caught.
    bool notify(QObject* receiver, QEvent* event) override
    {
        bool is_handled = false;
        Guard(Site::Unhandled, [&] { is_handled = QApplication::notify(receiver, event); });
        return is_handled;
    }

private:
    QTranslator m_qt_texts;
};

} // namespace

int main(int argc, char** argv)
{
    const Application application(argc, argv);
    Program program;
    {
        frm_Splash login;
        if (!program.Start(login))
            return EXIT_FAILURE;
        QEventLoop waiting;
        QObject::connect(&login, &QDialog::finished, &waiting, &QEventLoop::quit);
        waiting.exec();
        if (login.result() != QDialog::Accepted)
            return login.Is_Locked_Out() ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    MDIForm_Main frame;
    frame.showMaximized();
    return QApplication::exec();
}
