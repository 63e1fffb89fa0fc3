// Fills a program folder with a sample fleet whose last day is today.

#include "platform/clock.h"
#include "platform/error.h"
#include "sample/sample_fleet.h"
#include "shell/start_up.h"
#include "store/cls_db.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char** argv)
try {
    using namespace tavik;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // toInt yields 0 for a missing or non-numeric argument, so the range test below also catches
    // too few arguments and arguments[1] exists from there on.
    const int cars = arguments.value(2).toInt();
    const int days = arguments.value(3).toInt();
    if (cars <= 0 || days <= 0)
        throw Error("usage: make_sample FOLDER CARS DAYS");

    qputenv("TAVIK_HOME", arguments[1].toLocal8Bit());
    Main_Start();
    Open_Store();
    if (g_Cls_DB->Connection().First("SELECT 1 FROM D_D1"))
        throw Error(arguments[1] + " holds trips already");
    // Both end days count: with DAYS 3 the first day is today minus 2, and the third is today.
    Sample_Fleet{cars, days, Today().addDays(1 - days)}.Store();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
