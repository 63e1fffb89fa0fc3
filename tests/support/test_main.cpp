/*
 * Runs the tests without a display, the platform being chosen before QApplication reads it.
 */
#include "support/name_dump.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    tavik::Record_Names_If_Asked();
    return RUN_ALL_TESTS();
}
