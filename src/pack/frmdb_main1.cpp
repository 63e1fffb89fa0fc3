/*
 * Stores a chosen .vkr file in the database under the car number that the user types. Day and
 * driver come from the end of the file's name, so a renamed file is refused unless it still ends
 * that way. The start button checks that both inputs are there, then Load_Vkr_File builds the trip
 * key and hands it to the store together with the path.
 */
#include "pack/frmdb_main1.h"

#include "pack/selective_import.h"
#include "platform/dialogs.h"
#include "platform/program_folder.h"
#include "shell/controls.h"
#include "shell/progress.h"
#include "shell/task_layout.h"
#include "store/cls_db.h"
#include "strings/pack.h"

#include <QFileInfo>

namespace tavik::pack {
namespace {

constexpr Site site = Site::Database_Tools_Or_Saved_File_Command;

/// A day file's name ends in the day, the driver and the extension.
std::optional<Trip_Key> Key_Of(const QString& car, const QString& path)
{
    // Six characters for the day, six for the driver and four for the extension:
    // car_240315000012.vkr gives day 240315 and driver 000012.
    constexpr int name_length = 16;
    const QString name = QFileInfo(path).fileName().right(name_length);
    const Trip_Key key{car, name.mid(6, code_length), name.left(6)};
    // right() returns a shorter name whole, so the length is tested as well as the date. A day
    // such as 241301 fails for its month.
    return name.size() == name_length && Day_Date(key.day).isValid() ? std::optional(key) : std::nullopt;
}

/// A second file and the database's sizes are shown, and nothing fills them.
void Add_Idle_Rows(QFormLayout& form)
{
    QPushButton* second_browse = Make_Button("Command3", "File Name", "folder");
    form.addRow(QString(), Row_Of({Grows(Make_Read_Out("TDBText3")), second_browse}));
    const std::array<std::array<QString, 4>, 2> sizes{
        {{"Label1", "Database Before Size", "TDBText1", "Label3"},
         {"Label2", "Database After Size", "TDBText2", "Label4"}}};
    for (const auto& [label, caption, field, unit] : sizes) {
        QLineEdit* size = Make_Read_Out(field);
        size->setAlignment(Qt::AlignRight);
        form.addRow(Make_Label(label, caption), Row_Of({size, Make_Label(unit, "Byte")}));
    }
}

} // namespace

frmDB_Main1::frmDB_Main1()
    : Child_Window("frmDB_Main1", "데이터 불러오기", "file"),
      m_car(Named<QLineEdit>("Text1")),
      m_path(Make_Read_Out("TDBText4"))
{
    QPushButton* browse = Make_Button("Command2", "File Name", "folder");
    On_Click(browse, site, [this] { Command2_Click(); });
    QPushButton* start = Make_Main_Button("Command1_0", "시 작", "import");
    On_Click(start, site, [this] { Command1_Click(); });

    QFormLayout* inputs =
        Form_Of({{"차량번호", Row_Of({m_car, Stretch{}})}, {"파일선택", Row_Of({Grows(m_path), browse})}});
    Add_Idle_Rows(*inputs);
    QWidget* card = Task_Card("file", Make_Label("Heading", windowTitle()), Text::Saved_File_Note, {inputs});
    setLayout(Task_Layout({card}, {start, Make_Exit_Button("Command1_1", this)}));
}

void frmDB_Main1::Command2_Click()
{
    // An empty path, as from a dialog left without a choice, keeps the file chosen before.
    if (const QString path = Browse_File("파일선택", Folder_Path(Folder::Pack), "vkr (*.vkr)");
        !path.isEmpty())
        m_path->setText(path);
}

void frmDB_Main1::Command1_Click()
{
    // The key takes its car from this box and not from the file's name, so a start without it
    // could not say whose trip this is.
    if (m_car->text().size() != code_length)
        return Warn("차량번호를 입력하세요");
    if (m_path->text().isEmpty())
        return Warn("파일을 선택하세요");
    // A failed save shows two messages, the one from Load_Vkr_File and then this one. A name that
    // yields no key gets this one alone.
    if (Load_Vkr_File(m_path->text()))
        Inform("완  료");
    else
        Complain("파일입력 실패");
}

bool frmDB_Main1::Load_Vkr_File(const QString& path)
{
    const auto key = Key_Of(m_car->text(), path);
    if (!key)
        return false;
    // Bound to a name so that it lasts until the function returns; an unnamed object would be gone
    // before the save began.
    const Busy_Pointer busy;
    if (g_Cls_DB->DB_Save_D_D12_file(*key, path))
        return true;
    Complain(minutes_not_derived_message);
    return false;
}

} // namespace tavik::pack
