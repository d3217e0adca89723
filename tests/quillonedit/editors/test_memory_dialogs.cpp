// The statistics, flush, memory copy and unlock windows: what each shows, asks and writes.
#include "quillonedit/editors/frmConfig.h"
#include "quillonedit/editors/frmErase.h"
#include "quillonedit/editors/frmMemory.h"
#include "quillonedit/editors/frmUnlock.h"
#include "quillonedit/image/Project.h"
#include "tests/support/ImageFixture.h"
#include "tests/support/ScriptedKeyPad.h"

#include "platform/testing/ScriptedServices.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::testing;
using platform::MsgButtons;
using platform::MsgDefault;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Sets every byte from first to last inclusive to zero in a copy of the image. This builds the
// expected image for a range a dialog should clear; for example, Zero(expected, 533, 552) clears
// twenty bytes.
void Zero(Bytes& b, int first, int last)
{
    for (int i = first; i <= last; ++i)
        b[static_cast<std::size_t>(i)] = 0;
}

// Compares one recorded message box request field by field. The text is streamed after the button,
// icon and default checks so that a failure names the prompt. Callers pass byDefault only for
// prompts whose second button is the default.
void ExpectAsked(const platform::MessageRequest& r, const QString& text, const QString& title, MsgButtons buttons,
                 MsgIcon icon, MsgDefault byDefault = MsgDefault::First)
{
    EXPECT_EQ(r.text, text);
    EXPECT_EQ(r.title, title);
    EXPECT_EQ(r.buttons, buttons) << text.toStdString();
    EXPECT_EQ(r.icon, icon) << text.toStdString();
    EXPECT_EQ(r.defaultButton, byDefault) << text.toStdString();
}

// Runs the deletions queued by deleteLater, which is when a window that deletes itself on close
// really goes away. Until this runs, a QPointer to that window stays non-null.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

TEST(StatsDialog, ShowsCappedCountersAndResetsOnlyOnYes)
{
    platform::doubles::ScriptedServices s;
    FillImagePattern(16);
    // Two 0xFF bytes at 533 show as "9999" in lblData[0] rather than a larger number, and
    // lblData[1] shows 5.
    PutImage(533, {0xFF, 0xFF, 0x05, 0x40});
    resetProjectForTests();
    // The path does not exist, so the dialog can show the name but has no file to take a date
    // from.
    project().ProjectFileName = "/gone/stats.001";
    const Bytes before = Snapshot();

    frmConfig dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Quillon Repeater Stats");
    EXPECT_EQ(dialog.lblA[11]->text(), "CRT Logins");
    EXPECT_EQ(dialog.lblFileName->text(), " /gone/stats.001");
    EXPECT_EQ(dialog.lblFileDate->text(), " File Date Unavailable");
    EXPECT_EQ(dialog.lblData[0]->text(), "9999");
    EXPECT_EQ(dialog.lblData[1]->text(), "5");

    // The first Clear click gets No and the second gets Yes. The No must leave both the image and
    // the shown counters as they were.
    s.messageBox.answers = {MsgResult::No, MsgResult::Yes};
    QTest::mouseClick(dialog.cmdErase, Qt::LeftButton);
    EXPECT_TRUE(ImageEquals(before));
    EXPECT_EQ(dialog.lblData[0]->text(), "9999");
    QTest::mouseClick(dialog.cmdErase, Qt::LeftButton);
    ASSERT_EQ(s.messageBox.shown.size(), 2u);
    ExpectAsked(s.messageBox.shown[1], "Do you want to clear all repeater stats?", "Clear Stats", MsgButtons::YesNo,
                MsgIcon::Question, MsgDefault::Second);
    Bytes expected = before;
    // Yes zeroes exactly 533..552 and redraws every counter label as 0. Bytes outside that span
    // stay equal to the snapshot.
    Zero(expected, 533, 552);
    EXPECT_TRUE(ImageEquals(expected));
    for (QLabel* value : dialog.lblData)
        EXPECT_EQ(value->text(), "0");

    resetProjectForTests();   // no project: the counters go blank and the date keeps its text
    // DisplayStats is called directly because resetting the project does not redraw a dialog that
    // is already open.
    dialog.DisplayStats();
    EXPECT_EQ(dialog.lblFileName->text(), " No File Assigned");
    EXPECT_EQ(dialog.lblFileDate->text(), " File Date Unavailable");
    EXPECT_EQ(dialog.lblData[9]->text(), "");
}

TEST(EraseDialog, FlushAsksThenErasesItsRegionAndRedrawsTheBoxes)
{
    platform::doubles::ScriptedServices s;
    resetImageForTests();
    // 23543 is the last byte of block 1 and 27544 the first of block 3, so block 2 spans
    // 23544..27543. The flush of block 2 can then be checked not to spill into either neighbour.
    PutImage(23543, {1});   // only the last byte of block 1
    PutImage(24000, {2});   // block 2
    PutImage(27544, {3});   // block 3
    const Bytes before = Snapshot();
    const QColor red(255, 0, 0), white(255, 255, 255);

    frmErase dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Flush Memory Blocks");
    EXPECT_EQ(dialog.Label1[3]->text(), "Emergency Speed Dial Memory ");
    EXPECT_EQ(dialog.Label2->text(), "If box is filled, Memory Contains Data");
    // A red box marks a block holding a nonzero byte. The first three rows are red from the writes
    // above; the last four are white because the image was reset to zeros.
    const std::vector<QColor> shown = {red, red, red, white, white, white, white};
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(dialog.ShapeColourForTests(row), shown[static_cast<std::size_t>(row)]) << row;

    s.messageBox.answers = {MsgResult::No, MsgResult::Yes};
    QTest::mouseClick(dialog.cmdFls[1], Qt::LeftButton);
    EXPECT_TRUE(ImageEquals(before));
    EXPECT_EQ(dialog.ShapeColourForTests(1), red);
    QTest::mouseClick(dialog.cmdFls[1], Qt::LeftButton);
    ASSERT_EQ(s.messageBox.shown.size(), 2u);
    ExpectAsked(s.messageBox.shown[0], "Are you sure you want to Erase?", "Erase Process", MsgButtons::YesNo,
                MsgIcon::Exclamation, MsgDefault::Second);
    Bytes expected = before;
    // The flush on row 1 clears 4000 bytes, 23544..27543, and only that box turns white.
    Zero(expected, 23544, 27543);
    EXPECT_TRUE(ImageEquals(expected)) << "blocks 1 and 3 keep their data";
    EXPECT_EQ(dialog.ShapeColourForTests(0), red);
    EXPECT_EQ(dialog.ShapeColourForTests(1), white);
    EXPECT_EQ(dialog.ShapeColourForTests(2), red);
}

TEST(MemoryDialog, EachCopyButtonWritesItsRangeAndConfirms)
{
    platform::doubles::ScriptedServices s;
    // The wait cursor is set first so the test can see that showing the dialog clears it.
    s.desktop.setWaitCursor(true);   // as the menu entry leaves it
    FillImagePattern(17);
    // The raw pointer gives access to the widgets, while the unique_ptr deletes the dialog when
    // the test ends.
    auto* dialog = new frmMemory;
    std::unique_ptr<frmMemory> owner(dialog);

    // Before the window has been activated a click copies nothing and says nothing.
    const Bytes before = Snapshot();
    // Clicks before show() must change nothing, show no box and sound no beep, because CopyArmed
    // is only set once the window is activated.
    dialog->cmdTimers[7]->click();
    dialog->cmdOK->click();
    EXPECT_TRUE(ImageEquals(before));
    EXPECT_TRUE(s.messageBox.shown.empty());
    EXPECT_EQ(s.desktop.beeps, 0);

    dialog->show();
    EXPECT_FALSE(s.desktop.busy) << "activation ends the hourglass";
    EXPECT_TRUE(dialog->CopyArmed);
    EXPECT_EQ(dialog->lblB[3]->text(), "12 Voice Msgs.");
    // Each row refers to one of the dialog's button arrays and gives the button index, the first
    // source byte and the target range. The copy length is last - first + 1; for example,
    // 12564..12603 takes forty bytes starting at 13610.
    struct Row { std::array<QPushButton*, 8>& buttons; int index, source, first, last; };
    const std::vector<Row> rows = {
        {dialog->cmdTimers, 7, 13610, 12564, 12603},
        {dialog->cmdVoice, 0, 13880, 5512, 6279},
        {dialog->cmdCodes, 0, 13656, 5288, 5495},   // 13856..13863 land at 5488..5495
        {dialog->cmdZones, 4, 13602, 9418, 9425},
    };
    int copies = 0;
    for (const Row& r : rows) {
        // Expected is rebuilt from the current image each time, so earlier copies carry forward.
        // Target byte i takes source + (i - first); every source lies above its target, so the
        // loop never reads a byte it has already changed.
        Bytes expected = Snapshot();
        for (int i = r.first; i <= r.last; ++i)
            expected[static_cast<std::size_t>(i)] = expected[static_cast<std::size_t>(r.source + i - r.first)];
        QTest::mouseClick(r.buttons[static_cast<std::size_t>(r.index)], Qt::LeftButton);
        ++copies;
        EXPECT_TRUE(ImageEquals(expected)) << r.first;
        // CopyTarget holds the first byte of the latest copy. Each copy beeps once and shows one
        // OK box, so both the beep count and the box count equal the number of copies.
        EXPECT_EQ(dialog->CopyTarget, r.first);
        EXPECT_EQ(s.desktop.beeps, copies);
        ASSERT_EQ(s.messageBox.shown.size(), static_cast<std::size_t>(copies));
        ExpectAsked(s.messageBox.shown.back(), " Memory File Data Copy OK ", "Memory Files Configuration",
                    MsgButtons::OK, MsgIcon::Information);
    }
    // The same copy again still confirms.
    QTest::mouseClick(dialog->cmdZones[4], Qt::LeftButton);
    // Repeating the zone copy onto bytes that already match still shows a fifth confirmation.
    EXPECT_EQ(s.messageBox.shown.size(), 5u);
    // OK only hides the window; the unique_ptr still owns it.
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

// ---- unlock number and password -----------------------------------------------------------

class UnlockDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts with a count of 5 at 512, then the digits 1 to 5 and two more bytes,
        // which the dialog shows as "12345". At 19496 it has a sixteen-byte password field holding
        // count 3 and "old".
        FillImagePattern(18);
        PutImage(512, {5, 1, 2, 3, 4, 5, 0x5F, 0x5F});
        PutImage(19496, {3, 'o', 'l', 'd', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    }
    frmUnlock& open()
    {
        // The QPointer member lets a test see when the window has deleted itself.
        dialog = new frmUnlock;   // deletes itself once closed
        dialog->show();
        return *dialog;
    }
    void TearDown() override
    {
        // Windows already closed are deleted first, which nulls the QPointer. The delete then
        // removes only a window still open, and deleting a null pointer does nothing.
        DeleteClosedWindows();
        delete dialog.data();
    }

    platform::doubles::ScriptedServices s;
    ScriptedKeyPad keys;
    QPointer<frmUnlock> dialog;
};

TEST_F(UnlockDialog, KeypadEntriesWriteTheNumberAndCancelWritesNothing)
{
    frmUnlock& w = open();
    EXPECT_EQ(w.windowTitle(), "Repeater Unlock/Password");
    EXPECT_EQ(w.lblNum->text(), "12345");
    EXPECT_EQ(w.txtPassword->text(), "old");
    Bytes expected = Snapshot();

    // Cancel on the keypad leaves 512..519 and the label as they were.
    keys.cancel();
    QTest::mouseClick(w.lblNum, Qt::LeftButton);
    EXPECT_TRUE(ImageEquals(expected)) << "a 5-digit number keeps 512..519";
    EXPECT_EQ(w.lblNum->text(), "12345");

    // The number takes letters, star and pound up to seven characters. The written first byte 7 is
    // the character count, followed by one byte per character.
    keys.accept("A*#0123");
    QTest::mouseClick(w.lblNum, Qt::LeftButton);
    ASSERT_EQ(keys.requests.size(), 2u);
    const KeyPadRequest& r = keys.requests[1];
    EXPECT_EQ(r.mode, KeyPadKeys::DigitsAbcStarPound);
    EXPECT_EQ(r.maxLen, 7);
    EXPECT_EQ(r.heading, "Unlock Number");
    EXPECT_EQ(r.initial, "12345");
    EXPECT_EQ(r.check, KeyPadCheck::SevenDigits);
    Put(expected, 512, {7, 13, 11, 12, 10, 1, 2, 3});
    EXPECT_TRUE(ImageEquals(expected));
    EXPECT_EQ(w.lblNum->text(), "A*#0123");

    // An accepted empty entry writes count 0 and zeros in all seven character bytes.
    keys.accept("");   // OK on an empty display empties the number, never seven "D"s
    QTest::mouseClick(w.lblNum, Qt::LeftButton);
    Put(expected, 512, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(ImageEquals(expected));
    EXPECT_EQ(w.lblNum->text(), "");
    keys.cancel();
    QTest::mouseClick(w.lblNum, Qt::LeftButton);
    EXPECT_TRUE(ImageEquals(expected));
    EXPECT_TRUE(s.messageBox.shown.empty());
}

TEST_F(UnlockDialog, OKWritesThePasswordAndCloses)
{
    frmUnlock& w = open();
    Bytes expected = Snapshot();
    w.txtPassword->setText("K9x");
    EXPECT_TRUE(ImageEquals(expected)) << "typing alone writes nothing";
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    // OK writes the count byte and the characters, and pads the rest of the sixteen bytes with
    // zeros.
    Put(expected, 19496, {3, 'K', '9', 'x', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(ImageEquals(expected));
    EXPECT_TRUE(s.messageBox.shown.empty());
    DeleteClosedWindows();
    EXPECT_TRUE(dialog.isNull()) << "a closed window is gone; the next opening makes a fresh one";
}

TEST_F(UnlockDialog, AnEmptyPasswordIsWrittenThenQuestioned)
{
    // A zero count makes the unlock number empty, so closing will also ask about it.
    PutImage(512, {0});
    frmUnlock& w = open();
    w.txtPassword->clear();
    Bytes expected = Snapshot();
    Zero(expected, 19496, 19511);

    // The empty password has already been written as sixteen zero bytes before the warning
    // appears. OK on that warning keeps the window open.
    s.messageBox.answers = {MsgResult::OK};   // keep the window open
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(ImageEquals(expected));
    ASSERT_EQ(s.messageBox.shown.size(), 1u);
    ExpectAsked(s.messageBox.shown[0], "Error, No Password Entry.", "Password", MsgButtons::OKCancel,
                MsgIcon::Exclamation);
    EXPECT_TRUE(w.isVisible());

    // Closing asks first about the empty password and then about the empty unlock number. Cancel
    // on both lets the window close and delete itself, and the close writes nothing more.
    s.messageBox.answers = {MsgResult::Cancel, MsgResult::Cancel};   // both fields left empty
    w.close();   // the close box asks the same
    ASSERT_EQ(s.messageBox.shown.size(), 3u);
    ExpectAsked(s.messageBox.shown[2], "Error, No Unlock Entry.", "Unlock Code", MsgButtons::OKCancel,
                MsgIcon::Exclamation);
    EXPECT_TRUE(ImageEquals(expected));
    DeleteClosedWindows();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(UnlockDialog, TheCloseBoxKeepsTheOldPassword)
{
    frmUnlock& w = open();
    const Bytes before = Snapshot();
    // Typing does not write; only OK does, so closing drops "new".
    w.txtPassword->setText("new");
    w.close();
    EXPECT_TRUE(ImageEquals(before));
    EXPECT_TRUE(s.messageBox.shown.empty());
    DeleteClosedWindows();
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(UnlockDialog, PasswordBoxTakesOnlyPrintableCharacters)
{
    frmUnlock& w = open();
    w.txtPassword->clear();
    // The box filters out the bell character, the non-ASCII letter and the tab, and keeps the
    // plain letters.
    w.txtPassword->insert(QString("a") + QChar(7) + "b" + QChar(0xE9) + "\tc");
    EXPECT_EQ(w.txtPassword->text(), "abc");
    QTest::keyClicks(w.txtPassword, "de~");
    EXPECT_EQ(w.txtPassword->text(), "abcde~");
    // Sixteen more characters stop at a length of 15, which fits the sixteen-byte field whose
    // first byte is the count.
    w.txtPassword->insert("0123456789ABCDEF");
    EXPECT_EQ(w.txtPassword->text().size(), 15);
}

TEST_F(UnlockDialog, RedrawsTheNumberWhenItBecomesActiveAgain)
{
    frmUnlock& w = open();
    // A second window takes activation away, so that activating the dialog again is a real
    // activation.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    PutImage(512, {7, 7, 6, 5, 4, 3, 2, 1});   // changed while the user was elsewhere
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.lblNum->text(), "7654321");
}
