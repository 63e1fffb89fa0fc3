/*
 * Runs two database chores in one window, compaction and archive import, with the mode held in
 * m_type. Open_For sets the mode through Form_Load, which shows one card, hides the other and
 * gives the shared run button its text and icon. A click on that button then goes to Optimise or
 * Import according to m_type. The read-outs carry state between the methods: Command2_Click writes
 * the archive path that Import later reads.
 */
#include "maintenance/frmdb_main.h"

#include "maintenance/archive_import.h"
#include "maintenance/compaction.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"
#include "platform/program_folder.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/start_up.h"
#include "shell/style.h"
#include "shell/task_layout.h"
#include "shell/window_registry.h"
#include "store/cls_db.h"
#include "strings/common.h"
#include "strings/maintenance.h"

#include <QFileInfo>

namespace tavik::maintenance {
namespace {

QString Size_Text(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() ? Format_Grouped(static_cast<double>(file.size())) : Text::No_Database_File;
}

} // namespace

// Members are initialised in the order of their declaration. The two card builders lay out the
// read-outs, so those must stay declared before the cards.
frmDB_Main::frmDB_Main()
    : Child_Window("frmDB_Main", Text::Database_Management, "database"),
      m_size_before(Make_Read_Out("TDBText1")),
      m_size_after(Make_Read_Out("TDBText2")),
      m_archive(Make_Read_Out("TDBText4")),
      m_run(Make_Main_Button("Command1_0", {}, "compact")),
      m_optimisation_card(Optimisation_Card()),
      m_import_card(Import_Card())
{
    On_Click(m_run, Site::Database_Tools_Or_Saved_File_Command,
             [this] { m_type == DB_Type::Import ? Import() : Optimise(); });
    setLayout(Task_Layout({m_optimisation_card, m_import_card}, {m_run, Make_Exit_Button("Command1_1", this)},
                          {.name = "SSPanel1"}));
}

void frmDB_Main::Open_For(DB_Type type)
{
    // A new window has an empty m_type, which differs from both modes, so its first opening loads.
    // Reopening in the same mode skips Form_Load and keeps the chosen archive and the sizes shown.
    auto& window = Window<frmDB_Main>();
    if (window.m_type != type)
        Guard(Site::Database_Tools_Or_Saved_File_Load, [&] { window.Form_Load(type); });
    window.Show();
}

QWidget* frmDB_Main::Optimisation_Card()
{
    m_size_before->setAlignment(Qt::AlignRight);
    m_size_after->setAlignment(Qt::AlignRight);
    QFormLayout* sizes = Form_Of({});
    sizes->addRow(Make_Label("Label1", "Database Before Size"),
                  Group_Of("SSPanel3_0", Row_Of({m_size_before, Make_Label("Label3", "Byte")})));
    sizes->addRow(Make_Label("Label2", "Database After Size"),
                  Group_Of("SSPanel3_1", Row_Of({m_size_after, Make_Label("Label4", "Byte")})));
    QWidget* card =
        Task_Card("compact", Make_Label("Heading", Text::Optimization), Text::Optimisation_Note, {sizes});
    card->setObjectName("SSPanel2_2");
    return card;
}

QWidget* frmDB_Main::Import_Card()
{
    QPushButton* browse = Make_Button("Command2", "File Name", "folder");
    On_Click(browse, Site::Database_Tools_Or_Saved_File_Command, [this] { Command2_Click(); });
    QWidget* card = Task_Card("import", Make_Label("Label7", Text::Database_Import),
                              Text::Archive_Import_Note, {Group_Of("SSPanel5", Row_Of({m_archive, browse}))});
    card->setObjectName("SSPanel2_0");
    return card;
}

void frmDB_Main::Form_Load(DB_Type type)
{
    m_type = type;
    const bool imports = type == DB_Type::Import;
    setWindowTitle(imports ? Text::Database_Import : Text::Optimization);
    setWindowIcon(Load_Icon(imports ? "import" : "compact"));
    // Taken from the window just set up above, so the button and the title bar agree.
    m_run->setText(windowTitle());
    m_run->setIcon(windowIcon());
    m_optimisation_card->setVisible(!imports);
    m_import_card->setVisible(imports);
    m_archive->clear();
    m_size_after->clear();
    m_size_before->setText(Size_Text(Main_Database_Path()));
}

void frmDB_Main::Command2_Click()
{
    const QString chosen =
        Browse_File(Text::Database_Import, Folder_Path(Folder::Exp), "Export Files(*.exp) (*.zip)");
    // An empty answer leaves an earlier choice standing.
    if (!chosen.isEmpty())
        m_archive->setText(chosen);
}

void frmDB_Main::Optimise()
{
    const Busy_Pointer busy;
    m_size_before->setText(Size_Text(Main_Database_Path()));
    if (!Guard(Site::Compact_Database, Compact_For_Next_Start))
        return;
    // The compacted result waits in a file of its own until the next start, so the path of the
    // main database would not give the new size.
    m_size_after->setText(Size_Text(Waiting_Copy_Path()));
    Tell("최적화가 완료되었읍니다. 프로그램을 종료하신 후 다시 실행하여 주시기 바랍니다!");
}

void frmDB_Main::Import()
{
    const QString archive = m_archive->text();
    if (archive.isEmpty())
        return Tell(Text::Select_Import_File);
    // Stops an existing file of 0 bytes. A path with no file behind it passes here and is left to
    // DB_Import.
    if (const QFileInfo file(archive); file.exists() && file.size() == 0)
        return Tell(Text::No_Relevant_Data);

    const Busy_Pointer busy;
    DB_Import(g_Cls_DB->Connection(), archive, Keep_Painting);
    Tell(Text::Operation_Success);
}

} // namespace tavik::maintenance
