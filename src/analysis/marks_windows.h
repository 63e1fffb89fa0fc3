#pragma once

#include "analysis/graph_window.h"
#include "platform/error_site.h"
#include "shell/report_selection.h"

namespace tavik::analysis {

/// What the two marks windows share. They compute and draw nothing: the opener hands over the figures,
/// which show from the next activation on, and Print draws the graph on paper. Setting a figure hands it
/// over with the report selection's period and driver as they stand, and the window owns those until the
/// next figure is set; whatever another window selects meanwhile changes neither.
class Marks_Window : public Graph_Window {
public:
    const QString& Total_AVG() const { return m_Total_AVG; }
    void Set_Total_AVG(const QString& text) { Set_Figure(m_Total_AVG, text); }
    const QString& AVG_Val() const { return m_AVG_Val; }
    void Set_AVG_Val(const QString& text) { Set_Figure(m_AVG_Val, text); }
    /// The number of working days.
    const QString& Date_Val() const { return m_Date_Val; }
    void Set_Date_Val(const QString& text) { Set_Figure(m_Date_Val, text); }
    const QString& PackSerial_Val() const { return m_PackSerial_Val; }
    void Set_PackSerial_Val(const QString& text) { Set_Figure(m_PackSerial_Val, text); }
    const QString& MachineSerial_Val() const { return m_MachineSerial_Val; }
    void Set_MachineSerial_Val(const QString& text) { Set_Figure(m_MachineSerial_Val, text); }

protected:
    Marks_Window(const QString& name, const QString& caption);

    /// Call once, last. The window owns the selection as it stands until a figure is set.
    void Form_Load(const std::vector<std::vector<Read_Out>>& rows, Site load, Site print);
    void Set_Figure(QString& figure, const QString& text);

private:
    virtual void DB_View() = 0;
    virtual void Print_Page() const = 0;
    void Form_Activate() override;

    QString m_Total_AVG;
    QString m_AVG_Val;
    QString m_Date_Val;
    QString m_PackSerial_Val;
    QString m_MachineSerial_Val;
};

/// The average marks of each day.
class frmReport_AvgDay : public Marks_Window {
public:
    frmReport_AvgDay();

    const QString& Drive_Code() const { return m_Drive_Code; }
    void Set_Drive_Code(const QString& text) { Set_Figure(m_Drive_Code, text); }

    /// Leaves the total average marks unformatted, no search days and nothing else.
    void Clear_View();

private:
    void DB_View() override;
    void Print_Page() const override;

    QString m_Drive_Code;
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
