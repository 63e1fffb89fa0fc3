#pragma once

#include "pack/analyzer_frames.h"
#include "platform/serial_port.h"

#include <QDate>

namespace tavik::pack {

/// The analyzer answered when the user last connected it.
extern bool g_Analyzer_Link;
/// The car code of the pack or image examined last.
extern QString g_Pack_Id;
/// The dates in the trip state are the user's period, and the system page does not replace them.
extern bool g_Keep_Pack_Dates;

enum class Pack_Status { No_Link = 0, In_Use = 1, Wrong_Check_Byte = 6, Not_Read = 7 };

enum class Read_Result {
    Done = 0,
    Day_Failed = 4,
    Mark_Failed = 5,
    No_Link = 11,
    Wrong_Check_Byte = 17,
    Not_Read = 18,
};

/// The link to the analyzer and the pack in it. Every operation blocks until its replies have come or
/// are overdue; a pulled pack or cable shows only as silence.
class Cls_IO {
public:
    enum class Write_Kind { Car_Code, Driver_Code, Read_Up_To };

    QString m_Sel_SDate;
    QString m_Sel_EDate;

    /// Looks for the analyzer on every port, and leaves the one that answers open.
    bool Probe_Analyzer_Port();
    /// Closes the port and drops the link.
    void Disconnect();

    /// True when a pack is inserted; its car code is then in `g_Pack_Id`.
    bool SIO_PackCheck();
    /// The byte's two digits; empty without an answer.
    QString New_Pack_SearchIO_Byte1(Pack_Address address);
    /// Writes a code of four digits, or a time yymmddhhmm. Tells the user when the analyzer is gone.
    bool Pack_Writes(Write_Kind kind, const QString& value);

    /// Reads the system page into its work file, and from there into the trip state.
    bool Pack_SysReads();
    bool Pack_SysFile_Read();
    Pack_Status Pack_Checks();
    /// Files each day not read yet in the in-box and the archive. The pack is marked as read only when
    /// all of them are there.
    Read_Result Pack_Reads();

private:
    bool Answers_Probe(int port);
    /// Sends the frame and returns its reply's payload; empty without one.
    QString Ask(const QByteArray& frame);
    std::optional<QString> Read_Reply();
    QString Read_Code(Pack_Address address);
    QString Read_Car_Identity(const QString& on_system_page);
    QString Read_Driver_Identity(const QString& on_system_page);
    bool Read_Day(QDate day, const QString& path);

    Serial_Port MSComm1;
    int m_port = 0;
    bool m_is_reply_overdue = false;
};

extern Cls_IO g_Cls_IO;

} // namespace tavik::pack
