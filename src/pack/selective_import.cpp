#include "pack/selective_import.h"

#include "pack/image_210.h"
#include "pack/recorder_image.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/transaction.h"
#include "store/cls_db.h"
#include "store/day_files.h"
#include "store/fleet.h"

namespace tavik::pack {
namespace {

using Stage = Selective_Progress::Stage;

QStringList Filed_Days(const QString& car, const Period& days)
{
    QStringList filed = List_Folders(Path_Ignoring_Case(Folder_Path(Folder::Pack), Checked_Name(car)));
    filed.removeIf([&](const QString& day) { return !days.Contains(day) || !Day_Date(day).isValid(); });
    return filed;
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
                                      const std::function<void(const Selective_Progress&)>& on_day)
{
    Selective_Progress progress;
    Guard(Site::Reception, [&] {
        const QByteArray data = Read_Image_Data(folder);
        auto days = Find_Runs(data, period);
        for (const QString& day : Filed_Days(car, {period.first.left(6), period.last.left(6)}))
            days.try_emplace(day);
        progress.days = static_cast<int>(days.size());

        for (const auto& [day, runs] : days) {
            progress.day = day;
            progress.stage = Stage::Storing_Seconds;
            Transaction transaction(g_Cls_DB->Connection());
            if (!Store_Seconds(car, day, runs))
                return;
            progress.stage = Stage::Deriving_Minutes;
            if (!Derive_Minutes(car, day))
                return;
            transaction.Commit();
            ++progress.days_done;
            if (on_day)
                on_day(progress);
        }
        progress.stage = Stage::Done;
    });
    return progress;
}

} // namespace tavik::pack
