/*
 * Implements the scripted doubles: each records what it was asked and answers from queues a test
 * fills beforehand, falling back to a fixed answer once a queue is empty. The settings store keeps
 * values under "app/section/key" paths. The event loop moves the fake clock at each yield.
 * ScriptedServices swaps every double into the global services for as long as it lives.
 */
#include "platform/testing/ScriptedServices.h"

#include <QCoreApplication>

namespace platform::doubles {

MsgResult ScriptedMessageBox::show(const MessageRequest& request)
{
    shown.push_back(request);
    if (onShow)
        onShow(request);
    // Scripted answers win over the default button.
    if (!answers.empty()) {
        const MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    // Indexed by the buttons value, so each row stands for one button set, in the order the box
    // shows them.
    static const std::vector<std::vector<MsgResult>> byButtons = {
        {MsgResult::OK},
        {MsgResult::OK, MsgResult::Cancel},
        {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore},
        {MsgResult::Yes, MsgResult::No, MsgResult::Cancel},
        {MsgResult::Yes, MsgResult::No},
        {MsgResult::Retry, MsgResult::Cancel},
    };
    const auto& options = byButtons[static_cast<std::size_t>(request.buttons)];
    const auto def = static_cast<std::size_t>(request.defaultButton);
    // A default button past the end of the set falls back to the first: defaultButton 2 with
    // OK/Cancel answers OK.
    return options[def < options.size() ? def : 0];
}

QStringList ScriptedMessageBox::texts() const
{
    QStringList out;
    for (const MessageRequest& r : shown)
        out << r.text;
    return out;
}

namespace {
// Both an empty queue and a nullopt entry come out as nullopt, so both read as a cancelled dialog.
std::optional<QString> take(std::deque<std::optional<QString>>& answers)
{
    if (answers.empty())
        return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
}
} // namespace

std::optional<QString> ScriptedFileDialogs::openFile(const FileDialogRequest& request)
{
    openRequests.push_back(request);
    return take(openAnswers);
}

std::optional<QString> ScriptedFileDialogs::saveFile(const FileDialogRequest& request)
{
    saveRequests.push_back(request);
    return take(saveAnswers);
}

QString MemorySettingsStore::path(const QString& app, const QString& section, const QString& key)
{
    return app + '/' + section + '/' + key;
}

namespace {
class MemoryStoredSettings final : public StoredSettings {
public:
    MemoryStoredSettings(QString app, QMap<QString, QString> values, QString failure)
        : app_(std::move(app)), values_(std::move(values)), failure_(std::move(failure))
    {
    }
    QString get(const QString& section, const QString& key, const QString& def) const override
    {
        return values_.value(MemorySettingsStore::path(app_, section, key), def);
    }
    QString failure() const override { return failure_; }

private:
    QString app_;
    QMap<QString, QString> values_;
    QString failure_;
};
} // namespace

std::unique_ptr<const StoredSettings> MemorySettingsStore::load(const QString& app)
{
    ++loadCount;
    // An unreadable store hands out an empty map, so every get() returns its default, along with
    // the failure text.
    if (!unreadable.isEmpty())
        return std::make_unique<MemoryStoredSettings>(app, QMap<QString, QString>(), unreadable);
    return std::make_unique<MemoryStoredSettings>(app, values, QString());
}

WriteResult MemorySettingsStore::saveAll(const QString& app, const std::vector<Setting>& settings)
{
    // The values are counted before the checks, so a refused save still adds to saveCount.
    saveCount += static_cast<int>(settings.size());
    if (!unreadable.isEmpty())
        return {false, unreadable};
    if (failSaves)
        return {false, failureReason};
    // Values are written only after both checks pass, which keeps a save all or nothing.
    for (const Setting& s : settings)
        values[path(app, s.section, s.key)] = s.value;
    return {true, {}};
}

void FakeEventLoop::yield()
{
    ++yields;
    // The clock moves before events are delivered, so timers and handlers see the new time.
    clock_.advance(stepPerYieldMs);
    if (processQtEvents && QCoreApplication::instance())
        QCoreApplication::processEvents();
    if (onYield)
        onYield();
}

void FakeEventLoop::sleepMs(int ms)
{
    // Runs until the clock reaches end, which moves by stepPerYieldMs per yield plus whatever
    // onYield adds: sleepMs(25) at 10 ms per yield takes three yields and ends 5 ms past.
    const qint64 end = clock_.monotonicMs() + ms;
    while (clock_.monotonicMs() < end)
        yield();
}

bool RecordingDesktop::startProgram(const QString& program, const QStringList& args)
{
    started << (QStringList{program} + args).join(' ');
    return startResult;
}

// saved_ copies the current services before any of them are replaced.
ScriptedServices::ScriptedServices() : saved_(services())
{
    Services& s = services();
    s.messageBox = &messageBox;
    s.fileDialogs = &fileDialogs;
    s.settings = &settings;
    s.clock = &clock;
    s.eventLoop = &eventLoop;
    s.desktop = &desktop;
    s.instanceLock = &instanceLock;
    s.help = &help;
    s.printer = &printer;
    s.serialPort = &serialPort;
}

ScriptedServices::~ScriptedServices()
{
    // Puts back every service, including any a test changed by hand in between.
    services() = saved_;
}

} // namespace platform::doubles
