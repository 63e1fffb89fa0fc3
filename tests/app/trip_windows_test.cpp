/*
 * Crosses windows that show a trip with ways of opening another trip, as one parameterised test
 * for each pair in which the opener does not itself use the shown window. The window is opened on
 * car 0, the opener runs with car 1, and Look_At then works the window and records its texts,
 * drawings and print. The same record of a window opened afresh gives the expected values, so the
 * tests hold no figures of their own. Trips pass through the shared g_Cls_DB and the selection
 * through g_Cls_Report, which is where one window could disturb another. Two further tests look at
 * what reading a pack leaves behind there.
 */
#include "analysis/frm_oversp.h"
#include "analysis/frmpack_print.h"
#include "analysis/frmreport_main.h"
#include "analysis/frmreport_quickbrake.h"
#include "analysis/marks_windows.h"
#include "analysis/selection.h"
#include "charts/curves.h"
#include "charts/geometry.h"
#include "charts/quick_brake_graph.h"
#include "charts/retrieval.h"
#include "pack/cls_io.h"
#include "pack/frmpack_read1.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/picture_box.h"
#include "sample/analyzer_simulator.h"
#include "sample/sample_fleet.h"
#include "sample/stick_image.h"
#include "statistics/frm_daydrive.h"
#include "store/day_files.h"
#include "store/rows.h"
#include "store/schema.h"
#include "store/trips.h"
#include "support/driving.h"
#include "support/pdf.h"
#include "support/screenshot.h"
#include "support/window_test.h"

#include <QLineEdit>

// Windows open side by side, each on its own trip: whatever another window loads, stores, fails to find or
// brings to the front, the one brought to the front draws, reads out and prints its own trip as it is
// stored then, and nothing of another.

namespace tavik {
namespace {

using namespace analysis;
using namespace statistics;

// Columns of the Frm_daydrive grid: a click in the first leads to frmReport_Operation, in the
// second to frmReport_SecOperation.
constexpr int day_link = 12;
constexpr int hour_link = 13;

/// What a window shows and prints of its trip.
struct Looks {
    QStringList shown;
    // The shapes of each picture box, compared as drawing data and not as pixels.
    std::vector<Drawing> pictures;
    /// After a key that moves the cursor, and then a click into the middle of the picture.
    QStringList shown_after_key;
    QStringList shown_after_click;
    QString printed;
    /// For each column of the printed pages, the topmost row of the curve's colour; -1 for none.
    std::vector<int> speed_curve;
    std::vector<int> rpm_curve;
    /// After the print, and a key that moves the cursor again.
    QStringList shown_after_print;
    // This and the pictures below stay empty for a window that does not zoom, and so compare
    // equal.
    QStringList shown_after_zoom;
    std::vector<Drawing> pictures_after_zoom;
    /// After the window's own day, hour or brake step, if it has one.
    QStringList shown_after_step;
};

/// Every read-out and grid cell, by the control's name.
QStringList Shown_Texts(QWidget& window)
{
    // Each entry is "name=value", and the list is sorted at the end so that the order in which the
    // controls are found does not matter. The cursor's place is added because it can move while
    // the texts stay the same.
    QStringList texts;
    // Leaves out nameless fields and those that Qt creates inside its own widgets, whose names
    // start with "qt_".
    for (const QLineEdit* field : window.findChildren<QLineEdit*>())
        if (!field->objectName().isEmpty() && !field->objectName().startsWith("qt_"))
            texts << field->objectName() + "=" + field->text();
    for (const Grid* grid : window.findChildren<Grid*>())
        for (int row = 0; row < grid->Rows(); ++row)
            texts << grid->objectName() + "=" + Row_Texts(*grid, row).join('|');
    for (const Picture_Box* picture : window.findChildren<Picture_Box*>())
        texts << "cursor=" + QString::number(picture->Line_Base().x);
    texts.sort();
    return texts;
}

std::vector<int> Curve(const QImage& page, Colour colour)
{
    // A pixel matches if each channel is less than 40 away, which lets in the blended edges of a
    // drawn line: for a wanted 200, 161 to 239 will do.
    const QColor wanted = To_QColor(colour);
    std::vector<int> tops(page.width(), -1);
    // The inner loop stops at the first match, because tops[x] is then no longer negative; a match
    // in row 0 counts too.
    for (int x = 0; x < page.width(); ++x)
        for (int y = 0; y < page.height() && tops[x] < 0; ++y) {
            const QColor pixel = page.pixelColor(x, y);
            if (std::abs(pixel.red() - wanted.red()) < 40 && std::abs(pixel.green() - wanted.green()) < 40 &&
                std::abs(pixel.blue() - wanted.blue()) < 40)
                tops[x] = y;
        }
    return tops;
}

// Declared ahead because the functions in both tables below take the fixture.
class Side_By_Side;

/// A window that shows one trip, and how the user gets it on car `car` of the day.
struct Shown_Window {
    const char* name;
    // Called several times in one test, so it has to work while an earlier window of its kind is
    // still open.
    QWidget& (*open)(Side_By_Side& test, int car);
    const char* print_button;
    // When null, Look_At leaves out the step and the return after it.
    void (*step)(QWidget& window);
    /// Zooms in with an option and then with a right click, if the window zooms.
    void (*zoom)(QWidget& window) = nullptr;
};

/// A way to open another window on a trip.
struct Opener {
    const char* name;
    /// The windows that it fills or draws into.
    QStringList windows;
    // Openers that read a pack or a stick ignore the car and bring their own data.
    void (*open)(Side_By_Side& test, int car);
};

// Indexes into Shown_Windows() and Openers(), from which the test and its name look up the
// entries.
struct Pair {
    int shown;
    int opener;
};

class Side_By_Side : public Window_Test, public testing::WithParamInterface<Pair> {
public:
    // Both lists are public because All_Pairs and Pair_Name read them from outside the fixture.
    // The lambdas in them may still call the protected helpers, as they are written inside members
    // of the class.
    static const std::vector<Shown_Window>& Shown_Windows();
    static const std::vector<Opener>& Openers();

protected:
    /// The two cars differ in RPM coefficient, fuel rate and speed limit.
    Side_By_Side()
    {
        // If both cars had the same figures, a window that calculated with the other car's would
        // still look right.
        fleet.Store();
        Save_Row(Db(), Table::Cars, fleet.Key(0, 0).car, {{5, "4.25"}, {7, "8.5"}});
        Save_Row(Db(), Table::Cars, fleet.Key(1, 0).car, {{5, "2.0"}, {7, "3.0"}, {10, "60"}});
        // No real time is spent waiting: a sleep moves the test's clock on, and the simulated
        // analyzer, if there is one, by the same time.
        g_Clock.sleep = [this](std::chrono::milliseconds time) {
            now = now.addMSecs(time.count());
            if (analyzer)
                analyzer->Pass(time);
        };
    }
    // g_Cls_IO outlives the test, while the simulator does not. The destructor's body runs before
    // the members are destroyed, so the connection ends while the simulator still exists.
    ~Side_By_Side() override { pack::g_Cls_IO.Disconnect(); }

    Grid& Front_Grid() { return Control<Grid>(*Front(), "VSFlexGrid1"); }

    /// As an analysis that picks the car's driver over the fleet's two days leaves the selection.
    void Select_Period(int car)
    {
        const Trip_Key first = fleet.Key(car, 0);
        *g_Cls_Report = {.Car_Code = first.car,
                         .Driver_Code = first.driver,
                         .Start_Date = "20" + first.day,
                         .End_Date = "20" + fleet.Key(car, 1).day};
        Look_Up_Selection();
    }

    /// As the opener of the quick-brake graph leaves the trip state: the car's first day, with the brakes
    /// that a pack's day record gives it.
    void Load_Trip_With_Brakes(int car)
    {
        Select_Period(car);
        // The trip is loaded with a picture box that belongs to no window and lasts only for this
        // call. Select_Period has to come first, as the key and the car's RPM factor are taken
        // from the selection.
        Picture_Box elsewhere(charts::day_chart_scale.width(), charts::day_chart_scale.height());
        charts::Load_Trip(*g_Cls_DB, g_Cls_Report->Key(), {}, Registered_Rpm_Factor(g_Cls_Report->Car_Code),
                          &elsewhere);
        // Two hex digits for each sample, enough for two brakes. The values repeat after 70
        // samples and differ by car: car 0 runs from 20 to 65 and car 1 from 30 to 75, so a graph
        // of the wrong car is noticed.
        QString speeds;
        for (int sample = 0; sample < 2 * charts::brake_sample; ++sample)
            speeds += QString("%1").arg(0x20 + car * 0x10 + sample % 70, 2, 16, QChar('0')).toUpper();
        g_Cls_DB->Brack_Buffer_Data = speeds;
        // One record of ten digits for each of the two brakes.
        g_Cls_DB->Brack_Time_Data = "0301103020"
                                    "0301143005";
    }

    /// A new marks window as its opener fills it, with figures of the car's driver.
    template <class Marks>
    QWidget& Open_Marks(int car)
    {
        // An earlier window of the kind is closed, so that the figures go into a new one.
        if (auto* earlier = Find_Window<Marks>())
            earlier->close();
        Select_Period(car);
        auto& window = Window<Marks>();
        // The car is worked into the figures to tell the windows apart: car 0 gets 80.25, P-0 and
        // M-0, car 1 gets 81.25, P-1 and M-1.
        window.Set_Total_AVG(QString::number(80.25 + car));
        window.Set_AVG_Val("77");
        window.Set_Date_Val("2");
        window.Set_PackSerial_Val(QString("P-%1").arg(car));
        window.Set_MachineSerial_Val(QString("M-%1").arg(car));
        // Chosen at compile time, so the call is built for frmReport_AvgDay alone and the other
        // marks windows need no such method.
        if constexpr (std::is_same_v<Marks, frmReport_AvgDay>)
            window.Set_Drive_Code(g_Cls_Report->Driver_Code);
        window.Show();
        return window;
    }

    /// Reads car 001234's pack with the pack read window, through the analyzer: the days not read yet, or
    /// those of `days` again.
    void Read_Pack(const std::optional<std::pair<QDate, QDate>>& days = {})
    {
        // Only the first call builds the simulator, with a pack of two days from 11 March 2024.
        // Later calls read the same pack again. The device is written to the ini file before the
        // window that connects to it is opened.
        if (!analyzer) {
            analyzer.emplace();
            Write_Ini("DEVICES", "COM2", analyzer->Device());
            analyzer->pack.emplace(Recording::Sample(QDate(2024, 3, 11), 2));
        }
        // Asked before Open, after which a window would be found in any case. The connection is
        // made only when the window is new.
        const bool is_connected = Find_Window<pack::frmPack_Read1>() != nullptr;
        QWidget& window = Open<pack::frmPack_Read1>();
        if (!is_connected) {
            Click(window, "SSOption1");
            Click(window, "Command3");
        }
        if (days) {
            Click(window, "Check1");
            Enter_Date(window, "TDBDate1_0", days->first);
            Enter_Date(window, "TDBDate1_1", days->second);
        }
        bool is_received = false;
        // Presses at most twice and stops at the message that the reception is complete. If it has
        // not come by then, the expectation below fails.
        for (int press = 0; press < 2 && !is_received; ++press) {
            Click(window, "Cmd_Save");
            is_received = Take_Plain_Messages().contains("수신완료");
        }
        EXPECT_TRUE(is_received);
        ASSERT_FALSE(Load_Trip_Summaries(Db(), {.car = "001234"}).empty());
    }

    /// Picks the car's row of the first day in the analysis window, and previews.
    QWidget& Preview(Analysis kind, int car) { return Preview(kind, fleet.first_day, car); }
    // Row 0 of the list is the heading, so car 0 is in row 1; this counts on the cars being listed
    // in the order of the fleet. The result is whichever window is in front after the click, so a
    // caller that previews a day without data has to check the message itself.
    QWidget& Preview(Analysis kind, QDate day, int car)
    {
        Open_Analysis(kind);
        Enter_Date(*Front(), "TDBDate1_0", day);
        Click_Cell(Control<Grid>(*Front(), "TDBGrid1"), car + 1, 0);
        Click(*Front(), "Command1_0");
        return *Front();
    }

    /// Puts the cursor in the middle, then walks right to where the car moves with its engine running.
    static QWidget& Onto_Driving(QWidget& window)
    {
        auto& picture = Control<Picture_Box>(window, "Picture2");
        // Halfway across the graph, in the chart's own units, which To_Pixel turns into a position
        // on the widget.
        const double x = (charts::g_Graph_Left + charts::g_Graph_Right) / 2;
        QTest::mouseClick(&picture, Qt::LeftButton, {}, picture.To_Pixel(x, charts::g_Speed_Top + 100));
        const auto cell = [&](int index) { return Text_Of(window, QString("TDBText1_%1").arg(index)); };
        // The engine's read-out has another index in frmReport_Operation than in the hour chart.
        const int rpm_cell = window.objectName() == "frmReport_Operation" ? 15 : 14;
        // Goes on while either read-out is "0", for at most 1800 presses. Where the car stands,
        // the read-outs of two trips could be the same zeros, and a mix-up would not show.
        for (int step = 0; step < 1800 && (cell(3) == "0" || cell(rpm_cell) == "0"); ++step)
            Press(window, Qt::Key_Right);
        EXPECT_NE(cell(rpm_cell), "0") << "no driving found";
        return window;
    }

    // Looks for the car's code in column 1, below the fixed rows, and returns with the click, so
    // the grid is not read again after the link has opened another window. FAIL leaves only this
    // function; the calling test runs on, marked as failed.
    void Follow_Status_Link(int car, int column)
    {
        Open<Frm_daydrive>();
        Enter_Date(*Front(), "TDBDate1", fleet.first_day);
        for (int row = Front_Grid().Fixed_Rows(); row < Front_Grid().Rows(); ++row)
            if (Front_Grid().Text(row, 1) == fleet.Key(car, 0).car)
                return Click_Cell(Front_Grid(), row, column);
        FAIL() << "no row of the car";
    }

    /// Clicks the first event that leads to its second.
    void Follow_Event(int car)
    {
        auto& list = Open<Frm_oversp>();
        list.Fill(fleet.Key(car, 0));
        auto& grid = Control<Grid>(list, "VSFlexGrid1");
        // An event whose text has more than five characters is taken to carry a second: "10:30"
        // has five, "10:30:20" has eight.
        for (int row = grid.Fixed_Rows(); row < grid.Rows(); ++row)
            if (grid.Text(row, 1).size() > 5)
                return Click_Cell(grid, row, 1);
        FAIL() << "no event with a second";
    }

    // Takes away the file with the day's seconds but leaves the database alone, so the trip is
    // still listed and only a view that needs the seconds finds nothing.
    void Remove_Day_File(int car) { Remove_File(Day_File_Path(fleet.Key(car, 0))); }
    // The counterpart for the day chart and the daily report: the trip's rows in D_D7 go, and the
    // day file stays.
    void Remove_Distances(int car)
    {
        Db().Execute("DELETE FROM D_D7 WHERE D_F1 = ?", {fleet.Key(car, 0).Text()});
    }
    void Expect_No_Data()
    {
        // ElementsAre asks for exactly this one box, so a second message fails as well as a
        // missing one.
        EXPECT_THAT(Take_Boxes(), testing::ElementsAre(Message{Text::No_Data, Message::Icon::Information}));
    }

    /// Receives a 101 stick that holds the car's first day again, with an hour more of steady driving after
    /// its end.
    void Receive_An_Hour_More(int car)
    {
        const Trip_Key key = fleet.Key(car, 0);
        const QString end_before = Load_Trip_Summary(Db(), key)->end_time;
        // The number made from day and car seeds the driving, so the same day comes out again:
        // 240315 and car 0 give 242477835.
        Driven_Day day = Drive_Sample_Day(key.day.toUInt() * 1009 + car);
        // The added hour starts 30 minutes after the last running minute, but no later than minute
        // 1379, so that its last minute, 1438, is still within the day. An engine last running at
        // minute 1080 gives a start at 1110.
        const int first = std::min(Running_Minutes(day).back() + 30, minutes_per_day - 61);
        for (int second = 0; second < seconds_per_hour; ++second) {
            // The speed climbs by 2 a second, reaches 40 at second 20, holds it up to second 3579
            // and is back at 0 at second 3599. The hour thus begins and ends at a standstill.
            const int speed = std::min({40, 2 * second, 2 * (seconds_per_hour - 1 - second)});
            day.seconds.Speeds()[first * 60 + second] = speed;
            day.seconds.Engine()[first * 60 + second] = speed > 0 ? 8 : 0;
            day.metres[first + second / 60] = 660;
        }
        Recording recording{.car = key.car, .driver = key.driver};
        recording.days[fleet.first_day] = day;
        Stick_Image::Rxn_101(recording).Write_To(Path("stick"));
        // The folder is named as the drive before the pack window is opened to read from it.
        Write_Ini("DEVICES", "DRIVES", "stick");
        QWidget& window = Open<pack::frmPack_Read1>();
        Click(window, "SSOption2");
        bool is_received = false;
        for (int press = 0; press < 2 && !is_received; ++press) {
            Click(window, "Cmd_Save");
            is_received = Take_Plain_Messages().contains("수신완료");
        }
        EXPECT_TRUE(is_received);
        // A later end shows that the longer day has replaced the stored one, and that it was not
        // passed over as already known.
        EXPECT_GT(Load_Trip_Summary(Db(), key)->end_time, end_before);
    }

    /// Brings a window of the other car to the front.
    void Show_Other_Trip(const QWidget& window)
    {
        // Takes the chart kind that the given window is not, because a preview of the same kind
        // would go into that very window.
        Preview(window.objectName() == "frmReport_Operation" ? Analysis::Hour_Chart : Analysis::Day_Chart, 1);
    }

    /// Every picture of the window, in the middle.
    static void Click_Pictures(QWidget& window, Qt::MouseButton button = Qt::LeftButton)
    {
        for (Picture_Box* picture : window.findChildren<Picture_Box*>())
            QTest::mouseClick(picture, button, {}, picture->rect().center());
    }

    static void Zoom_In(QWidget& window)
    {
        Click(window, "Option1_2");
        Click_Pictures(window, Qt::RightButton);
    }

    // The steps run in a fixed order, and each starts from where the one before left the cursor.
    // Two records can be compared only because both went through the same steps, so a step added
    // here changes what the later ones see.
    Looks Look_At(QWidget& window, const Shown_Window& shown, const QString& kept_as)
    {
        Looks looks;
        looks.shown = Shown_Texts(window);
        for (const Picture_Box* picture : window.findChildren<Picture_Box*>())
            looks.pictures.push_back(picture->Shapes());
        Press(window, Qt::Key_Right);
        looks.shown_after_key = Shown_Texts(window);
        Click_Pictures(window);
        looks.shown_after_click = Shown_Texts(window);
        // The number of prints so far is the index of the next one: after two prints, the new PDF
        // is at index 2. If the click printed nothing, value() gives an empty entry.
        const qsizetype earlier = Printed_Pdfs().size();
        Click(window, shown.print_button);
        const Pdf pdf(Printed_Pdfs().value(earlier));
        Keep_File(pdf.Path(), kept_as + ".pdf");
        for (int page = 1; page <= pdf.Page_Count(); ++page) {
            looks.printed += pdf.Text(page);
            const QImage image = pdf.Image(page);
            // The pages' columns are appended one page after another, so a curve that moved to
            // another page or column changes the list.
            for (auto [curve, colour] : {std::pair{&looks.speed_curve, charts::speed_colour},
                                         {&looks.rpm_curve, charts::rpm_colour}}) {
                const std::vector<int> tops = Curve(image, colour);
                curve->insert(curve->end(), tops.begin(), tops.end());
            }
        }
        Press(window, Qt::Key_Right);
        looks.shown_after_print = Shown_Texts(window);
        if (shown.zoom) {
            shown.zoom(window);
            looks.shown_after_zoom = Shown_Texts(window);
            for (const Picture_Box* picture : window.findChildren<Picture_Box*>())
                looks.pictures_after_zoom.push_back(picture->Shapes());
        }
        if (shown.step) {
            shown.step(window);
            looks.shown_after_step = Shown_Texts(window);
            std::vector<Drawing> pictures;
            for (const Picture_Box* picture : window.findChildren<Picture_Box*>())
                pictures.push_back(picture->Shapes());
            // After its own step the window has to come back to the day, hour or brake it stepped
            // to, not to the one it was opened on. Another car's chart goes in front in between,
            // and the window is then only made current, without a click.
            Show_Other_Trip(window);
            frame.setCurrentWidget(&window);
            EXPECT_EQ(Shown_Texts(window), looks.shown_after_step) << "after its own step and back";
            for (const Picture_Box* picture : window.findChildren<Picture_Box*>())
                EXPECT_TRUE(picture->Shapes() == pictures.at(0))
                    << "its own step is drawn another way when back";
        }
        return looks;
    }

    // Car 0 is the shown window's and car 1 the opener's; Select_Period takes both days.
    const Sample_Fleet fleet{.cars = 2, .days = 2};
    /// Only for the openers that read a pack.
    std::optional<Analyzer_Simulator> analyzer;
};

const std::vector<Shown_Window>& Side_By_Side::Shown_Windows()
{
    // Built at the first call and unchanged from then on, so an index in Pair means the same entry
    // throughout the run. Each name must be the window's object name, as it is compared with the
    // openers' lists.
    static const std::vector<Shown_Window> windows{
        {"frmReport_Operation",
         [](Side_By_Side& test, int car) -> QWidget& {
             return Onto_Driving(test.Preview(Analysis::Day_Chart, car));
         },
         "Command1_3", [](QWidget& window) { Press(window, Qt::Key_PageUp); }, Zoom_In},
        {"frmReport_SecOperation",
         [](Side_By_Side& test, int car) -> QWidget& {
             return Onto_Driving(test.Preview(Analysis::Hour_Chart, car));
         },
         "Command1_3", [](QWidget& window) { Click(window, "SSCommand1"); }, Zoom_In},
        {"frmReport_DriveDay1",
         [](Side_By_Side& test, int car) -> QWidget& { return test.Preview(Analysis::Daily_Report, car); },
         "Command1_3", nullptr},
        {"Frm_oversp",
         [](Side_By_Side& test, int car) -> QWidget& {
             // The event list is reached through a button of the day chart, so that chart stays
             // open behind it.
             Click(test.Preview(Analysis::Day_Chart, car), "Command1_1");
             return *test.Front();
         },
         "Command5", nullptr},
        {"frmReport_QuickBrake",
         [](Side_By_Side& test, int car) -> QWidget& {
             // Open is given no trip: the window takes the one in the shared trip state. The state
             // is therefore loaded first, and an earlier window closed so that a new one reads it.
             if (auto* earlier = Find_Window<frmReport_QuickBrake>())
                 earlier->close();
             test.Load_Trip_With_Brakes(car);
             return Open<frmReport_QuickBrake>();
         },
         "Command1_0", [](QWidget& window) { Press(window, Qt::Key_PageUp); }},
        {"frmReport_DayAVG",
         [](Side_By_Side& test, int car) -> QWidget& { return test.Open_Marks<frmReport_DayAVG>(car); },
         "Command1_0", nullptr},
        {"frmReport_AvgDay",
         [](Side_By_Side& test, int car) -> QWidget& { return test.Open_Marks<frmReport_AvgDay>(car); },
         "Command1_0", nullptr},
    };
    return windows;
}

const std::vector<Opener>& Side_By_Side::Openers()
{
    // An opener must list each shown window that it takes over, or All_Pairs would pair the two
    // and the test would expect the old trip in a window that now rightly shows another. Those
    // with an empty list only fail to find data, and are paired with all the windows.
    static const std::vector<Opener> openers{
        {"Hour_Chart_Kind",
         {"frmReport_SecOperation"},
         [](Side_By_Side& test, int car) { test.Preview(Analysis::Hour_Chart, car); }},
        {"Day_Chart_Kind",
         {"frmReport_Operation"},
         [](Side_By_Side& test, int car) { test.Preview(Analysis::Day_Chart, car); }},
        {"Daily_Report_Kind",
         {"frmReport_DriveDay1"},
         [](Side_By_Side& test, int car) { test.Preview(Analysis::Daily_Report, car); }},
        {"Status_Day_Link",
         {"frmReport_Operation"},
         [](Side_By_Side& test, int car) { test.Follow_Status_Link(car, day_link); }},
        {"Status_Hour_Link",
         {"frmReport_SecOperation"},
         [](Side_By_Side& test, int car) { test.Follow_Status_Link(car, hour_link); }},
        {"Event_Row",
         {"Frm_oversp", "frmReport_SecOperation"},
         [](Side_By_Side& test, int car) {
             test.Follow_Event(car);
             // Without this check, a click that opened nothing would leave the test passing with
             // no second trip loaded.
             ASSERT_EQ(test.Front()->objectName(), "frmReport_SecOperation");
         }},
        {"Per_Second_Button",
         {"frmReport_Operation", "frmReport_SecOperation"},
         [](Side_By_Side& test, int car) {
             Click(Onto_Driving(test.Preview(Analysis::Day_Chart, car)), "Command2");
         }},
        {"Hour_Steps",
         {"frmReport_SecOperation"},
         [](Side_By_Side& test, int car) { Click(test.Preview(Analysis::Hour_Chart, car), "SSCommand1"); }},
        {"Day_Steps",
         {"frmReport_Operation"},
         [](Side_By_Side& test, int car) { Press(test.Preview(Analysis::Day_Chart, car), Qt::Key_PageUp); }},
        {"Pack_Read", {"frmPack_Read1"}, [](Side_By_Side& test, int) { test.Read_Pack(); }},
        {"Stick_With_An_Hour_More_Of_The_Shown_Day",
         {"frmPack_Read1"},
         [](Side_By_Side& test, int) { test.Receive_An_Hour_More(0); }},
        {"Hour_Chart_Kind_Without_Data",
         {},
         [](Side_By_Side& test, int car) {
             // The file goes before the preview, so the chart finds nothing when it loads.
             test.Remove_Day_File(car);
             test.Preview(Analysis::Hour_Chart, car);
             test.Expect_No_Data();
         }},
        {"Day_Chart_Kind_Without_Data",
         {},
         [](Side_By_Side& test, int car) {
             test.Remove_Distances(car);
             test.Preview(Analysis::Day_Chart, car);
             test.Expect_No_Data();
         }},
        {"Daily_Report_Kind_Without_Data",
         {},
         [](Side_By_Side& test, int car) {
             test.Remove_Distances(car);
             test.Preview(Analysis::Daily_Report, car);
             test.Expect_No_Data();
         }},
        {"Status_Hour_Link_Without_Data",
         {},
         [](Side_By_Side& test, int car) {
             test.Remove_Day_File(car);
             test.Follow_Status_Link(car, hour_link);
             test.Expect_No_Data();
         }},
        {"Event_Row_Without_Data",
         {"Frm_oversp"},
         [](Side_By_Side& test, int car) {
             test.Remove_Day_File(car);
             test.Follow_Event(car);
             test.Expect_No_Data();
         }},
        {"Per_Second_Button_Without_Data",
         {"frmReport_Operation"},
         [](Side_By_Side& test, int car) {
             // The other way round here: the day chart is opened and the cursor placed while the
             // data is still there, and only the button for the seconds meets the missing file.
             QWidget& day_chart = Onto_Driving(test.Preview(Analysis::Day_Chart, car));
             test.Remove_Day_File(car);
             Click(day_chart, "Command2");
             test.Expect_No_Data();
         }},
        {"Pack_Day_Graphs",
         {"frmPack_print"},
         [](Side_By_Side& test, int car) {
             // Prints the graphs of the car's two days without previewing them, which loads trips
             // while no chart window is opened.
             QWidget& window = Open<frmPack_print>();
             Enter_Date(window, "TDBDate1_0", test.fleet.first_day);
             Enter_Date(window, "TDBDate1_1", test.fleet.first_day.addDays(1));
             Type(window, "TDBText1", test.fleet.Key(car, 0).car);
             Click(window, "Cmd_delete");
             EXPECT_THAT(test.Take_Plain_Messages(), testing::ElementsAre("출력완료"));
         }},
    };
    return openers;
}

TEST_P(Side_By_Side, The_Window_In_Front_Shows_And_Prints_Its_Own_Trip)
{
    const Shown_Window& shown = Shown_Windows().at(GetParam().shown);
    const Opener& opener = Openers().at(GetParam().opener);
    const int car_a = 0;
    const int car_b = 1;
    QWidget* window = &shown.open(*this, car_a);
    opener.open(*this, car_b);
    // The opener must have put something else in front; otherwise making the window current below
    // would change nothing and test nothing.
    ASSERT_NE(Front(), window);
    frame.setCurrentWidget(window);
    // Recorded before the fresh window is opened, which may reuse this one. The expected looks
    // come after the opener on purpose: the stick with an hour more changes the stored trip of car
    // 0 itself, and the window has to show that as well.
    const Looks after_opener = Look_At(*window, shown, QString(shown.name) + "_after_" + opener.name);
    // What a window opened afresh on the trip as it is stored now shows.
    const Looks expected = Look_At(shown.open(*this, car_a), shown, QString(shown.name) + "_fresh");
    // Compares one record with the fresh one, field by field. The expectations do not stop at the
    // first difference, so one run shows every part that went wrong.
    const auto expect_as_fresh = [&](const Looks& looks) {
        EXPECT_EQ(looks.shown, expected.shown);
        EXPECT_TRUE(looks.pictures == expected.pictures) << "the picture is another";
        EXPECT_EQ(looks.shown_after_key, expected.shown_after_key);
        EXPECT_EQ(looks.shown_after_click, expected.shown_after_click);
        EXPECT_EQ(looks.printed, expected.printed);
        EXPECT_TRUE(looks.speed_curve == expected.speed_curve) << "the printed speed curve is another";
        EXPECT_TRUE(looks.rpm_curve == expected.rpm_curve) << "the printed RPM curve is another";
        EXPECT_EQ(looks.shown_after_print, expected.shown_after_print);
        EXPECT_EQ(looks.shown_after_zoom, expected.shown_after_zoom);
        EXPECT_TRUE(looks.pictures_after_zoom == expected.pictures_after_zoom) << "the zoom draws another";
        EXPECT_EQ(looks.shown_after_step, expected.shown_after_step);
    };

    {
        SCOPED_TRACE("another trip loaded after the window's own");
        expect_as_fresh(after_opener);
    }
    // An opener that lists no windows has none to bring to the front, so the second half does not
    // apply.
    if (opener.windows.isEmpty())
        return;

    // The other windows still open come to the front in between.
    window = &shown.open(*this, car_a);
    // A listed window that has been closed in the meantime is not found and is passed over.
    for (const QString& name : opener.windows)
        if (auto* other = frame.findChild<QWidget*>(name))
            frame.setCurrentWidget(other);
    ASSERT_NE(Front(), window);
    frame.setCurrentWidget(window);
    SCOPED_TRACE("another window brought to the front");
    expect_as_fresh(Look_At(*window, shown, QString(shown.name) + "_between_" + opener.name));
}

/// Each window with each opener that leaves it alone.
std::vector<Pair> All_Pairs()
{
    // Frm_oversp, for example, is paired with every opener but Event_Row and
    // Event_Row_Without_Data, the two that fill it.
    std::vector<Pair> pairs;
    for (int shown = 0; shown < std::ssize(Side_By_Side::Shown_Windows()); ++shown)
        for (int opener = 0; opener < std::ssize(Side_By_Side::Openers()); ++opener)
            if (!Side_By_Side::Openers()[opener].windows.contains(Side_By_Side::Shown_Windows()[shown].name))
                pairs.push_back({shown, opener});
    return pairs;
}

// Gives names such as Frm_oversp_After_Day_Steps. GoogleTest wants them unique and made of
// letters, digits and underscores, which the names in both tables have to respect.
std::string Pair_Name(const testing::TestParamInfo<Pair>& info)
{
    return QString("%1_After_%2")
        .arg(Side_By_Side::Shown_Windows()[info.param.shown].name,
             Side_By_Side::Openers()[info.param.opener].name)
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(Every_Window_With_Every_Opener, Side_By_Side, testing::ValuesIn(All_Pairs()),
                         Pair_Name);

// Reuses the fixture for its fleet and helpers. The tests are plain TEST_F without a parameter, so
// nothing they call may use GetParam.
class Pack_Values : public Side_By_Side {
protected:
    QString Printed(QWidget& window, const QString& button)
    {
        // The count before the click picks out the new PDF, as in Look_At.
        const qsizetype earlier = Printed_Pdfs().size();
        Click(window, button);
        return Pdf(Printed_Pdfs().value(earlier)).Text();
    }
};

// A reception leaves the day that it stores in the trip state, as it was received; a window on that day
// shows it as stored.
TEST_F(Pack_Values, A_Day_That_The_Pack_Gives_Again_Shows_As_Stored)
{
    Read_Pack();
    QWidget& chart = Preview(Analysis::Day_Chart, {2024, 3, 12}, 0);
    // Makes sure that row 1 of this day is the pack's car and not one of the fleet's.
    ASSERT_EQ(Text_Of(chart, "TDBText1_0"), "001234");
    Press(chart, Qt::Key_Right);
    const QStringList shown = Shown_Texts(chart);

    Read_Pack(std::pair(QDate(2024, 3, 11), QDate(2024, 3, 12)));
    // The second read has to leave the very day that the chart shows in the trip state, or the
    // comparison below would prove nothing.
    ASSERT_EQ(g_Cls_DB->Key().day, "240312");
    frame.setCurrentWidget(&chart);
    EXPECT_EQ(Shown_Texts(chart), shown);
}

// The serial number of the pack read last belongs to the days that it gave, and to no other trip.
TEST_F(Pack_Values, Name_Only_The_Trips_That_The_Pack_Gave)
{
    Read_Pack();
    auto& brakes = Open<frmReport_QuickBrake>(); // on the pack's last day, which the read leaves
    EXPECT_EQ(Text_Of(brakes, "TDBText1_7"), "20240001");
    QWidget& report = Preview(Analysis::Daily_Report, {2024, 3, 11}, 0);
    ASSERT_EQ(Text_Of(report, "TDBText1"), "001234");
    EXPECT_THAT(Printed(report, "Command1_3"), Has("P - 20240001"));

    // A fleet trip, which no pack gave: its report must print zeros although the pack's serial
    // number was read just before.
    QWidget& other = Preview(Analysis::Daily_Report, fleet.first_day, 0);
    ASSERT_EQ(Text_Of(other, "TDBText1"), fleet.Key(0, 0).car);
    EXPECT_THAT(Printed(other, "Command1_3"), Has("P - 00000000"));
    // Car 1's trip replaces the pack's in the trip state. The window is closed and opened again
    // because it takes its trip from there when it opens.
    Load_Trip_With_Brakes(1);
    brakes.close();
    EXPECT_EQ(Text_Of(Open<frmReport_QuickBrake>(), "TDBText1_7"), "00000000");
}

} // namespace
} // namespace tavik
