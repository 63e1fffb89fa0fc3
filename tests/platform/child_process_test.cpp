/*
 * Runs real shell scripts through For_Each_Output_Line to check that a child is held back while
 * its lines are handled, and that silence or failure throws.
 */
#include "platform/child_process.h"

#include "support/folder_test.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <thread>

namespace tavik {
namespace {

using namespace std::chrono_literals;
using Child_Process = Folder_Test;

TEST_F(Child_Process, Output_Is_Not_Read_Ahead_While_Events_Run)
{
    int lines = 0;
    // The path arrives as $0. The numbers take about 1.3 MB, more than a pipe normally holds, so
    // the marker file can appear this early only if output is read ahead.
    For_Each_Output_Line("sh", {"-c", "seq 200000; touch \"$0\"; printf end", Path("done")}, [&](auto&&) {
        if (++lines > 200)
            return;
        std::this_thread::sleep_for(1ms);
        QCoreApplication::processEvents();
        ASSERT_FALSE(QFileInfo::exists(Path("done")));
    });
    EXPECT_EQ(lines, 200'001);
}

TEST_F(Child_Process, Silence_And_Failure_Throw)
{
    const auto ignore = [](const QByteArray&) {};
    // The second script closes its output but keeps running, so the end of output alone must not
    // pass for success.
    for (const char* script : {"exec sleep 600", "exec sleep 600 >&-", "echo a; exit 1", "kill -KILL $$"})
        EXPECT_THROW(For_Each_Output_Line("sh", {"-c", script}, ignore, 100ms), Error) << script;
    EXPECT_THROW(For_Each_Output_Line(Path("missing"), {}, ignore), Error);
}

} // namespace
} // namespace tavik
