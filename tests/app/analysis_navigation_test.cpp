/*
 * Clicks the analysis and summary entries of the tree, and one tool button, and checks which
 * selector window comes up with which kind chosen.
 */
#include "app_test.h"

#include <QRadioButton>

namespace tavik {
namespace {

using Analysis_Navigation = App_Test;

// Takes the last character of the checked option's name, so it suits numbers of one digit. Without
// a checked option the result is empty.
QString Window_And_Kind(QWidget* window)
{
    for (const auto* option : window->findChildren<QRadioButton*>())
        if (option->isChecked())
            return window->objectName() + ' ' + option->objectName().back();
    return {};
}

TEST_F(Analysis_Navigation, Opens_The_Selectors_At_The_Kind_Of_The_Entry)
{
    // Counts along with the entries, so their order here has to match the option numbers 0 to 8.
    int kind = 0;
    for (const Text_Id entry :
         {Text::Menu_Hour_Chart, Text::Menu_Day_Chart, Text::Menu_Quick_Brakes, Text::Menu_Overspeeds,
          Text::Menu_Long_Overspeeds, Text::Menu_Quick_Accelerations, Text::Menu_Idles,
          Text::Menu_Daily_Report, Text::Menu_Second_Values})
        EXPECT_EQ(Window_And_Kind(Click_Entry(Text::Menu_Analysis, entry)),
                  QString("frmReport_Main %1").arg(kind++));

    // The driver group covers the kinds 0 to 2, the car group 3 to 5.
    kind = 0;
    for (const auto& [group, third] : {std::pair{Text::Menu_Driver_Summaries, Text::Menu_Speed_Bands},
                                       {Text::Menu_Car_Summaries, Text::Menu_All_Cars_By_Day}})
        for (const Text_Id entry : {Text::Menu_By_Day, Text::Menu_Totals, third})
            EXPECT_EQ(Window_And_Kind(Click_Entry(group, entry)),
                      QString("frmReport_Reference %1").arg(kind++));
    EXPECT_EQ(Window_And_Kind(Click_Tool(4)), "frmReport_Main 1");
}

} // namespace
} // namespace tavik
