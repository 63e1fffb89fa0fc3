/*
 * Connects a Serial_Port to a Pseudo_Terminal that plays the device at the other end. The ini
 * entries map port numbers to device paths and must be written before Open looks them up.
 * Unplugging is tried during a read, during a write and while idle.
 */
#include "platform/serial_port.h"

#include "platform/ini_file.h"
#include "sample/pseudo_terminal.h"
#include "support/folder_test.h"

#include <QTest>

namespace tavik {
namespace {

using namespace std::chrono_literals;

class Serial_Line : public Folder_Test {
protected:
    Serial_Line()
    {
        // COM2 is configured but its path does not exist, unlike numbers with no entry at all.
        Write_Ini("DEVICES", "COM2", Path("missing"));
        Write_Ini("DEVICES", "COM3", device.Device());
        port.Open(3);
    }

    Pseudo_Terminal device;
    Serial_Port port;
};

TEST_F(Serial_Line, Bytes_Travel_Unchanged_And_One_Read_Takes_All)
{
    EXPECT_EQ(port.Read_All(), "");
    QByteArray block;
    // The cast wraps, so the 4104 bytes run through all 256 values sixteen times and add eight
    // more. Any translation of control characters or line ends would show.
    for (int i = 0; i < 4104; ++i)
        block += static_cast<char>(i);

    for (int round = 0; round < 50; ++round) {
        port.Write("CHECK\r\nENDOF");
        ASSERT_EQ(device.Read(5s), "CHECK\r\nENDOF");
        device.Write(block);
        ASSERT_EQ(port.Read_All(), block);
    }
}

TEST_F(Serial_Line, Reopening_Discards_What_Was_Received)
{
    device.Write("stale");
    port.Open(3);
    device.Write("fresh");
    QTest::qWait(20); // an event loop in between loses nothing
    EXPECT_EQ(port.Read_All(), "fresh");
}

TEST_F(Serial_Line, A_Port_That_Is_Not_There_Throws)
{
    EXPECT_EQ(Serial_Device(1), ""); // not one of the machine's, since others are given
    for (const int number : {0, 1, 2, 7}) {
        EXPECT_THROW(port.Open(number), Error) << number;
        // The fixture had already opened port 3, so a failed Open also gives up the earlier
        // connection.
        EXPECT_FALSE(port.Is_Open());
        EXPECT_THROW(port.Write("A"), Error);
    }
}

TEST_F(Serial_Line, Unplugging_Fails_A_Read)
{
    device.Unplug();
    EXPECT_THROW(port.Read_All(), Error);
    EXPECT_FALSE(port.Is_Open());
}

TEST_F(Serial_Line, Unplugging_Fails_A_Write)
{
    device.Unplug();
    EXPECT_THROW(port.Write("A"), Error);
}

TEST_F(Serial_Line, Unplugging_Closes_An_Idle_Port)
{
    device.Unplug();
    // Nothing is read or written here; the port has to notice the loss while the event loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !port.Is_Open(); }));
}

} // namespace
} // namespace tavik
