#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace tavik {

/// Shows the hourglass until the end of the scope.
class Busy_Pointer {
public:
    Busy_Pointer();
    Busy_Pointer(const Busy_Pointer&) = delete;
    Busy_Pointer& operator=(const Busy_Pointer&) = delete;
    ~Busy_Pointer();
};

/// Lets the windows repaint during long work; clicks and keys wait until it ends. Cheap to call often.
void Keep_Painting();
void Show_Progress(QProgressBar& bar, int value);

/// The progress window, on screen until the end of its scope. Clicks and keys given while it was shown
/// are dropped with it, so that none starts the work again or acts on its result unseen.
class frm_Pack_check : public QDialog {
public:
    frm_Pack_check(const QString& caption, int minimum, int maximum);
    frm_Pack_check(const frm_Pack_check&) = delete;
    frm_Pack_check& operator=(const frm_Pack_check&) = delete;
    ~frm_Pack_check() override;
    void Advance_To(int value);

    QLabel* const Label1;
    QLabel* const Label2;
    QLabel* const Label3;
    QProgressBar* const ProgressBar1;
};

} // namespace tavik
