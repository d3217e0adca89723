/*
 * Drives the main receiver window through its toolbar, menus and close box, with message-box
 * answers, the settings store, help, desktop and web-page openers all scripted by the fixture's
 * services. The exit paths follow one rule: a YesNoCancel save question comes first. Yes writes
 * the parameter file and then the settings store. No skips both saves. Cancel, or a failed save,
 * keeps the window open and never calls endProgram. Other tests check that the window keeps its
 * size under a larger font, and cover the history grid, the about box's data-dump button and the
 * help and tip menus. Code that must run inside a modal window is queued with steps.later before
 * the trigger that opens it.
 */
#include "merrowedit/data/Messages.h"
#include "merrowedit/windows/Mwr_Rec.h"
#include "merrowedit/windows/frmAbout.h"
#include "platform/WholeFile.h"
#include "tests/support/DesktopIcon.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "../data/DataFolderTest.h"
#include "ModalSteps.h"
#include "tests/support/QStringPrinter.h"

using namespace merrow;
using platform::MsgResult;

namespace {

// The leading and trailing spaces are part of the text, because every exit test compares the
// question text exactly.
const QString kSaveQuestion = " Do you want to save any changes? ";

// Each test gets a fresh data folder, settings read from the scripted store and default parameter
// data. The window's program-ending and port-closing hooks only record what happened, so no test
// really ends the program.
class MainWindowTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DataFolderTest::SetUp());
        // The scripted settings store is still empty after this, which the Cancel and No tests
        // rely on when they expect it to stay empty.
        LoadRegistrySettings();
        SetDefaultData();
        // programEnds counts calls, so a test can tell a real exit (1) from a kept program (0).
        w.endProgram = [this] { ++programEnds; };
        // Recording ClosePort in events, next to the question recorded by onShow, lets the Yes
        // test check their order.
        w.commands.ClosePort = [this] { events << "ClosePort"; };
    }
    // Only existence is checked, so the tests that expect no save rely on the fresh folder having
    // no data file yet.
    bool dataFileWritten() const { return QFile::exists(QDir(dir.path()).filePath(kDataFileName)); }

    Mwr_Rec w;
    ModalSteps steps;
    int programEnds = 0;
    QStringList events;
};

TEST_F(MainWindowTest, LoadsWithItsToolbarAndHistoryMenusOff)
{
    // Key and tooltip of each button, in toolbar order, as the window's description lists them.
    const QStringList expected = {
        "Setup | Serial Port Setup and Date/Time Configuration",
        "FIP Codes | Select State and FIP Codes",
        "Event Codes | Select Event Codes",
        "Options | Setup Receiver Options",
        "Timers | Configure Receiver Timers",
        "Inputs | Select Hardware Input and Output Action.",
        "Identification | Set Station Identification",
        "RS232 | Setup Raw Data Out RS232 Port",
        "Transfer Data | Transfer Data To/From Merrow",
        "Print History | Print History Report",
        "Help | Help Contents",
        "Exit | Exit  Merrow Program",
    };
    const QList<QAction*> actions = w.Tlbar->actions();
    // There are 24 actions, a separator before each of the 12 buttons, so button i sits at index
    // 2*i+1 and its separator at 2*i.
    ASSERT_EQ(actions.size(), 24);
    for (int i = 0; i < 12; ++i) {
        // section splits each expected line at " | ": the key is the text before it and the
        // tooltip everything after, double spaces included.
        const QString key = expected[i].section(" | ", 0, 0);
        const QString tooltip = expected[i].section(" | ", 1);
        EXPECT_TRUE(actions[2 * i]->isSeparator());
        EXPECT_EQ(actions[2 * i + 1]->objectName(), key);
        EXPECT_EQ(actions[2 * i + 1]->toolTip(), tooltip);
        // The other tests trigger buttons through toolButtonForTests, so it must return this very
        // action object for each key.
        EXPECT_EQ(w.toolButtonForTests(key), actions[2 * i + 1]);
    }
    EXPECT_EQ(w.windowTitle(), "Merrow Digital Weather Receiver");
    // Menus that need data start disabled, the progress bar hidden, and no exit has been asked for
    // yet.
    EXPECT_FALSE(w.mnuView->isEnabled());
    EXPECT_FALSE(w.mnuSaveAs->isEnabled());
    EXPECT_TRUE(w.prgXfer->isHidden());
    EXPECT_FALSE(w.ExitRequested);
}

TEST_F(MainWindowTest, TheWindowIconIsTheOneTheDesktopEntryShows)
{
    // Inside the background, the cloud, the lightning bolt and the alert light.
    ExpectIconIsTheDesktopEntrys(w.windowIcon(), "merrowedit", {{6, 45}, {20, 28}, {30, 37}, {46, 50}});
}

TEST_F(MainWindowTest, ExitCancelLeavesEverythingAsItWas)
{
    // Only one answer is queued, since Cancel must end the exit after a single question.
    services.messageBox.answers = {MsgResult::Cancel};
    w.toolButtonForTests("Exit")->trigger();
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    const platform::MessageRequest& r = services.messageBox.shown[0];
    EXPECT_EQ(r.text, kSaveQuestion);
    EXPECT_EQ(r.buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(r.icon, platform::MsgIcon::Question);
    EXPECT_EQ(r.title, "Merrow Digital Weather Receiver");
    EXPECT_EQ(programEnds, 0);
    EXPECT_FALSE(w.ExitRequested);
    // Cancel saves nothing and closes no port: the store is empty, no data file exists and no
    // events are recorded.
    EXPECT_TRUE(services.settings.values.isEmpty());
    EXPECT_FALSE(dataFileWritten());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(MainWindowTest, ExitYesSavesSettingsAndFileThenEnds)
{
    // One editor setting and one NV flag are changed before the exit, so the saved store must
    // reflect edits. The flag is expected to be written as the text True.
    EditorVersion = "2.43";
    NV800F.Spare_1 = true;
    services.messageBox.answers = {MsgResult::Yes};
    // The question is recorded into the same list that ClosePort writes to, which fixes their
    // order.
    services.messageBox.onShow = [this](const platform::MessageRequest&) { events << "question"; };
    w.mnuExit->trigger();
    EXPECT_EQ(events, (QStringList{"question", "ClosePort"}));
    // A full save writes 88 keys; the close-box Yes test expects the same count.
    EXPECT_EQ(services.settings.values.size(), 88);
    EXPECT_EQ(services.settings.values.value("Merrow/EDITOR/EditorVersion"), "2.43");
    EXPECT_EQ(services.settings.values.value("Merrow/NV800F/Spare800F_1"), "True");
    QFile f(QDir(dir.path()).filePath(kDataFileName));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file must hold exactly the bytes DataFileContents builds from the current data.
    EXPECT_EQ(f.readAll(), DataFileContents());
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(w.ExitRequested);
    // The window closing on the way out asks nothing more.
    w.close();
    // Once ExitRequested is set, close() shows no second box, so the count stays at one.
    EXPECT_EQ(services.messageBox.shown.size(), 1u);
}

TEST_F(MainWindowTest, ExitNoSavesNothing)
{
    // No skips both saves but still closes the port and ends the program once.
    services.messageBox.answers = {MsgResult::No};
    w.mnuExit->trigger();
    EXPECT_EQ(events, QStringList{"ClosePort"});
    EXPECT_TRUE(services.settings.values.isEmpty());
    EXPECT_FALSE(dataFileWritten());
    EXPECT_EQ(programEnds, 1);
}

TEST_F(MainWindowTest, ExitWithoutSaveAsksNothingAndNeitherDoesTheCloseBoxAfterIt)
{
    w.show();
    // This exit asks nothing, and the close() that follows also asks nothing and writes nothing.
    w.mnuExitNoSave->trigger();
    EXPECT_TRUE(services.messageBox.shown.empty());
    EXPECT_EQ(programEnds, 1);
    w.close();
    EXPECT_TRUE(services.messageBox.shown.empty());
    EXPECT_TRUE(services.settings.values.isEmpty());
    EXPECT_FALSE(dataFileWritten());
}

// The close box asks the question of File > Exit: Cancel (and Esc, which answers Cancel) keeps the
// program and its edits; No then leaves without saving.
TEST_F(MainWindowTest, CloseBoxAsksYesNoOrCancelAndCancelKeepsTheProgram)
{
    w.show();
    services.messageBox.answers = {MsgResult::Cancel};
    // close() returns false when the close is refused, which is the result of Cancel here.
    EXPECT_FALSE(w.close());
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, kSaveQuestion);
    EXPECT_EQ(services.messageBox.shown[0].buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.ExitRequested);
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(events.isEmpty());

    // Second close of the same window: No lets it close and end the program with nothing written,
    // after two questions in all.
    services.messageBox.answers = {MsgResult::No};
    EXPECT_TRUE(w.close());
    EXPECT_EQ(services.messageBox.shown.size(), 2u);
    EXPECT_FALSE(dataFileWritten());
    EXPECT_TRUE(services.settings.values.isEmpty());
    EXPECT_EQ(programEnds, 1);
}

TEST_F(MainWindowTest, CloseBoxYesSaves)
{
    w.show();
    services.messageBox.answers = {MsgResult::Yes};
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(dataFileWritten());
    // The close-box Yes writes the same 88 settings as File > Exit does.
    EXPECT_EQ(services.settings.values.size(), 88);
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(services.messageBox.shown.size(), 1u);
}

// A parameter file that was read but cannot be written (a full disk, a folder that cannot be
// synced), or settings that cannot be written: the saving exit names the file and the reason and the program stays with its edits.
// The parameter file goes first, so its failure saves nothing at all.
TEST_F(MainWindowTest, AFailedSaveOnExitIsNamedAndTheProgramStays)
{
    // The file is saved and reloaded first, so a data file exists and has been read. before then
    // keeps its bytes from prior to any edit.
    const QString data = QDir(dir.path()).filePath(kDataFileName);
    ASSERT_TRUE(SaveDataFile());
    resetParameterDataForTests();
    ASSERT_TRUE(LoadDataFile());
    // This edit must survive every failed save; it is checked after all rows have run.
    FipEntries[4] = "X 024033  Prince George's        Maryland";
    QFile f(data);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    // Every failure report ends with this sentence.
    const QString kept = "\r\nYour changes are kept until you exit without saving.";
    struct Row {
        const char* why;
        std::function<void()> fault;
        QString report;
        bool dataFileReplaced;
    };
    // Each row installs one fault and gives the expected report and whether the file on disk
    // differs from before. It differs whenever the write itself succeeded, because of the
    // FipEntries edit. So the full-disk row leaves it as it was, while the sync and settings rows
    // replace it.
    const Row rows[] = {
        {"parameter file on a full disk",
         [&data] { platform::setWriteFaultForTests([data](const QString& t) { return t == data ? ENOSPC : 0; }); },
         "Error, Merrow Data File  " + data + "  can not be written.\r\n" + std::strerror(ENOSPC) + kept, false},
        // Put in place, but not stored for sure until its folder is synced.
        {"parameter file whose folder cannot be synced",
         [this] { platform::setFolderSyncFaultForTests([this](const QString& f) { return f == dir.path() ? EIO : 0; }); },
         "Error, Merrow Data File  " + data + "  can not be written.\r\n" + std::strerror(EIO) + kept, true},
        {"settings store refuses", [this] { services.settings.failSaves = true; },
         "Error, Merrow Settings File  /scripted/settings/Merrow.ini  can not be written.\r\nInput/output error" + kept,
         true},
    };
    w.show();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // Cleared for each row, so texts() lists only this row's four boxes.
        services.messageBox.shown.clear();
        r.fault();
        // Two tries per row, File > Exit and then the close box, each answered Yes, so the
        // question and the report each appear twice.
        services.messageBox.answers = {MsgResult::Yes};
        w.mnuExit->trigger();
        services.messageBox.answers = {MsgResult::Yes};
        EXPECT_FALSE(w.close());   // the close box tries again, and fails the same way
        // The faults are removed before the checks, so an ASSERT failing below cannot leave them
        // installed for the next row or the next test.
        platform::setWriteFaultForTests({});
        platform::setFolderSyncFaultForTests({});
        services.settings.failSaves = false;
        EXPECT_EQ(services.messageBox.texts(), (QStringList{kSaveQuestion, r.report, kSaveQuestion, r.report}));
        EXPECT_TRUE(services.settings.values.isEmpty());
        QFile after(data);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        // Compared with the bytes from before the edit, so true means the write reached the file.
        EXPECT_EQ(after.readAll() != before, r.dataFileReplaced);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.ExitRequested);
        EXPECT_EQ(programEnds, 0);
    }
    EXPECT_EQ(FipEntries[4], "X 024033  Prince George's        Maryland");
}

TEST_F(MainWindowTest, RunningTransferRefusesExitAndClose)
{
    w.show();
    // With commands locked, Exit from the menu, from the toolbar and from the close box are all
    // refused without showing any question.
    w.setCommandsLocked(true);
    w.mnuExit->trigger();
    w.toolButtonForTests("Exit")->trigger();
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(services.messageBox.shown.empty());
    EXPECT_EQ(programEnds, 0);
    // Once unlocked, close asks again, and the No answer lets it go.
    w.setCommandsLocked(false);
    services.messageBox.answers = {MsgResult::No};
    EXPECT_TRUE(w.close());
}

TEST_F(MainWindowTest, PrintHistoryNeedsTheFirstRowOfTheGroup)
{
    // PrintHistory becomes a counter, so only the window's own check on the grid decides whether
    // it runs.
    int printed = 0;
    w.commands.PrintHistory = [&] { ++printed; };
    w.toolButtonForTests("Print History")->trigger();
    // With the grid empty the print is refused with error 301 and the command does not run.
    EXPECT_EQ(services.messageBox.texts(), QStringList{"Error #301:  No History Data to Print. "});
    EXPECT_EQ(printed, 0);

    // Filling row 0 with a number and a date is enough for the print to go ahead without a
    // message.
    HistoryGridRow row;
    row.num = "1";
    row.date = "12/09/2026";
    w.showHistoryRow(0, row);
    w.toolButtonForTests("Print History")->trigger();
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(services.messageBox.shown.size(), 1u);

    // Clearing a row empties its date but keeps its row-number label.
    w.clearHistoryRow(0);
    EXPECT_EQ(w.historyDate(0), "");
    EXPECT_EQ(w.lblNum[0]->text(), "1");
}

// A transfer shows the progress bar and hides it again; the window keeps its size all along.
TEST_F(MainWindowTest, ProgressBarLeavesTheWindowSizeAlone)
{
    // Events are processed so the first show has settled before the reference size is taken.
    w.show();
    QApplication::processEvents();
    const QSize before = w.size();
    std::vector<QSize> sizes;
    // A value of 256 out of 512 puts the bar half full, so it is shown with content while the size
    // is measured.
    w.setProgressMaximum(512);
    w.setProgressVisible(true);
    w.setProgressValue(256);
    QApplication::processEvents();
    EXPECT_TRUE(w.prgXfer->isVisible());
    sizes.push_back(w.size());
    w.setProgressVisible(false);
    QApplication::processEvents();
    sizes.push_back(w.size());
    // Both sizes, with the bar shown and with it hidden, must equal the size from before.
    for (const QSize& size : sizes) {
        EXPECT_EQ(size.width(), before.width());
        EXPECT_EQ(size.height(), before.height());
    }
}

// Whatever the font, a transfer's history fills the grid without changing the window's size, and
// every cell shows its text whole.
TEST_F(MainWindowTest, AFilledHistoryLeavesTheWindowSizeAloneAndShowsItWhole)
{
    const QStringList months = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
    const QStringList events = {"Hurricane / Tropical Storm Warning", "Radiological Harzard Warning",
                                "Severe Thunderstorm Warning", "Unknown Event Code"};
    const QFont before = QApplication::font();
    // One pass at the application font and one at 16-point bold. A new window is built under each
    // font, so its layout is made with that font.
    for (const QFont& font : {before, QFont(before.family(), 16, QFont::Bold)}) {
        SCOPED_TRACE(font.toString().toStdString());
        QApplication::setFont(font);
        Mwr_Rec window;
        // The empty window is first sized to its own layout; that size is the one the filled grid
        // must keep.
        window.adjustSize();
        window.show();
        QApplication::processEvents();
        const QSize empty = window.size();
        // Every row is filled. r % 12 and r % 4 cycle through the lists, so rows beyond the
        // twelfth repeat months, and organisation codes alternate between CIV and WXR.
        for (std::size_t r = 0; r < window.lblDate.size(); ++r) {
            window.lblDate[r]->setText(QStringLiteral("30-") + months[static_cast<qsizetype>(r % 12)]);
            window.lblTime[r]->setText("23:59");
            window.lblLength[r]->setText("00:45");
            window.lblOrg[r]->setText(r % 2 ? "WXR" : "CIV");
            window.lblEvent[r]->setText(events[static_cast<qsizetype>(r % 4)]);
        }
        // Two rounds, so layout requests posted during the first round also run before measuring.
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(window.size(), empty);
        for (std::size_t r = 0; r < window.lblDate.size(); ++r)
            for (const QLabel* cell : {window.lblDate[r], window.lblTime[r], window.lblLength[r], window.lblOrg[r],
                                       window.lblEvent[r]})
                EXPECT_GE(cell->width(), cell->sizeHint().width()) << cell->text().toStdString();
    }
    // The application font is restored so later tests lay out with the usual font.
    QApplication::setFont(before);
}

TEST_F(MainWindowTest, ActivationClearsTheFirmwarePanel)
{
    // Form_Activate empties only the right status panel, keeps the left one, and turns the desktop
    // busy indicator off.
    w.setStatusRight("Receiver ROM Version 1.23");
    w.setStatusLeft("Transfer Complete");
    services.desktop.busy = true;
    w.Form_Activate();
    EXPECT_EQ(w.statusPanelForTests("Right")->text(), "");
    EXPECT_EQ(w.statusPanelForTests("Left")->text(), "Transfer Complete");
    EXPECT_FALSE(services.desktop.busy);
}

TEST_F(MainWindowTest, DataDumpButtonOnlyAfterCtrlKeyAndOnlyOnce)
{
    // The two versions appear in the about box labels checked at the end.
    EditorVersion = "2.43";
    ReceiverVersion = "3.07";
    std::vector<bool> dumpVisible;
    QStringList labels;
    // Queues a step that runs once the about box is modal. It records whether the dump button
    // shows and both version labels, then closes the box with OK.
    const auto inspectAbout = [&] {
        steps.later([&] {
            auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            ASSERT_NE(about, nullptr);
            dumpVisible.push_back(about->cmdDump->isVisible());
            labels << about->Label1->text() << about->Label3->text();
            about->cmdOk->click();
        });
    };
    w.show();
    // Ctrl+D on the main window sets CtrlKeySeen, which the first about box then shows as a
    // visible dump button.
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(CtrlKeySeen);
    inspectAbout();
    w.mnuAbout->trigger();
    // An ASSERT inside the queued step ends only that lambda; HasFatalFailure carries its failure
    // out to the test.
    ASSERT_FALSE(HasFatalFailure());
    // After the first about box both flags are false again, so the second opening hides the
    // button.
    EXPECT_FALSE(ShowDataDump);
    EXPECT_FALSE(CtrlKeySeen);
    inspectAbout();
    w.mnuAbout->trigger();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(dumpVisible, (std::vector<bool>{true, false}));
    EXPECT_EQ(labels.value(0), "Windows Editor Version 2.43");
    EXPECT_EQ(labels.value(1), "Receiver Firmware Version 3.07");
}

// An empty title would be filled in by the window system with the executable's name.
TEST_F(MainWindowTest, AboutWindowTitleIsTheProgramsName)
{
    // The title is checked on the widget and on its native window handle, since the existing
    // comment's concern is the title the window system sees.
    frmAbout about(&w);
    about.show();
    EXPECT_EQ(about.windowTitle(), "Merrow");
    ASSERT_NE(about.windowHandle(), nullptr);
    EXPECT_EQ(about.windowHandle()->title(), "Merrow");
}

TEST_F(MainWindowTest, FailedDumpContactIsReportedAndAboutStaysOpen)
{
    // ShowDataDump makes the dump button usable, and MakeContact returning false makes the contact
    // attempt fail.
    ShowDataDump = true;
    frmAbout about(&w);
    about.MakeContact = [] { return false; };
    about.show();
    about.cmdDump->click();
    EXPECT_EQ(services.messageBox.texts(), QStringList{"Serial Connection Fail..."});
    EXPECT_EQ(services.messageBox.shown[0].icon, platform::MsgIcon::Exclamation);
    // After the exclamation message the about box stays open.
    EXPECT_TRUE(about.isVisible());
}

TEST_F(MainWindowTest, HelpMenusOpenTheProgramsHelpFile)
{
    w.mnuHelpContents->trigger();
    w.mnuSearchHelp->trigger();
    w.toolButtonForTests("Help")->trigger();
    // Contents and the toolbar Help both open the contents of the help file, and the search menu
    // opens its search.
    ASSERT_EQ(services.help.calls.size(), 3);
    EXPECT_TRUE(services.help.calls[0].startsWith("contents ") && services.help.calls[0].endsWith("/Help/Merrow.HLP"));
    EXPECT_TRUE(services.help.calls[1].startsWith("search "));
    EXPECT_TRUE(services.help.calls[2].startsWith("contents "));
}

TEST_F(MainWindowTest, TipMenuInvertsTheSetting)
{
    // Each trigger flips both the setting and the menu's check mark.
    ShowTipsAtStartup = true;
    w.mnuTipsShow->trigger();
    EXPECT_FALSE(ShowTipsAtStartup);
    EXPECT_FALSE(w.mnuTipsShow->isChecked());
    w.mnuTipsShow->trigger();
    EXPECT_TRUE(ShowTipsAtStartup);
    EXPECT_TRUE(w.mnuTipsShow->isChecked());
}

TEST_F(MainWindowTest, WebPageThatDoesNotOpenIsReported)
{
    QStringList urls;
    // The opener returns false so the window must report the failure; the URL it was given is
    // recorded.
    w.commands.OpenWebPage = [&](const QString& url) { urls << url; return false; };
    w.mnuManuals->trigger();
    // The manuals page is built from kMakerWebSite.
    EXPECT_EQ(urls, QStringList{kMakerWebSite + "/manuals.html"});
    EXPECT_EQ(services.messageBox.texts(), QStringList{"Error #500:  Could not load your Web Browser. "});
}

} // namespace
