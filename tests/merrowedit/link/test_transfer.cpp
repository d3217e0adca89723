// The transfer cycle against a scripted receiver on the fake port (fake clock: fast).
#include "LinkTestSupport.h"

#include "merrowedit/data/Messages.h"

using namespace linktest;
using platform::doubles::FakeSerialPort;

namespace {

// In the grid below, each record's day number and time come out five hours earlier. So 001 02:10
// becomes 21:10 on 31-December, and day 065 at 14:32 becomes 09:32 on 6-March.
const QByteArray kRecords = records({record("065 14:32 WXR TOR 0045"), record("064 03:05 WXR SVA 0300"),
                                     record("001 02:10 CIV RMT 0015"), record("120 23:59 1AB FFW 0200")});

// Each test starts with a receiver that answers every step and replies with kRecords; individual
// tests then break one step.
class Transfer : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        receiver.reply = replyBlock(kRecords);
        port.responder = [this](FakeSerialPort& p, const QByteArray& b) { receiver(p, b); };
        // Setting version 1.00 lets a success show as 1.23 and a failure leave it unchanged.
        merrow::ReceiverVersion = QStringLiteral("1.00");
    }
    qint64 run()
    {
        // Time is measured on the fake clock, so the time-outs checked below cost no real waiting.
        const qint64 start = s.clock.monotonicMs();
        merrow::EstConnect(host);
        return s.clock.monotonicMs() - start;
    }
    // Checks the state every failed cycle must leave: port closed, menus off, grid dates blank,
    // version unchanged, commands unlocked and no busy pointer.
    void expectFailedState()
    {
        EXPECT_FALSE(port.isOpen());
        EXPECT_FALSE(merrow::PortOpen);
        EXPECT_FALSE(host.menusEnabled);
        EXPECT_TRUE(host.rows[0].date.isEmpty());
        EXPECT_EQ(merrow::ReceiverVersion, "1.00");
        EXPECT_FALSE(host.commandsLocked);
        EXPECT_FALSE(host.busyPointer);
    }

    ScriptedReceiver receiver;
    RecordingHost host;
};

TEST_F(Transfer, SuccessfulCycleSendsTheBlockShowsVersionAndHistory)
{
    run();
    EXPECT_EQ(host.left, "Upload / Download Successful");
    EXPECT_EQ(host.right, "Merrow ROM Version = 1.23");
    EXPECT_EQ(merrow::ReceiverVersion, "1.23");
    EXPECT_EQ(host.leftHistory,
              (QStringList{"", "Negotiating Port # 1", "Port Connect Successful...Preparing For Upload",
                           "Preparing For Upload...", "Preparing For Download...", "Downloading Data",
                           "Upload / Download Successful"}));

    // On the line: "Z", NvImage bytes 0..510 and their sum modulo 256 in place of byte 511.
    ASSERT_EQ(port.sent.size(), 1 + 512);
    EXPECT_EQ(port.sent[0], 'Z');
    unsigned sum = 0;
    for (int i = 0; i <= 510; ++i) {
        ASSERT_EQ(static_cast<unsigned char>(port.sent[1 + i]), merrow::NvImage()[i]) << "byte " << i;
        sum += merrow::NvImage()[i];
    }
    // The checksum byte is the low 8 bits of the sum of the 511 bytes before it, and it takes the
    // place of NvImage byte 511.
    EXPECT_EQ(static_cast<unsigned char>(port.sent[512]), sum % 256);
    // The builders ran before sending: default timers, flag bytes and the first default county.
    EXPECT_EQ(port.sent.mid(1, 16), QByteArray::fromHex("00030301000200001f0000270000 0021").replace(' ', ""));
    // Block bytes 32 to 59 hold four 7-character county codes with dashes, 4 × 7 = 28.
    EXPECT_EQ(port.sent.mid(33, 28), "012011-012085-012099-012111-");

    const std::array<merrow::HistoryGridRow, 4> expected{{
        {"1", "6-March", "09:32", "00:45", "WXR", "Tornado Warning", merrow::EventColour::Red},
        {"2", "4-March", "22:05", "03:00", "WXR", "Severe Thunderstorm Watch", merrow::EventColour::Blue},
        {"3", "31-December", "21:10", "00:15", "CIV", "Required Monthly Test", merrow::EventColour::Black},
        {"4", "30-April", "18:59", "02:00", "", "Flash Flood Warning", merrow::EventColour::Red},
    }};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(host.rows[r].num, expected[r].num);
        EXPECT_EQ(host.rows[r].date, expected[r].date);
        EXPECT_EQ(host.rows[r].time, expected[r].time);
        EXPECT_EQ(host.rows[r].length, expected[r].length);
        EXPECT_EQ(host.rows[r].org, expected[r].org);
        EXPECT_EQ(host.rows[r].event, expected[r].event);
        EXPECT_EQ(host.rows[r].eventColor, expected[r].eventColor);
    }
    // Rows past the last record keep their number but have empty fields.
    EXPECT_EQ(host.rows[4].num, "5");
    EXPECT_TRUE(host.rows[4].date.isEmpty());
    EXPECT_TRUE(host.menusEnabled);
    EXPECT_EQ(host.checkedGroup, 0);
    EXPECT_FALSE(host.progressVisible);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(merrow::PortOpen);
    // The commands were locked once and unlocked again by the end.
    EXPECT_EQ(host.locks, 1);
    EXPECT_FALSE(host.commandsLocked);
    EXPECT_TRUE(s.messageBox.shown.empty());
}

TEST_F(Transfer, StaleInputBeforeConnectIsNoAnswer)
{
    // An ACK waiting at open, with the receiver silent, counts as no answer and fails the connect
    // step.
    port.staleOnOpen = QByteArray(1, 0x06);
    receiver.answerConnect = false;
    run();
    EXPECT_EQ(host.left, "Port Connect Failed");
    EXPECT_EQ(s.messageBox.texts(), QStringList{merrow::ErrorMessageText(2)});
    expectFailedState();
}

TEST_F(Transfer, AnImmediateAckAfterTheChecksumIsNotThrownAway)
{
    // The fake delivers ACK and reply at the instant the checksum byte goes out.
    run();
    EXPECT_EQ(host.left, "Upload / Download Successful");
    // Nothing was discarded from input after the checksum, so the early ACK was read.
    EXPECT_EQ(port.bytesDiscarded, 0);
}

TEST_F(Transfer, NoAnswerToConnectFailsAfterFiveSecondsWithMessage202)
{
    receiver.answerConnect = false;
    const qint64 took = run();
    // The connect step waits 5 seconds on the fake clock, with 200 ms of slack.
    EXPECT_GE(took, 5000);
    EXPECT_LT(took, 5200);
    EXPECT_EQ(host.left, "Port Connect Failed");
    ASSERT_EQ(s.messageBox.shown.size(), 1u);
    EXPECT_EQ(s.messageBox.shown[0].text,
              "Error #202:  Serial Connection Not Established\r\nNote: Insure receiver monitor switch is DOWN. ");
    EXPECT_EQ(s.messageBox.shown[0].title, "Merrow Digital Weather Receiver");
    // Only the Z went out; the block is not sent without a connect ACK.
    EXPECT_EQ(port.sent, "Z");
    expectFailedState();
}

TEST_F(Transfer, PortThatWillNotOpenShowsMessage201)
{
    port.denyPermission = true;
    run();
    EXPECT_EQ(host.left, "Port Connect Failed");
    // The message carries the reason the open failed.
    EXPECT_EQ(s.messageBox.texts(), QStringList{"Error #201:  Selected Serial Port will not open\r\nPermission denied"});
    EXPECT_TRUE(port.sent.isEmpty());
    expectFailedState();
}

TEST_F(Transfer, GarbageBeforeTheConnectAckIsDropped)
{
    // Bytes before the connect ACK are dropped rather than treated as a refusal.
    receiver.connectAnswer = QByteArray("?!x") + char(0x06);
    run();
    EXPECT_EQ(host.left, "Upload / Download Successful");
}

TEST_F(Transfer, NakToTheUploadIsUploadFailure)
{
    receiver.uploadAnswer = QByteArray(1, 0x15);
    receiver.reply.clear();
    run();
    EXPECT_EQ(host.left, "Upload Failure");
    // An upload failure shows no message box and leaves the progress display up, unlike a download
    // failure.
    EXPECT_TRUE(s.messageBox.shown.empty());
    EXPECT_TRUE(host.progressVisible);
    expectFailedState();
}

TEST_F(Transfer, NoAnswerToTheUploadTimesOutAfterTwentySeconds)
{
    receiver.answerUpload = false;
    const qint64 took = run();
    // The upload answer is awaited for 20 seconds, with 300 ms of slack.
    EXPECT_GE(took, 20000);
    EXPECT_LT(took, 20300);
    EXPECT_EQ(host.left, "Upload Data Timeout");
    expectFailedState();
}

TEST_F(Transfer, LateReplyWithinTheLimitStillSucceeds)
{
    receiver.uploadDelayMs = 15000;
    // The reply arrives 19 seconds after the upload ACK at 15 seconds. The total of 34 seconds
    // would exceed 20, so the limit cannot be running from the start of the upload.
    receiver.replyDelayMs = 15000 + 19000;
    run();
    EXPECT_EQ(host.left, "Upload / Download Successful");
}

struct DownloadFault {
    const char* name;
    // Builds the faulty reply; name labels the test case.
    std::function<QByteArray()> reply;
};

class DownloadFaults : public Transfer, public ::testing::WithParamInterface<DownloadFault> {};

TEST_P(DownloadFaults, EndInDownloadFailureWithThePortClosed)
{
    receiver.reply = GetParam().reply();
    const qint64 took = run();
    EXPECT_EQ(host.left, "Download Failure");
    EXPECT_TRUE(s.messageBox.shown.empty());
    EXPECT_FALSE(host.progressVisible);
    // Each fault must be detected before the 20 second wait plus 300 ms runs out.
    EXPECT_LT(took, 20300);
    expectFailedState();
}

// Three replies, named ShortReply, LastByteNotAck and WrongChecksum; each name becomes the test's
// suffix.
INSTANTIATE_TEST_SUITE_P(
    Link, DownloadFaults,
    ::testing::Values(DownloadFault{"ShortReply", [] { return replyBlock(kRecords).left(1000); }},
                      DownloadFault{"LastByteNotAck", [] { return replyBlock(kRecords, "123", 0x15); }},
                      DownloadFault{"WrongChecksum", [] { return replyBlock(kRecords, "123", 0x06, 1); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Transfer, BytesAfterTheReplyAreIgnored)
{
    // 50 extra bytes after a complete reply do not spoil it.
    receiver.reply = replyBlock(kRecords) + QByteArray(50, 0x55);
    run();
    EXPECT_EQ(host.left, "Upload / Download Successful");
    EXPECT_EQ(merrow::ReceiverVersion, "1.23");
}

TEST_F(Transfer, SerialErrorWhileSendingTheBlockIsUploadFailure)
{
    // The fake port fails after 100 bytes, Z included. The cycle ends at once instead of waiting
    // for a time-out.
    port.failSendAfterBytes = 100;
    const qint64 took = run();
    EXPECT_EQ(host.left, "Upload Failure");
    EXPECT_EQ(port.sent.size(), 100);
    EXPECT_LT(took, 1000);
    expectFailedState();
}

TEST_F(Transfer, MoreThanTwentyFourCountiesAreRefusedBeforeAnythingIsSent)
{
    // Creates 25 distinct county entries, X 012000 County through X 012024 County, one more than
    // the limit of 24.
    for (int i = 0; i < 25; ++i)
        merrow::FipEntries[i] = QStringLiteral("X 0120%1  County").arg(i, 2, 10, QLatin1Char('0'));
    run();
    EXPECT_EQ(s.messageBox.texts(), QStringList{" Error, More than 24 FIP codes selected. "});
    EXPECT_TRUE(port.sent.isEmpty());
    // The limit is checked before the port is opened.
    EXPECT_EQ(port.openCount, 0);
}

TEST_F(Transfer, UploadStartsOnASecondBoundaryTwoSecondsOnAndAfterSecond58AtSecondTwo)
{
    merrow::Timeouts().alignUploadToSecond = true;
    // Worked pairs: starting at second 10, the first block byte goes out at 12, and starting at 57
    // it goes out at 59. Starting at 58 or 59, it waits for second 2 of the next minute.
    for (const auto& [startSecond, expectedSecond] : {std::pair{10, 12}, std::pair{57, 59}, std::pair{58, 2}, std::pair{59, 2}}) {
        SCOPED_TRACE(startSecond);
        // wallStart is set back by the fake clock's elapsed ms so that the wall time now reads
        // 10:00:startSecond.
        s.clock.wallStart = QDateTime(QDate(2026, 12, 9), QTime(10, 0, startSecond)).addMSecs(-s.clock.ms);
        ASSERT_TRUE(merrow::OpenPort());
        // UploadData runs here without the connect step, so the receiver is put straight into its
        // block state with no bytes counted.
        receiver.inBlock = true;
        receiver.blockBytes = 0;
        int secondAtFirstBlockByte = -1;
        port.sent.clear();
        port.responder = [&](FakeSerialPort& p, const QByteArray& b) {
            // The first byte sent is the first block byte, since no Z is sent here.
            if (p.sent.size() == 1)
                secondAtFirstBlockByte = s.clock.now().time().second();
            receiver(p, b);
        };
        EXPECT_TRUE(merrow::UploadData(host));
        EXPECT_EQ(secondAtFirstBlockByte, expectedSecond);
        merrow::ClosePort();
    }
}

TEST_F(Transfer, RefusedWhileAnotherLinkOperationRuns)
{
    // Holding the busy scope makes EstConnect return at once: no port is opened, nothing is locked
    // and the grid is not cleared.
    merrow::LinkBusyScope busy;
    run();
    EXPECT_EQ(port.openCount, 0);
    EXPECT_EQ(host.locks, 0);
    EXPECT_EQ(host.clears, 0);
}

TEST_F(Transfer, CommandsAreLockedWhileTheCycleWaits)
{
    receiver.uploadDelayMs = 100;
    bool lockedDuringWait = false;
    bool busyDuringWait = false;
    s.eventLoop.onYield = [&] {
        // Checked only while the port is open, which is during the cycle's waits.
        if (port.isOpen()) {
            lockedDuringWait = host.commandsLocked;
            busyDuringWait = merrow::LinkBusy();
        }
    };
    run();
    EXPECT_TRUE(lockedDuringWait);
    EXPECT_TRUE(busyDuringWait);
    // Both are released when the cycle ends.
    EXPECT_FALSE(merrow::LinkBusy());
    EXPECT_FALSE(host.commandsLocked);
}

TEST_F(Transfer, AFailedCycleAfterASuccessEmptiesTheGridButKeepsTheEntries)
{
    run();
    ASSERT_EQ(host.rows[0].date, "6-March");
    receiver.answerConnect = false;
    run();
    // A failed cycle blanks the grid rows but keeps their numbers, while HistoryEntries still
    // holds the earlier data.
    EXPECT_TRUE(host.rows[0].date.isEmpty());
    EXPECT_EQ(host.rows[0].num, "1");
    EXPECT_FALSE(host.menusEnabled);
    EXPECT_EQ(merrow::HistoryEntries[0].Date, "6-March");
}

TEST(OpenAndClosePort, OpenTwiceTouchesThePortOnceAndCloseTwiceIsHarmless)
{
    // A plain test without the fixture, so it builds its own services and resets the link state
    // itself at the end.
    platform::doubles::ScriptedServices s;
    platform::doubles::FakeSerialPort& port = s.serialPort;
    loadDefaults();
    merrow::SerialPort = 3;
    ASSERT_TRUE(merrow::OpenPort());
    // A second OpenPort succeeds without opening the port again.
    EXPECT_TRUE(merrow::OpenPort());
    EXPECT_EQ(port.openCount, 1);
    EXPECT_EQ(port.portNumber(), 3);
    // Port 3 is opened at 4800 baud.
    EXPECT_EQ(port.baud(), 4800);
    merrow::ClosePort();
    merrow::ClosePort();
    // The second ClosePort does nothing.
    EXPECT_EQ(port.closeCount, 1);
    EXPECT_FALSE(merrow::PortOpen);
    merrow::resetLinkForTests();
}

} // namespace
