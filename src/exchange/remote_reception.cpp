#include "exchange/remote_reception.h"

#include "exchange/arrival_order.h"
#include "exchange/kept_on_server.h"
#include "exchange/received_files.h"
#include "exchange/received_names.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ftp.h"
#include "platform/program_folder.h"
#include "shell/configuration.h"
#include "shell/progress.h"

namespace tavik::exchange {
namespace {

constexpr auto no_address = "000.000.000.000";

enum class Pass { Unreachable, Empty, Broken_Off, Complete };

// Hidden, so that a fetch that was stopped leaves nothing that is taken for a received file.
constexpr auto fetching_name = ".fetching";

/// Fetches the file and lets it arrive after every other, under a name that no waiting file has. A file
/// that the server kept when it was fetched before, and whose bytes have not changed since, is the same
/// file come again: it has arrived already, and keeps its first place.
void Receive_File(Ftp_Folder& folder, const Ftp_File& file, Kept_On_Server& kept, Arrival_Order& order)
{
    const QString fetching = File_Path(Folder::Exp, fetching_name);
    folder.Fetch(file, fetching);
    const QByteArray digest = Kept_On_Server::Digest_Of(fetching);
    if (kept.Holds(file.name, digest)) {
        Remove_File(fetching);
    } else {
        const QString local = Free_Name(Received_Name(file.name));
        order.Arrive(local);
        Rename_File(fetching, File_Path(Folder::Exp, local));
        kept.Remember(file.name, digest);
    }
    if (folder.Delete(file))
        kept.Forget(file.name);
}

Pass Fetch_Server_Folder(const Cls_Config& config, int port)
{
    if (config.S_IP == no_address)
        return Pass::Unreachable;
    const Busy_Pointer busy;
    std::vector<Ftp_File> files;
    const bool succeeded = Guard(Site::Exchange, [&] {
        Ftp_Folder folder({config.S_IP, port, config.S_User, config.S_Password}, config.U_Name + "_st",
                          Keep_Painting);
        files = folder.List();
        Kept_On_Server kept;
        QStringList listed;
        for (const Ftp_File& file : files)
            listed << file.name;
        kept.Keep_Only(listed);
        Remove_File(File_Path(Folder::Exp, fetching_name)); // what a stopped reception left
        Arrival_Order order;
        for (const Ftp_File& file : files)
            Receive_File(folder, file, kept, order);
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

    const Pass first = Fetch_Server_Folder(config, port);
    if (first == Pass::Empty) {
        Tell(nothing_received);
        return false;
    }
    if (first != Pass::Complete) {
        Tell(reception_failed);
        return false;
    }
    // More may have arrived during the first pass.
    const Pass second = Fetch_Server_Folder(config, port);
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
