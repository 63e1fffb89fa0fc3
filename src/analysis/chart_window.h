#pragma once

#include "analysis/graph_window.h"
#include "charts/zoom.h"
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

    /// Owns the trip on the whole chart, comes to the front and places the cursor as the opening asks.
    void Open_Trip(charts::Own_Trip trip);
    /// Owns the trip in the zoom shown, and comes to the front.
    void Step_To(charts::Own_Trip trip);
    /// The trip of an opening, drawn but not yet shown.
    virtual void Show_Opening() = 0;
    /// Owns the trip on the whole chart and loads it as coming to the front does, while the window stays
    /// behind the one in front, which prints through it.
    void Load_Behind(charts::Own_Trip trip);

    /// At an x of 0 there is no cursor.
    void Place_Cursor(float x);
    /// The position that was read out last.
    int Position() const { return m_position; }
    static bool Is_In_Plot(float x, float y);

    /// Reads out the values under the cursor, if there is one.
    void Cal_Speed();
    /// Fills all read-outs.
    void DB_View();

    /// Shows the trip that coming to the front has drawn.
    void Form_Activate() override;
    bool Form_KeyDown(int key) override;

private:
    /// Draws the same day or hour again, in the zoom that is in force.
    virtual void Redraw() = 0;
    virtual void Show_Trip() = 0;
    virtual void Show_Position(int position) = 0;
    virtual void Print_Page() = 0;

    int Whole() const { return m_kind.zooms.back(); }
    charts::Own_Trip::Screen Whole_Chart() const { return {charts::Zoom{0, Whole()}, m_kind.measure}; }
    charts::Zoom Shown() const;
    float Position_Width() const;
    float Snapped(float x) const;
    int Position_At(float x) const;
    bool Has_Cursor() const;

    void Move_Cursor(float x);
    void Step_Cursor(bool is_forward);
    void Change_Zoom(const charts::Zoom_Request& request);
    void Button_Click(Qt::MouseButton button, float x, float y);
    void Option1_Click(int length);

    const Kind m_kind;
    QButtonGroup* m_options;
    int m_position = 0;
    bool m_is_opening = false;
};

} // namespace tavik::analysis
