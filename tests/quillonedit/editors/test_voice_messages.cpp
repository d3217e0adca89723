/*
 * Checks how voice message slots are read from the image and how the two voice message dialogs
 * edit them. A slot is a count byte followed by two bytes per word, the hundreds and then the
 * remainder of the word number, and VoiceSlotText turns a slot into the words' texts. The base
 * dialog shows ten messages a page and the memory save dialog ten messages per save. Clicking a
 * message asks the word picker service for words and writes them into the image at once. The
 * scripted picker answers these requests, and the last test swaps in the real word construction
 * dialog and then hands the service back to the scripted picker.
 */
#include "quillonedit/editors/VoiceMessages.h"
#include "quillonedit/editors/frmVoc.h"
#include "quillonedit/editors/frmVocMem.h"
#include "quillonedit/editors/frmVoice.h"
#include "tests/support/ImageFixture.h"
#include "tests/support/ScriptedWordPicker.h"

#include "quillonedit/tables/Tables.h"
#include "platform/testing/ScriptedServices.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::testing;

namespace {

class VoiceMessages : public ::testing::Test {
protected:
    // The comma expression runs FillAllTables each time the fixture is built, before services and
    // picker, since members are initialised in declaration order.
    bool tablesFilled = (FillAllTables(), true);
    platform::doubles::ScriptedServices services;
    ScriptedWordPicker picker;
};

// A slot of `count` words, each the given word number.
void PutWords(int offset, std::initializer_list<int> words)
{
    // The count comes first, then each word as its hundreds and its remainder, so {275, 746}
    // becomes 2, 2, 75, 7, 46.
    image().set(offset, static_cast<std::uint8_t>(words.size()));
    int k = 0;
    for (int w : words) {
        image().set(offset + 1 + 2 * k, static_cast<std::uint8_t>(w / 100));
        image().set(offset + 2 + 2 * k, static_cast<std::uint8_t>(w % 100));
        ++k;
    }
}

// A count from 1 to 31 is read, while 0 and 32 give no text and no words; only the low bits of
// each hundreds byte are used.
TEST_F(VoiceMessages, SlotTextReadsCounts1To31AndOnlyTheLowBitsOfTheHundreds)
{
    FillImagePattern(3);
    const int slot = BaseVoiceSlotOffset(5);
    image().set(slot, 31);
    for (int k = 0; k < 31; ++k)
        PutImage(slot + 1 + 2 * k, {2, 10});   // "A"
    PutImage(slot + 61, {9, 54});              // word 31 at bytes 61, 62: "Zulu"
    QString expected;
    for (int k = 0; k < 30; ++k)
        expected += "A ";
    EXPECT_EQ(VoiceSlotText(slot), expected + "Zulu");
    EXPECT_TRUE(VoiceSlotHasWords(slot));

    image().set(slot, 32);
    EXPECT_EQ(VoiceSlotText(slot), "");
    EXPECT_FALSE(VoiceSlotHasWords(slot));
    image().set(slot, 0);
    EXPECT_EQ(VoiceSlotText(slot), "");
    EXPECT_FALSE(VoiceSlotHasWords(slot));

    // The missing word still takes its place between the separators, which is where the double
    // space in "A  The" comes from.
    PutImage(slot, {3, 0x12, 10, 0, 21, 8, 31});   // 0x12 reads as 2; word 021 is no word
    EXPECT_EQ(VoiceSlotText(slot), "A  The");

    PutWords(slot, {21, 22});   // stored words, none with a text
    EXPECT_EQ(VoiceSlotText(slot), "");
    // VoiceSlotHasWords goes by the count alone, not by whether any word has a text.
    EXPECT_TRUE(VoiceSlotHasWords(slot));
}

// Page n shows messages 10n+1 to 10n+10, each numbered with a leading space, and the first option
// is chosen when the dialog opens.
TEST_F(VoiceMessages, BaseDialogPagesShowTheirTenMessages)
{
    resetImageForTests();
    PutWords(BaseVoiceSlotOffset(1), {275, 746});
    PutWords(BaseVoiceSlotOffset(40), {980});
    frmVoc dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Base Voice Message Display");
    EXPECT_EQ(dialog.helpContextID(), 400);
    EXPECT_TRUE(dialog.optSel[0]->isChecked());
    EXPECT_EQ(dialog.Label1[0]->text(), " 1");
    EXPECT_EQ(dialog.lblMsg[0]->text(), "Quill Repeater");

    QTest::mouseClick(dialog.optSel[3], Qt::LeftButton);
    EXPECT_EQ(dialog.Label1[0]->text(), " 31");
    EXPECT_EQ(dialog.Label1[9]->text(), " 40");
    EXPECT_EQ(dialog.lblMsg[9]->text(), "[F Morning]");

    // Only a change of page reads the image again.
    PutWords(BaseVoiceSlotOffset(40), {954});
    QTest::mouseClick(dialog.optSel[3], Qt::LeftButton);
    EXPECT_EQ(dialog.lblMsg[9]->text(), "[F Morning]");
    // Going to page 1 and back is a change of page, so word 954 now shows.
    QTest::mouseClick(dialog.optSel[0], Qt::LeftButton);
    QTest::mouseClick(dialog.optSel[3], Qt::LeftButton);
    EXPECT_EQ(dialog.lblMsg[9]->text(), "Zulu");
}

TEST_F(VoiceMessages, ClickOnMessage40WritesThePickedWordsAtOnce)
{
    FillImagePattern(4);
    PutImage(BaseVoiceSlotOffset(40), {0});
    Bytes expected = Snapshot();
    frmVoc dialog;
    dialog.show();
    // Called directly to move to the page of messages 31 to 40.
    dialog.optSel_Click(3);

    // The picker answers with a label text and the word numbers; the dialog stores only the
    // numbers.
    picker.accept("Quill 7 [G_Morning]", {275, 7, 980});
    QTest::mouseClick(dialog.lblMsg[9], Qt::LeftButton);
    ASSERT_EQ(picker.requests.size(), 1u);
    EXPECT_EQ(picker.requests[0].VoiceMaxWords, 30);
    EXPECT_EQ(picker.requests[0].VoiceMessageNumber, 40);
    EXPECT_EQ(picker.requests[0].VoiceOriginalText, "");
    EXPECT_FALSE(picker.requests[0].HasStoredWords);

    // 16376 is the slot of message 40 set above. It holds count 3, then 275 as 2, 75, then 7 as 0,
    // 7, then 980 as 9, 80, all written before OK is pressed.
    Put(expected, 16376, {3, 2, 75, 0, 7, 9, 80});
    EXPECT_TRUE(ImageEquals(expected));
    // Shown again from the image: the print texts, not the pick-list labels.
    EXPECT_EQ(dialog.lblMsg[9]->text(), "Quill 7 [F Morning]");

    // OK only hides the dialog, because the image already holds the words.
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(ImageEquals(expected));
}

TEST_F(VoiceMessages, CancelAndOKWithoutClearOnAStoredMessageWriteNothing)
{
    FillImagePattern(5);
    PutWords(BaseVoiceSlotOffset(3), {275, 746});
    const Bytes before = Snapshot();
    frmVoc dialog;
    dialog.show();
    // The first click is cancelled and the second is kept, standing for OK without Clear; neither
    // writes, and the label keeps its text.
    picker.cancel();
    picker.keep();
    QTest::mouseClick(dialog.lblMsg[2], Qt::LeftButton);
    QTest::mouseClick(dialog.lblMsg[2], Qt::LeftButton);
    ASSERT_EQ(picker.requests.size(), 2u);
    // The picker is told the stored text and that the slot has words, so it can start from them.
    EXPECT_EQ(picker.requests[0].VoiceOriginalText, "Quill Repeater");
    EXPECT_TRUE(picker.requests[0].HasStoredWords);
    EXPECT_TRUE(ImageEquals(before));
    EXPECT_EQ(dialog.lblMsg[2]->text(), "Quill Repeater");
}

TEST_F(VoiceMessages, MemorySave8Message12AndClearToEmptyKeepsTheOldWordBytes)
{
    FillImagePattern(6);
    PutWords(MemoryVoiceSlotOffset(8, 12), {210, 250, 270});
    Bytes expected = Snapshot();
    frmVocMem dialog(8);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Memory Save #8 Voice Messages");
    EXPECT_EQ(dialog.helpContextID(), 401);
    EXPECT_EQ(dialog.Label1[11]->text(), " 12");
    EXPECT_EQ(dialog.lblMsg[11]->text(), "A B C");

    picker.accept("Zulu", {954});
    QTest::mouseClick(dialog.lblMsg[11], Qt::LeftButton);
    ASSERT_EQ(picker.requests.size(), 1u);
    EXPECT_EQ(picker.requests[0].VoiceMessageNumber, 12);
    // 13538 is the slot of save 8, message 12. One word rewrites the count and the first word
    // only, so the bytes of 250 and 270 stay after the new count.
    Put(expected, 13538, {1, 9, 54});
    EXPECT_TRUE(ImageEquals(expected)) << "the second and third words' bytes stay";
    EXPECT_EQ(dialog.lblMsg[11]->text(), "Zulu");

    picker.accept("", {});
    QTest::mouseClick(dialog.lblMsg[11], Qt::LeftButton);
    // An empty pick writes just count 0, and the word bytes after it are kept.
    Put(expected, 13538, {0});
    EXPECT_TRUE(ImageEquals(expected));
    EXPECT_EQ(dialog.lblMsg[11]->text(), "");
}

TEST_F(VoiceMessages, AMemorySaveOutside1To8ShowsAndWritesNothing)
{
    // Saves 0, 9 and -1 lie outside 1 to 8, so every row is blank and a click never reaches the
    // picker.
    for (const int memory : {0, 9, -1}) {
        FillImagePattern(7);
        PutWords(5512, {210});
        const Bytes before = Snapshot();
        frmVocMem dialog(memory);
        dialog.show();
        for (QLabel* row : dialog.lblMsg)
            EXPECT_EQ(row->text(), "") << memory;
        picker.accept("Zulu", {954});
        QTest::mouseClick(dialog.lblMsg[0], Qt::LeftButton);
        EXPECT_TRUE(picker.requests.empty()) << memory;
        EXPECT_TRUE(ImageEquals(before)) << memory;
        // The answer queued for a click that never asked is dropped, so it is not handed to the
        // next memory's dialog.
        picker.answers.clear();
    }
}

// Through the real word construction dialog: a slot whose words are all missing from the
// vocabulary shows empty, yet OK alone must not erase it; Clear and picks do replace it.
TEST_F(VoiceMessages, WordsWithoutTextSurviveOKAndAreReplacedAfterClear)
{
    WordPickerDialogService service;
    // The real dialog service replaces the scripted picker for this test only. Restore's
    // destructor hands the service back to the picker even when an ASSERT leaves early.
    setWordPickerService(&service);
    struct Restore {
        ScriptedWordPicker& p;
        ~Restore() { setWordPickerService(&p); }
    } restore{picker};

    FillImagePattern(8);
    PutWords(MemoryVoiceSlotOffset(2, 5), {21, 22});
    Bytes expected = Snapshot();
    frmVocMem dialog(2);
    dialog.show();
    EXPECT_EQ(dialog.lblMsg[4]->text(), "");
    // Load builds the word dialog, so its widgets can be reached before the click opens it.
    service.Load();
    frmVoice* words = service.dialog();

    // The steps are queued on a zero timer so they run once the click below has opened the word
    // dialog; Timer1_Timer is called at once rather than waited for.
    QTimer::singleShot(0, words, [words] {
        words->Timer1_Timer();
        QTest::mouseClick(words->cmdExit, Qt::LeftButton);
    });
    QTest::mouseClick(dialog.lblMsg[4], Qt::LeftButton);
    EXPECT_EQ(words->Label1[0]->text(), "Word Construction For Message 5");
    // Exit without Clear leaves words 21 and 22 in place, even though the row showed empty.
    EXPECT_TRUE(ImageEquals(expected));

    QTimer::singleShot(0, words, [words] {
        words->Timer1_Timer();
        QTest::mouseClick(words->cmdClear, Qt::LeftButton);
        words->cboVoice_Click(0);    // "0"
        words->cboVoice_Click(80);   // "Calm", 299
        QTest::mouseClick(words->cmdExit, Qt::LeftButton);
    });
    QTest::mouseClick(dialog.lblMsg[4], Qt::LeftButton);
    // Clear, then word 0, then Calm (299), gives count 2, then 0, 0, then 2, 99.
    Put(expected, MemoryVoiceSlotOffset(2, 5), {2, 0, 0, 2, 99});
    EXPECT_TRUE(ImageEquals(expected));
    EXPECT_EQ(dialog.lblMsg[4]->text(), "0 Calm");
}

} // namespace
