#pragma once

#include "exports/exports.h"
#include "store/rows.h"
#include "store/schema.h"
#include "support/store_test.h"
#include "support/xlsx.h"

namespace tavik::exports {

using testing::ElementsAre;

using testing::IsEmpty;

using Export = void (*)(Database&, const Selection&);

/// Car 001234 and driver 000007, named "=1+1", are chosen for March 2024, with the dates reversed.
class Export_Test : public Store_Test {
protected:
    Export_Test()
    {
        Save_Row(Db(), Table::Cars, "001234", {{2, "M-1"}, {3, "12가3456"}});
        Save_Row(Db(), Table::Drivers, "000007", {{2, "=1+1"}});
    }

    /// The per-minute string or event string of the chosen car and driver on that day.
    void Store(const QString& table, const QString& day, const Value& text) const
    {
        Save_Row(Db(), table, selection.car + selection.driver + day, {{2, text}});
    }

    /// The workbook of an export that succeeds without a message.
    Xlsx Run(Export run)
    {
        run(Db(), selection);
        EXPECT_THAT(Take_Messages(), IsEmpty());
        return Take_Workbook(opened_files);
    }

    Selection selection{QDate(2024, 3, 31), QDate(2024, 3, 1), "001234", "000007"};
};

} // namespace tavik::exports
