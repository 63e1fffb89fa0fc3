#pragma once

#include "platform/dialogs.h"
#include "platform/error.h"
#include "support/printing.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace tavik {

/// Gives a test an empty program folder, a clock that only sleeping moves, and a user who answers every
/// dialog. The system has no printer. The test fails if an error was reported that it did not take.
class Folder_Test : public testing::Test {
protected:
    Folder_Test();
    ~Folder_Test() override;

    /// A path inside the program folder.
    QString Path(const QString& relative) const { return m_folder.filePath(relative); }
    /// Writes a file inside the program folder, creating its folders, and returns its path.
    QString Put_File(const QString& relative, QByteArrayView bytes) const;

    /// The texts of the message boxes shown since the last call.
    QStringList Take_Messages();
    /// The message boxes shown since the last call, with their icons, buttons and titles.
    std::vector<Message> Take_Boxes() { return std::exchange(messages, {}); }
    /// The texts of the message boxes shown since the last call, where every box is to be a plain one.
    QStringList Take_Plain_Messages();
    /// The sites of the errors reported since the last call.
    std::vector<Site> Take_Errors();

    QDateTime now{QDate(2024, 3, 20), QTime(10, 30)};
    std::vector<Message> messages;
    bool answers_yes = true;
    /// What the user picks in a file or folder dialog; empty cancels.
    QString chosen_path;
    /// What the desktop was asked to open.
    QStringList opened_files;

private:
    QTemporaryDir m_folder;
    std::vector<std::pair<Site, QString>> m_errors;
};

/// A box of the text alone, with an OK button, under the program's name.
inline Message Plain(const QString& text)
{
    return {text, Message::Icon::None};
}

/// Lets a failed comparison show the whole box.
void PrintTo(const Message& message, std::ostream* out);

/// Makes every write beyond `bytes` into any file fail, as on a full disk, until the end of the scope.
class Full_Disk {
public:
    explicit Full_Disk(qint64 bytes);
    Full_Disk(const Full_Disk&) = delete;
    ~Full_Disk();

private:
    quint64 m_earlier_limit;
};

/// Runs a program to its end and returns what it printed; the test fails unless it succeeds.
QString Run_Program(const QString& program, const QStringList& arguments);

/// The path of a sample Jet database; empty when TAVIK_JET_SAMPLES does not lead to it.
QString Jet_Sample(const QString& name);

} // namespace tavik
