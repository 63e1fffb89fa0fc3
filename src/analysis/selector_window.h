#pragma once

#include "exports/exports.h"
#include "shell/child_window.h"
#include "shell/layouts.h"
#include "shell/period_input.h"
#include "shell/report_selection.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace tavik {
class Grid;
}

namespace tavik::analysis {

/// What the analysis window and the summary window share: the user picks a report kind, a period, and a
/// car and driver from those with data, and Preview starts the report.
class Selector_Window : public Child_Window {
public:
    /// Sets the window up for that kind; for one that it does not offer, nothing changes.
    void Option_Button_Change(int kind);

protected:
    /// A captioned input; its caption is element `label` of `Label1`. Both stand in element `panel` of
    /// `SSPanel5`, which holds the inputs that follow with the same element too; one without a panel
    /// element stands in a panel without a name.
    struct Input {
        QString caption;
        Layout_Item field;
        int label;
        int panel = -1;
    };
    using Inputs = std::vector<Input>;

    Selector_Window(const QString& name, const QString& icon, const QString& day_heading);

    /// Options with the next free kinds, in short columns.
    QLayout* Add_Options(const QStringList& captions);
    /// Call once, last. Preview and Exit are the elements `preview_index` and the next of `Command1`.
    void Form_Load(QWidget* kinds, const Inputs& dates, const Inputs& others, int preview_index);

    int Kind() const;
    /// Nothing for all routes.
    std::optional<QString> Route() const;
    void Show_Picks(const std::vector<QStringList>& rows);
    Grid& Pick_List() const { return *TDBGrid1; }

    /// The report selection with the codes and dates chosen.
    Cls_Report Chosen() const;
    /// Writes the codes and dates into the report selection and completes it.
    void Select() const;
    void Run(void (*exporter)(Database&, const exports::Selection&)) const;
    void Clear_Codes();
    static void Complain_Of_Reversed_Period();

    const Period_Input m_period;
    QLineEdit* const TDBCombo1;
    QLineEdit* const tdbcombo2;
    QComboBox* const Combo2;

private:
    virtual void Configure(int kind) = 0;
    virtual void TDBDate1_Change() = 0;
    virtual void Combo2_Click() = 0;
    virtual void Preview() = 0;

    void Pick_Codes(int row);

    QButtonGroup* const Opt_Report_Type;
    Grid* const TDBGrid1;
};

} // namespace tavik::analysis
