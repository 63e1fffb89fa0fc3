#pragma once

#include "analysis/graph_window.h"
#include "platform/error_site.h"

namespace tavik::analysis {

/// What the two marks windows share. They compute and draw nothing: the opener sets the figures and the
/// report selection's period, which show from the next activation on, and Print draws the graph on paper.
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

private:
    virtual void DB_View() = 0;
    virtual void Print_Page() const = 0;
    void Form_Activate() override { DB_View(); }
};

/// The average marks of each day.
class frmReport_AvgDay : public Marks_Window {
public:
    frmReport_AvgDay();

    QString Drive_Code;

    /// Leaves the total average marks unformatted, no search days and nothing else.
    void Clear_View();

private:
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
