/*
 * Builds the main window and routes its menus to the editors and to the File menu's project
 * operations. The constructor lays out the menu bar, a three-panel status bar and a 100 ms timer
 * that keeps the change mark current. It also installs a dialog-backed keypad and word picker that
 * are put back when the window goes. Each editor opens through openDialog, which builds a dialog
 * with a factory or reuses one kept by name in kept_, sets its caption and help topic, then runs
 * it modally or shows it. Closing asks about unsaved edits, saves the settings, closes what is
 * still open and ends the application.
 */
#include "quillonedit/mainwindow/MDIForm1.h"

#include "platform/Services.h"
#include "quillonedit/image/ImageMap.h"
#include "quillonedit/mainwindow/Help.h"
#include "quillonedit/mainwindow/ProgramFiles.h"
#include "quillonedit/mainwindow/Registry.h"
#include "quillonedit/mainwindow/SharedParameters.h"
#include "platform/widgets/SvgIcon.h"
#include "platform/widgets/Windows.h"
#include "quillonedit/mainwindow/frmSplash.h"

#include "quillonedit/editors/frmAreaCodes.h"
#include "quillonedit/editors/frmCTones.h"
#include "quillonedit/editors/frmCodes_1.h"
#include "quillonedit/editors/frmConfig.h"
#include "quillonedit/editors/frmCwEdit.h"
#include "quillonedit/editors/frmDTMF.h"
#include "quillonedit/editors/frmEmer.h"
#include "quillonedit/editors/frmErase.h"
#include "quillonedit/editors/frmExp.h"
#include "quillonedit/editors/frmFreqDis.h"
#include "quillonedit/editors/frmLockout.h"
#include "quillonedit/editors/frmMacro.h"
#include "quillonedit/editors/frmMemory.h"
#include "quillonedit/editors/frmPage.h"
#include "quillonedit/editors/frmPreDial.h"
#include "quillonedit/editors/frmQuillConfig.h"
#include "quillonedit/editors/frmSpeed.h"
#include "quillonedit/editors/frmTimer1.h"
#include "quillonedit/editors/frmsched.h"
#include "quillonedit/editors/frmUnlock.h"
#include "quillonedit/editors/frmUser.h"
#include "quillonedit/editors/frmVoc.h"
#include "quillonedit/editors/frmVocMem.h"
#include "quillonedit/editors/frmVoice.h"
#include "quillonedit/editors/frmZones1.h"
#include "quillonedit/printing/frmPrint.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>

#include "ProgramIconSvg.h"   // made at build time

namespace quillon {
namespace {

// Gives the action the same name as the member that holds it; the menu that adds the action owns
// it.
QAction* addItem(QMenu* menu, const QString& caption, const QString& name)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// The menu is parented to `parent`, which deletes it. It goes on the menu bar when `bar` is set,
// otherwise under `into`; with neither it is made but attached nowhere.
QMenu* addMenu(QWidget* parent, QMenuBar* bar, QMenu* into, const QString& caption, const QString& name)
{
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(name);
    // The menu's own action carries the name too, since that action is what the bar or parent menu
    // holds and what setMenuEnabled switches.
    menu->menuAction()->setObjectName(name);
    if (bar)
        bar->addMenu(menu);
    else if (into)   // tested, not assumed: optimised builds otherwise warn of a null `into`
        into->addMenu(menu);
    return menu;
}

// Switching the menu's action greys its title in the bar or parent menu, and with it every item
// beneath.
void setMenuEnabled(QMenu* menu, bool on) { menu->menuAction()->setEnabled(on); }

// A factory for a dialog whose constructor takes (its arguments..., parent).
template <typename Dialog, typename... Args> MDIForm1::DialogFactory make(Args... args)
{
    // The arguments are captured by value, so each call of the factory builds a new dialog with
    // the values fixed when the handler ran.
    return [args...](QWidget* parent) -> QDialog* { return new Dialog(args..., parent); };   // parent-owned
}

} // namespace

QIcon ProgramIcon()
{
    // The desktop entry's own drawing (data/icons/quillonedit.svg), built into the program.
    QString error;
    // A drawing that cannot be rendered only logs a warning; the null icon is still returned and
    // set.
    const QIcon icon = platform::widgets::SvgIcon(kProgramIconSvg, &error);
    if (icon.isNull())
        qWarning("The program icon cannot be drawn: %s", qPrintable(error));
    return icon;
}

// Installs the dialog-backed word picker for as long as this object lives: the one in use is
// remembered first, then replaced.
struct MDIForm1::EditorServices {
    EditorServices() : previous(&wordPicker()) { setWordPickerService(&wordPickerService); }
    ~EditorServices()
    {
        // Puts the remembered picker back only while ours is still the one in use, so a service
        // installed later is not overwritten.
        if (&wordPicker() == &wordPickerService)
            setWordPickerService(previous);
    }
    // Declared before `previous`, so it is built first, but it is installed only in the
    // constructor body, after `previous` has been read.
    WordPickerDialogService wordPickerService;
    WordPickerService* previous;
};

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Quillon Editor Program"));
    setWindowIcon(ProgramIcon());
    mdiArea = new QMdiArea(this);
    setCentralWidget(mdiArea);
    buildMenus();
    // The status bar exists before the timer starts, since each tick writes panel 2.
    buildStatusBar();
    resize(1080, 720);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // On every 100 ms tick Timer1_Timer compares the whole image with the saved copy and writes
    // "Mod" or nothing into panel 2.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { quillon::Timer1_Timer(*this); });
    Timer1->start();

    // The editors ask for digits (and words) through this window's dialogs for as long as it exists.
    previousKeyPad_ = &keyPad();
    // The keypad in use is remembered first so the destructor can put it back.
    setKeyPadService(&keyPadService_);
    // Made after the keypad swap. As a member it is destroyed after the destructor body runs, and
    // then its own destructor restores the word picker.
    editorServices_ = std::make_unique<EditorServices>();
}

MDIForm1::~MDIForm1()
{
    // Restores the earlier keypad only while this window's keypad is still installed, for the same
    // reason as EditorServices.
    if (&keyPad() == &keyPadService_)
        setKeyPadService(previousKeyPad_);
}

// Each action is stored in a member, named after it and connected to its handler; the numbered
// families reach a single handler through a lambda that copies the index.
void MDIForm1::buildMenus()
{
    QMenuBar* bar = menuBar();

    mnuFile = addMenu(this, bar, nullptr, QStringLiteral("&File"), QStringLiteral("mnuFile"));
    mnuOpen = addItem(mnuFile, QStringLiteral("&Open..."), QStringLiteral("mnuOpen"));
    mnuFile->addSeparator();
    mnuSave = addItem(mnuFile, QStringLiteral("&Save File"), QStringLiteral("mnuSave"));
    mnuSaveAs = addItem(mnuFile, QStringLiteral("Save File &As..."), QStringLiteral("mnuSaveAs"));
    mnuFile->addSeparator();
    mnuConfig = addItem(mnuFile, QStringLiteral("&Repeater Stats..."), QStringLiteral("mnuConfig"));
    mnuFlush = addItem(mnuFile, QStringLiteral("&Flush Memory..."), QStringLiteral("mnuFlush"));
    mnuFile->addSeparator();
    mnuPrtFont = addItem(mnuFile, QStringLiteral("Printer &Font..."), QStringLiteral("mnuPrtFont"));
    mnuPrint = addItem(mnuFile, QStringLiteral("&Print..."), QStringLiteral("mnuPrint"));
    mnuFile->addSeparator();
    for (int i = 0; i < kRecentFileCount; ++i) {
        // The recent-file slots start hidden with no caption; DisplayFileList gives them text and
        // shows them.
        mnuFileList[i] = addItem(mnuFile, QString(), QStringLiteral("mnuFileList_%1").arg(i));
        mnuFileList[i]->setVisible(false);
        // i is captured by value, so slot 2 always calls mnuFileList_Click(2).
        connect(mnuFileList[i], &QAction::triggered, this, [this, i] { mnuFileList_Click(i); });
    }
    mnuSep4 = mnuFile->addSeparator();
    mnuSep4->setObjectName(QStringLiteral("mnuSep4"));
    // Hidden along with the slots; shown once at least one recent file is listed.
    mnuSep4->setVisible(false);
    mnuExit = addItem(mnuFile, QStringLiteral("E&xit"), QStringLiteral("mnuExit"));
    connect(mnuOpen, &QAction::triggered, this, &MDIForm1::mnuOpen_Click);
    connect(mnuSave, &QAction::triggered, this, &MDIForm1::mnuSave_Click);
    connect(mnuSaveAs, &QAction::triggered, this, &MDIForm1::mnuSaveAs_Click);
    connect(mnuConfig, &QAction::triggered, this, &MDIForm1::mnuConfig_Click);
    connect(mnuFlush, &QAction::triggered, this, &MDIForm1::mnuFlush_Click);
    connect(mnuPrtFont, &QAction::triggered, this, &MDIForm1::mnuPrtFont_Click);
    connect(mnuPrint, &QAction::triggered, this, &MDIForm1::mnuPrint_Click);
    connect(mnuExit, &QAction::triggered, this, &MDIForm1::mnuExit_Click);

    mnuCodesTimers = addMenu(this, bar, nullptr, QStringLiteral("&Codes/Timers"), QStringLiteral("mnuCodesTimers"));
    mnuCodes = addMenu(this, nullptr, mnuCodesTimers, QStringLiteral("&Codes..."), QStringLiteral("mnuCodes"));
    mnuCodesItem[0] = addItem(mnuCodes, QStringLiteral("&Base Codes..."), QStringLiteral("mnuCodes_0"));
    mnuCodes->addSeparator();
    // Index 0 is the base item and 1 to 8 are the memories, so each array holds nine actions; the
    // loop below connects 0 to 8 for both menus.
    for (int n = 1; n <= 8; ++n)
        mnuCodesItem[n] = addItem(mnuCodes, QStringLiteral("Mem #&%1 Codes...").arg(n), QStringLiteral("mnuCodes_%1").arg(n));
    mnuCodesTimers->addSeparator();
    mnuTimers = addMenu(this, nullptr, mnuCodesTimers, QStringLiteral("&Timers..."), QStringLiteral("mnuTimers"));
    mnuTimersItem[0] = addItem(mnuTimers, QStringLiteral("&Base Timers..."), QStringLiteral("mnuTimers_0"));
    mnuTimers->addSeparator();
    for (int n = 1; n <= 8; ++n)
        mnuTimersItem[n] = addItem(mnuTimers, QStringLiteral("Mem #&%1 Timers...").arg(n), QStringLiteral("mnuTimers_%1").arg(n));
    for (int n = 0; n <= 8; ++n) {
        connect(mnuCodesItem[n], &QAction::triggered, this, [this, n] { mnuCodes_Click(n); });
        connect(mnuTimersItem[n], &QAction::triggered, this, [this, n] { mnuTimers_Click(n); });
    }
    mnuCodesTimers->addSeparator();
    mnuUnlock = addItem(mnuCodesTimers, QStringLiteral("&Unlock Number..."), QStringLiteral("mnuUnlock"));
    connect(mnuUnlock, &QAction::triggered, this, &MDIForm1::mnuUnlock_Click);

    mnuVoice = addMenu(this, bar, nullptr, QStringLiteral("&Messages"), QStringLiteral("mnuVoice"));
    mnuVocSyn = addMenu(this, nullptr, mnuVoice, QStringLiteral("&Voice Synthesizer..."), QStringLiteral("mnuVocSyn"));
    mnuVocBase = addItem(mnuVocSyn, QStringLiteral("&Voice Base Messages..."), QStringLiteral("mnuVocBase"));
    connect(mnuVocBase, &QAction::triggered, this, &MDIForm1::mnuVocBase_Click);
    mnuVocSyn->addSeparator();
    for (int n = 1; n <= 8; ++n) {
        mnuMes[n] = addItem(mnuVocSyn, QStringLiteral("Voice Mem #&%1 Messages...").arg(n), QStringLiteral("mnuMes_%1").arg(n));
        connect(mnuMes[n], &QAction::triggered, this, [this, n] { mnuMes_Click(n); });
    }
    mnuVoice->addSeparator();
    mnuCW_1 = addItem(mnuVoice, QStringLiteral("&CW Messages..."), QStringLiteral("mnuCW_1"));
    connect(mnuCW_1, &QAction::triggered, this, &MDIForm1::mnuCW_1_Click);

    mnuMacSched = addMenu(this, bar, nullptr, QStringLiteral("Macro &Op's"), QStringLiteral("mnuMacSched"));
    mnuMacros = addItem(mnuMacSched, QStringLiteral("&Macros..."), QStringLiteral("mnuMacros"));
    mnuSched = addItem(mnuMacSched, QStringLiteral("&Scheduler..."), QStringLiteral("mnuSched"));
    mnuUsers = addItem(mnuMacSched, QStringLiteral("&User Inputs..."), QStringLiteral("mnuUsers"));
    connect(mnuMacros, &QAction::triggered, this, &MDIForm1::mnuMacros_Click);
    connect(mnuSched, &QAction::triggered, this, &MDIForm1::mnuSched_Click);
    connect(mnuUsers, &QAction::triggered, this, &MDIForm1::mnuUsers_Click);

    mnuZones = addMenu(this, bar, nullptr, QStringLiteral("&Zones"), QStringLiteral("mnuZones"));
    mnuBaseZones = addItem(mnuZones, QStringLiteral("&Base Zones..."), QStringLiteral("mnuBaseZones"));
    connect(mnuBaseZones, &QAction::triggered, this, &MDIForm1::mnuBaseZones_Click);
    mnuZones->addSeparator();
    for (int n = 1; n <= 8; ++n) {
        const QString caption = n < 8 ? QStringLiteral("Memory #&%1 Zones...").arg(n) : QStringLiteral("Memory #&8 Zones");
        mnuG1M[n] = addItem(mnuZones, caption, QStringLiteral("mnuG1M%1").arg(n));
        connect(mnuG1M[n], &QAction::triggered, this, [this, n] { mnuG1M_Click(n); });
    }

    mnuAP = addMenu(this, bar, nullptr, QStringLiteral("&Autopatch"), QStringLiteral("mnuAP"));
    mnuUSD = addItem(mnuAP, QStringLiteral("&User Speed Dial..."), QStringLiteral("mnuUSD"));
    mnuESD = addItem(mnuAP, QStringLiteral("&Emergency Speed Dial..."), QStringLiteral("mnuESD"));
    mnuLockOut = addItem(mnuAP, QStringLiteral("&Telephone Lockouts..."), QStringLiteral("mnuLockOut"));
    mnuPreDial = addItem(mnuAP, QStringLiteral("&Pre-Dial Number..."), QStringLiteral("mnuPreDial"));
    mnuACode = addItem(mnuAP, QStringLiteral("&Area Code Numbers..."), QStringLiteral("mnuACode"));
    connect(mnuUSD, &QAction::triggered, this, &MDIForm1::mnuUSD_Click);
    connect(mnuESD, &QAction::triggered, this, &MDIForm1::mnuESD_Click);
    connect(mnuLockOut, &QAction::triggered, this, &MDIForm1::mnuLockOut_Click);
    connect(mnuPreDial, &QAction::triggered, this, &MDIForm1::mnuPreDial_Click);
    connect(mnuACode, &QAction::triggered, this, &MDIForm1::mnuACode_Click);

    mnuTools = addMenu(this, bar, nullptr, QStringLiteral("M&isc"), QStringLiteral("mnuTools"));
    mnuCourtesy = addItem(mnuTools, QStringLiteral("&Courtesy Tones..."), QStringLiteral("mnuCourtesy"));
    mnuDtmf = addItem(mnuTools, QStringLiteral("&DTMF Generator..."), QStringLiteral("mnuDtmf"));
    mnuSwitch1 = addItem(mnuTools, QStringLiteral("&Expanded Switch #1..."), QStringLiteral("mnuSwitch1"));
    mnuSwitch2 = addItem(mnuTools, QStringLiteral("E&xpanded Switch #2..."), QStringLiteral("mnuSwitch2"));
    mnuPage = addItem(mnuTools, QStringLiteral("&Paging Tones..."), QStringLiteral("mnuPage"));
    mnuRbi = addItem(mnuTools, QStringLiteral("&RBI Frequencies..."), QStringLiteral("mnuRbi"));
    mnuMemoryConfig = addItem(mnuTools, QStringLiteral("&Memory Configuration..."), QStringLiteral("mnuMemoryConfig"));
    mnuRptConfig = addItem(mnuTools, QStringLiteral("Repeater C&onfiguration..."), QStringLiteral("mnuRptConfig"));
    connect(mnuCourtesy, &QAction::triggered, this, &MDIForm1::mnuCourtesy_Click);
    connect(mnuDtmf, &QAction::triggered, this, &MDIForm1::mnuDtmf_Click);
    connect(mnuSwitch1, &QAction::triggered, this, &MDIForm1::mnuSwitch1_Click);
    connect(mnuSwitch2, &QAction::triggered, this, &MDIForm1::mnuSwitch2_Click);
    connect(mnuPage, &QAction::triggered, this, &MDIForm1::mnuPage_Click);
    connect(mnuRbi, &QAction::triggered, this, &MDIForm1::mnuRbi_Click);
    connect(mnuMemoryConfig, &QAction::triggered, this, &MDIForm1::mnuMemoryConfig_Click);
    connect(mnuRptConfig, &QAction::triggered, this, &MDIForm1::mnuRptConfig_Click);

    mnuHelp = addMenu(this, bar, nullptr, QStringLiteral("&Help"), QStringLiteral("mnuHelp"));
    mnuHelpContents = addItem(mnuHelp, QStringLiteral("&Contents..."), QStringLiteral("mnuHelpContents"));
    mnuHelpSearch = addItem(mnuHelp, QStringLiteral("&Search For Help On..."), QStringLiteral("mnuHelpSearch"));
    mnuAbout = addItem(mnuHelp, QStringLiteral("&About..."), QStringLiteral("mnuAbout"));
    connect(mnuHelpContents, &QAction::triggered, this, &MDIForm1::mnuHelpContents_Click);
    connect(mnuHelpSearch, &QAction::triggered, this, &MDIForm1::mnuHelpSearch_Click);
    connect(mnuAbout, &QAction::triggered, this, &MDIForm1::mnuAbout_Click);

    // F1 in this window opens the contents, as Help > Contents does; a key of the window rather
    // than of the item, which shows no shortcut. Dialogs answer F1 with their own topics.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // A window shortcut fires only while this window or a widget inside it is active, so a dialog,
    // being a window of its own, keeps F1 for its topic.
    helpKey->setContext(Qt::WindowShortcut);
    connect(helpKey, &QShortcut::activated, this, &MDIForm1::mnuHelpContents_Click);
}

void MDIForm1::buildStatusBar()
{
    // File name, change mark, date. The file name takes what the other two leave (its usual width
    // in a window of the usual size), so the window can narrow to a small screen and a long name
    // never widens it.
    const std::array<int, 3> widths = {0, 94, 321};
    for (int i = 0; i < 3; ++i) {
        // StatusBar1[0..2] are panels 1 to 3 of setStatusPanel.
        StatusBar1[i] = new QLabel(this);
        StatusBar1[i]->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i + 1));
        StatusBar1[i]->setFrameShape(QFrame::Panel);
        StatusBar1[i]->setFrameShadow(QFrame::Sunken);
        StatusBar1[i]->setMinimumWidth(widths[i]);
        // Ignored lets the first panel shrink below its text, so a long name is cut off rather
        // than widening the window; its stretch of 1 gives it the spare room.
        if (i == 0)
            StatusBar1[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        statusBar()->addWidget(StatusBar1[i], i == 0 ? 1 : 0);
    }
}

// Start-up after construction: it returns false only when the single-instance lock cannot be
// taken, before anything is read or shown. A settings file that cannot be read is reported, but
// the start goes on.
bool MDIForm1::MDIForm_Load()
{
    if (!platform::services().instanceLock->acquire(QStringLiteral("quillonedit")))
        return false;
    // Fills the printer font and the recent-file list, or records why it could not in
    // RegistryReadFailure.
    GetRegistry();
    if (!RegistryReadFailure.isEmpty())
        platform::msgBox(QStringLiteral("The printer font and the recent files could not be read.\n") +
                             platform::DescribeWriteFailure(RegistryLocation(), RegistryReadFailure) +
                             QStringLiteral("\nQuillon works on the default printer font and no recent files until the "
                                            "file is put right and Quillon is started again. Closing does not replace "
                                            "the file."),
                         platform::MsgButtons::OK, platform::MsgIcon::Exclamation, QStringLiteral("Quillon Editor"));
    // Runs after GetRegistry, so the recent files just read appear in the File menu.
    DisplayFileList();
    platform::widgets::CentreWindow(*this);
    // Uses the system locale: day name, two spaces, month name, day and year.
    StatusBar1[2]->setText(QLocale().toString(platform::services().clock->now(), QStringLiteral("dddd  MMMM d, yyyy")));
    // Everything that needs a project starts disabled; Open, Printer Font, the recent files, Exit
    // and Help stay usable.
    for (QMenu* menu : {mnuCodesTimers, mnuVoice, mnuTools, mnuZones, mnuMacSched, mnuAP})
        setMenuEnabled(menu, false);
    for (QAction* item : {mnuSaveAs, mnuConfig, mnuFlush, mnuPrint, mnuUnlock})
        item->setEnabled(false);
    setBusy(true);
    // With ProjectOpen false, mnuSave_Click refuses to write before a project has a base path.
    project().ProjectOpen = false;
    mnuSave->setEnabled(false);
    // Lets pending events be handled while the busy pointer shows.
    platform::services().eventLoop->yield();
    setBusy(false);
    return true;
}

void MDIForm1::loadEditorServices()
{
    editorServices_->wordPickerService.Load();
}

void MDIForm1::setStatusPanel(int panel, const QString& text)
{
    // Panels are numbered from 1, so panel 2 is StatusBar1[1]; a number outside 1 to 3 is ignored.
    if (panel >= 1 && panel <= 3)
        StatusBar1[panel - 1]->setText(text);
}

void MDIForm1::enableProjectMenus()
{
    // Undoes exactly what MDIForm_Load disabled, Save File included.
    for (QAction* item : {mnuSave, mnuSaveAs, mnuConfig, mnuFlush, mnuPrint, mnuUnlock})
        item->setEnabled(true);
    for (QMenu* menu : {mnuCodesTimers, mnuVoice, mnuTools, mnuZones, mnuAP, mnuMacSched})
        setMenuEnabled(menu, true);
    // Called after each successful open: an open modeless editor must not keep the old project.
    TellModelessEditorsProjectOpened(*this);
}

// Only Save File: the other project menus are left as they were.
void MDIForm1::enableSaveMenu() { mnuSave->setEnabled(true); }

void MDIForm1::setBusy(bool on) { platform::setWaitCursor(on); }

void MDIForm1::ProcessFileList(const QString& name)
{
    // The menu is rebuilt only when AddRecentFile reports that the list changed.
    if (AddRecentFile(name))
        DisplayFileList();
}

void MDIForm1::DisplayFileList()
{
    bool any = false;
    // Slots are only ever shown here; an empty slot is skipped and keeps its current state.
    for (int i = 0; i < kRecentFileCount; ++i) {
        if (RecentFiles[i].isEmpty())
            continue;
        mnuFileList[i]->setText(RecentFileCaption(i + 1, RecentFiles[i]));
        mnuFileList[i]->setVisible(true);
        any = true;
    }
    // The separator appears with the first listed file and is not hidden again here.
    if (any)
        mnuSep4->setVisible(true);
}

void MDIForm1::mnuFileList_Click(int index)
{
    // An index outside the list or an empty slot does nothing.
    if (index < 0 || index >= kRecentFileCount || RecentFiles[index].isEmpty())
        return;
    const QString name = RecentFiles[index];   // a copy: the open may reorder the list
    ProcessOpen(name, *this);
}

// ---- dialogs -------------------------------------------------------------------------------

void MDIForm1::openDialog(const DialogOpening& opening, const DialogFactory& create)
{
    // The request is recorded before anything else, so it is kept even when there is no factory to
    // call.
    lastOpening_ = opening;
    // Whatever happens to the dialog, the busy pointer does not outlive the opening.
    struct BusyGuard {
        MDIForm1* self;
        bool on;
        // Turns the pointer off on every return below, and when the dialog code throws; it acts
        // only when this opening turned the pointer on.
        ~BusyGuard()
        {
            if (on)
                self->setBusy(false);
        }
    } busy{this, opening.hourglass};
    if (opening.hourglass)
        setBusy(true);
    // An empty factory still records the request and flashes the busy pointer, but opens nothing.
    if (!create)
        return;

    // Modeless dialogs are always kept, modal ones only when asked. mnuUnlock_Click passes modal
    // false, so its first click builds frmUnlock and stores it under "frmUnlock"; a later click
    // finds it and only shows and raises it.
    const bool keep = !opening.modal || opening.keep;
    // QPointer turns null when its dialog is destroyed, so a kept dialog that was destroyed is
    // simply built again.
    QPointer<QDialog> dialog = keep ? kept_[opening.dialog] : QPointer<QDialog>();
    if (!dialog)
        dialog = create(this);
    // A factory that returns null leaves nothing to show.
    if (!dialog)
        return;
    if (keep)
        kept_[opening.dialog] = dialog;
    // Caption and help topic are applied on every opening, reused dialogs included.
    if (!opening.caption.isEmpty())
        dialog->setWindowTitle(opening.caption);
    if (opening.helpContext != 0) {
        // An EditorDialog takes the topic through its own setter; any other dialog gets a separate
        // F1 key bound to the topic.
        if (auto* editor = qobject_cast<EditorDialog*>(dialog.data()))
            editor->setHelpContextID(opening.helpContext);
        else
            AttachHelpKey(dialog, opening.helpContext);
    }
    if (opening.modal) {
        // exec returns only when the modal dialog closes; a dialog that is not kept is then
        // deleted.
        dialog->exec();
        if (!keep)
            delete dialog.data();   // made for this one use; a dialog that deleted itself is already gone
    } else {
        // Show, raise and activate bring a kept modeless dialog to the front even when it is
        // already open behind other windows.
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    }
}

void MDIForm1::mnuCodes_Click(int n)
{
    // The memory number goes into CodesMemory and to the constructor; 0 picks the base-codes help
    // topic, 1 to 8 the memory one.
    CodesMemory = static_cast<std::int16_t>(n);
    openDialog({.dialog = QStringLiteral("frmCodes_1"), .helpContext = n == 0 ? kHelpBaseCodes : kHelpMemoryCodes},
               make<frmCodes_1>(int(CodesMemory)));
}

void MDIForm1::mnuTimers_Click(int n)
{
    // As mnuCodes_Click, with TimersMemory and the timer help topics.
    TimersMemory = static_cast<std::int16_t>(n);
    openDialog({.dialog = QStringLiteral("frmTimer1"), .helpContext = n == 0 ? kHelpBaseTimers : kHelpMemoryTimers},
               make<frmTimer1>(int(TimersMemory)));
}

void MDIForm1::mnuUnlock_Click()
{
    // Modeless, so it is kept and reused.
    openDialog({.dialog = QStringLiteral("frmUnlock"), .modal = false}, make<frmUnlock>());
}

void MDIForm1::mnuVocBase_Click()
{
    // 0 marks the base messages in the shared VoiceMemory.
    VoiceMemory = 0;
    openDialog({.dialog = QStringLiteral("frmVoc")}, make<frmVoc>());
}

void MDIForm1::mnuMes_Click(int n)
{
    // For n = 3 the title reads "Memory Save #3 Voice Messages".
    const QString caption = QStringLiteral("Memory Save #%1 Voice Messages").arg(n);
    VoiceMemory = static_cast<std::int16_t>(n);
    openDialog({.dialog = QStringLiteral("frmVocMem"), .caption = caption}, make<frmVocMem>(int(VoiceMemory)));
}

// The CW editor, the macro editor, the scheduler list and the hardware inputs keep their state
// between uses: OK hides them and they are shown again (the close box of the macro editor and the
// hardware inputs destroys them).
void MDIForm1::mnuCW_1_Click() { openDialog({.dialog = QStringLiteral("frmCwEdit"), .keep = true}, make<frmCwEdit>()); }
void MDIForm1::mnuMacros_Click()
{
    // With hourglass set, the busy pointer shows while the macro editor is built or found and then
    // shown.
    openDialog({.dialog = QStringLiteral("frmMacro"), .hourglass = true, .keep = true}, make<frmMacro>());
}
void MDIForm1::mnuSched_Click() { openDialog({.dialog = QStringLiteral("frmsched"), .keep = true}, make<frmsched>()); }
void MDIForm1::mnuUsers_Click() { openDialog({.dialog = QStringLiteral("frmUser"), .keep = true}, make<frmUser>()); }

void MDIForm1::mnuBaseZones_Click()
{
    // The base set's offset goes into ZoneOffset and to the editor; the memory zones use
    // memorySaveOffset(n) instead.
    ZoneOffset = kBaseSet;
    openDialog({.dialog = QStringLiteral("frmZones1"), .caption = QStringLiteral("Base Zones"), .helpContext = kHelpBaseZones, .hourglass = true},
               make<frmZones1>(int(ZoneOffset)));
}

void MDIForm1::mnuG1M_Click(int n)
{
    // The offset of memory n, narrowed to 16 bits for the shared ZoneOffset and widened back for
    // the constructor.
    ZoneOffset = static_cast<std::int16_t>(memorySaveOffset(n));
    openDialog({.dialog = QStringLiteral("frmZones1"), .caption = QStringLiteral("Zone Channels For Memory #%1").arg(n),
                .helpContext = kHelpMemoryZones, .hourglass = true},
               make<frmZones1>(int(ZoneOffset)));
}

void MDIForm1::mnuUSD_Click() { openDialog({.dialog = QStringLiteral("frmSpeed")}, make<frmSpeed>()); }
void MDIForm1::mnuESD_Click() { openDialog({.dialog = QStringLiteral("frmEmer")}, make<frmEmer>()); }
void MDIForm1::mnuLockOut_Click() { openDialog({.dialog = QStringLiteral("frmLockout")}, make<frmLockout>()); }
void MDIForm1::mnuPreDial_Click() { openDialog({.dialog = QStringLiteral("frmPreDial")}, make<frmPreDial>()); }
void MDIForm1::mnuACode_Click() { openDialog({.dialog = QStringLiteral("frmAreaCodes")}, make<frmAreaCodes>()); }
void MDIForm1::mnuCourtesy_Click() { openDialog({.dialog = QStringLiteral("frmCTones")}, make<frmCTones>()); }
void MDIForm1::mnuDtmf_Click() { openDialog({.dialog = QStringLiteral("frmDTMF")}, make<frmDTMF>()); }

void MDIForm1::mnuSwitch1_Click()
{
    // The switch number goes both into the shared ExpSwitch and to the one frmExp class; only the
    // caption and help topic tell the two switches apart.
    ExpSwitch = 1;
    openDialog({.dialog = QStringLiteral("frmExp"), .caption = QStringLiteral("Expanded Switch #1"), .helpContext = kHelpSwitch1},
               make<frmExp>(int(ExpSwitch)));
}

void MDIForm1::mnuSwitch2_Click()
{
    ExpSwitch = 2;
    openDialog({.dialog = QStringLiteral("frmExp"), .caption = QStringLiteral("Expanded Switch #2"), .helpContext = kHelpSwitch2},
               make<frmExp>(int(ExpSwitch)));
}

void MDIForm1::mnuPage_Click() { openDialog({.dialog = QStringLiteral("frmPage")}, make<frmPage>()); }
void MDIForm1::mnuRbi_Click() { openDialog({.dialog = QStringLiteral("frmFreqDis")}, make<frmFreqDis>()); }

void MDIForm1::mnuMemoryConfig_Click()
{
    openDialog({.dialog = QStringLiteral("frmMemory"), .hourglass = true}, make<frmMemory>());
}

void MDIForm1::mnuRptConfig_Click()
{
    // Modeless and so kept: a second click brings the open configuration window forward.
    openDialog({.dialog = QStringLiteral("frmQuillConfig"), .modal = false}, make<frmQuillConfig>());
}
void MDIForm1::mnuConfig_Click() { openDialog({.dialog = QStringLiteral("frmConfig")}, make<frmConfig>()); }
void MDIForm1::mnuFlush_Click() { openDialog({.dialog = QStringLiteral("frmErase")}, make<frmErase>()); }
// The print dialog is kept: OK hides it and the next File > Print shows it again, boxes cleared.
void MDIForm1::mnuPrint_Click()
{
    // The font is read through a function each time the dialog asks, so a kept dialog still sees a
    // font picked later under Printer Font.
    openDialog({.dialog = QStringLiteral("frmPrint"), .helpContext = kHelpPrint, .keep = true}, [](QWidget* parent) {
        return new frmPrint([] { return frmPrint::FontSetting{PrinterFontName, PrinterFontSize}; }, parent);
    });
}

void MDIForm1::mnuAbout_Click()
{
    // The about window is sized to its contents before it is centred, so centring uses its final
    // size.
    openDialog({.dialog = QStringLiteral("frmSplash")}, [](QWidget* parent) {
        auto* about = new frmSplash(parent);   // owned by the main window until the opener deletes it
        about->Tag = QStringLiteral("1");
        about->adjustSize();
        platform::widgets::CentreWindow(*about);
        return about;
    });
}

// ---- file menu ----------------------------------------------------------------------------

void MDIForm1::mnuOpen_Click() { quillon::mnuOpen_Click(*this, OpenStartFolder()); }
// Each member shares its free function's name, so the call is qualified with quillon:: to reach
// the File menu code instead of calling itself.
void MDIForm1::mnuSave_Click() { quillon::mnuSave_Click(*this); }
void MDIForm1::mnuSaveAs_Click() { quillon::mnuSaveAs_Click(*this); }
void MDIForm1::mnuPrtFont_Click() { SelectPrintFont(); }
// close() goes through closeEvent, so Exit asks about unsaved edits just as the close box does.
void MDIForm1::mnuExit_Click() { close(); }
void MDIForm1::mnuHelpContents_Click() { ShowHelpContents(); }
void MDIForm1::mnuHelpSearch_Click() { ShowHelpSearch(); }

// ---- closing ------------------------------------------------------------------------------

bool MDIForm1::MDIForm_QueryUnload()
{
    // Returns true to cancel the close. AskToSaveChanges gives false on Cancel, or when a chosen
    // save does not happen, and that becomes true here.
    return !AskToSaveChanges(*this);
}

void MDIForm1::MDIForm_Unload()
{
    // A settings write that fails is reported but does not stop the shutdown.
    if (const platform::WriteResult saved = SaveRegistry(); !saved) {
        // Settings that could not be read at start-up are never replaced: this run held only defaults.
        const QString what = RegistryReadFailure.isEmpty()
            ? QStringLiteral("The printer font and the recent files could not be saved.\n")
            : QStringLiteral("The printer font and the recent files were not saved: their file could not be read "
                             "at start-up and is not replaced.\n");
        platform::msgBox(what + platform::DescribeWriteFailure(RegistryLocation(), saved.error), platform::MsgButtons::OK,
                         platform::MsgIcon::Exclamation, QStringLiteral("Quillon Editor"));
    }
    // Stops the change-mark refresh before the editors and kept dialogs are closed.
    Timer1->stop();
    CloseModelessEditorsQuietly(*this);   // the program ends: no closing questions of theirs
    // Kept dialogs that were already destroyed leave null pointers and are skipped.
    for (auto& [name, dialog] : kept_)
        if (dialog)
            dialog->close();
    platform::widgets::Win95Shrival(*this);
    // Every other window (the help window among them) ends with this one.
    QCoreApplication::quit();
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // Ignoring the event leaves the window and the edits in place.
    if (MDIForm_QueryUnload()) {
        event->ignore();
        return;
    }
    // Runs only once the user has let the close go ahead.
    MDIForm_Unload();
    event->accept();
}

} // namespace quillon
