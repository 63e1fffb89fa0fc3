#pragma once

#include "pack/recorder_image.h"
#include "shell/child_window.h"
#include "shell/period_input.h"

class QProgressBar;

namespace tavik::pack {

/// Receives an "RXN 210" image from a chosen day on, each minute under the driver who drove it.
class frmPack_Read : public Child_Window {
public:
    frmPack_Read();

private:
    struct Scanned_Image {
        QString folder;
        Image_Master master;
        QString last_minute; ///< yymmddhhmm
    };

    void Form_Activate() override;
    void Form_Load();
    void Cmd2_Click();
    void Cmd_Save_Click();
    void Scan_Folder();
    void Read_Image_Period(const QString& folder);
    bool Is_Scanned_Image_There() const;

    bool m_is_loaded = false;
    /// Nothing unless the last scan found recorded minutes.
    std::optional<Scanned_Image> m_image;

    QLineEdit* m_path;
    QLineEdit* m_car;
    Period_Input m_period;
    QProgressBar* m_progress;
};

} // namespace tavik::pack
