#pragma once

#include "analysis/graph_window.h"
#include "platform/error_site.h"
#include "shell/report_selection.h"

#include <optional>

namespace tavik::analysis {

/// What the two marks windows share. They compute and draw nothing: the opener sets the figures and the
/// report selection's period, which show from the next activation on, and Print draws the graph on paper.
/// An analysis of another trip meanwhile changes neither.
class Marks_Window : public Graph_Window {
public:
    QString Total_AVG;
    QString AVG_Val;
    /// The number of working days.
    QString Date_Val;
    QString PackSerial_Val;
    QString MachineSerial_Val;

protected:
    Marks_Window(const QString& name, const QString& caption);

    /// Call once, last.
    void Form_Load(const std::vector<std::vector<Read_Out>>& rows, Site load, Site print);
    /// What the opener hands over besides the period.
    virtual QStringList Figures() const;

private:
    virtual void DB_View() = 0;
    virtual void Print_Page() const = 0;
    void Form_Activate() override;
    /// The period and driver go with the figures that the opener set for them: what another analysis
    /// picks since changes the selection, not what this window shows and prints.
    void Take_Selection();

    std::optional<QStringList> m_taken_figures;
    int m_taken_after = 0;
    Cls_Report m_selection;
};

/// The average marks of each day.
class frmReport_AvgDay : public Marks_Window {
public:
    frmReport_AvgDay();

    QString Drive_Code;

    /// Leaves the total average marks unformatted, no search days and nothing else.
    void Clear_View();

private:
    QStringList Figures() const override;
    void DB_View() override;
    void Print_Page() const override;
};

/// The marks of the selected driver, day by day.
class frmReport_DayAVG : public Marks_Window {
public:
    frmReport_DayAVG();

    /// Leaves the selection's driver alone.
    void Clear_View();

private:
    void DB_View() override;
    void Print_Page() const override;
};

} // namespace tavik::analysis
