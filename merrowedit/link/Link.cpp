/*
 * Runs the serial exchange with the receiver: open and negotiate the port, send the settings block
 * with its checksum, collect the reply and show it in the window. EstConnect drives the cycle in
 * order: NegotiatePort, BuildNvCodes, UploadData, DownloadData, DownloadChecksumOk, then
 * XferRomVersion. Once the port has been opened, every path out of EstConnect ends in ClosePort.
 * Every wait goes through WaitForLink, which polls the shared tmrTimeOut timer; each phase arms
 * that timer with its own interval from Timeouts() and clears TransferTimedOut first. PortOpen and
 * PortHandle are set by OpenPort and cleared by ClosePort, and busyFlag refuses a second link
 * operation while one waits.
 */
#include "merrowedit/link/Link.h"

#include "merrowedit/data/History.h"
#include "merrowedit/data/Messages.h"
#include "merrowedit/data/Settings.h"
#include "merrowedit/data/UploadBlock.h"
#include "merrowedit/link/HistoryView.h"
#include "platform/SerialPort.h"
#include "platform/Services.h"

namespace merrow {

namespace {

// Set and cleared only by LinkBusyScope; others read it through LinkBusy().
bool busyFlag = false;

// Monotonic time, so setting the wall clock never brings a tick forward or holds it back.
qint64 nowMs()
{
    return platform::services().clock->monotonicMs();
}

// Restores the main window when a cycle ends, whichever way it ends.
class HostLock {
public:
    // The window is locked in the constructor and unlocked in the destructor, so every early
    // return in EstConnect leaves the toolbar and menus usable again. The destructor undoes the
    // two steps in reverse order.
    explicit HostLock(TransferHost& host) : host_(host)
    {
        host_.setCommandsLocked(true);
        host_.setBusyPointer(true);
    }
    ~HostLock()
    {
        host_.setBusyPointer(false);
        host_.setCommandsLocked(false);
    }
    HostLock(const HostLock&) = delete;
    HostLock& operator=(const HostLock&) = delete;

private:
    TransferHost& host_;
};

} // namespace

LinkTimeouts& Timeouts()
{
    // One instance for the run; resetLinkForTests restores the defaults by assigning a fresh
    // LinkTimeouts.
    static LinkTimeouts timeouts;
    return timeouts;
}

// On a running timer, a new interval restarts the count from now. A stopped timer keeps its old
// nextTick_ until setEnabled(true) works out a new one.
void TimeOutTimer::setInterval(int ms)
{
    interval_ = ms;
    if (enabled_)
        nextTick_ = nowMs() + interval_;
}

void TimeOutTimer::setEnabled(bool enabled)
{
    // Enabling (again) restarts the interval, as a window timer does.
    enabled_ = enabled;
    if (enabled_)
        nextTick_ = nowMs() + interval_;
}

// The next tick is timed from this poll, not from the missed deadline, so a long stall gives one
// tick and not a burst. Example: interval 5000, nextTick_ 10000, poll at 17000: the flag is set
// and the next tick falls at 22000. An interval of 0 or less never ticks.
void TimeOutTimer::poll()
{
    if (!enabled_ || interval_ <= 0)
        return;
    const qint64 now = nowMs();
    if (now >= nextTick_) {
        TransferTimedOut = true;
        nextTick_ = now + interval_;
    }
}

TimeOutTimer& tmrTimeOut()
{
    static TimeOutTimer timer;
    return timer;
}

void resetLinkForTests()
{
    // The port is closed through the service whatever PortHandle says, so a test always starts
    // with the device shut.
    if (platform::SerialPort* port = LinkPort())
        port->close();
    PortOpen = false;
    PortHandle = 0;
    busyFlag = false;
    tmrTimeOut().setEnabled(false);
    tmrTimeOut().setInterval(0);
    Timeouts() = LinkTimeouts{};
}

platform::SerialPort* LinkPort()
{
    return platform::services().serialPort;
}

bool LinkBusy()
{
    return busyFlag;
}

LinkBusyScope::LinkBusyScope()
{
    busyFlag = true;
}

LinkBusyScope::~LinkBusyScope()
{
    busyFlag = false;
}

bool LinkLost()
{
    const platform::SerialPort* port = LinkPort();
    // Without a port service this is false, so a wait then ends only on the timer, done() or
    // stop().
    return PortHandle > 0 && port && !port->isOpen();
}

// done() is tested before the timer is polled, so an answer that arrives in the same pass as a
// tick still counts as success.
bool WaitForLink(const std::function<bool()>& done, const std::function<bool()>& stop)
{
    bool finished = false;
    // The timer ends every wait; the bound only guards against a timer that was never armed.
    const qint64 bound = qint64(tmrTimeOut().interval()) * 2 + 60000;
    platform::waitUntil(
        [&] {
            if (done()) {
                finished = true;
                return true;
            }
            tmrTimeOut().poll();
            return TransferTimedOut || LinkLost() || (stop && stop());
        },
        bound);
    return finished;
}

bool OpenPort()
{
    // An open port is reused as it is, so a changed SerialPort number or baud rate only takes
    // effect after ClosePort.
    if (PortOpen)
        return true;
    platform::SerialPort* port = LinkPort();
    QString reason = QStringLiteral("This program has no serial port service.");
    if (port) {
        port->setBaudRate(4800);
        port->setPortNumber(SerialPort);
        PortHandle = port->open() ? 1 : 0;
        reason = port->errorText();
    } else {
        PortHandle = 0;
    }
    if (PortHandle != 0) {
        PortOpen = true;
        return true;
    }
    // PortHandle is 0 here, so this only clears PortOpen; no device close is made.
    ClosePort();
    // The numbered text is the same for every cause; the reason tells a missing device, one that
    // is no serial line and one the user may not open apart.
    ShowErrorMessage(kErrPortWillNotOpen, reason);
    return false;
}

void ClosePort()
{
    // Only a handle above 0 closes the device. PortOpen is cleared in every case, so repeated
    // calls do no harm.
    if (PortHandle > 0) {
        if (platform::SerialPort* port = LinkPort())
            port->close();
        PortHandle = 0;
    }
    PortOpen = false;
}

bool NegotiatePort(TransferHost& host)
{
    if (!OpenPort())
        return false;
    // OpenPort succeeded, so the service exists: PortHandle only becomes 1 when a port is present.
    platform::SerialPort& port = *LinkPort();
    TransferTimedOut = false;
    // The timer is armed before the 'Z' goes out, so the connect time-out counts from the send. On
    // the first tick the wait gives up.
    tmrTimeOut().setInterval(Timeouts().connectMs);
    tmrTimeOut().setEnabled(true);
    host.setStatusLeft(QStringLiteral("Negotiating Port # ") + QString::number(SerialPort));
    // Whatever the receiver sent before it was asked is no answer.
    port.discardInput();
    port.sendByte(kConnectByte);
    const bool acked = WaitForLink([&] {
        // Each pass drains all bytes that have arrived; any byte other than ACK is dropped.
        for (int b = port.readByte(); b >= 0; b = port.readByte())
            if (b == kAck)
                return true;
        return false;
    });
    if (acked)
        return true;
    ClosePort();
    ShowErrorMessage(kErrNoConnection);
    return false;
}

std::int32_t UploadChecksum()
{
    std::int32_t sum = 0;
    // The largest possible sum is 511 × 255 = 130305, which fits easily. Only its low byte is
    // sent.
    for (int i = 0; i <= kNvLastSent; ++i)
        sum += NvImage()[i];
    return sum;
}

bool UploadData(TransferHost& host)
{
    // The settings part is rebuilt here, just before sending; the code regions were already filled
    // by BuildNvCodes in EstConnect.
    BuildNvSettings();
    if (Timeouts().alignUploadToSecond) {
        platform::Clock& clock = *platform::services().clock;
        // The target is two seconds ahead. At second 58 or 59 it wraps to 2 (58 + 2 = 60 becomes
        // 2), not to 0 or 1.
        int target = clock.now().time().second() + 2;
        if (target > 59)
            target = 2;
        // Bounded, so a wall clock set back or forward cannot hold the upload for good.
        platform::waitUntil([&] { return clock.now().time().second() == target; }, 5000);
    }
    // Disabling and then enabling with transferMs gives the send and the wait for the answer one
    // full fresh interval.
    tmrTimeOut().setEnabled(false);
    host.setStatusLeft(QStringLiteral("Preparing For Upload..."));
    host.setProgressMaximum(511);
    host.setProgressValue(0);
    host.setProgressVisible(true);
    tmrTimeOut().setInterval(Timeouts().transferMs);
    tmrTimeOut().setEnabled(true);

    platform::SerialPort* port = LinkPort();
    auto uploadFailed = [&] {
        host.setStatusLeft(QStringLiteral("Upload Failure"));
        ClosePort();
        return false;
    };
    if (!port || !PortOpen)
        return uploadFailed();
    // Stale input goes now, before the block: after the checksum the receiver's ACK may already
    // be waiting.
    port->discardInput();
    for (int i = 0; i <= kNvLastSent; ++i) {
        if (!port->sendByte(NvImage()[i]))
            return uploadFailed();
        // The progress value reaches 510 against a maximum of 511.
        host.setProgressValue(i);
    }
    host.setStatusLeft(QStringLiteral("Preparing For Download..."));
    // Example: a sum of 130305 sends 130305 % 256 = 1.
    if (!port->sendByte(static_cast<std::uint8_t>(UploadChecksum() % 256)))
        return uploadFailed();
    // A tick raised while the block was being sent would otherwise end the answer wait at once.
    TransferTimedOut = false;

    // answer stays -1 when the wait ends without ACK or NAK; any other byte is skipped.
    int answer = -1;
    WaitForLink([&] {
        for (int b = port->readByte(); b >= 0; b = port->readByte()) {
            if (b == kAck || b == kNak) {
                answer = b;
                return true;
            }
        }
        return false;
    });
    if (answer == kAck) {
        host.setStatusLeft(QStringLiteral("Downloading Data"));
        return true;
    }
    if (answer == kNak) {
        host.setStatusLeft(QStringLiteral("Upload Failure"));
        return false;
    }
    // A lost line closes the port here. On a plain time-out the port stays open, and EstConnect
    // closes it afterwards.
    if (LinkLost())
        return uploadFailed();
    host.setStatusLeft(QStringLiteral("Upload Data Timeout"));
    return false;
}

bool DownloadData(TransferHost& host)
{
    // The timer is restarted with the full transfer interval for the whole reply. count caps the
    // read at kReplySize, so bytes beyond the reply stay unread.
    tmrTimeOut().setEnabled(false);
    int count = 0;
    bool result = false;
    host.setProgressMaximum(1297);
    host.setProgressValue(0);
    TransferTimedOut = false;
    tmrTimeOut().setInterval(Timeouts().transferMs);
    tmrTimeOut().setEnabled(true);
    platform::SerialPort* port = LinkPort();
    if (port && PortOpen) {
        const bool complete = WaitForLink([&] {
            // Take what has arrived, never more than the reply: later bytes go with the close.
            while (count < kReplySize) {
                const int b = port->readByte();
                if (b < 0)
                    break;
                DownloadBuffer[count++] = static_cast<std::uint8_t>(b);
                host.setProgressValue(count);
            }
            return count >= kReplySize;
        });
        if (complete) {
            tmrTimeOut().setEnabled(false);
            // Only the final byte is checked here; the history checksum is checked separately by
            // DownloadChecksumOk.
            result = DownloadBuffer[kReplySize - 1] == kAck;
        }
    }
    // The progress bar is hidden on every path, whether the reply is complete or not.
    host.setProgressVisible(false);
    return result;
}

bool DownloadChecksumOk()
{
    // Example: bytes 200 and 100 give (200 + 100) % 256 = 44, which must equal the byte at
    // kReplyChecksum.
    unsigned s = 0;
    for (int i = 0; i < kReplyChecksum; ++i)
        s = (s + DownloadBuffer[i]) % 256;
    return s == DownloadBuffer[kReplyChecksum];
}

void XferRomVersion(TransferHost& host)
{
    // Three reply bytes are read as characters, with a dot after the first: '1', '2', '3' gives
    // "1.23".
    ReceiverVersion = QString(QChar(DownloadBuffer[kReplyVersion])) + u'.' + QChar(DownloadBuffer[kReplyVersion + 1]) +
                      QChar(DownloadBuffer[kReplyVersion + 2]);
    host.setStatusRight(QStringLiteral("Merrow ROM Version = ") + ReceiverVersion);
}

void EstConnect(TransferHost& host)
{
    // A second request while a link operation runs is dropped without a message.
    if (LinkBusy())
        return;
    LinkBusyScope busy;
    HostLock lock(host);

    // The status panels, grid rows and history menus are cleared before any check, so a failed
    // cycle leaves an empty grid and no history to view or save.
    host.setStatusLeft(QString());
    host.setStatusRight(QString());
    host.setHistoryMenusEnabled(false);
    for (int row = 0; row < kHistoryGroupRows; ++row)
        host.clearHistoryRow(row);

    // A hand-edited parameter file can select more counties than the receiver takes: refuse
    // before anything goes on the line.
    if (SelectedCountyCount() > kMaxSelectedCounties) {
        ShowErrorMessage(kErrTooManyFipCodes);
        return;
    }
    if (!NegotiatePort(host)) {
        host.setStatusLeft(QStringLiteral("Port Connect Failed"));
        ClosePort();
        return;
    }
    host.setStatusLeft(QStringLiteral("Port Connect Successful...Preparing For Upload"));
    if (!BuildNvCodes()) {
        ShowErrorMessage(kErrTooManyFipCodes);
        ClosePort();
        return;
    }
    // This gives the event loop a fixed number of passes, so pending window updates such as the
    // new status text are handled before the upload.
    for (int i = 0; i < Timeouts().preUploadYields; ++i)
        platform::services().eventLoop->yield();

    if (UploadData(host)) {
        // The checksum is computed even after a failed download; only the two results together
        // count as success.
        const bool downloaded = DownloadData(host);
        const bool checksumOk = DownloadChecksumOk();
        if (downloaded && checksumOk) {
            host.setStatusLeft(QStringLiteral("Upload / Download Successful"));
            XferRomVersion(host);
            host.setHistoryGroupChecked(0);
            DecodeHistory();
            ShowHistoryGroup(host, 0);
            host.setProgressVisible(false);
            host.setHistoryMenusEnabled(true);
        } else {
            host.setStatusLeft(QStringLiteral("Download Failure"));
        }
    }
    ClosePort();
}

} // namespace merrow
