#include "exchange/remote_reception.h"

#include "exchange/arrival_order.h"
#include "exchange/received_files.h"
#include "exchange/received_names.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/ftp.h"
#include "platform/program_folder.h"
#include "shell/configuration.h"
#include "shell/progress.h"

namespace tavik::exchange {
namespace {

constexpr auto no_address = "000.000.000.000";

enum class Pass { Unreachable, Empty, Broken_Off, Complete };

/// The local name of each server file fetched in this reception. One that the server could not delete
/// is fetched again into its own name; any other file waiting in "exp" keeps its own.
using Fetched_Names = QHash<QString, QString>;

Pass Fetch_Server_Folder(const Cls_Config& config, int port, Fetched_Names& fetched)
{
    if (config.S_IP == no_address)
        return Pass::Unreachable;
    const Busy_Pointer busy;
    std::vector<Ftp_File> files;
    const bool succeeded = Guard(Site::Exchange, [&] {
        Ftp_Folder folder({config.S_IP, port, config.S_User, config.S_Password}, config.U_Name + "_st",
                          Keep_Painting);
        files = folder.List();
        Arrival_Order order;
        for (const Ftp_File& file : files) {
            QString& local = fetched[file.name];
            if (local.isEmpty())
                local = Free_Name(Received_Name(file.name), QSet<QString>(fetched.cbegin(), fetched.cend()));
            order.Arrive(local);
            folder.Fetch(file, File_Path(Folder::Exp, local));
            folder.Delete(file); // a file that stays there is merely fetched again
        }
    });
    if (files.empty())
        return succeeded ? Pass::Empty : Pass::Unreachable;
    return succeeded ? Pass::Complete : Pass::Broken_Off;
}

/// True when the local folder is to be processed afterwards.
bool Fetch_From_Server(const Cls_Config& config, int port)
{
    if (config.S_CompanyCode == no_company_code) {
        Tell(reception_failed);
        return true;
    }
    if (config.S_IP.isEmpty())
        return false;

    Fetched_Names fetched;
    const Pass first = Fetch_Server_Folder(config, port, fetched);
    if (first == Pass::Empty) {
        Tell(nothing_received);
        return false;
    }
    if (first != Pass::Complete) {
        Tell(reception_failed);
        return false;
    }
    // More may have arrived during the first pass.
    const Pass second = Fetch_Server_Folder(config, port, fetched);
    if (second == Pass::Unreachable || second == Pass::Broken_Off)
        Tell(reception_failed);
    return second != Pass::Broken_Off;
}

} // namespace

void Remote_Reception(int port)
{
    if (Fetch_From_Server(*g_Cls_Config, port) && !Guard(Site::Exchange, Process_Exp_Folder))
        Tell(reception_failed);
}

} // namespace tavik::exchange
