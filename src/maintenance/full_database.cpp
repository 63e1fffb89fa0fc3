#include "maintenance/full_database.h"

#include "maintenance/frmpack_export1.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/program_folder.h"
#include "shell/progress.h"
#include "shell/start_up.h"
#include "shell/window_registry.h"
#include "store/schema.h"

#include <QApplication>
#include <QFileInfo>

namespace tavik::maintenance {

void Check_Database_Size()
{
    // Long work lets the frame's activation through while it repaints; its hourglass gives it away.
    if (QApplication::overrideCursor() || QApplication::activeModalWidget() || Find_Window<frmPack_export1>())
        return;
    if (QFileInfo(Main_Database_Path()).size() < full_database_bytes)
        return;

    const Busy_Pointer busy;
    Tell("DB 용량이 가득차있읍니다. 데이터를 백업하고 압축 최적화를 시행합니다. 백업할 기간을 선택하세요 !");
    // The window opens even so, or closing the message would bring the message again.
    Guard(Site::Maintenance, [] { Create_Database(Export_Database_Path()); });
    Open<frmPack_export1>();
}

} // namespace tavik::maintenance
