#pragma once

#include "analysis/graph_window.h"
#include "analysis/zoom.h"
#include "shell/report_selection.h"
#include "shell/text_id.h"
#include "store/trip_state.h"

#include <array>

class QButtonGroup;

namespace tavik::analysis {

/// What the day chart window and the hour chart window share: the cursor, the zoom and printing. A
/// position is a minute of the day or a second of the hour.
class Chart_Window : public Graph_Window {
protected:
    struct Kind {
        const char* name;
        const char* icon;
        QSizeF scale;
        /// The lengths that the zoom options offer; the last shows the whole chart.
        std::array<int, 5> zooms;
        Text_Id zoom_unit;
        Text_Id keys_hint;
        void (*measure)(const Chart_State&, const Drawing_Target&);
        float (*x_of)(const Chart_State&, int position);
        /// A right click gives the length of the checked option, rather than the length shown.
        bool right_click_takes_option;
    };

    Chart_Window(const Kind& kind, const QString& caption);

    /// `buttons` stand left of Print and Exit.
    void Lay_Out(const std::vector<std::vector<Read_Out>>& rows, std::vector<Layout_Item> buttons);

    /// Zooms out, in readiness for another trip.
    void Reset_Zoom();
    /// At an x of 0 there is no cursor.
    void Place_Cursor(float x);
    /// The position that was read out last.
    int Position() const { return m_position; }
    static bool Is_In_Plot(float x, float y);

    /// Reads out the values under the cursor, if there is one.
    void Cal_Speed();
    /// Fills all read-outs.
    void DB_View();

    /// Puts this window's zoom and geometry in force, which other windows share, and shows its trip.
    void Form_Activate() override;
    bool Form_KeyDown(int key) override;

private:
    /// Draws the same day or hour again, in the zoom that is in force.
    virtual void Redraw() = 0;
    virtual void Show_Trip() = 0;
    virtual void Show_Position(int position) = 0;
    virtual void Print_Page() = 0;

    void Take_Zoom() const;
    int Whole() const { return m_kind.zooms.back(); }
    float Position_Width() const;
    float Snapped(float x) const;
    int Position_At(float x) const;
    bool Has_Cursor() const;

    void Move_Cursor(float x);
    void Step_Cursor(bool is_forward);
    void Change_Zoom(const Zoom_Request& request);
    void Button_Click(Qt::MouseButton button, float x, float y);
    void Option1_Click(int length);

    const Kind m_kind;
    QButtonGroup* m_options;
    Zoom m_zoom;
    int m_position = 0;
};

} // namespace tavik::analysis
