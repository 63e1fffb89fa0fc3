/*
 * Builds the window that brings an older installation's data into the current database, and starts
 * that work. Choosing a radio button sets m_kind and fills in both paths, which the browse buttons
 * can then replace. Cmd_Save_Click checks the inputs and passes them through Run_Move to the move
 * function of the chosen kind, which reports back to the progress bar while it works.
 */
#include "migration/frm_dbmove.h"

#include "migration/moves.h"
#include "platform/dialogs.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/task_layout.h"
#include "store/cls_db.h"
#include "strings/common.h"
#include "strings/migration.h"

#include <QFileInfo>
#include <QProgressBar>
#include <QRadioButton>

namespace tavik::migration {

// Ties a radio button to its default folder and its move function, so the window code needs no
// branch for a single kind.
struct Source_Kind {
    const char* option;
    const char* caption;
    /// Where its installer put it.
    QString folder;
    void (*move)(Database&, const Move&);
    // When set, the move also reads the pack folder, and Cmd_Save_Click refuses an empty one.
    bool has_day_files = false;
};

namespace {

const Source_Kind source_kinds[] = {
    {"SSOption1", "메모리팩(RXN100)", R"(c:\program files\tavik\vkr)", Move_100},
    {"SSOption2", "RXN 101/101 통합", R"(c:\program files\tavik\vkr)", Move_101},
    {"SSOption3", "사각 USB(210)", R"(c:\program files\tavik inc\vkr210)", Move_210, true},
};

bool Is_Empty_File(const QString& path)
{
    // A missing path or a folder gives false here, so it passes this test and is left to the move.
    const QFileInfo file(path);
    return file.isFile() && file.size() == 0;
}

} // namespace

frm_dbmove::frm_dbmove()
    : Child_Window("frm_dbmove", "이전DB가져오기", "migrate"),
      m_database(Make_Read_Out("TDBText_Config")),
      m_pack_folder(Make_Read_Out("TDBText1")),
      m_progress(Named<QProgressBar>("ProgressBar1"))
{
    QPushButton* start = Make_Main_Button("Cmd_Save", "가져오기", "migrate");
    On_Click(start, Site::Migration, [this] { Cmd_Save_Click(); });
    QWidget* card = Task_Card("migrate", Make_Label("Heading", "DB가져오기"), Text::Migration_Note,
                              {Kind_Options(), Source_Form()});
    setLayout(Task_Layout({card}, {start, Make_Exit_Button("Command1", this, "종 료")}, {.bar = m_progress}));
}

QLayout* frm_dbmove::Kind_Options()
{
    QBoxLayout* options = Row_Of({});
    for (const Source_Kind& kind : source_kinds) {
        auto* option = Named<QRadioButton>(kind.option, kind.caption);
        // The reference points into the static array, so it and the pointer kept in m_kind outlive
        // the window.
        On_Click(option, Site::Migration, [this, &kind] { Choose_Kind(kind); });
        options->addWidget(option);
    }
    options->addStretch();
    return Column_Of({Make_Label("lblHint", "가져올 DB종류를 선택한후 경로를 지정해주세요"), options});
}

QLayout* frm_dbmove::Source_Form()
{
    QPushButton* pick_file = Make_Button("Cmd2", "경로지정", "database");
    On_Click(pick_file, Site::Migration, [this] { Cmd2_Click(); });
    QPushButton* pick_folder = Make_Button("Command2", "위치지정", "folder");
    On_Click(pick_folder, Site::Migration, [this] { Command2_Click(); });
    return Form_Of({{"DB 폴더경로", Row_Of({m_database, pick_file})},
                    {"Pack 폴더 경로", Row_Of({m_pack_folder, pick_folder})},
                    {"시  작  일", m_period.first},
                    {"종  료  일", m_period.last}});
}

void frm_dbmove::Choose_Kind(const Source_Kind& kind)
{
    m_kind = &kind;
    // Replaces both paths, even ones picked by hand before the kind was chosen.
    m_database->setText(kind.folder + R"(\db\tavik.mdb)");
    m_pack_folder->setText(kind.folder + R"(\pack)");
}

void frm_dbmove::Cmd2_Click()
{
    // Before a kind is chosen there is no folder to start from, and the dialog gets an empty path.
    const QString start = m_kind ? m_kind->folder + R"(\db)" : QString();
    if (const QString chosen = Browse_File(windowTitle(), start, "mdbfile(*.mdb *.MDB)"); !chosen.isEmpty())
        m_database->setText(chosen);
}

void frm_dbmove::Command2_Click()
{
    m_pack_folder->setText(BrowseFolder(Text::Folder_Selection));
}

void frm_dbmove::Run_Move(const Period& period)
{
    const Busy_Pointer busy;
    m_progress->reset();
    const auto show = [this](int value, int maximum) {
        m_progress->setMaximum(maximum);
        Show_Progress(*m_progress, value);
    };
    // The move runs within this call, on the program's own connection as the target.
    m_kind->move(g_Cls_DB->Connection(), {m_database->text(), m_pack_folder->text(), period, show});
}

void frm_dbmove::Cmd_Save_Click()
{
    const auto period = m_period.Checked();
    if (!period || !m_kind)
        return;
    // Move_210 joins this folder with '/' and a car's name, so an empty one would lead to the root
    // of the file system.
    if (m_kind->has_day_files && m_pack_folder->text().isEmpty())
        return Tell("Pack 폴더를 지정하여 주십시요");
    if (Is_Empty_File(m_database->text()))
        return Tell(Text::No_Relevant_Data);
    try {
        Run_Move(*period);
    } catch (const std::exception& error) {
        m_progress->reset();
        Tell(QString::fromUtf8(error.what()));
        // Goes on to the caller after the message, so the notice of success below is not reached.
        throw;
    }
    Tell("DB 이동 완료");
}

} // namespace tavik::migration
