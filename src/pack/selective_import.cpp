#include "pack/selective_import.h"

#include "pack/image_210.h"
#include "pack/recorder_image.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/transaction.h"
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
    if (!runs.empty())
        Set_Recorder_Model(g_Cls_DB->Connection(), car, Model_Name(Recorder_Model::Rxn_210));
    return std::ranges::all_of(runs, [&](const Block_Run& run) {
        In_Box_Day decoded = Decode_Run(run, car, day);
        Add_Battery(run, decoded.seconds);
        return g_Cls_DB->DB_Save_D_D2(decoded.key, decoded.seconds, decoded.metres);
    });
}

bool Derive_Minutes(const QString& car, const QString& day)
{
    const QString folder = Day_Folder_Path(car, day);
    return std::ranges::all_of(List_Files(folder), [&](const QString& name) {
        const QString driver = name.mid(day.size(), code_length);
        const bool is_day_file = name.compare(day + driver + ".vkr", Qt::CaseInsensitive) == 0;
        return !is_day_file || g_Cls_DB->DB_Save_D_D12_file({car, driver, day}, folder + '/' + name);
    });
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
        const QByteArray data = Read_Image_Data(folder);
        step(1);

        progress.stage = Stage::Storing_Seconds;
        for (const auto& [day, runs] : Find_Runs(data, period)) {
            progress.day = day;
            Transaction transaction(g_Cls_DB->Connection());
            if (!Store_Seconds(car, day, runs))
                return;
            transaction.Commit();
        }
        step(2);

        progress.stage = Stage::Deriving_Minutes;
        for (const QString& day : days) {
            Transaction transaction(g_Cls_DB->Connection());
            if (!Derive_Minutes(car, day))
                return;
            transaction.Commit();
            step(progress.steps_done + 1);
        }
        progress.stage = Stage::Done;
    });
    return progress;
}

} // namespace tavik::pack
