#pragma once

#include "pack/reception.h"
#include "shell/child_window.h"
#include "shell/period_input.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace tavik::pack {

/// Receives a pack or a recorder image in two clicks of one button: the first shows what the source
/// holds, the second receives it.
class frmPack_Read1 : public Child_Window {
public:
    frmPack_Read1();

private:
    enum class Kind { None, Pack, Image_101, Image_210, Image_220 };
    enum class Step { Information, Reception };

    QWidget* Source_Panel();
    QWidget* Contents_Panel();
    QLayout* Date_Row(Date_Input* date, QLabel* time);

    void Set_Step(Step step);
    void Choose_Kind(Kind kind);
    void Command3_Click();
    void Cmd2_Click();
    void Cmd_Save_Click();

    /// Each is true when the source is there, and otherwise tells the user.
    bool Has_Link();
    bool Has_Pack();
    bool Find_Drive();

    /// Each is true when the source can be received.
    bool Show_Source();
    bool Show_Pack();
    bool Show_Image(Recorder_Model model);
    bool Show_220();
    void Show_Car(const std::optional<QString>& last_stored);
    void Show_Period(const Period& minutes);

    void Receive();

    Kind Source_Kind = Kind::None;
    QString Source_Path;
    bool Folder_Chosen = false;
    Step m_step = Step::Information;
    std::optional<Examined_Image> m_image;

    QLineEdit* m_path;
    QLineEdit* m_car;
    QLineEdit* m_last_stored;
    Period_Input m_period;
    QLabel* m_start_time;
    QLabel* m_end_time;
    QCheckBox* m_uses_own_period;
    QProgressBar* m_progress;
    QPushButton* m_receive;
};

} // namespace tavik::pack
