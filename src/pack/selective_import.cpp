#include "pack/selective_import.h"

#include "pack/image_210.h"
#include "pack/recorder_image.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/transaction.h"
#include "shell/progress.h"
#include "store/cls_db.h"
#include "store/day_files.h"
#include "store/fleet.h"

namespace tavik::pack {
namespace {

using Stage = Selective_Progress::Stage;

/// Also when the period is reversed: the walk goes forward from its first day.
std::vector<QString> Days_To_Derive(const Period& period)
{
    const QDate first = Day_Date(period.first.left(6));
    const QDate last = Day_Date(period.last.left(6));
    if (!first.isValid() || !last.isValid())
        throw Error("The period does not run between two calendar days");
    std::vector<QString> days;
    for (qint64 day = 0; day <= std::abs(first.daysTo(last)); ++day)
        days.push_back(Day_Text(first.addDays(day)));
    return days;
}

bool Store_Seconds(const QString& car, const QString& day, const std::vector<Block_Run>& runs)
{
    Transaction transaction(g_Cls_DB->Connection());
    if (!runs.empty())
        Set_Recorder_Model(g_Cls_DB->Connection(), car, Model_Name(Recorder_Model::Rxn_210));
    for (const Block_Run& run : runs) {
        In_Box_Day decoded = Decode_Run(run, car, day);
        Add_Battery(run, decoded.seconds);
        if (!g_Cls_DB->DB_Save_D_D2(decoded.key, decoded.seconds, decoded.metres))
            return false;
    }
    transaction.Commit();
    return true;
}

/// Day by day. `day` is left at the last one begun.
bool Store_Every_Day(const QString& car, const std::map<QString, std::vector<Block_Run>>& days, QString& day)
{
    for (const auto& [run_day, runs] : days) {
        day = run_day;
        if (!Store_Seconds(car, day, runs))
            return false;
        Keep_Painting();
    }
    return true;
}

bool Derive_Minutes(const QString& car, const QString& day)
{
    Transaction transaction(g_Cls_DB->Connection());
    const QString folder = Day_Folder_Path(car, day);
    for (const QString& name : List_Files(folder)) {
        const QString driver = name.mid(day.size(), code_length);
        const bool is_day_file = name.compare(day + driver + ".vkr", Qt::CaseInsensitive) == 0;
        if (is_day_file && !g_Cls_DB->DB_Save_D_D12_file({car, driver, day}, folder + '/' + name))
            return false;
    }
    transaction.Commit();
    return true;
}

} // namespace

Selective_Progress Import_Selectively(const QString& folder, const QString& car, const Period& period,
                                      const std::function<void(const Selective_Progress&)>& on_step)
{
    Selective_Progress progress;
    const auto step = [&](int done) {
        progress.steps_done = done;
        if (on_step)
            on_step(progress);
    };
    Guard(Site::Reception, [&] {
        const std::vector<QString> days = Days_To_Derive(period);
        progress.steps = static_cast<int>(days.size()) + 2;
        step(0);
        const QByteArray data = Read_Image_Data_If_Any(folder);
        step(1);

        progress.stage = Stage::Storing_Seconds;
        if (!Store_Every_Day(car, Find_Runs(data, period), progress.day))
            return;
        step(2);

        progress.stage = Stage::Deriving_Minutes;
        for (const QString& day : days) {
            if (!Derive_Minutes(car, day))
                return;
            step(progress.steps_done + 1);
        }
        progress.stage = Stage::Done;
    });
    return progress;
}

} // namespace tavik::pack
