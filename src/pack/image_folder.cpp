/*
 * Puts the chosen folder into the box even when it is of no use, then tests that it is a directory
 * before looking for an image in it, with a message for each failure.
 */
#include "pack/image_folder.h"

#include "pack/recorder_image.h"
#include "platform/dialogs.h"
#include "strings/common.h"

#include <QFileInfo>
#include <QLineEdit>

namespace tavik::pack {

Folder_Choice Choose_Image_Folder(QLineEdit& box)
{
    box.setText(BrowseFolder(Text::Folder_Selection, box.text()));
    if (!QFileInfo(box.text()).isDir()) {
        Tell("메모리 팩 위치 지정이 잘못되었읍니다. Pack folder 버튼을 눌러 위치를 지정하여 주십시요!");
        return Folder_Choice::No_Folder;
    }
    if (!Holds_Image(box.text())) {
        Tell(no_records_message);
        return Folder_Choice::No_Image;
    }
    return Folder_Choice::Image;
}

} // namespace tavik::pack
