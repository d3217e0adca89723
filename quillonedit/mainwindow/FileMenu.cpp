#include "quillonedit/mainwindow/FileMenu.h"

#include "quillonedit/image/ImageMap.h"
#include "quillonedit/image/Zones.h"
#include "platform/ReadFile.h"
#include "platform/Services.h"

#include <QLocale>

#include <optional>
#include <vector>

#include <cerrno>

namespace quillon {

namespace {

const QString kLineBreak = QStringLiteral("\n");

void reportOpenInvalid(const QString& file)
{
    platform::msgBox(QStringLiteral("ERROR, File  ") + file + QStringLiteral(" Invalid"), platform::MsgButtons::OK,
                     platform::MsgIcon::Exclamation, QStringLiteral("File Open"));
}

void reportNotSaved(const PageWriteResult& failed)
{
    // The system's reason follows on a line of its own.
    QString text = QStringLiteral("ERROR, File ") + failed.file + QStringLiteral(" Not Saved");
    if (!failed.reason.isEmpty())
        text += kLineBreak + failed.reason;
    // Pages that could not be put back: the folder holds a mix until the next open finishes the save.
    if (!failed.nowNew.isEmpty())
        text += kLineBreak + QStringLiteral("These Pages Were Already Replaced:") + kLineBreak
            + failed.nowNew.join(kLineBreak) + kLineBreak
            + QStringLiteral("The Next Open Of This Project Finishes The Save");
    platform::msgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Exclamation, QStringLiteral("File Save"));
}

QString listed(const QStringList& files)
{
    return files.join(kLineBreak);
}

bool askYesNo(const QString& text, platform::MsgDefault preferred = platform::MsgDefault::First)
{
    return platform::msgBox(text, platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                            QStringLiteral("Quillon File Open"), preferred)
        == platform::MsgResult::Yes;
}

// Settles as `request` says; a settle that would write through a link names each such file and
// asks first, and writes nothing when the user says no.
platform::SettleResult settle(const QString& name, platform::SettleRequest& request)
{
    platform::SettleResult settled = SettleInterruptedSave(name, request);
    if (settled.done != platform::SettleResult::Done::NeedsConsent)
        return settled;
    if (!askYesNo(QStringLiteral("A Save Of This Project Was Cut Off. Settling It Writes These Files, Reached Through "
                                 "Links From The Project's Folder:")
                      + kLineBreak + listed(settled.outside) + kLineBreak + QStringLiteral("Write Them?"),
                  platform::MsgDefault::Second)) {
        // Nothing is written; the project can still be looked at as the proof gives it.
        request.lookOnly = true;
        return SettleInterruptedSave(name, request);
    }
    request.allowOutside = true;
    return SettleInterruptedSave(name, request);
}

bool inDoubt(platform::FileSetProblem problem)
{
    using P = platform::FileSetProblem;
    return problem == P::Neither || problem == P::RecordUnusable || problem == P::NoNewCopy || problem == P::NoOldCopy
        || problem == P::CopiesInDoubt;
}

// The open stops: which file and why, where the save's copies lie, and what the user can do.
void reportCannotSettle(const QString& name, const platform::SettleResult& settled)
{
    const PageWriteResult why = DescribeSaveProblem(settled.failure, name);
    QString text = QStringLiteral("This Project Could Not Be Opened: A Save Of It Was Cut Off") + kLineBreak
        + QStringLiteral("File ") + why.file + kLineBreak + why.reason;
    if (!settled.oldCopies.isEmpty())
        text += kLineBreak + QStringLiteral("The Pages From Before The Save Are Kept In:") + kLineBreak
            + listed(settled.oldCopies);
    if (!settled.newCopies.isEmpty())
        text += kLineBreak + QStringLiteral("The Pages It Saved Are Kept In:") + kLineBreak + listed(settled.newCopies);
    text += kLineBreak
        + (why.reason == platform::SystemReason(ENOSPC) ? QStringLiteral("Free Some Space, Then Open The Project Again")
                                                       : QStringLiteral("Put This File Right, Then Open The Project Again"));
    platform::msgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Exclamation, QStringLiteral("Quillon File Open"));
}

// In doubt, the choices the proof allows, one question each; the last keeps the pages as they
// are and names every copy that then goes. Nothing when the user takes none.
std::optional<platform::SettleResult> chooseHowToSettle(const QString& name, const platform::SettleResult& stopped,
                                                        platform::SettleRequest& request)
{
    const QString gone = kLineBreak + QStringLiteral("These Files Are Then Removed:") + kLineBreak
        + listed(stopped.lostIfKept);
    // Kept as they are, the pages may be a mix of the cut-off save and what was there before.
    QString mix;
    if (!stopped.nowNew.isEmpty() && stopped.nowNew.size() < kPageCount)
        mix = kLineBreak + QStringLiteral("These Pages Are Then The Ones That Save Wrote, The Others Are Not:") + kLineBreak
            + listed(stopped.nowNew);
    struct Choice {
        bool offered;
        platform::SettleAction action;
        QString question;
    };
    const Choice choices[] = {
        {stopped.canPutBack, platform::SettleAction::PutBack,
         QStringLiteral("Put Back The Pages From Before That Save?") + kLineBreak
             + QStringLiteral("The Pages As They Are Now Are Replaced.") + gone},
        {stopped.canFinish, platform::SettleAction::Finish,
         QStringLiteral("Finish That Save?") + kLineBreak
             + QStringLiteral("The Pages As They Are Now Are Replaced By The Pages It Saved.") + gone},
        {true, platform::SettleAction::KeepAsTheyAre, QStringLiteral("Keep The Pages As They Are Now?") + mix + gone},
    };
    for (const Choice& choice : choices)
        if (choice.offered && askYesNo(choice.question, platform::MsgDefault::Second)) {
            request.action = choice.action;
            return settle(name, request);
        }
    return std::nullopt;
}

// What a cut-off save of this project left is settled before the project is read. True when the
// open may go on; `given` then holds pages the proof gives where the folder could not be settled.
bool finishInterruptedSave(const QString& name, ProjectHost& host, std::vector<QByteArray>& given)
{
    platform::SettleRequest request;
    std::optional<platform::SettleResult> settled = settle(name, request);
    if (settled && settled->done == platform::SettleResult::Done::Stopped && inDoubt(settled->failure.problem)) {
        reportCannotSettle(name, *settled);
        settled = chooseHowToSettle(name, *settled, request);
        if (settled && settled->done == platform::SettleResult::Done::Stopped)
            reportCannotSettle(name, *settled);
    } else if (settled && settled->done == platform::SettleResult::Done::Stopped) {
        reportCannotSettle(name, *settled);
    }
    if (!settled || settled->done == platform::SettleResult::Done::Stopped
        || settled->done == platform::SettleResult::Done::NeedsConsent) {
        host.setBusy(false);
        return false;
    }
    // Which save: the time its record was stored, where there was one.
    const QString when = settled->savedAt.isValid()
        ? QStringLiteral("Cut Off At ") + QLocale::c().toString(settled->savedAt, QStringLiteral("yyyy-MM-dd HH:mm"))
        : QStringLiteral("That Was Cut Off");
    switch (settled->done) {
    case platform::SettleResult::Done::Finished:
        platform::msgBox(QStringLiteral("The Save Of This Project %1 Was Finished").arg(when),
                         platform::MsgButtons::OK, platform::MsgIcon::Information, QStringLiteral("Quillon File Open"));
        break;
    case platform::SettleResult::Done::Undone:
        platform::msgBox(QStringLiteral("The Save Of This Project %1 Was Undone: The Pages From Before It Are Back")
                             .arg(when),
                         platform::MsgButtons::OK, platform::MsgIcon::Information, QStringLiteral("Quillon File Open"));
        break;
    case platform::SettleResult::Done::LookOnly:
        given = settled->contents;
        platform::msgBox(QStringLiteral("The Save Of This Project %1 Was Not Settled: %2. Nothing Was Written. The "
                                        "Project Opens To Be Looked At; Use Save File As To Keep It Elsewhere")
                             .arg(when, request.lookOnly ? QStringLiteral("Its Files Were Not To Be Written Through Links")
                                                         : QStringLiteral("Its Folder Cannot Be Written")),
                         platform::MsgButtons::OK, platform::MsgIcon::Information, QStringLiteral("Quillon File Open"));
        break;
    default:
        break;
    }
    return true;
}

void reportReadFault(const PageReadResult& read)
{
    switch (read.fault) {
    case PageFault::None:
        break;
    case PageFault::FirstPageMissing:
        // Without its first page there is no project at all.
        platform::msgBox(QStringLiteral("Quillon File Open Error!") + kLineBreak + QStringLiteral("File May Be Missing"),
                         platform::MsgButtons::OK, platform::MsgIcon::Critical, QStringLiteral("Quillon File Open"));
        break;
    case PageFault::Invalid:
        reportOpenInvalid(read.file);
        break;
    case PageFault::WrongSize:
        platform::msgBox(QStringLiteral("ERROR, File Size ") + read.file + QStringLiteral(" Invalid"),
                         platform::MsgButtons::OK, platform::MsgIcon::Exclamation, QStringLiteral("File Open"));
        break;
    }
}

} // namespace

void GetFileIn(const QString& name, bool& ok, ProjectHost& /*host*/, const std::vector<QByteArray>& given)
{
    const PageReadResult read = ReadProjectPages(name, given);
    ok = read.fault == PageFault::None;
    reportReadFault(read);
}

bool ProcessOpen(const QString& name, ProjectHost& host)
{
    // The whole ".001" ending is required: "proj001" would otherwise open "pro.001".
    if (!name.endsWith(QStringLiteral(".001"))) {
        platform::msgBox(QStringLiteral("Error, Incorrect Quillon Project"), platform::MsgButtons::OK,
                         platform::MsgIcon::Exclamation, QStringLiteral("File Error"));
        host.setBusy(false);
        return false;
    }
    std::vector<QByteArray> given;
    if (!finishInterruptedSave(name, host, given))
        return false;
    // The open would replace the image: unsaved edits are kept unless the user lets them go. A
    // project that cannot be read is reported first, as there is then nothing to ask.
    if (ImageChanged()) {
        host.setBusy(true);
        const PageReadResult check = CheckProjectPages(name);
        host.setBusy(false);
        if (check.fault != PageFault::None) {
            reportReadFault(check);
            return false;
        }
        if (!AskToSaveChanges(host))
            return false;
    }
    host.setBusy(true);
    bool ok = false;
    GetFileIn(name, ok, host, given);
    if (!ok) {
        host.setBusy(false);
        return false;
    }
    host.setStatusPanel(1, name + QStringLiteral(" "));
    host.processFileList(name);
    host.setBusy(false);
    ProjectState& p = project();
    p.ProjectOpen = true;
    host.enableProjectMenus();
    MarkProjectSaved();
    p.ProjectFileName = name;
    return true;
}

bool CheckFileName(const QString& name)
{
    // Only checks: the base path is taken over once the save has really gone ahead.
    if (name.endsWith(QStringLiteral(".001")))
        return true;
    platform::msgBox(QStringLiteral("Error, Filename must contain the extension .001."), platform::MsgButtons::OK,
                     platform::MsgIcon::Critical, QStringLiteral("File Save Error"));
    return false;
}

bool CheckClosure()
{
    const int b = ZoneByte(kBaseZones, 1) & 7;
    if (b == 1)
        return true;
    QString text;
    if ((b & 1) == 0)
        text += QStringLiteral("Repeater Transmitter Disabled");
    if (b & 2)
        text += kLineBreak + QStringLiteral("Repeater CTCSS Enabled");
    if (b & 4)
        text += kLineBreak + QStringLiteral("Repeater DTMF Access Enabled");
    text += kLineBreak + QStringLiteral("Save Anyway?");
    return platform::msgBox(text, platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
                            QStringLiteral("File Save Alert"), platform::MsgDefault::Second)
        == platform::MsgResult::Yes;
}

bool SaveAllFiles(const QString& base)
{
    const PageWriteResult written = WriteProjectPages(base);
    if (written.ok())
        return true;
    reportNotSaved(written);
    return false;
}

bool AskToSaveChanges(ProjectHost& host)
{
    if (!ImageChanged())
        return true;
    platform::beep();
    switch (platform::msgBox(QStringLiteral("The Data File has changed") + kLineBreak
                                 + QStringLiteral("Do you want to save the changes?"),
                             platform::MsgButtons::YesNoCancel, platform::MsgIcon::Exclamation,
                             QStringLiteral("Quillon Editor"), platform::MsgDefault::Third)) {
    case platform::MsgResult::Yes:
        // Going on after a save that did not happen (cancelled, name refused, "Save Anyway?"
        // answered No, write failed) would throw the edits away.
        return mnuSaveAs_Click(host);
    case platform::MsgResult::No:
        return true;
    default:
        return false;
    }
}

void mnuOpen_Click(ProjectHost& host, const QString& startFolder)
{
    platform::FileDialogRequest request;
    request.filter = QStringLiteral("Quillon File(s) *.001|*.001");
    request.filterIndex = 1;
    request.initialDir = startFolder;
    const std::optional<QString> name = platform::services().fileDialogs->openFile(request);
    if (!name)
        return;
    ProcessOpen(*name, host);
}

bool mnuSave_Click(ProjectHost& host)
{
    ProjectState& p = project();
    if (!p.ProjectOpen)
        return false;
    if (!CheckClosure())
        return false;
    host.setBusy(true);
    const bool saved = SaveAllFiles(p.ProjectBasePath);
    host.setBusy(false);
    if (saved)
        MarkProjectSaved();
    return saved;
}

bool mnuSaveAs_Click(ProjectHost& host)
{
    platform::FileDialogRequest request;
    request.filter = QStringLiteral("Quillon File(s) *.001)|*.001");
    request.filterIndex = 1;
    request.overwritePrompt = true;
    const std::optional<QString> chosen = platform::services().fileDialogs->saveFile(request);
    if (!chosen)
        return false;
    const QString name = *chosen;
    if (!CheckFileName(name))
        return false;
    if (!CheckClosure())
        return false;
    const QString base = name.chopped(4);
    host.setBusy(true);
    if (!SaveAllFiles(base)) {
        host.setBusy(false);
        return false;
    }
    ProjectState& p = project();
    p.ProjectBasePath = base;
    p.ProjectOpen = true;
    host.enableSaveMenu();
    MarkProjectSaved();
    p.ProjectFileName = name;
    host.setStatusPanel(1, name + QStringLiteral(" "));
    host.processFileList(name);
    host.setBusy(false);
    return true;
}

void Timer1_Timer(ProjectHost& host)
{
    host.setStatusPanel(2, ImageChanged() ? QStringLiteral("Mod") : QString());
}

} // namespace quillon
