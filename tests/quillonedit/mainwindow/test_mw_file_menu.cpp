/*
 * Tests the project open and save handlers against real files in a temporary folder, with scripted
 * services standing in for the file dialogs and message boxes. Each handler reports to the main
 * window through a RecordingHost, whose string log lets a test compare the exact order of calls.
 * The Project fixture resets the global image and project before and after each test. It writes an
 * eight-page project of 4096 bytes per page, opens it, edits image() and saves. mark() reads the
 * change mark that Timer1_Timer puts in panel 2. File dialog and message box answers must be
 * queued in services before the handler runs.
 */
#include "quillonedit/image/ImageMap.h"
#include "quillonedit/mainwindow/FileMenu.h"

#include "tests/support/FileBytes.h"
#include "tests/support/ImageFixture.h"
#include "platform/testing/ScriptedServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

using namespace quillon;
using namespace quillon::testing;
using platform::MsgButtons;
using platform::MsgDefault;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Records what the project operations ask of the main window, in order.
class RecordingHost final : public ProjectHost {
public:
    // The text goes inside brackets so that a trailing space, as in the name of panel 1, and an
    // empty text both stay visible in the log.
    void setStatusPanel(int panel, const QString& text) override
    {
        calls << QStringLiteral("panel%1 [%2]").arg(panel).arg(text);
    }
    void enableProjectMenus() override { calls << "enableProjectMenus"; }
    void enableSaveMenu() override { calls << "enableSaveMenu"; }
    void processFileList(const QString& name) override { calls << "fileList " + name; }
    // Logged as "busy" or "normal" so tests can check that the busy state brackets the work and is
    // switched off even after a failure.
    void setBusy(bool on) override { calls << (on ? "busy" : "normal"); }
    // One entry per host call, in the order the handler made them; tests clear it after set-up so
    // only the handler under test is compared.
    QStringList calls;
};

// Project contents that differ from page to page and from the test image pattern.
std::uint8_t projectByte(int seed, int offset) { return static_cast<std::uint8_t>((offset * 13 + seed * 101 + offset / 4096) % 256); }

// Truncate makes a longer existing file exactly data; the result is false if the file cannot be
// opened or the write comes up short.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

class Project : public ::testing::Test {
protected:
    // Global image and project state is reset on entry so that nothing opened by an earlier test
    // counts as the open project.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        resetImageForTests();
        resetProjectForTests();
    }
    // Reset again on exit so an open project or edited image does not leak into later suites that
    // use the same globals.
    void TearDown() override
    {
        resetImageForTests();
        resetProjectForTests();
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Eight page files for base name `base`; zone 1 of the base set is "transmitter on" so saves
    // ask nothing.
    Bytes writeProject(const QString& base, int seed)
    {
        // Zero-filled, so the spare element past kImageBytes stays 0, matching an image that open
        // never writes there.
        Bytes bytes{};
        for (int i = 0; i < kImageBytes; ++i)
            bytes[static_cast<std::size_t>(i)] = projectByte(seed, i);
        // Zone value 1 makes CheckClosure return true without a message, so saves of this project
        // need no queued answer.
        bytes[kBaseZones] = 1;
        for (int k = 1; k <= 8; ++k) {
            // Page k is the slice starting at 4096*(k-1); for k = 3 that is offset 8192, which the
            // open test checks.
            const QByteArray page(reinterpret_cast<const char*>(bytes.data()) + 4096 * (k - 1), 4096);
            // A single "%1" digit after ".00" is enough because k runs only from 1 to 8.
            EXPECT_TRUE(writeFile(path(base + QStringLiteral(".00%1").arg(k)), page));
        }
        return bytes;
    }

    QByteArray filesOf(const QString& base) const
    {
        // Concatenated in page order, so the result lines up byte for byte with imageBytes().
        QByteArray all;
        for (int k = 1; k <= 8; ++k)
            all += FileBytes(path(base + QStringLiteral(".00%1").arg(k)));
        return all;
    }

    static QByteArray imageBytes()
    {
        // Only the first kImageBytes are copied, which leaves out the spare element that saves
        // never write.
        return QByteArray(reinterpret_cast<const char*>(image().bytes().data()), kImageBytes);
    }

    QString mark()
    {
        // A throwaway host keeps the timer's call out of the fixture's host log; its first call is
        // the panel 2 mark, "panel2 [Mod]" or "panel2 []".
        RecordingHost h;
        Timer1_Timer(h);
        return h.calls.value(0);
    }

    QTemporaryDir dir;
    platform::doubles::ScriptedServices services;
    RecordingHost host;
};

TEST_F(Project, OpenMapsPageKToItsImageBytes)
{
    Bytes expected = writeProject("proj", 1);
    // The spare element is set before opening and expected to survive unchanged, which shows open
    // writes only the eight pages.
    image().set(32768, 77);   // the spare element is never loaded
    expected[32768] = 77;
    // The queued path is what the scripted open dialog returns; with no answer queued the dialog
    // acts as cancelled.
    services.fileDialogs.openAnswers.push_back(path("proj.001"));

    mnuOpen_Click(host);

    EXPECT_TRUE(SameBytes(expected, image().bytes()));
    // Offset 8192 = 4096*2 is the first byte of the third page file.
    EXPECT_EQ(image().at(8192), projectByte(1, 8192));   // first byte of proj.003
    ASSERT_EQ(services.fileDialogs.openRequests.size(), 1u);
    EXPECT_EQ(services.fileDialogs.openRequests[0].filter, "Quillon File(s) *.001|*.001");
    EXPECT_EQ(services.fileDialogs.openRequests[0].filterIndex, 1);
    EXPECT_TRUE(services.fileDialogs.openRequests[0].initialName.isEmpty());
    EXPECT_TRUE(services.messageBox.shown.empty());
    const QString name = path("proj.001");
    // Project menus are enabled only after the busy state ends, and panel 1 gets the full name
    // followed by one space.
    EXPECT_EQ(host.calls, QStringList({"busy", "panel1 [" + name + " ]", "fileList " + name, "normal",
                                       "enableProjectMenus"}));
    EXPECT_EQ(project().ProjectFileName, name);
    // The base path is the chosen name with its ".001" ending removed.
    EXPECT_EQ(project().ProjectBasePath, path("proj"));
    EXPECT_TRUE(project().ProjectOpen);
    EXPECT_FALSE(ImageChanged());
    // Right after an open the image matches what was loaded, so the mark is empty.
    EXPECT_EQ(mark(), "panel2 []");
}

TEST_F(Project, CancelledOpenDialogDoesNothing)
{
    writeProject("proj", 1);
    // No answer was queued, so the dialog is cancelled: the host is never called and the image
    // stays all zero.
    mnuOpen_Click(host);
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_FALSE(project().ProjectOpen);
    EXPECT_TRUE(SameBytes(Bytes{}, image().bytes()));
}

TEST_F(Project, OpenAndSaveAsGivesByteIdenticalFiles)
{
    writeProject("proj", 2);
    // ProcessOpen opens the named file directly, with no dialog request.
    ASSERT_TRUE(ProcessOpen(path("proj.001"), host));
    host.calls.clear();
    services.fileDialogs.saveAnswers.push_back(path("copy.001"));

    ASSERT_TRUE(mnuSaveAs_Click(host));

    EXPECT_TRUE(services.messageBox.shown.empty());
    for (int k = 1; k <= 8; ++k) {
        const QString ext = QStringLiteral(".00%1").arg(k);
        EXPECT_EQ(FileBytes(path("copy" + ext)), FileBytes(path("proj" + ext))) << k;
        // Each copied page must be exactly 4096 bytes long, not just equal to its source page.
        EXPECT_EQ(FileBytes(path("copy" + ext)).size(), 4096) << k;
    }
    ASSERT_EQ(services.fileDialogs.saveRequests.size(), 1u);
    EXPECT_EQ(services.fileDialogs.saveRequests[0].filter, "Quillon File(s) *.001)|*.001");
    EXPECT_EQ(services.fileDialogs.saveRequests[0].filterIndex, 1);
    EXPECT_TRUE(services.fileDialogs.saveRequests[0].overwritePrompt);
    const QString name = path("copy.001");
    // Save As enables the save menu before it writes panel 1 and the file list, all inside the
    // busy bracket.
    EXPECT_EQ(host.calls, QStringList({"busy", "enableSaveMenu", "panel1 [" + name + " ]", "fileList " + name,
                                       "normal"}));
    EXPECT_EQ(project().ProjectFileName, name);
    EXPECT_EQ(project().ProjectBasePath, path("copy"));
    // Only the project files: no temporary file is left beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 16);
}

TEST_F(Project, SaveWritesTheEditedImageBackAndClearsTheMark)
{
    writeProject("proj", 3);
    ASSERT_TRUE(ProcessOpen(path("proj.001"), host));
    host.calls.clear();
    // Changes a byte in the fifth page, so the mark switches to Mod before the save.
    image().set(20000, static_cast<std::uint8_t>(image().at(20000) + 1));
    EXPECT_EQ(mark(), "panel2 [Mod]");

    ASSERT_TRUE(mnuSave_Click(host));

    EXPECT_EQ(filesOf("proj"), imageBytes());
    // A plain save reports only busy and normal; the mark is cleared because the saved reference
    // now matches the image.
    EXPECT_EQ(host.calls, QStringList({"busy", "normal"}));
    EXPECT_EQ(mark(), "panel2 []");
    EXPECT_FALSE(ImageChanged());
}

TEST_F(Project, SaveWithoutAnOpenProjectDoesNothing)
{
    image().set(kBaseZones, 1);
    // Without an open project the save returns false at once: no host call and no message, even
    // though zone 1 would pass the check.
    EXPECT_FALSE(mnuSave_Click(host));
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_TRUE(services.messageBox.shown.empty());
}

TEST_F(Project, SaveShortensALongerExistingFile)
{
    writeProject("proj", 4);
    ASSERT_TRUE(ProcessOpen(path("proj.001"), host));
    // A stale 5000-byte file under the target name must be cut to the 4096 bytes of the page, not
    // overwritten only at its start.
    ASSERT_TRUE(writeFile(path("copy.003"), QByteArray(5000, 'x')));
    services.fileDialogs.saveAnswers.push_back(path("copy.001"));
    ASSERT_TRUE(mnuSaveAs_Click(host));
    EXPECT_EQ(FileBytes(path("copy.003")), FileBytes(path("proj.003")));
}

// One failing open: a trace label, the damage applied to the good "new" project, the name passed
// to ProcessOpen, and the expected message text, icon and title.
struct OpenFailure {
    const char* what;
    std::function<void(const QString& dir)> damage;   // applied to a good project "new"
    const char* openName;
    const char* text;   // "%1" stands for the temporary folder
    MsgIcon icon;
    const char* title;
};

TEST_F(Project, EachFailedOpenShowsItsMessageAndChangesNothing)
{
    // Builds a damage step that deletes one page file of the project.
    const auto remove = [](const char* file) {
        return [file](const QString& d) { QFile::remove(d + "/" + file); };
    };
    const auto resize = [](const char* file, int size) {
        // QFile::resize shortens or lengthens the file; its result is not needed because a failed
        // resize would show up as a wrong message.
        return [file, size](const QString& d) { QFile f(d + "/" + file); (void)f.resize(size); };
    };
    // A missing first page gives a Critical message; a missing later page or one of any size other
    // than 4096 gives an Exclamation; a name not ending in ".001" is refused before any file is
    // read.
    const OpenFailure cases[] = {
        {"no .001", remove("new.001"), "new.001", "Quillon File Open Error!\nFile May Be Missing", MsgIcon::Critical,
         "Quillon File Open"},
        {"no .006", remove("new.006"), "new.001", "ERROR, File  %1/new.006 Invalid", MsgIcon::Exclamation, "File Open"},
        {"no .008", remove("new.008"), "new.001", "ERROR, File  %1/new.008 Invalid", MsgIcon::Exclamation, "File Open"},
        {".005 short", resize("new.005", 4095), "new.001", "ERROR, File Size %1/new.005 Invalid", MsgIcon::Exclamation,
         "File Open"},
        {".005 long", resize("new.005", 4097), "new.001", "ERROR, File Size %1/new.005 Invalid", MsgIcon::Exclamation,
         "File Open"},
        {".001 empty", resize("new.001", 0), "new.001", "ERROR, File Size %1/new.001 Invalid", MsgIcon::Exclamation,
         "File Open"},
        {".004 a folder", [](const QString& d) { QFile::remove(d + "/new.004"); QDir(d).mkdir("new.004"); }, "new.001",
         "ERROR, File  %1/new.004 Invalid", MsgIcon::Exclamation, "File Open"},
        {"name without the dot", [](const QString&) {}, "new001", "Error, Incorrect Quillon Project",
         MsgIcon::Exclamation, "File Error"},
        {"other ending", [](const QString&) {}, "new.0O1", "Error, Incorrect Quillon Project", MsgIcon::Exclamation,
         "File Error"},
        {"another page named", [](const QString&) {}, "new.002", "Error, Incorrect Quillon Project",
         MsgIcon::Exclamation, "File Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder per case keeps one case's damage from reaching the next.
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        // An open project "old", then an edit, then the failing open of "new".
        resetImageForTests();
        resetProjectForTests();
        const QString oldBase = d.filePath("old");
        Bytes old{};
        for (int i = 0; i < kImageBytes; ++i)
            old[static_cast<std::size_t>(i)] = projectByte(5, i);
        for (int k = 1; k <= 8; ++k) {
            ASSERT_TRUE(writeFile(oldBase + QStringLiteral(".00%1").arg(k),
                                  QByteArray(reinterpret_cast<const char*>(old.data()) + 4096 * (k - 1), 4096)));
            // Every "new" page holds 0x5A, so any byte loaded from it would show up as a change to
            // the image snapshot.
            ASSERT_TRUE(writeFile(d.filePath(QStringLiteral("new.00%1").arg(k)), QByteArray(4096, '\x5A')));
            // "pro.001" .. would be what a cut of four characters makes of "new001"
            ASSERT_TRUE(writeFile(d.filePath(QStringLiteral("ne.00%1").arg(k)), QByteArray(4096, '\x33')));
        }
        c.damage(d.path());
        RecordingHost h;
        // The old project is opened first so the test can check that a failed open keeps it open
        // and unchanged.
        ASSERT_TRUE(ProcessOpen(oldBase + ".001", h));
        // An edit after the open makes the mark Mod; a failed open must not reset the saved
        // reference.
        image().set(100, 0xEE);
        const Bytes before = image().bytes();
        const ProjectState state = project();
        services.messageBox.shown.clear();
        h.calls.clear();

        EXPECT_FALSE(ProcessOpen(d.filePath(c.openName), h));

        ASSERT_EQ(services.messageBox.shown.size(), 1u);
        const auto& msg = services.messageBox.shown[0];
        // The expected text carries the real folder path in place of "%1".
        EXPECT_EQ(msg.text, QString::fromLatin1(c.text).replace("%1", d.path()));
        EXPECT_EQ(msg.icon, c.icon);
        EXPECT_EQ(msg.buttons, MsgButtons::OK);
        EXPECT_EQ(msg.title, c.title);
        EXPECT_TRUE(SameBytes(before, image().bytes()));
        EXPECT_EQ(project().ProjectFileName, state.ProjectFileName);
        EXPECT_EQ(project().ProjectBasePath, state.ProjectBasePath);
        EXPECT_EQ(project().Saved, state.Saved);
        // The old project stays open after the failed open.
        EXPECT_TRUE(project().ProjectOpen);
        EXPECT_EQ(h.calls.filter("panel").size(), 0);
        EXPECT_EQ(h.calls.filter("fileList").size(), 0);
        EXPECT_EQ(h.calls.filter("enable").size(), 0);
        // Whatever the failure, the last host call switches the busy state off.
        EXPECT_EQ(h.calls.last(), "normal");
        EXPECT_EQ(mark(), "panel2 [Mod]");
    }
}

TEST_F(Project, FailedSaveAsIntoAMissingFolderIsReportedAndKeepsTheMark)
{
    writeProject("proj", 6);
    ASSERT_TRUE(ProcessOpen(path("proj.001"), host));
    // XOR with 0xFF always changes the byte, whatever the page held.
    image().set(300, static_cast<std::uint8_t>(image().at(300) ^ 0xFF));
    const ProjectState state = project();
    host.calls.clear();
    const QString target = path("missing/copy.001");
    services.fileDialogs.saveAnswers.push_back(target);

    EXPECT_FALSE(mnuSaveAs_Click(host));

    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    // The system error text follows the file name on a second line.
    EXPECT_EQ(services.messageBox.shown[0].text, "ERROR, File " + target + " Not Saved\nNo such file or directory");
    EXPECT_EQ(services.messageBox.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(services.messageBox.shown[0].title, "File Save");
    EXPECT_EQ(project().ProjectFileName, state.ProjectFileName);
    EXPECT_EQ(project().ProjectBasePath, state.ProjectBasePath);
    EXPECT_EQ(project().Saved, state.Saved);
    // Nothing but the busy bracket reaches the host, so panel 1, the file list and the menus keep
    // showing the old project.
    EXPECT_EQ(host.calls, QStringList({"busy", "normal"}));
    EXPECT_EQ(mark(), "panel2 [Mod]");
}

TEST_F(Project, FailedSaveLeavesEveryOldPageInPlace)
{
    writeProject("proj", 7);
    ASSERT_TRUE(ProcessOpen(path("proj.001"), host));
    const QByteArray onDisk = filesOf("proj");
    // Page 6 can no longer be replaced: its name is taken by a folder.
    ASSERT_TRUE(QFile::remove(path("proj.006")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("proj.006"));
    for (int k = 1; k <= 8; ++k)
        image().set(4096 * (k - 1) + 5, 0xA5);
    host.calls.clear();

    EXPECT_FALSE(mnuSave_Click(host));

    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, "ERROR, File " + path("proj.006") + " Not Saved\nIs a directory");
    // Pages before and after the failing one keep their old bytes: a failed save replaces none of
    // them.
    for (int k : {1, 2, 3, 4, 5, 7, 8}) {
        const QString ext = QStringLiteral(".00%1").arg(k);
        EXPECT_EQ(FileBytes(path("proj" + ext)), onDisk.mid(4096 * (k - 1), 4096)) << k;
    }
    // Seven files: the surviving pages. The folder is not counted under QDir::Files, and no
    // temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 7);   // no temporary left behind
    EXPECT_EQ(mark(), "panel2 [Mod]");
}

TEST_F(Project, SaveAlertAnsweredNoWritesNothingAndKeepsTheBasePath)
{
    writeProject("proj", 8);
    ASSERT_TRUE(ProcessOpen(path("proj.001"), host));
    // Zone value 3 makes the closure check ask its question, and the queued No refuses the save.
    image().set(kBaseZones, 3);
    services.fileDialogs.saveAnswers.push_back(path("copy.001"));
    services.messageBox.answers.push_back(MsgResult::No);

    EXPECT_FALSE(mnuSaveAs_Click(host));

    // The text starts with a line break because the transmitter line is empty for this zone value.
    EXPECT_EQ(services.messageBox.texts(), QStringList({"\nRepeater CTCSS Enabled\nSave Anyway?"}));
    EXPECT_FALSE(QFile::exists(path("copy.001")));
    EXPECT_EQ(project().ProjectBasePath, path("proj"));
    EXPECT_EQ(project().ProjectFileName, path("proj.001"));

    // Save File answered No leaves the files alone as well.
    services.messageBox.answers.push_back(MsgResult::No);
    const QByteArray onDisk = filesOf("proj");
    // Save File asks the same question; answered No, every page on disk stays as it was.
    EXPECT_FALSE(mnuSave_Click(host));
    EXPECT_EQ(filesOf("proj"), onDisk);
}

TEST_F(Project, SaveAsRefusesNamesWithoutTheFirstPageEnding)
{
    image().set(kBaseZones, 1);
    // Refused: another ending, a longer one, a trailing space, letter O for zero, and no ending at
    // all.
    for (const char* name : {"copy.TXT", "copy.0010", "copy.001 ", "copy.OO1", "copy"}) {
        services.messageBox.shown.clear();
        services.fileDialogs.saveAnswers.push_back(path(name));
        EXPECT_FALSE(mnuSaveAs_Click(host)) << name;
        ASSERT_EQ(services.messageBox.shown.size(), 1u) << name;
        EXPECT_EQ(services.messageBox.shown[0].text, "Error, Filename must contain the extension .001.");
        EXPECT_EQ(services.messageBox.shown[0].icon, MsgIcon::Critical);
        EXPECT_EQ(services.messageBox.shown[0].title, "File Save Error");
    }
    // Refused names create nothing in the folder, neither page files nor a directory.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(project().ProjectOpen);

    services.messageBox.shown.clear();
    // An upper-case base name is accepted; only the ".001" ending is checked.
    services.fileDialogs.saveAnswers.push_back(path("COPY.001"));
    EXPECT_TRUE(mnuSaveAs_Click(host));
    EXPECT_TRUE(services.messageBox.shown.empty());
    EXPECT_EQ(filesOf("COPY"), imageBytes());
    EXPECT_TRUE(project().ProjectOpen);
}

TEST_F(Project, CheckClosureAsksAboutUnusualBaseZoneOne)
{
    // The rows follow the low three bits of the zone byte: bit 0 clear adds "Transmitter
    // Disabled", bit 1 adds CTCSS, bit 2 adds DTMF. 8 and 0xFB show that higher bits change
    // nothing.
    const std::pair<int, const char*> cases[] = {
        {0, "Repeater Transmitter Disabled\nSave Anyway?"},
        {2, "Repeater Transmitter Disabled\nRepeater CTCSS Enabled\nSave Anyway?"},
        {3, "\nRepeater CTCSS Enabled\nSave Anyway?"},
        {4, "Repeater Transmitter Disabled\nRepeater DTMF Access Enabled\nSave Anyway?"},
        {5, "\nRepeater DTMF Access Enabled\nSave Anyway?"},
        {6, "Repeater Transmitter Disabled\nRepeater CTCSS Enabled\nRepeater DTMF Access Enabled\nSave Anyway?"},
        {7, "\nRepeater CTCSS Enabled\nRepeater DTMF Access Enabled\nSave Anyway?"},
        {8, "Repeater Transmitter Disabled\nSave Anyway?"},
        {0xFB, "\nRepeater CTCSS Enabled\nSave Anyway?"},
    };
    for (const auto& [zone, text] : cases) {
        image().set(kBaseZones, static_cast<std::uint8_t>(zone));
        for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
            services.messageBox.shown.clear();
            services.messageBox.answers.push_back(answer);
            // CheckClosure returns true only when the question is answered Yes.
            EXPECT_EQ(CheckClosure(), answer == MsgResult::Yes) << zone;
            ASSERT_EQ(services.messageBox.shown.size(), 1u) << zone;
            const auto& msg = services.messageBox.shown[0];
            EXPECT_EQ(msg.text, QString::fromLatin1(text)) << zone;
            EXPECT_EQ(msg.buttons, MsgButtons::YesNo);
            EXPECT_EQ(msg.icon, MsgIcon::Exclamation);
            // The second button, No, is the default, so an Enter press does not save.
            EXPECT_EQ(msg.defaultButton, MsgDefault::Second);
            EXPECT_EQ(msg.title, "File Save Alert");
        }
    }
    // With bit 0 set and bits 1 and 2 clear there is no question and the check passes.
    for (int zone : {1, 9, 0xF9}) {
        services.messageBox.shown.clear();
        image().set(kBaseZones, static_cast<std::uint8_t>(zone));
        EXPECT_TRUE(CheckClosure()) << zone;
        EXPECT_TRUE(services.messageBox.shown.empty()) << zone;
    }
}

TEST_F(Project, ChangeMarkFollowsTheImageNotJustItsSum)
{
    EXPECT_EQ(mark(), "panel2 []");
    image().set(1000, 1);
    EXPECT_EQ(mark(), "panel2 [Mod]");
    // Putting the old value back clears the mark, so the mark compares with the saved image rather
    // than latching on a first edit.
    image().set(1000, 0);
    EXPECT_EQ(mark(), "panel2 []");

    // Two swapped digits keep the byte sum but are still a change.
    image().set(kBaseCodes, 2);
    image().set(kBaseCodes + 1, 1);
    image().set(kBaseCodes + 2, 2);
    // The spare element is changed before saving so the later test can show that its value plays
    // no part in the change check.
    image().set(kImageBytes, 50);   // the spare element is not part of the project
    services.fileDialogs.saveAnswers.push_back(path("swap.001"));
    // Zone value 1 lets Save As go through without a question.
    image().set(kBaseZones, 1);
    ASSERT_TRUE(mnuSaveAs_Click(host));
    const auto byteSum = [] {
        // The sum covers only the project bytes, not the spare element.
        return std::accumulate(image().bytes().begin(), image().bytes().begin() + kImageBytes, 0);
    };
    const int sum = byteSum();
    image().set(kBaseCodes + 1, 2);
    // Swapping 1 and 2 keeps the sum the same but changes the bytes, and the change check still
    // reports it.
    image().set(kBaseCodes + 2, 1);
    EXPECT_EQ(byteSum(), sum);
    EXPECT_TRUE(ImageChanged());
    EXPECT_EQ(mark(), "panel2 [Mod]");
    image().set(kImageBytes, 51);
    image().set(kBaseCodes + 1, 1);
    image().set(kBaseCodes + 2, 2);
    // With the swap undone, only the spare element differs from the save, and it does not count as
    // a change.
    EXPECT_FALSE(ImageChanged());
}

} // namespace
