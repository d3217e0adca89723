/*
 * Tests the county window frmFIPS and the state and transmitter picker frmEnterFIP it opens,
 * against two small state files written to a temporary folder. The picker lists a state's
 * transmitters, filtered by frequency, and on OK hands back the state and transmitter. The county
 * window then lists that transmitter's counties, and only its own OK copies them into FipEntries
 * (ticked ones marked, at most 24 ticked) and keeps the picker's choice. Leaving either window any
 * other way puts back what it opened with. The entry editor frmFIPEdit builds fixed-column entry
 * text and refuses bad codes, commas and characters outside Latin-1. The whole-program tests open
 * the windows from the main window's toolbar and drive them through ModalSteps.
 */
#include "merrowedit/data/ParameterFile.h"
#include "merrowedit/data/Settings.h"
#include "merrowedit/data/StateFiles.h"
#include "merrowedit/windows/Mwr_Rec.h"
#include "merrowedit/windows/Startup.h"
#include "merrowedit/windows/frmEnterFIP.h"
#include "merrowedit/windows/frmFIPEdit.h"
#include "merrowedit/windows/frmFIPS.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

#include "../data/DataFolderTest.h"
#include "ModalSteps.h"
#include "tests/support/QStringPrinter.h"
#include "../data/StateFolder.h"

using namespace merrow;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Indexes of the two states in the state combo and in writeStateFiles.
constexpr int kAlabama = 0;
constexpr int kGeorgia = 9;
// Keys of the picker's transmitter list, built by stKey from a location and a frequency.
const QString kColumbus = stKey("Columbus GA", "162.400");
const QString kMontgomery = stKey("Montgomery AL", "162.550");
// County entries in the column form the county window lists: a six-digit code, two spaces, the
// name padded so the states line up, then the state.
const QString kRussell = "001113  Russell                Alabama";
const QString kChattahoochee = "013053  Chattahoochee          Georgia";
const QString kMuscogee = "013215  Muscogee               Georgia";

// Each test gets a data folder, a temporary states folder holding the two files below, default
// parameter data, and a county window built with Alabama as the state.
class CountyWindowsTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // The states folder is pointed to before the files are written and before the window is
        // built, since the window reads its state files from there.
        ASSERT_TRUE(states.isValid());
        SetStatesFolderForTests(states.path());
        // Alabama gets Barbour under kNoCoverage, Russell under both transmitters and Autauga
        // under Montgomery. Georgia gets two counties under Columbus. So Columbus spans both
        // states, and Russell appears under each transmitter.
        writeStateFiles(states.path(), {{kAlabama,
                                         {stLine("001005", "Barbour", kNoCoverage, ""),
                                          stLine("001113", "Russell", "Columbus GA", "162.400"),
                                          stLine("001113", "Russell", "Montgomery AL", "162.550"),
                                          stLine("001001", "Autauga", "Montgomery AL", "162.550")}},
                                        {kGeorgia,
                                         {stLine("013053", "Chattahoochee", "Columbus GA", "162.400"),
                                          stLine("013215", "Muscogee", "Columbus GA", "162.400")}}});
        // The default data supplies the stored entries; the tests see four of them listed, all
        // ticked.
        SetDefaultData();
        StateID = kAlabama;
        // StateID is set before the window is built, and picker points at the picker that window
        // owns.
        window = std::make_unique<frmFIPS>();
        picker = window->picker;
    }
    void TearDown() override
    {
        // The window is destroyed first, while the states folder is still set.
        window.reset();
        SetStatesFolderForTests({});
        DataFolderTest::TearDown();
    }

    // Only the first kFipEntriesInFile entries are compared, so entries beyond that count never
    // affect these checks.
    QStringList entries() const { return QStringList(FipEntries.begin(), FipEntries.begin() + kFipEntriesInFile); }
    static QStringList texts(const QListWidget* list)
    {
        QStringList t;
        for (int i = 0; i < list->count(); ++i)
            t << list->item(i)->text();
        return t;
    }
    // setCurrentIndex alone does not run the picker's handler; emitting activated runs it, as a
    // user's choice does.
    void chooseState(int index)
    {
        picker->cmbState->setCurrentIndex(index);
        emit picker->cmbState->activated(index);
    }
    // Exactly one item must match the key; making it current selects that transmitter.
    void chooseTransmitter(const QString& key)
    {
        const auto found = picker->lstCounty->findItems(key, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        picker->lstCounty->setCurrentItem(found.first());
    }
    // Ticks the first count rows and unticks the rest; a count above the row count ticks them all.
    void tick(int count)
    {
        for (int i = 0; i < window->lstFips->count(); ++i)
            window->lstFips->item(i)->setCheckState(i < count ? Qt::Checked : Qt::Unchecked);
    }

    QTemporaryDir states;
    std::unique_ptr<frmFIPS> window;
    frmEnterFIP* picker = nullptr;
    ModalSteps steps;
};

TEST_F(CountyWindowsTest, StartUpShowsTheSavedChoicesWithoutRunningTheirHandlers)
{
    // The saved choices: filter index 1 and the trimmed Columbus key.
    FrequencyListingFilter = 1;   // 162.400
    TransmitterLocation = kColumbus.trimmed();
    const QStringList before = entries();
    LoadCountyWindows(*window);

    // Both combos are filled, and the saved state and filter are selected. Only Columbus passes
    // the 162.400 filter, and the four stored entries are listed ticked. All of this happens
    // without touching the entries or showing any message.
    EXPECT_EQ(picker->cmbState->count(), kStateCount);
    EXPECT_EQ(picker->cmbLimit->count(), kFrequencyCount);
    EXPECT_EQ(picker->cmbState->currentText(), "Alabama");
    EXPECT_EQ(picker->cmbLimit->currentText(), "162.400");
    EXPECT_EQ(window->lblState->text(), "Alabama");
    EXPECT_EQ(window->lblTransmitter->text(), kColumbus.trimmed());
    EXPECT_EQ(texts(picker->lstCounty), QStringList{kColumbus});
    EXPECT_EQ(window->lstFips->count(), 4);
    EXPECT_EQ(window->selectedCount(), 4);
    EXPECT_EQ(entries(), before);
    EXPECT_TRUE(services.messageBox.shown.empty());

    // The saved transmitter shows highlighted; OK takes it again and lists its counties, unticked.
    const QList<QListWidgetItem*> highlighted = picker->lstCounty->selectedItems();
    ASSERT_EQ(highlighted.size(), 1);
    EXPECT_EQ(highlighted.first()->text(), kColumbus);
    // The picker's OK lists Columbus's three counties from both state files, all unticked, while
    // the stored entries stay as they were.
    picker->cmdOK->click();
    EXPECT_TRUE(services.messageBox.shown.empty());
    EXPECT_EQ(texts(window->lstFips), (QStringList{kRussell, kChattahoochee, kMuscogee}));
    EXPECT_EQ(window->selectedCount(), 0);
    EXPECT_EQ(entries(), before);
}

TEST_F(CountyWindowsTest, PickerChoicesLeaveTheEntriesToTheCountyWindow)
{
    LoadCountyWindows(*window);
    const QStringList before = entries();
    // Unfiltered, Alabama lists both of its transmitters.
    EXPECT_EQ(texts(picker->lstCounty), (QStringList{kColumbus, kMontgomery}));

    // A state, a filter, then Cancel: the entries and the county list stay.
    chooseState(kGeorgia);
    EXPECT_EQ(StateID, kGeorgia);
    EXPECT_EQ(texts(picker->lstCounty), QStringList{kColumbus});
    picker->cmbLimit->setCurrentIndex(7);
    emit picker->cmbLimit->activated(7);
    EXPECT_EQ(FrequencyListingFilter, 7);
    EXPECT_EQ(picker->lstCounty->count(), 0);
    // Cancel on the picker keeps both the stored entries and the four listed rows.
    picker->cmdCancel->click();
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(window->lstFips->count(), 4);

    // OK without a transmitter: beep and message, nothing changes.
    picker->cmdOK->click();
    EXPECT_EQ(services.desktop.beeps, 1);
    EXPECT_EQ(services.messageBox.texts(), QStringList{" Error, No Transmitter Location Selected. "});
    EXPECT_EQ(window->lstFips->count(), 4);

    // A transmitter of two states lists the counties of both, each with its own state name.
    chooseState(kAlabama);
    picker->cmbLimit->setCurrentIndex(0);
    emit picker->cmbLimit->activated(0);
    chooseTransmitter(kColumbus);
    picker->cmdOK->click();
    // The picker accepts, and the county window lists Russell from Alabama and the two Georgia
    // counties, each with its own state and all unticked. TransmitterLocation takes the full key.
    EXPECT_EQ(picker->result(), QDialog::Accepted);
    EXPECT_EQ(texts(window->lstFips), (QStringList{kRussell, kChattahoochee, kMuscogee}));
    EXPECT_EQ(window->selectedCount(), 0);
    EXPECT_EQ(TransmitterLocation, kColumbus);
    EXPECT_EQ(window->lblTransmitter->text(), kColumbus);
    EXPECT_EQ(window->lblState->text(), "Alabama");
    EXPECT_EQ(entries(), before);   // until the county window's OK
}

// The picker stands alone: it hands back the state and transmitter, and the county window (here
// none) decides what to show.
TEST_F(CountyWindowsTest, PickerHandsBackItsChoice)
{
    // Without a county window the picker is filled by hand: the combos first, then Alabama's
    // transmitters.
    frmEnterFIP alone;
    QSignalSpy chosen(&alone, &frmEnterFIP::transmitterChosen);
    alone.FillStateCombo();
    alone.FillFrequencyCombo();
    alone.cmbState->setCurrentIndex(kAlabama);
    ASSERT_TRUE(alone.LoadStateTransmitters(kAlabama));
    const auto found = alone.lstCounty->findItems(kMontgomery, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    alone.lstCounty->setCurrentItem(found.first());
    alone.cmdOK->click();
    EXPECT_EQ(alone.result(), QDialog::Accepted);
    // One transmitterChosen signal carries the state name and the key, and TransmitterLocation is
    // set even though no county window exists.
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0].value(0).toString(), "Alabama");
    EXPECT_EQ(chosen[0].value(1).toString(), kMontgomery);
    EXPECT_EQ(TransmitterLocation, kMontgomery);
}

// Leaving the county window without OK (Esc, the close box) stores nothing, so the next opening
// shows the stored entries again, and a later OK stores them as they were.
TEST_F(CountyWindowsTest, OpeningShowsTheStoredEntries)
{
    // Each way out is tried after unticking the first row and adding a ticked Muscogee; afterwards
    // the entries are unchanged.
    LoadCountyWindows(*window);
    const QStringList before = entries();
    const std::function<void(frmFIPS&)> leaves[] = {
        [](frmFIPS& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](frmFIPS& w) { w.close(); },
    };
    for (const auto& leave : leaves) {
        window->show();
        ASSERT_EQ(window->lstFips->count(), 4);
        ASSERT_EQ(window->selectedCount(), 4);
        window->lstFips->item(0)->setCheckState(Qt::Unchecked);
        window->addItem(kMuscogee, true);
        leave(*window);
        ASSERT_FALSE(window->isVisible());
        EXPECT_EQ(entries(), before);

        // Reopening drops those edits: four rows, all ticked, and OK then stores the same entries.
        window->show();
        EXPECT_EQ(window->lstFips->count(), 4);
        EXPECT_EQ(window->selectedCount(), 4);
        EXPECT_EQ(window->lstFips->item(0)->checkState(), Qt::Checked);
        window->cmdOK->click();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(entries(), before);
    }
}

// The county window and the picker are kept between openings, and each opening shows them where
// the last one left them: placed again, a re-shown window lands a title bar lower under some
// window managers.
TEST_F(CountyWindowsTest, EachOpeningShowsTheWindowsWhereTheyWere)
{
    // The fixture's window is dropped because the main window from Main() opens its own.
    // endProgram is made empty so the test keeps running.
    window.reset();
    services.messageBox.answers = {MsgResult::Yes};   // the #199 question: default set
    const std::unique_ptr<Mwr_Rec> main = Main();
    main->endProgram = [] {};
    std::vector<QPoint> fipsAt, pickerAt;
    // Two openings. Each records where both windows appear, then moves each one through its window
    // handle by its own offset.
    for (int opening = 0; opening < 2; ++opening) {
        steps.later([&] {
            auto* fips = qobject_cast<frmFIPS*>(QApplication::activeModalWidget());
            ASSERT_NE(fips, nullptr);
            fipsAt.push_back(fips->pos());
            // Queued while the county window is up, this step runs once cmdSelect opens the
            // picker.
            steps.later([&] {
                QWidget* shown = QApplication::activeModalWidget();
                ASSERT_EQ(shown, fips->picker);
                pickerAt.push_back(shown->pos());
                // Moved by the user through the window system, as a title-bar drag does.
                shown->windowHandle()->setFramePosition(shown->pos() + QPoint(7, 9));
                QApplication::processEvents();
                fips->picker->cmdCancel->click();
            });
            // cmdSelect returns after the picker closes; a fatal failure inside the picker step
            // skips the rest of this step.
            fips->cmdSelect->click();
            if (HasFatalFailure())
                return;
            // The county window is moved by (5, 11), so the second opening must differ from the
            // first by exactly that offset.
            fips->windowHandle()->setFramePosition(fips->pos() + QPoint(5, 11));
            QApplication::processEvents();
            // reject leaves without OK, yet the position must still be kept.
            fips->reject();
        });
        main->toolButtonForTests("FIP Codes")->trigger();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_EQ(fipsAt.size(), 2u);
    ASSERT_EQ(pickerAt.size(), 2u);
    // The two windows get different offsets, so mixing up which window was kept where would show.
    EXPECT_EQ(fipsAt[1] - fipsAt[0], QPoint(5, 11));
    EXPECT_EQ(pickerAt[1] - pickerAt[0], QPoint(7, 9));
}

TEST_F(CountyWindowsTest, MissingStateFileIsReported)
{
    // Alabama's state file is removed under the name the error message then gives.
    QFile::remove(states.path() + "/Al_102.st");
    LoadCountyWindows(*window);
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, "Error, State File  Al_102.st  is missing");
    // The file is reported without an icon, and the transmitter list stays empty.
    EXPECT_EQ(services.messageBox.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(picker->lstCounty->count(), 0);
}

TEST_F(CountyWindowsTest, OkStoresAtMost24TickedCounties)
{
    // Each case gives how many of 30 rows are ticked, the answers queued, the messages expected,
    // whether OK accepts, and whether the entries are rewritten. With none ticked and No answered,
    // the window stays open but the list is still stored.
    const struct {
        int ticked;
        std::deque<MsgResult> answers;
        QStringList messages;
        bool closes;
        bool stored;
    } cases[] = {
        {24, {}, {}, true, true},
        {25, {}, {" Error, More than 24 FIP codes selected. "}, false, false},
        {0, {MsgResult::No}, {" Error, No FIP Counties have been Selected\r\n Do you still want to Exit?"}, false, true},
        {0, {MsgResult::Yes}, {" Error, No FIP Counties have been Selected\r\n Do you still want to Exit?"}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ticked);
        // Each case starts from the default entries and 30 unticked rows, 048000 County 00 to
        // 048029 County 29.
        SetDefaultData();
        window->lstFips->clear();
        for (int i = 0; i < 30; ++i)
            window->addItem(QStringLiteral("0480%1  County %1").arg(i, 2, 10, QChar('0')), false);
        tick(c.ticked);
        services.messageBox.shown.clear();
        services.messageBox.answers = c.answers;
        // The result is reset so result() shows what this click did rather than the previous case.
        window->setResult(QDialog::Rejected);
        window->cmdOK->click();

        EXPECT_EQ(services.messageBox.texts(), c.messages);
        EXPECT_EQ(window->result() == QDialog::Accepted, c.closes);
        if (!c.stored) {
            // After a refusal, entry 0 is still the default first entry.
            EXPECT_EQ(FipEntries[0], "X 012011  Broward                Florida");
            continue;
        }
        // Every listed row is stored in order, marked "X " when ticked and two spaces when not.
        // With 24 ticked, entry 23 is the last X and entries 24 to 29 are unticked, so all 30 rows
        // are kept and index 30 stays empty.
        EXPECT_EQ(FipEntries[0], (c.ticked ? "X " : "  ") + QString("048000  County 00"));
        EXPECT_EQ(FipEntries[23].left(2), c.ticked ? "X " : "  ");
        EXPECT_EQ(FipEntries[24], "  048024  County 24");
        EXPECT_EQ(FipEntries[29], "  048029  County 29");
        EXPECT_EQ(FipEntries[30], "");
    }
}

TEST_F(CountyWindowsTest, EditorBuildsTheEntryBody)
{
    // Add through the county window: FIP 012025, Dade, Florida.
    window->addItem(kRussell, true);
    // Runs once cmdAdd opens the editor modally, and fills and accepts it.
    steps.later([] {
        auto* editor = qobject_cast<frmFIPEdit*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        // The title and the second instruction are expected exactly as written, spaces and
        // spelling included.
        EXPECT_EQ(editor->Frame1->title(), " Add new FIP code entry ");
        EXPECT_EQ(editor->lblInfo[1]->text(), "2.  Enter County Name (18 caracters max).");
        editor->txtFIP->setText("012025");
        editor->txtCounty->setText("Dade");
        editor->txtState->setText("Florida");
        editor->cmdOK->click();
    });
    window->cmdAdd->click();
    ASSERT_FALSE(HasFatalFailure());
    // The new entry is appended unticked in column form, and FipEditIndex names its row.
    EXPECT_EQ(texts(window->lstFips), (QStringList{kRussell, "012025  Dade                   Florida"}));
    EXPECT_EQ(window->lstFips->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(FipEditIndex, 1);

    // Edit keeps the longest state name and county name whole; the state still starts in column 32.
    const QString dc = "011001  District of Columbia   District Of Columbia";
    const QString longest = "051001  Abcdefghijklmnopqrstuv Virginia";
    // Edit mode with no change: OK must return the entry unchanged and leave the fourth info label
    // empty, meaning no error is shown.
    for (const QString& entry : {dc, longest}) {
        FipEditEntry = entry;
        FipEditMode = kFipEditEdit;
        frmFIPEdit editor;
        editor.Form_Activate();
        editor.cmdOK_Click();
        EXPECT_EQ(editor.result(), QDialog::Accepted);
        EXPECT_EQ(FipEditResult, entry);
        EXPECT_EQ(editor.lblInfo[3]->text(), "");
    }
}

namespace {

// The box shows its whole text when going from the text's start to its end does not scroll it.
bool showsWholeText(QLineEdit* box)
{
    // Compares where the cursor sits at the text's start and at its end. If the box scrolled, that
    // span is narrower than the text's advance. One pixel of slack allows for rounding: for
    // example, text 200 px wide needs end - start of at least 199.
    box->setCursorPosition(0);
    box->grab();   // the box places its text when it paints
    const int start = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    box->end(false);
    // Painted again so the cursor rectangle reflects the end position.
    box->grab();
    const int end = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    return end - start >= box->fontMetrics().horizontalAdvance(box->text()) - 1;
}

// Left edge of a caption's text and its right edge, in window coordinates.
std::pair<int, int> captionText(const QWidget* window, const QString& text)
{
    // Uses the first label with exactly this text: the left edge of its content rect, mapped to
    // window coordinates, plus the advance of the text.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() != text)
            continue;
        const int left = label->mapTo(window, label->contentsRect().topLeft()).x();
        return {left, left + label->fontMetrics().horizontalAdvance(text)};
    }
    // With no matching label the test fails and the pair is {0, 0}.
    ADD_FAILURE() << "no caption " << text.toStdString();
    return {};
}

} // namespace

// Whatever the fonts, the entry editor's boxes show their longest texts whole, and the county
// window's column captions stand apart.
TEST_F(CountyWindowsTest, EditorBoxesAndColumnCaptionsShowTheirWholeText)
{
    // Runs at the application font and at 16-point bold; the previous font is saved inside the
    // loop and restored at its end.
    for (const QFont& font : {QApplication::font(), QFont(QApplication::font().family(), 16, QFont::Bold)}) {
        SCOPED_TRACE(font.toString().toStdString());
        const QFont before = QApplication::font();
        QApplication::setFont(font);
        // In edit mode the longest county and state names fill the boxes.
        FipEditEntry = "011001  District of Columbia   District Of Columbia";
        FipEditMode = kFipEditEdit;
        frmFIPEdit editor;
        editor.show();
        for (QLineEdit* box : {editor.txtFIP, editor.txtCounty, editor.txtState}) {
            EXPECT_TRUE(showsWholeText(box)) << box->text().toStdString();
            // Each box is then filled to its maxLength with W, a wide letter, and must still show
            // its whole text.
            box->setText(QString(box->maxLength(), u'W'));
            EXPECT_TRUE(showsWholeText(box)) << box->text().toStdString();
        }

        // After painting, the gap from the end of "FIP Code" to the start of "County" must be at
        // least one space of the current font.
        frmFIPS counties;
        counties.show();
        counties.grab();
        const int fipRight = captionText(&counties, "FIP Code").second;
        const int countyLeft = captionText(&counties, "County").first;
        const int space = QFontMetrics(font).horizontalAdvance(u' ');
        EXPECT_GE(countyLeft - fipRight, space);
        QApplication::setFont(before);
    }
}

TEST_F(CountyWindowsTest, EditorAcceptsSixDigitsAndNoComma)
{
    const QString lengthError = " Error.. FIP Code Entry Incorrect Digit Length. \r\n Valid FIP Codes Are Six (6) Digits. \r\n";
    const QString commaError = " Error.. County and State Names Can Not Hold a Comma. \r\n";
    // Spaces around the county and state are trimmed, so the second case gives the same entry as
    // the first. The code is not trimmed, so " 12345" fails the length check just as five digits,
    // a letter or an empty code do.
    const struct {
        QString fip, county, state, message;
    } cases[] = {
        {"012025", "Dade", "Florida", ""},
        {"012025", " Dade ", " Florida", ""},
        {" 12345", "Dade", "Florida", lengthError},
        {"12345", "Dade", "Florida", lengthError},
        {"01202a", "Dade", "Florida", lengthError},
        {"", "", "", lengthError},
        {"012025", "Dade, Miami", "Florida", commaError},
        {"012025", "Dade", "Florida,", commaError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fip.toStdString() + "|" + c.county.toStdString());
        services.messageBox.shown.clear();
        FipEditMode = kFipEditAdd;
        frmFIPEdit editor;
        editor.Form_Activate();
        editor.txtFIP->setText(c.fip);
        editor.txtCounty->setText(c.county);
        editor.txtState->setText(c.state);
        editor.cmdOK_Click();
        // A case is accepted exactly when no message is expected, and both accepted cases build
        // the same padded entry.
        EXPECT_EQ(editor.result() == QDialog::Accepted, c.message.isEmpty());
        EXPECT_EQ(services.messageBox.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        if (c.message.isEmpty()) {
            EXPECT_EQ(FipEditResult, "012025  Dade                   Florida");
        }
    }
}

// The parameter file keeps Latin-1 only: anything beyond it would come back as "?".
TEST_F(CountyWindowsTest, EditorRefusesWhatTheParameterFileCannotKeep)
{
    // The refused character itself is quoted in the message.
    const char* const refused = " Error.. County and State Names Can Not Hold the Character \"%1\". \r\n";
    // A character outside Latin-1 in the county or in the state is refused; a plain apostrophe and
    // ñ, both within Latin-1, pass.
    const struct {
        QString county, state, message;
    } cases[] = {
        {"Prince George\u2019s", "Maryland", QString(refused).arg("\u2019")},
        {"Dade", "Florida \U0001F600", QString(refused).arg("\U0001F600")},
        {"Prince George's", "Maryland", ""},
        {"Do\u00F1a Ana", "New Mexico", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.county.toStdString());
        services.messageBox.shown.clear();
        FipEditMode = kFipEditAdd;
        frmFIPEdit editor;
        editor.Form_Activate();
        editor.txtFIP->setText("024033");
        editor.txtCounty->setText(c.county);
        editor.txtState->setText(c.state);
        editor.cmdOK_Click();
        EXPECT_EQ(editor.result() == QDialog::Accepted, c.message.isEmpty());
        EXPECT_EQ(services.messageBox.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    }
}

TEST_F(CountyWindowsTest, ListEditsAndTheNinetyNineLimit)
{
    // The list is filled to kCountyListLimit rows with long names.
    for (int i = 0; i < kCountyListLimit; ++i)
        window->addItem(QStringLiteral("048%1  County With A Long Name %1").arg(i, 3, 10, QChar('0')), false);
    // Row 5 is current. The step closes an editor only if one opens, so the test cannot hang
    // waiting on it.
    window->lstFips->setCurrentRow(5);
    // Should an editor open anyway, close it so the test ends.
    steps.later([] {
        if (auto* editor = qobject_cast<frmFIPEdit*>(QApplication::activeModalWidget()))
            editor->reject();
    });
    // On a full list both Copy and Add are refused: the count is unchanged, two messages appear,
    // and the first is the full-list error.
    window->cmdCopy->click();
    window->cmdAdd->click();
    EXPECT_EQ(window->lstFips->count(), kCountyListLimit);
    ASSERT_EQ(services.messageBox.shown.size(), 2u);
    EXPECT_EQ(services.messageBox.shown[0].text, " Error, The FIP list is full: it holds at most 99 counties. ");

    services.messageBox.shown.clear();
    // No keeps the row and Yes removes it. The question shows the entry cut to 28 characters,
    // "048005  County With A Long N", out of its 35.
    services.messageBox.answers = {MsgResult::No, MsgResult::Yes};
    window->cmdRemove->click();
    window->cmdRemove->click();
    EXPECT_EQ(services.messageBox.texts().value(0),
              "Are you sure you want to remove FIP county:\r\n048005  County With A Long N");
    EXPECT_EQ(services.messageBox.shown[0].title, "Merrow FIP Edit");
    EXPECT_EQ(window->lstFips->count(), kCountyListLimit - 1);

    // With one place free, Copy succeeds and appends a copy of the current row at the end.
    window->cmdCopy->click();
    EXPECT_EQ(window->lstFips->count(), kCountyListLimit);
    EXPECT_EQ(window->lstFips->item(kCountyListLimit - 1)->text(), window->lstFips->currentItem()->text());
}

TEST_F(CountyWindowsTest, MarkerBlinksOnlyWhileTheListIsEmpty)
{
    // On an empty list the marker toggles on each tick: shown, hidden, shown.
    std::vector<bool> shown;
    for (int tickCount = 0; tickCount < 3; ++tickCount) {
        window->tmrBlink_Timer();
        shown.push_back(!window->shpMarker->isHidden());
    }
    // Once a row exists, the next tick leaves the marker hidden.
    window->addItem(kRussell, false);
    window->tmrBlink_Timer();
    shown.push_back(!window->shpMarker->isHidden());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
}

// As a user would: the toolbar button, a state and transmitter, two counties ticked, a saving exit.
TEST_F(CountyWindowsTest, ChosenCountiesReachTheParameterFile)
{
    // The main window from Main() opens its own county window, and endProgram is made empty so the
    // test keeps running.
    window.reset();
    services.messageBox.answers = {MsgResult::Yes};   // the #199 question: default set
    const std::unique_ptr<Mwr_Rec> main = Main();
    main->endProgram = [] {};

    steps.later([this] {
        auto* fips = qobject_cast<frmFIPS*>(QApplication::activeModalWidget());
        ASSERT_NE(fips, nullptr);
        // The four stored entries are listed on opening.
        EXPECT_EQ(fips->lstFips->count(), 4);
        picker = fips->picker;
        steps.later([this] {
            ASSERT_EQ(QApplication::activeModalWidget(), picker);
            chooseState(kAlabama);
            chooseTransmitter(kColumbus);
            picker->cmdOK->click();
        });
        fips->cmdSelect->click();
        if (HasFatalFailure())
            return;
        // Ticks Russell and Muscogee, rows 0 and 2 of Columbus's three counties.
        fips->lstFips->item(0)->setCheckState(Qt::Checked);
        fips->lstFips->item(2)->setCheckState(Qt::Checked);
        fips->cmdOK->click();
    });
    main->toolButtonForTests("FIP Codes")->trigger();
    ASSERT_FALSE(HasFatalFailure());
    // Writes the parameter file and the settings store, which are read back below.
    main->SaveAndExit();

    QFile file(DataFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    EXPECT_EQ(lines.mid(2, 4), (QStringList{"X " + kRussell, "  " + kChattahoochee, "X " + kMuscogee, ""}));
    // StateID is saved as 0 for Alabama, and the transmitter as the chosen key.
    EXPECT_EQ(services.settings.values.value("Merrow/EDITOR/StateID"), "0");
    EXPECT_EQ(services.settings.values.value("Merrow/EDITOR/TransmitterLocation"), kColumbus);
}

// The picker's state, filter and transmitter belong with the counties it lists: the county
// window's OK keeps them, any other way out puts back what they were when it opened, so a saving
// exit never names a transmitter whose counties were not kept.
TEST_F(CountyWindowsTest, OnlyTheCountyWindowsOkKeepsThePickersChoice)
{
    // Each case starts with Montgomery, Alabama and filter 0 in the store and no data file, so the
    // program starts from default data.
    window.reset();
    const QString montgomery = kMontgomery.trimmed();
    const struct {
        const char* how;
        std::function<void(frmFIPS&)> leave;
        bool kept;
    } cases[] = {
        {"Esc", [](frmFIPS& w) { QTest::keyClick(&w, Qt::Key_Escape); }, false},
        {"close box", [](frmFIPS& w) { w.close(); }, false},
        {"OK", [](frmFIPS& w) { w.cmdOK->click(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The store is cleared for each case, so the saved values checked at the end come only
        // from this case's exit.
        services.settings.values.clear();
        services.settings.values["Merrow/EDITOR/StateID"] = "0";
        services.settings.values["Merrow/EDITOR/TransmitterLocation"] = montgomery;
        services.settings.values["Merrow/EDITOR/FrequencyListingFilter"] = "0";
        QFile::remove(DataFilePath());
        // The #199 question, then (OK only) the one about leaving with no county ticked.
        services.messageBox.answers = {MsgResult::Yes, MsgResult::Yes};
        const std::unique_ptr<Mwr_Rec> main = Main();
        main->endProgram = [] {};
        frmFIPS* fips = nullptr;
        steps.later([&] {
            fips = qobject_cast<frmFIPS*>(QApplication::activeModalWidget());
            ASSERT_NE(fips, nullptr);
            picker = fips->picker;
            steps.later([this] {
                ASSERT_EQ(QApplication::activeModalWidget(), picker);
                chooseState(kGeorgia);
                picker->cmbLimit->setCurrentIndex(1);   // 162.400
                emit picker->cmbLimit->activated(1);
                chooseTransmitter(kColumbus);
                picker->cmdOK->click();
            });
            fips->cmdSelect->click();
            if (HasFatalFailure())
                return;
            // The picker's OK has already set TransmitterLocation; only the way out of the county
            // window decides whether it stays.
            ASSERT_EQ(TransmitterLocation, kColumbus);
            c.leave(*fips);
            EXPECT_FALSE(fips->isVisible());
        });
        main->toolButtonForTests("FIP Codes")->trigger();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(fips, nullptr);

        // Kept means Georgia, filter 1 and Columbus; otherwise the Alabama, filter 0 and
        // Montgomery the window opened with, shown on its labels as well.
        EXPECT_EQ(TransmitterLocation, c.kept ? kColumbus : montgomery);
        EXPECT_EQ(StateID, c.kept ? kGeorgia : kAlabama);
        EXPECT_EQ(FrequencyListingFilter, c.kept ? 1 : 0);
        EXPECT_EQ(fips->lblState->text(), c.kept ? "Georgia" : "Alabama");
        EXPECT_EQ(fips->lblTransmitter->text(), c.kept ? kColumbus : montgomery);
        // The picker shows the same choice again, its transmitter highlighted.
        EXPECT_EQ(picker->cmbState->currentText(), c.kept ? "Georgia" : "Alabama");
        EXPECT_EQ(picker->cmbLimit->currentText(), c.kept ? "162.400" : "All");
        EXPECT_EQ(texts(picker->lstCounty), c.kept ? QStringList{kColumbus} : (QStringList{kColumbus, kMontgomery}));
        const QList<QListWidgetItem*> highlighted = picker->lstCounty->selectedItems();
        ASSERT_EQ(highlighted.size(), 1);
        EXPECT_EQ(highlighted.first()->text(), c.kept ? kColumbus : kMontgomery);

        // The saved settings follow: 9 and 1 when kept, 0 and 0 when put back.
        main->SaveAndExit();
        EXPECT_EQ(services.settings.values.value("Merrow/EDITOR/TransmitterLocation"),
                  c.kept ? kColumbus : montgomery);
        EXPECT_EQ(services.settings.values.value("Merrow/EDITOR/StateID"), c.kept ? "9" : "0");
        EXPECT_EQ(services.settings.values.value("Merrow/EDITOR/FrequencyListingFilter"), c.kept ? "1" : "0");
    }
}

// The picker's first opening is laid out as every later one: its picture is in the button row
// before the window takes its size, so the instructions never lie over the list.
TEST_F(CountyWindowsTest, PickerOpensAtItsFullSizeTheFirstTime)
{
    LoadCountyWindows(*window);
    window->show();
    std::vector<QSize> sizes;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        // Measured on each opening after events have settled: at least its size hint tall, the
        // first instruction below the list, and both openings the same size.
        steps.later([&] {
            QApplication::processEvents();
            sizes.push_back(picker->size());
            EXPECT_GE(picker->height(), picker->sizeHint().height());
            EXPECT_GT(picker->lblInstruction[0]->geometry().top(), picker->lstCounty->geometry().bottom());
            picker->cmdCancel->click();
        });
        window->cmdSelect->click();
        ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0], sizes[1]);
}

// A state, a filter and a transmitter chosen in the picker and then left there without OK are
// not kept: the county window's OK stores the state, filter and transmitter it opened with, and
// the picker shows them again.
TEST_F(CountyWindowsTest, LeavingThePickerWithoutOkPutsBackWhatItOpenedWith)
{
    // Each case leaves the picker without OK and then accepts the county window; the state, filter
    // and transmitter must be back to Alabama, All and Montgomery.
    window.reset();
    const QString montgomery = kMontgomery.trimmed();
    const struct {
        const char* how;
        std::function<void(frmEnterFIP&)> leave;
    } cases[] = {
        {"Cancel", [](frmEnterFIP& p) { p.cmdCancel->click(); }},
        {"Esc", [](frmEnterFIP& p) { QTest::keyClick(p.lstCounty, Qt::Key_Escape); }},
        {"close box", [](frmEnterFIP& p) { p.close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        services.settings.values.clear();
        services.settings.values["Merrow/EDITOR/StateID"] = "0";
        services.settings.values["Merrow/EDITOR/TransmitterLocation"] = montgomery;
        services.settings.values["Merrow/EDITOR/FrequencyListingFilter"] = "0";
        QFile::remove(DataFilePath());
        services.messageBox.answers = {MsgResult::Yes};   // the #199 question: default set
        const std::unique_ptr<Mwr_Rec> main = Main();
        main->endProgram = [] {};
        frmFIPS* fips = nullptr;
        // The outer step runs in the county window, and the inner one runs in the picker that
        // cmdSelect opens.
        steps.later([&] {
            fips = qobject_cast<frmFIPS*>(QApplication::activeModalWidget());
            ASSERT_NE(fips, nullptr);
            picker = fips->picker;
            steps.later([&] {
                ASSERT_EQ(QApplication::activeModalWidget(), picker);
                chooseState(kGeorgia);
                picker->cmbLimit->setCurrentIndex(1);   // 162.400
                emit picker->cmbLimit->activated(1);
                chooseTransmitter(kColumbus);
                c.leave(*picker);
                EXPECT_FALSE(picker->isVisible());
            });
            fips->cmdSelect->click();
            if (HasFatalFailure())
                return;
            fips->cmdOK->click();
            EXPECT_FALSE(fips->isVisible());
        });
        main->toolButtonForTests("FIP Codes")->trigger();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(fips, nullptr);

        // Even after the county window's OK, the values are the ones it opened with, not the ones
        // chosen in the abandoned picker.
        EXPECT_EQ(StateID, kAlabama);
        EXPECT_EQ(FrequencyListingFilter, 0);
        EXPECT_EQ(TransmitterLocation, montgomery);
        EXPECT_EQ(fips->lblState->text(), "Alabama");
        EXPECT_EQ(picker->cmbState->currentText(), "Alabama");
        EXPECT_EQ(picker->cmbLimit->currentText(), "All");
        EXPECT_EQ(texts(picker->lstCounty), (QStringList{kColumbus, kMontgomery}));
        const QList<QListWidgetItem*> highlighted = picker->lstCounty->selectedItems();
        ASSERT_EQ(highlighted.size(), 1);
        EXPECT_EQ(highlighted.first()->text(), kMontgomery);

        main->SaveAndExit();
        EXPECT_EQ(services.settings.values.value("Merrow/EDITOR/StateID"), "0");
        EXPECT_EQ(services.settings.values.value("Merrow/EDITOR/FrequencyListingFilter"), "0");
        EXPECT_EQ(services.settings.values.value("Merrow/EDITOR/TransmitterLocation"), montgomery);
        // No message during the run names a state file.
        EXPECT_TRUE(services.messageBox.texts().filter("State File").isEmpty());
    }
}

} // namespace
