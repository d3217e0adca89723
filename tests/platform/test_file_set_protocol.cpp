// A replace of a set of eight 4,096-byte files, killed at chosen steps, and the settle that
// follows, called directly on real folders: whatever the replace left and whatever became of its
// record, the settle gives the old set whole, the new one whole, or stops and says why.
#include "tests/platform/FileSetFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace file_set_testing;

// Named apart from the other file tests, which are compiled together with these.
namespace file_set_protocol {
namespace {

class FileSetProtocol : public file_set_testing::FileSetTest {
protected:
    static constexpr int kOld = 1;
    static constexpr int kNew = 2;
};

// What the settle makes of a spoiled record: the replace finished (its checksums still prove it),
// undone where no file was replaced yet and stopped otherwise (the record proves nothing), or stopped.
enum class Outcome { Finished, UndoneOrStopped, Stopped };

struct RecordCase {
    const char* name;
    Outcome outcome;
    // Spoils the record of the replace in `folder`; `other` holds another set cut off in the same way.
    std::function<void(const QString& folder, const QString& other)> spoil;
};

// Names the case in a failure, not its bytes.
void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.name;
}

void flipByte(const QString& file, qint64 at)
{
    QByteArray bytes = FileBytes(file);
    ASSERT_GT(bytes.size(), 0);
    const qint64 i = at >= 0 ? at : bytes.size() + at;
    bytes[i] = static_cast<char>(bytes[i] ^ 0x01);
    writeFile(file, bytes);
}

const RecordCase kSpoiledRecords[] = {
    {"OneNewByteFlipped", Outcome::Finished, [](const QString& d, const QString&) { flipByte(d + "/set.record", -100); }},
    {"OneHeaderByteFlipped", Outcome::UndoneOrStopped, [](const QString& d, const QString&) { flipByte(d + "/set.record", 3); }},
    // In the checksum of the old file 5: only the record's own checksum can tell.
    {"OneOldChecksumByteFlipped", Outcome::UndoneOrStopped,
     [](const QString& d, const QString&) {
         const QByteArray bytes = FileBytes(d + "/set.record");
         flipByte(d + "/set.record", bytes.indexOf("file 5 ") + 12);
     }},
    {"OneChecksumByteFlipped", Outcome::Finished, [](const QString& d, const QString&) { flipByte(d + "/set.record", -3); }},
    {"Truncated", Outcome::Finished, [](const QString& d, const QString&) { ASSERT_TRUE(QFile::resize(d + "/set.record", 20000)); }},
    {"TooLong", Outcome::Finished,
     [](const QString& d, const QString&) { writeFile(d + "/set.record", FileBytes(d + "/set.record") + "\n"); }},
    // A form no version reads: its header, then the new bytes.
    {"UnknownForm", Outcome::UndoneOrStopped,
     [](const QString& d, const QString&) {
         writeFile(d + "/set.record", QByteArray("test set record 1\n") + QByteArray(kFiles * kFileBytes, '\x11'));
     }},
    {"LinkToAnotherSetsRecord", Outcome::Stopped,
     [](const QString& d, const QString& other) {
         QFile::remove(d + "/set.record");
         ASSERT_TRUE(QFile::link(other + "/set.record", d + "/set.record"));
     }},
    {"AnotherSetsRecordCopiedIn", Outcome::Stopped,
     [](const QString& d, const QString& other) {
         QFile::remove(d + "/set.record");
         ASSERT_TRUE(QFile::copy(other + "/set.record", d + "/set.record"));
     }},
    {"Pipe", Outcome::Stopped,
     [](const QString& d, const QString&) {
         QFile::remove(d + "/set.record");
         ASSERT_EQ(::mkfifo(QFile::encodeName(d + "/set.record").constData(), 0600), 0);
     }},
    {"Folder", Outcome::Stopped,
     [](const QString& d, const QString&) {
         QFile::remove(d + "/set.record");
         ASSERT_TRUE(QDir(d).mkdir("set.record"));
     }},
    // This set's own record, whole, moved away and reached through a link: not the record.
    {"LinkToThisSetsRecord", Outcome::Stopped,
     [](const QString& d, const QString&) {
         ASSERT_TRUE(QDir(d).mkdir("moved"));
         ASSERT_TRUE(QFile::rename(d + "/set.record", d + "/moved/set.record"));
         ASSERT_TRUE(QFile::link(d + "/moved/set.record", d + "/set.record"));
     }},
    {"LinkToDevZero", Outcome::Stopped,
     [](const QString& d, const QString&) {
         QFile::remove(d + "/set.record");
         ASSERT_TRUE(QFile::link("/dev/zero", d + "/set.record"));
     }},
    // Looked at as a plain file, then a socket in its place: its open fails (ENXIO), for root too.
    {"Unreadable", Outcome::Stopped,
     [](const QString& d, const QString&) {
         const QString record = d + "/set.record";
         setReadStageForTests([record, swapped = false](ReadStage stage, const QString& path) mutable {
             if (swapped || stage != ReadStage::Looked || path != record)
                 return;
             swapped = true;
             QFile::remove(record);
             sockaddr_un address {};
             address.sun_family = AF_UNIX;
             const QByteArray name = QFile::encodeName(record);
             ASSERT_LT(name.size(), qsizetype(sizeof(address.sun_path)));
             std::copy(name.begin(), name.end(), address.sun_path);
             const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
             ::close(socket);
         });
     }},
};

class SpoiledRecord : public FileSetProtocol, public ::testing::WithParamInterface<std::tuple<RecordCase, int>> {};

// A spoiled record never costs a whole set and never acts on what it cannot prove: with 0, 3 or
// 8 files already replaced, the replace is finished where the record's checksums still prove it,
// undone where no file was replaced, and otherwise the settle stops and changes nothing.
TEST_P(SpoiledRecord, SettlesOnlyWhatItProves)
{
    const auto& [c, replaced] = GetParam();
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    // Another set with a record of its own, cut off in the same way.
    const QString otherFolder = other.path();
    writeSetIn(otherFolder, 3);
    ASSERT_EQ(inChild([&] {
                  setFileSetStepForTests([&](const QString& step) {
                      if (step.startsWith("rename ") && step.endsWith(".record"))
                          ::_exit(kCut);
                  });
                  ReplaceFileSet(namesIn(otherFolder), newFilesIn(otherFolder, 4));
              }),
              kCut << 8);
    const QByteArray otherRecord = FileBytes(otherFolder + "/set.record");
    ASSERT_FALSE(otherRecord.isEmpty());

    writeSet(kOld);
    cutReplaceAfter(kNew, replaced);
    ASSERT_EQ(filesEndingIn(".old-copy"), 8);
    c.spoil(dir.path(), otherFolder);
    const auto before = FolderState(dir.path());

    ::alarm(30);   // a settle that waits on a pipe ends the run instead of hanging it
    const SettleResult settled = settle();
    ::alarm(0);
    setReadStageForTests({});

    const Outcome outcome = c.outcome == Outcome::UndoneOrStopped && replaced > 0 ? Outcome::Stopped : c.outcome;
    if (outcome == Outcome::Stopped) {
        EXPECT_EQ(settled.done, SettleResult::Done::Stopped);
        EXPECT_NE(settled.failure.problem, FileSetProblem::None);
        if (std::string(c.name) != "Unreadable") {
            EXPECT_EQ(FolderState(dir.path()), before);
        }
        EXPECT_EQ(filesEndingIn(".old-copy"), 8);
    } else {
        EXPECT_EQ(settled.done, outcome == Outcome::Finished ? SettleResult::Done::Finished : SettleResult::Done::Undone)
            << settled.failure.file.toStdString() << ": " << settled.failure.reason.toStdString();
        EXPECT_TRUE(settled.failure.ok());
        EXPECT_TRUE(setIs(outcome == Outcome::Finished ? kNew : kOld));
        EXPECT_FALSE(QFileInfo::exists(record()) || QFileInfo(record()).isSymLink());
        EXPECT_EQ(filesEndingIn(".old-copy") + filesEndingIn(".new-copy"), 0);
    }
    // The other set's record is not touched through a link to it.
    EXPECT_EQ(FileBytes(otherFolder + "/set.record"), otherRecord);
}

INSTANTIATE_TEST_SUITE_P(FileSet, SpoiledRecord, ::testing::Combine(::testing::ValuesIn(kSpoiledRecords), ::testing::Values(0, 3, 8)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_"
                                 + std::to_string(std::get<1>(info.param)) + "Replaced";
                         });

// A record that does not prove itself after files were replaced proves no kept copy: the settle
// names the record, changes nothing, and every kept copy stays.
TEST_F(FileSetProtocol, AnUnusableRecordAfterFilesWereReplacedStopsAndKeepsWhatThereIs)
{
    writeSet(kOld);
    cutReplaceAfter(kNew, 3);
    flipByte(record(), FileBytes(record()).indexOf("file 5 ") + 12);
    const auto before = FolderState(dir.path());

    const SettleResult settled = settle();

    EXPECT_EQ(settled.done, SettleResult::Done::Stopped);
    EXPECT_EQ(settled.failure.problem, FileSetProblem::RecordUnusable);
    EXPECT_EQ(settled.failure.file, record());
    EXPECT_EQ(settled.failure.reason, "The Record Is Damaged");
    EXPECT_EQ(FolderState(dir.path()), before);
}

// A file that is neither the old file nor the new one (restored from a backup, edited, replaced
// by something else) means the folder is not what the replace left: the settle stops, names the
// file, and changes nothing.
TEST_F(FileSetProtocol, AFileNeitherOldNorNewStopsTheSettleAndChangesNothing)
{
    struct Case {
        const char* name;
        int file;
        std::function<void(const QString& file)> change;
        const char* reason;   // the system's words; none where the file is a plain file
    };
    const Case cases[] = {
        {"not yet replaced file restored from a backup", 5, [](const QString& f) { writeFile(f, QByteArray(kFileBytes, '\x33')); }, ""},
        {"replaced file restored from a backup", 2, [](const QString& f) { writeFile(f, QByteArray(kFileBytes, '\x33')); }, ""},
        {"file removed", 7, [](const QString& f) { ASSERT_TRUE(QFile::remove(f)); }, "No such file or directory"},
        {"folder in a file's place", 6,
         [](const QString& f) {
             ASSERT_TRUE(QFile::remove(f));
             ASSERT_TRUE(QDir().mkdir(f));
         },
         "Is a directory"},
        {"file of another size", 8, [](const QString& f) { ASSERT_TRUE(QFile::resize(f, kFileBytes + 1)); }, ""},
        {"file beyond any file's size", 8, [](const QString& f) { ASSERT_TRUE(QFile::resize(f, 2 << 20)); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        writeSet(kOld);
        cutReplaceAfter(kNew, 3);
        c.change(file(c.file));
        const auto before = FolderState(dir.path());

        const SettleResult settled = settle();

        EXPECT_EQ(settled.done, SettleResult::Done::Stopped);
        EXPECT_EQ(settled.failure.problem, FileSetProblem::Neither);
        EXPECT_EQ(settled.failure.file, file(c.file));
        EXPECT_EQ(settled.failure.reason, c.reason);
        EXPECT_EQ(FolderState(dir.path()), before);
    }
}

// A replace over a file of another length, cut off: that file is still its old file to the settle.
TEST_F(FileSetProtocol, AnOldFileOfAnotherLengthIsStillTheOldFile)
{
    writeSet(kOld);
    writeFile(file(7), QByteArray(5000, '\x77'));
    cutReplaceAfter(kNew, 3);

    const SettleResult settled = settle();

    EXPECT_EQ(settled.done, SettleResult::Done::Finished) << settled.failure.reason.toStdString();
    EXPECT_TRUE(setIs(kNew));
}

// A pipe in a file's place, a writer waiting on it: the settle stops at that file and never
// opens it, so the writer still waits.
TEST_F(FileSetProtocol, APipeInAFilesPlaceIsNeverOpened)
{
    writeSet(kOld);
    cutReplaceAfter(kNew, 3);
    ASSERT_TRUE(QFile::remove(file(6)));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file(6)).constData(), 0600), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::alarm(30);
        ::open(QFile::encodeName(file(6)).constData(), O_WRONLY);   // waits for a reader
        ::_exit(0);
    }
    ::usleep(100 * 1000);   // the writer is then waiting in its open

    ::alarm(30);
    const SettleResult settled = settle();
    ::alarm(0);

    EXPECT_EQ(settled.done, SettleResult::Done::Stopped);
    EXPECT_EQ(settled.failure.problem, FileSetProblem::Neither);
    EXPECT_EQ(settled.failure.file, file(6));
    EXPECT_EQ(settled.failure.reason, "Not a regular file");
    ::usleep(200 * 1000);   // a writer let through has then ended
    int status = 0;
    EXPECT_EQ(::waitpid(writer, &status, WNOHANG), 0) << "the file was opened";
    ::kill(writer, SIGKILL);
    ::waitpid(writer, &status, 0);
}

// Old files kept the way an earlier version kept them ("<file>.old-copy") and no record: that
// version's replace was cut off, and all eight go back.
TEST_F(FileSetProtocol, OldFilesKeptTheEarlierWayGoBack)
{
    writeSet(kNew);
    for (int k = 1; k <= kFiles; ++k)
        writeFile(file(k) + ".old-copy", bytesOf(kOld, k));
    writeFile(file(2) + ".old-copy", bytesOf(kNew, 2));   // that file was not yet replaced

    const SettleResult settled = settle();

    EXPECT_EQ(settled.done, SettleResult::Done::Undone) << settled.failure.reason.toStdString();
    for (int k = 1; k <= kFiles; ++k)
        EXPECT_EQ(FileBytes(file(k)), bytesOf(k == 2 ? kNew : kOld, k)) << k;
    EXPECT_EQ(filesEndingIn(".old-copy") + filesEndingIn(".new-copy"), 0);
}

// All eight earlier-form kept copies, one not whole: the settle stops and nothing changes, and a
// replace does not remove them either. Fewer than eight: that form kept every file before its
// first rename and removed them only after its last, so the files are all old or all new, and
// they stay as they are.
TEST_F(FileSetProtocol, OldFilesKeptTheEarlierWayButNotAllWholeStopTheSettle)
{
    writeSet(kNew);
    for (int k = 1; k <= kFiles; ++k)
        writeFile(file(k) + ".old-copy", bytesOf(kOld, k));
    ASSERT_TRUE(QFile::resize(file(4) + ".old-copy", 100));
    const auto before = FolderState(dir.path());

    const SettleResult settled = settle();

    EXPECT_EQ(settled.done, SettleResult::Done::Stopped);
    EXPECT_EQ(settled.failure.problem, FileSetProblem::EarlierKeptCopyUnusable);
    EXPECT_EQ(settled.failure.file, file(4) + ".old-copy");
    EXPECT_FALSE(settled.failure.reason.isEmpty());
    EXPECT_EQ(FolderState(dir.path()), before);
    const FileSetFailure replaced = replace(3);
    EXPECT_EQ(replaced.problem, FileSetProblem::EarlierKeptCopyUnusable) << "a replace would have removed them";
    EXPECT_EQ(FolderState(dir.path()), before);
}

TEST_F(FileSetProtocol, FewerThanEightOldFilesKeptTheEarlierWayStayAsTheyAre)
{
    writeSet(kNew);
    for (int k = 1; k <= kFiles; ++k)
        if (k != 4)
            writeFile(file(k) + ".old-copy", bytesOf(k == 2 ? kNew : kOld, k));

    const SettleResult settled = settle();

    EXPECT_TRUE(settled.failure.ok()) << settled.failure.reason.toStdString();
    EXPECT_EQ(settled.done, SettleResult::Done::Nothing);
    EXPECT_TRUE(setIs(kNew));
    // Only the copy that is its file's bytes goes; the others are kept.
    EXPECT_FALSE(QFileInfo::exists(file(2) + ".old-copy"));
    EXPECT_EQ(filesEndingIn(".old-copy"), 6);
}

// A replace over a replace that was cut off settles that one first: finished when its record is
// whole, rolled back when not; then this replace replaces the files.
TEST_F(FileSetProtocol, AReplaceOverACutOffReplaceSettlesItFirst)
{
    for (const bool spoiled : {false, true}) {
        SCOPED_TRACE(spoiled ? "spoiled record" : "whole record");
        writeSet(kOld);
        cutReplaceAfter(kNew, 3);
        if (spoiled)
            flipByte(record(), -100);
        std::vector<QString> steps;
        setFileSetStepForTests([&steps](const QString& step) { steps.push_back(step); });

        const FileSetFailure replaced = replace(5);

        setFileSetStepForTests({});
        EXPECT_TRUE(replaced.ok()) << replaced.reason.toStdString();
        EXPECT_TRUE(setIs(5));
        EXPECT_FALSE(QFileInfo::exists(record()));
        EXPECT_EQ(filesEndingIn(".old-copy") + filesEndingIn(".new-copy"), 0);
        // The cut-off replace was settled (its record gone) before this replace kept a file.
        const auto firstKept = std::find_if(steps.begin(), steps.end(), [](const QString& s) {
            return s.startsWith("link ") && s.endsWith(".old-copy");
        });
        const auto settledRecord = std::find(steps.begin(), steps.end(), "unlink " + record());
        EXPECT_LT(settledRecord, firstKept);
    }
}

// Names a replace gives its files are only ever removed when they are plain files: a link of
// such a name stays through a settle and a replace.
TEST_F(FileSetProtocol, ALinkNamedLikeAKeptCopyStays)
{
    writeSet(kOld);
    const QString link = path("set.1.AbC123.old-copy");
    ASSERT_TRUE(QFile::link(file(2), link));

    EXPECT_TRUE(settle().failure.ok());
    EXPECT_TRUE(replace(kNew).ok());

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(setIs(kNew));
}

// Index of the first step for which `is` holds, after `from`; -1 when none.
int stepIndex(const std::vector<QString>& steps, const std::function<bool(const QString&)>& is, int from = 0)
{
    for (int i = from; i < static_cast<int>(steps.size()); ++i)
        if (is(steps[static_cast<std::size_t>(i)]))
            return i;
    return -1;
}
int lastStepIndex(const std::vector<QString>& steps, const std::function<bool(const QString&)>& is)
{
    for (int i = static_cast<int>(steps.size()) - 1; i >= 0; --i)
        if (is(steps[static_cast<std::size_t>(i)]))
            return i;
    return -1;
}

// The order that makes a replace safe to cut off at any moment: every new file synced before the
// record is in place, the record (synced with its folder) before the first file is renamed, every
// file's folder synced before the record goes, the record gone before the kept copies go. File 3
// leads to another folder, so there are two folders of files.
TEST_F(FileSetProtocol, TheReplaceTakesItsStepsInTheOrderThatKeepsItWhole)
{
    writeSet(kOld);
    ASSERT_TRUE(QDir(dir.path()).mkdir("store"));
    ASSERT_TRUE(QFile::rename(file(3), path("store/real.3")));
    ASSERT_TRUE(QFile::link("store/real.3", file(3)));
    std::vector<QString> steps;
    setFileSetStepForTests([&steps](const QString& step) { steps.push_back(step); });

    ASSERT_TRUE(replace(kNew).ok());

    const auto is = [](const QString& prefix, const QString& suffix = {}) {
        return [prefix, suffix](const QString& s) { return s.startsWith(prefix) && s.endsWith(suffix); };
    };
    const int recordInPlace = stepIndex(steps, [&](const QString& s) { return s == "rename " + record(); });
    const int recordFolderSynced = stepIndex(steps, [&](const QString& s) { return s == "sync folder " + dir.path(); }, recordInPlace);
    const int firstFileRenamed = stepIndex(steps, [&](const QString& s) { return s == "rename " + file(1); });
    const int lastFileRenamed = lastStepIndex(steps, [&](const QString& s) { return s == "rename " + file(8); });
    const int recordGone = stepIndex(steps, [&](const QString& s) { return s == "unlink " + record(); });
    ASSERT_GE(recordInPlace, 0);
    ASSERT_GE(recordGone, 0);
    ASSERT_GE(firstFileRenamed, 0);
    ASSERT_GE(lastFileRenamed, 0);
    EXPECT_LT(lastStepIndex(steps, is("sync ", ".new-copy")), recordInPlace) << "a file synced after the record";
    EXPECT_LT(lastStepIndex(steps, is("link ", ".old-copy")), recordInPlace) << "a file kept after the record";
    EXPECT_LT(recordFolderSynced, firstFileRenamed) << "a file renamed before the record was durable";
    EXPECT_LT(recordInPlace, firstFileRenamed);
    for (const QString& folder : {dir.path(), path("store")}) {
        const int synced = stepIndex(steps, [&](const QString& s) { return s == "sync folder " + folder; }, lastFileRenamed);
        EXPECT_GT(synced, lastFileRenamed) << folder.toStdString();
        EXPECT_LT(synced, recordGone) << folder.toStdString();
    }
    // The record proves the kept copies old while they go; it goes last.
    const int lastKeptGone = lastStepIndex(steps, is("unlink ", ".old-copy"));
    ASSERT_GE(lastKeptGone, 0);
    EXPECT_GT(stepIndex(steps, is("unlink ", ".old-copy")), lastFileRenamed) << "a kept copy went before the files were new";
    EXPECT_LT(lastKeptGone, recordGone) << "a kept copy went after the record, with nothing to prove it redundant";
    setFileSetStepForTests({});
}

// The settle that finishes a replace makes every file durable, in each of its folders, before
// the record goes, also when all files are already the new ones; the kept copies go before it.
TEST_F(FileSetProtocol, TheSettleSyncsEveryFolderBeforeTheRecordGoes)
{
    for (const int replaced : {3, 8}) {
        SCOPED_TRACE(replaced);
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        writeSet(kOld);
        ASSERT_TRUE(QDir(dir.path()).mkdir("store"));
        ASSERT_TRUE(QFile::rename(file(8), path("store/real.8")));
        ASSERT_TRUE(QFile::link("store/real.8", file(8)));
        cutReplaceAfter(kNew, replaced);
        std::vector<QString> steps;
        setFileSetStepForTests([&steps](const QString& step) { steps.push_back(step); });

        const SettleResult settled = settle();

        setFileSetStepForTests({});
        ASSERT_EQ(settled.done, SettleResult::Done::Finished) << settled.failure.reason.toStdString();
        EXPECT_TRUE(setIs(kNew));
        const int recordGone = stepIndex(steps, [&](const QString& s) { return s == "unlink " + record(); });
        ASSERT_GE(recordGone, 0);
        EXPECT_LT(lastStepIndex(steps, [](const QString& s) { return s.startsWith("rename "); }), recordGone);
        for (const QString& folder : {dir.path(), path("store")}) {
            const int synced = stepIndex(steps, [&](const QString& s) { return s == "sync folder " + folder; });
            EXPECT_GE(synced, 0) << folder.toStdString();
            EXPECT_LT(synced, recordGone) << folder.toStdString();
        }
        EXPECT_LT(lastStepIndex(steps, [](const QString& s) { return s.startsWith("unlink ") && s.endsWith(".old-copy"); }),
                  recordGone);
        EXPECT_EQ(filesEndingIn(".old-copy") + filesEndingIn(".new-copy"), 0);
        EXPECT_EQ(QDir(path("store")).entryList(QDir::Files).size(), 1);
    }
}

// A folder that cannot be synced fails the replace. Before the record is durable no file is
// replaced; once files are replaced the record stays and the next settle finishes the replace.
TEST_F(FileSetProtocol, AFailedFolderSyncFailsTheReplace)
{
    struct Case {
        int failingSync;   // the folder sync that fails, counted from 1
        bool filesNew;     // where the failed replace leaves the files
        bool recordStays;
    };
    // The replace syncs the files' folder (1), the record's folder (2), the files' folder again
    // (3), the kept copies' folder once they are gone (4), and the record's folder once it is gone (5).
    for (const Case c : {Case{1, false, false}, Case{2, false, false}, Case{3, true, true}, Case{4, true, true},
                         Case{5, true, false}}) {
        SCOPED_TRACE(c.failingSync);
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        writeSet(kOld);
        setFolderSyncFaultForTests([c, calls = 0](const QString&) mutable { return ++calls == c.failingSync ? EIO : 0; });

        const FileSetFailure replaced = replace(kNew);

        setFolderSyncFaultForTests({});
        EXPECT_EQ(replaced.problem, FileSetProblem::System);
        EXPECT_EQ(replaced.reason, "Input/output error");
        EXPECT_TRUE(setIs(c.filesNew ? kNew : kOld));
        EXPECT_EQ(QFileInfo::exists(record()), c.recordStays);
        EXPECT_TRUE(settle().failure.ok());
        EXPECT_TRUE(setIs(c.filesNew ? kNew : kOld));
        EXPECT_EQ(leftovers(), 0);
    }
}

TEST_F(FileSetProtocol, AFailedFolderSyncStopsTheSettleAndKeepsTheRecord)
{
    writeSet(kOld);
    cutReplaceAfter(kNew, 3);
    setFolderSyncFaultForTests([](const QString&) { return EIO; });

    const SettleResult settled = settle();

    setFolderSyncFaultForTests({});
    EXPECT_EQ(settled.done, SettleResult::Done::Stopped);
    EXPECT_EQ(settled.failure.problem, FileSetProblem::System);
    EXPECT_EQ(settled.failure.reason, "Input/output error");
    EXPECT_TRUE(QFileInfo::exists(record()));
    EXPECT_EQ(filesEndingIn(".old-copy"), 8);
    EXPECT_EQ(settle().done, SettleResult::Done::Finished);
    EXPECT_TRUE(setIs(kNew));
}

// On a full disk the settle still finishes a replace whose synced new files are there: they are
// renamed into place, which takes no room. Without them it stops with the system's reason and
// keeps the record.
TEST_F(FileSetProtocol, OnAFullDiskTheSettleFinishesAReplaceByRenamingItsNewFiles)
{
    writeSet(kOld);
    cutReplaceAfter(kNew, 3);
    ASSERT_EQ(filesEndingIn(".new-copy"), 5);
    setWriteFaultForTests([](const QString&) { return ENOSPC; });

    const SettleResult settled = settle();

    EXPECT_EQ(settled.done, SettleResult::Done::Finished)
        << settled.failure.file.toStdString() << ": " << settled.failure.reason.toStdString();
    EXPECT_TRUE(setIs(kNew));
    EXPECT_EQ(leftovers(), 0);
}

TEST_F(FileSetProtocol, OnAFullDiskWithoutTheNewFilesTheSettleStopsAndKeepsTheRecord)
{
    writeSet(kOld);
    cutReplaceAfter(kNew, 3);
    // The new file 4 the replace left is not the new file (a spoiled one): it is not taken.
    for (const QString& name : QDir(dir.path()).entryList({"set.4.*.new-copy"}, QDir::Files))
        writeFile(path(name), QByteArray(kFileBytes, '\x44'));
    setWriteFaultForTests([](const QString&) { return ENOSPC; });

    const SettleResult settled = settle();

    EXPECT_EQ(settled.done, SettleResult::Done::Stopped);
    EXPECT_EQ(settled.failure.problem, FileSetProblem::System);
    EXPECT_EQ(settled.failure.file, file(4));
    EXPECT_EQ(settled.failure.reason, "No space left on device");
    EXPECT_TRUE(QFileInfo::exists(record()));
    EXPECT_EQ(FileBytes(file(4)), bytesOf(kOld, 4));
    setWriteFaultForTests({});
    EXPECT_EQ(settle().done, SettleResult::Done::Finished);
    EXPECT_TRUE(setIs(kNew));
}

} // namespace
} // namespace file_set_protocol
