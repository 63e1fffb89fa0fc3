#include "app/program.h"

#include "app/frm_splash.h"
#include "maintenance/compaction.h"
#include "pack/cls_io.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/program_folder.h"
#include "registers/inspection.h"
#include "shell/configuration.h"
#include "shell/report_selection.h"
#include "shell/start_up.h"
#include "store/cls_db.h"
#include "strings/app.h"

#include <QFileInfo>

namespace tavik {
namespace {

/// A failure leaves the main database as it is, and the program starts with that.
void Complete_Compaction(frm_Splash& login)
{
    Guard(Site::Compact_Database, [&] {
        if (!QFileInfo::exists(maintenance::Waiting_Copy_Path()))
            return;
        login.Show_Notice("DB 최적화 완료 중입니다. 잠시만 기다려 주십시요!");
        maintenance::Install_Waiting_Copy();
    });
}

} // namespace

bool Program::Start(frm_Splash& login)
{
    try {
        Main_Start();
        registers::g_Cls_Inspection = std::make_unique<registers::Cls_Inspection>();
        const bool was_stopped = Lock_Program_Folder();
        // No other program is at work here now.
        Recover_Stopped_Work(was_stopped);
        Complete_Compaction(login);
        Open_Store();
        login.Ask_For_Login();
        return true;
    } catch (const std::exception& error) {
        Complain(QString(Text::Cannot_Start).arg(error.what()));
        return false;
    }
}

/// Compacting replaces the database file; a second program would go on writing into the old one.
bool Program::Lock_Program_Folder()
{
    const QString path = File_Path(Folder::Db, "tavik.lock");
    // Its owner removes it at its end; one that was stopped cannot.
    const bool was_stopped = QFileInfo::exists(path);
    m_lock = std::make_unique<QLockFile>(path);
    m_lock->setStaleLockTime(0); // only the end of its owner frees it
    if (m_lock->tryLock())
        return was_stopped;
    if (m_lock->error() == QLockFile::LockFailedError)
        throw Error(QString(Text::Already_Running).arg(g_App_Path));
    throw Error(Folder_Path(Folder::Db) + ": cannot write to the folder");
}

void Program::Release_Globals()
{
    pack::g_Cls_IO.Disconnect();
    g_Cls_DB.reset();
    registers::g_Cls_Inspection.reset();
    g_Cls_Report.reset();
    g_Cls_Config.reset();
}

} // namespace tavik
