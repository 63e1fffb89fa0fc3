/*
 * Draws the day and hour charts onto targets that record their lines, texts and boxes, and checks
 * those against computed positions. The plot's geometry lives in globals such as g_Graph_Left and
 * g_Speed_Top, set for the target last drawn or initialised, and Make_X also reads the zoom in db.
 * Expected positions therefore have to be computed after the drawing and under the same zoom.
 * Expect_Readable and Expect_True_Scales hold for any chart and are run over many zooms, axes and
 * languages.
 */
#include "chart_test.h"
#include "charts/day_chart.h"
#include "charts/hour_chart.h"
#include "platform/printer.h"
#include "strings/common.h"
#include "support/screenshot.h"

namespace tavik::charts {
namespace {

using Charts = Chart_Test;
using testing::ElementsAre;

TEST_F(Charts, Are_Measured_In_Whole_Steps_With_Values_Held_In_Their_Bands)
{
    const Picture_Box box(12000, 6000);
    Graph_Init_360(db, box);
    EXPECT_THAT((std::array{g_Graph_XStep, g_Graph_Right, g_Rpm_Top, g_Speed_Top, g_Speed_Base}),
                ElementsAre(2, 8880, 618.75, 1575, 4443.75));
    Zoom(15, 30);
    float minutes = 16.5;
    // 16.5 minutes lie 1.5 minutes, or 90 seconds, after the window's start. Each second is 2
    // units wide, and showing 15 of 60 minutes magnifies by 4. The call also turns its argument
    // into seconds, 16.5 * 60 = 990.
    EXPECT_EQ(Make_XO360s(db, minutes, 15), 1680 + 4 * 2 * 90);
    EXPECT_EQ(minutes, 990);

    Graph_Init(db, box);
    EXPECT_THAT((std::array{g_Graph_Gap, g_Graph_Left, g_Graph_XStep, g_Graph_Top, g_Graph_Bottom}),
                ElementsAre(60, 1680, 7, 300, 5400));
    EXPECT_NEAR(g_Speed_Base, 5035.714, 0.01);
    Zoom(8, 14);
    // Minute 600 is 120 minutes after 8:00, and 6 of 24 hours magnify by 4: 1680 + 120 * 7 * 4 =
    // 5040. Minute 0 lies before the window and is held at the left edge.
    EXPECT_EQ(Make_X(db, 600), 5040);
    EXPECT_EQ(Make_X(db, 0), g_Graph_Left);
    // Values too large for their band stop at its upper edge. The bands share edges: distance ends
    // where speed begins, and RPM zero lies on the top of the speed band.
    EXPECT_THAT((std::array{Make_Y(200), Make_Y_D(11), Make_Y_R(100)}),
                ElementsAre(g_Speed_Top, g_Speed_Base, g_Rpm_Top));
    EXPECT_FLOAT_EQ(Make_Y_R(0), g_Speed_Top);
}

TEST_F(Charts, Report_A_Zoom_Of_Nothing_In_Each_Curves_Own_Mapping)
{
    const Picture_Box box(12000, 6000);
    Graph_Init(db, box);
    Zoom(8, 14);
    EXPECT_EQ(Make_X_D(db, 600), 5040);
    EXPECT_EQ(Make_X_D(db, 0), g_Graph_Left);
    // A window of length zero has no scale. Each mapping then returns 0, which is left of the
    // plot, and reports under its own site, in the order of the calls.
    Zoom(8, 8);
    EXPECT_EQ(Make_X_D(db, 600), 0);
    EXPECT_EQ(Make_X(db, 600), 0);
    EXPECT_THAT(Take_Errors(), ElementsAre(Site::Make_X_D, Site::Make_X));
}

/// The digits take about 0.7 of a line's height.
void Expect_Readable(const Drawing_Target& target)
{
    const auto texts = target.Texts();
    const auto ink = [](QRectF area) {
        // Trims 15 percent at the top and bottom, so a text from 0 to 200 counts from 30 to 170
        // and the blank strips of neighbours may overlap.
        return area.adjusted(0, area.height() * 0.15, 0, -area.height() * 0.15);
    };
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        EXPECT_TRUE(QRectF(0, 0, target.ScaleWidth(), target.ScaleHeight()).contains(text->area))
            << text->text.toStdString();
        // Stopping at the current text compares each pair once and no text with itself.
        for (auto other = texts.begin(); other != text; ++other)
            EXPECT_FALSE(ink(text->area).intersects(ink(other->area)))
                << text->text.toStdString() << " over " << other->text.toStdString();
    }
}

/// Every number beside the RPM and speed bands stands where a curve of that value runs.
void Expect_True_Scales(const Drawing_Target& target)
{
    int speeds = 0;
    for (const Drawn_Text& text : target.Texts()) {
        const double y = text.area.center().y();
        const int value = text.text.toInt();
        // toInt gives 0 for words as well as for a real zero, so both are passed over, as is
        // everything below the speed band, where distance and time are labelled.
        if (value == 0 || y > g_Speed_Base)
            continue;
        speeds += y > g_Speed_Top;
        // Make_Y_R counts in steps of rpm_unit, so the height of one step is divided by it. The
        // slope is taken between 0 and 1, well away from the upper limit where values are held.
        const double per_rpm = (Make_Y_R(1) - Make_Y_R(0)) / rpm_unit;
        EXPECT_NEAR(y, y > g_Speed_Top ? Make_Y(value) : Make_Y_R(0) + per_rpm * value, 0.5) << value;
    }
    // Without a minimum, a chart that drew no speed labels would pass because nothing was
    // compared.
    EXPECT_GE(speeds, 8);
}

TEST_F(Charts, Have_True_And_Readable_Labels_At_Every_Zoom_Axis_And_Language)
{
    Sample_Fleet{.cars = 1, .days = 1}.Store();
    // Fields not named keep their defaults, so each record changes one aspect of the axes or, in
    // the last, both maxima. With three languages and ten zooms this makes 120 charts.
    const Configuration_Record axes[] = {
        {}, {.C_RPM = 0}, {.rpm_max = 4500}, {.speed_max = 250, .rpm_max = 8000}};
    for (const Language language : {Language::English, Language::Korean, Language::Chinese}) {
        g_Language = language;
        for (const Configuration_Record& record : axes) {
            Configure(record);
            // Set after Configure, so these names replace whatever loading the configuration left
            // there.
            g_Io_Name = {"Door", "Brake", "Left", "Right", "Lamp", "Horn"};
            for (const int hours : {1, 2, 6, 12, 24}) {
                // Windows of up to 12 hours start at 10:00, the longest ending at 22:00; 24 hours
                // fit only from midnight.
                Zoom(hours > 12 ? 0 : 10, hours > 12 ? 24 : 10 + hours);
                Load_Trip(db, key, {}, Registered_Rpm_Factor(key.car), &day);
                Expect_Readable(day);
                Expect_True_Scales(day);
            }
            for (const int minutes : {1, 2, 15, 30, 60}) {
                Zoom(60 - minutes, 60);
                Load_Trip(db, key, 10, Registered_Rpm_Factor(key.car), &hour);
                Expect_Readable(hour);
                Expect_True_Scales(hour);
            }
        }
    }
}

TEST_F(Charts, Label_The_Time_Axis_By_Their_Zoom)
{
    g_Language = Language::Korean;
    db.StartDay = db.Sec_EndDay = "240301";
    db.Sec_EndTime = "085959";
    const auto axis = [](Picture_Box& box) {
        // Keyed by left edge, so the labels come out from left to right whatever order they were
        // drawn in.
        std::map<double, QString> labels;
        for (const Drawn_Text& text : box.Texts())
            if (text.area.top() > g_Graph_Bottom)
                labels[text.area.left()] = text.text;
        // Empties the picture, so the next chart's labels do not mix with these.
        box.Cls();
        QString all;
        for (const auto& [x, label] : labels)
            all += label + ' ';
        return all.trimmed();
    };
    Zoom(8, 10);
    DB_1440_DB(db, {}, day);
    EXPECT_EQ(axis(day), "2024-03-01 8시 10분 20분 30분 40분 50분 9시 10분 20분 30분 40분 50분 10시");
    Zoom(12, 18);
    DB_1440_DB(db, {}, day);
    EXPECT_EQ(axis(day), "2024-03-01 12시 13시 14시 15시 16시 17시 18시");
    Zoom(15, 16);
    DB_3600_DB(db, "00", hour);
    EXPECT_EQ(axis(hour), "2024-03-01  08시 15분 5초 10초 15초 20초 25초 30초 35초 40초 45초 50초 55초 16분");
    // The hour keeps the units at its ends and leaves out the minute that has no room beside them.
    Zoom(0, 60);
    DB_3600_DB(db, "00", hour);
    QStringList minutes{"2024-03-01  08시", "0분"};
    for (int minute = 1; minute < 59; ++minute)
        minutes << QString::number(minute);
    EXPECT_EQ(axis(hour), minutes.join(' ') + " 60분");
}

TEST_F(Charts, Label_Every_Hour_Of_The_Day_Apart_At_Every_Size_And_In_Every_Language)
{
    const QSizeF report_picture(10365, 3975);
    const std::pair<int, QSizeF> drawn[] = {{on_screen, day_chart_scale},
                                            {on_screen, report_picture},
                                            {in_page_band, day_chart_scale},
                                            {in_page_band, report_picture},
                                            {on_whole_page, day_chart_scale}};
    db.StartDay = "240301";
    for (const Language language : {Language::English, Language::Korean, Language::Chinese}) {
        g_Language = language;
        const QString unit = Text::Hour_Unit;
        QStringList hours;
        for (int hour_of_day = 0; hour_of_day <= whole_day; ++hour_of_day)
            hours << QString::number(hour_of_day);
        for (const auto& [layout, scale] : drawn) {
            Printer printer(Orientation::Landscape);
            Picture_Box box(float(scale.width()), float(scale.height()));
            // The cast gives both branches the common base type that the conditional needs to bind
            // a reference to either target.
            Drawing_Target& target = layout == on_screen ? static_cast<Drawing_Target&>(box) : printer;
            printer.Set_Scale(scale.width(), scale.height());
            db.Out_Direction = layout;
            DB_1440_DB(db, {}, target);
            std::map<double, QString> labels;
            // Labels with a hyphen are dates and would disturb the list of hours.
            for (const Drawn_Text& text : target.Texts())
                if (text.area.top() > g_Graph_Bottom && !text.text.contains('-'))
                    labels[text.area.left()] = text.text;
            QStringList shown;
            for (const auto& [x, label] : labels)
                shown << label;
            // Where it is crowded, the last hour may give up its unit.
            EXPECT_EQ(shown.value(0), "0" + unit);
            // replaceInStrings changes the list itself, so the check for the unit on the first
            // label has to come before it.
            EXPECT_EQ(shown.replaceInStrings(unit, ""), hours) << layout << " " << scale.width();
            Expect_Readable(target);
        }
    }
}

TEST_F(Charts, Draw_A_Day_As_Speed_Marks_Distance_And_Rpm)
{
    // An RPM cell of 0A is 10, and 10 * 4.25 = 42.5 is expected at height 42.
    g_Car_Rpm_Factor = 4.25;
    db.StartTime = "959";
    db.EndTime = "1003";
    // FF means no value: the searches at minutes 4 and 5 give 0, while FE still counts as 254.
    db.Sec_RPM_Data = Minute_String({{5, "FF"}, {600, "0A"}, {601, "0A"}, {602, "0A"}, {603, "02"}});
    // Distance cells are decimal tenths, and 95 is 1.5 km with a mark on it: 7.9 + 1.5 = 9.4, then
    // 1.2 more make 10.6. The unreadable cell adds nothing. Cutting at 1300 characters leaves 650
    // minutes, yet the search at minute 1439 still finds the total.
    db.Sec_Distance_Data = Minute_String({{599, "79"}, {600, "95"}, {601, "12"}, {602, "x?"}}).left(1300);
    const QString speeds = Minute_String({{4, "FF"}, {600, "32"}, {601, "FE"}, {602, "0A"}});
    DB_1440_DB(db, speeds, day);

    const auto at = [&](int minute, float y) { return QPointF(Make_X(db, minute), y); };
    // The curve rises from the base at its first minute and returns to it at 603, the first minute
    // without speed; 254 is held at the band's top.
    EXPECT_THAT(Points(day, speed_colour).first(5),
                ElementsAre(at(600, g_Speed_Base), at(600, Make_Y(50)), at(601, g_Speed_Top),
                            at(602, Make_Y(10)), at(603, g_Speed_Base)));
    // 9.4 km, then 10.6: up to the band's top, then the start from the bottom, and on from 1 km below the
    // top.
    EXPECT_THAT(Points(day, {0x008000}).first(5),
                ElementsAre(at(600, Make_Y_D(9)), at(601, Make_Y_D(10)), at(600, g_Graph_Bottom),
                            at(600, Make_Y_D(9)), at(601, Make_Y_D(9))));
    EXPECT_THAT(Points(day, rpm_colour), testing::Contains(at(601, Make_Y_R(42))));
    const auto marks = day.Boxes();
    ASSERT_EQ(marks.size(), 2U);
    EXPECT_EQ(std::tuple(marks[0].fill_colour, marks[0].area.right(), marks[1].fill_colour),
              std::tuple(speed_colour, Make_X(db, 602), colours::red));
    EXPECT_EQ(db.Current_Point, Make_X(db, 601));
    EXPECT_THAT((std::array{Speed_Search(4), Speed_Search(601), RPM_Search(5), Speed_Search(1441)}),
                ElementsAre(0, 254, 0, 0));
    EXPECT_FLOAT_EQ(Distance_Search(1439), 10.6F);
    EXPECT_EQ(std::tuple(g_Trip_Segments.at(0).Start_Min, db.Total_Time), std::tuple(600, 4));

    // A day that never moves has no operation time; nothing of the day before is left.
    db.StartTime = "1200";
    db.Sec_RPM_Data.clear();
    DB_1440_DB(db, Minute_String({}), day);
    // The start follows the new StartTime, while the end stays at 1003 because EndTime was not
    // changed.
    EXPECT_EQ(std::tuple(db.Sum_DriveTime, db.Sum_BDriveTime, db.Total_Time, db.TStartTime, db.TEndTime),
              std::tuple(0, 0, 0, "1200", "1003"));
}

TEST_F(Charts, Draw_Bars_Inside_The_Plot_In_Their_Narrowest_Window)
{
    db.StartTime = "0000";
    db.EndTime = "2359";
    // 3600 cells of 11, enough for an hour of seconds and more than the 1440 minutes of a day, so
    // the same text fills both charts.
    const QString full(2 * seconds_per_hour, '1');
    db.Sec_RPM_Data = Sec_Sec_RPM_Data = full;
    // Counts hatched bars that lie wholly inside the plot, so a bar reaching over either edge is
    // missing from the result.
    const auto bars = [](const Picture_Box& box, Colour colour) {
        return std::ranges::count_if(box.Boxes(), [&](const Drawn_Box& bar) {
            return bar.fill == Fill_Style::Upward_Diagonal && bar.pen.colour == colour &&
                   bar.area.left() >= g_Graph_Left && bar.area.right() <= g_Graph_Right;
        });
    };
    Zoom(23, 24);
    DB_1440_DB(db, full, day);
    EXPECT_EQ(std::pair(bars(day, speed_colour), bars(day, rpm_colour)), std::pair(61L, 61L));
    Zoom(5, 6);
    DB_3600_DB(db, full, hour);
    EXPECT_EQ(std::pair(bars(hour, speed_colour), bars(hour, rpm_colour)), std::pair(60L, 61L));
}

TEST_F(Charts, Show_Inputs_Three_And_Four_In_Each_Others_Lanes)
{
    Zoom(0, 60);
    // The third input is on during second 1 alone, which must give one red line from second 1 to 2
    // at height 50.
    g_Sec_Io_State = {{}, {0, 0, 1}};
    DB_3600_DB(db, "00", hour);
    // The list is global, so the entry is taken out again once the chart is drawn.
    g_Sec_Io_State.resize(1);
    EXPECT_THAT(Points(hour, colours::red), ElementsAre(QPointF(Make_X360(db, 1), Make_Y_R360(50)),
                                                        QPointF(Make_X360(db, 2), Make_Y_R360(50))));
}

// The drawing keeps to the paper's layout; putting the screen back is the window's.
TEST_F(Charts, Print_With_The_Cursor_In_The_Papers_Layout)
{
    Sample_Fleet{.cars = 1, .days = 1}.Store();
    Load_Trip(db, key, {}, Registered_Rpm_Factor(key.car), &day);
    Printer printer(Orientation::Landscape);
    // The paper gets the picture's units, so both can be measured against the same height.
    printer.Set_Scale(day.ScaleWidth(), day.ScaleHeight());
    db.Out_Direction = in_page_band;
    DB_1440_DB(db, db.Sec_Data, printer);
    // In the band layout the chart belongs to the lower part of the page, so even its highest
    // speed point lies below 0.644 of the height.
    EXPECT_GT(Points(printer, speed_colour).boundingRect().top(), 0.644 * day.ScaleHeight());
    EXPECT_EQ(db.Out_Direction, in_page_band);
    EXPECT_GT(g_Graph_Top, 0.644 * day.ScaleHeight());
    Expect_Readable(printer);

    printer.NewPage();
    Load_Trip(db, key, 10, Registered_Rpm_Factor(key.car), &hour);
    // Loading has already drawn the hour on the picture; zoom and layout are set for the printed
    // drawing that follows.
    Zoom(0, 60);
    db.Out_Direction = on_whole_page;
    DB_3600_DB(db, db.Sec_Sec_Data, printer, 0, Cursor_Line{4000});
    // The cursor is the sole red line on this page and runs the full height of the plot at the x
    // it was given.
    EXPECT_THAT(Points(printer, colours::red),
                ElementsAre(QPointF(4000, g_Graph_Top), QPointF(4000, g_Graph_Bottom)));
    EXPECT_EQ(db.Out_Direction, on_whole_page);
    Expect_Readable(printer);
    Keep_File(printer.EndDoc(), "charts.pdf");
}

} // namespace
} // namespace tavik::charts
