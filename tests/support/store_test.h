#pragma once

#include "shell/configuration.h"
#include "shell/report_selection.h"
#include "shell/text_id.h"
#include "store/cls_db.h"
#include "support/folder_test.h"

namespace tavik {

/// A started program, in English, with an empty database and no window.
class Store_Test : public Folder_Test {
protected:
    Store_Test();
    ~Store_Test() override;

    static Database& Db() { return g_Cls_DB->Connection(); }
    /// The car's RPM coefficient in the register, which a window's trip is drawn with.
    static float Registered_Rpm_Factor(const QString& car);
    static std::vector<Row> Rows(const QString& table);
    /// The rows of the trip tables and both registers, to compare a state with an earlier one.
    static std::vector<Row> All_Rows();
    /// Makes the database refuse every change to the table from now on.
    static void Refuse_Writes(const QString& table);
};

/// A per-minute string of "00" but for the given minutes.
QString Minute_String(const std::map<int, QString>& cells);

} // namespace tavik
