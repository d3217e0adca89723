// Replacing a set of files and settling a replace that was cut off, called directly on real
// folders: the record belongs to the files beside it wherever they are, the settle writes only
// what checksums prove and only in the folder (or through a link the user allowed), and no copy
// goes while the files are in doubt.
#include "tests/platform/FileSetFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace file_set_testing;

namespace {

using FileSet = file_set_testing::FileSetTest;

// The record proves its files by their checksums, never by a path: a folder moved, renamed or
// opened through a linked name after a cut-off replace settles exactly as in place.
TEST_F(FileSet, AMovedOrRelinkedFolderSettlesAsInPlace)
{
    for (const char* how : {"moved", "reached through a link"}) {
        SCOPED_TRACE(how);
        folder_ = dir.path() + "/a";
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder_));
        writeSet(1);
        cutReplaceAfter(2, 2);
        const QString moved = dir.path() + "/b";
        ASSERT_TRUE(QDir().rename(folder_, moved));
        if (std::string(how) == "moved") {
            folder_ = moved;
        } else {
            ASSERT_TRUE(QFile::link(moved, dir.path() + "/c"));
            folder_ = dir.path() + "/c";
        }

        const SettleResult settled = SettleFileSet(names(), files());

        EXPECT_EQ(settled.done, SettleResult::Done::Finished) << settled.failure.reason.toStdString();
        EXPECT_TRUE(setIs(2));
        EXPECT_EQ(filesEndingIn(".old-copy") + filesEndingIn(".new-copy") + filesEndingIn(".record"), 0);
    }
}

// A file of the set that is a link leading out of the folder, with a valid record beside it (a
// folder handed over by someone else): the settle writes nothing through it unless allowed, and
// names it. Another user's staged copy with the right checksum is never used or removed.
TEST_F(FileSet, NothingIsWrittenThroughALinkOrFromAnotherUsersCopy)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    writeSet(1);
    cutReplaceAfter(2, 0);
    // File 3 now leads into the opener's home, where a file holds exactly the old bytes.
    writeFile(home.path() + "/victim", bytesOf(1, 3));
    ASSERT_TRUE(QFile::remove(file(3)));
    ASSERT_TRUE(QFile::link(home.path() + "/victim", file(3)));
    const auto homeBefore = FolderState(home.path());
    const auto before = FolderState(folder());

    SettleResult settled = SettleFileSet(names(), files());

    EXPECT_EQ(settled.done, SettleResult::Done::NeedsConsent);
    EXPECT_TRUE(settled.outside.contains(home.path() + "/victim"));
    EXPECT_EQ(FolderState(home.path()), homeBefore);
    EXPECT_EQ(FolderState(folder()), before);

    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's copy needs root to make";
    // A staged copy of file 2 with the right checksum that belongs to someone else: never taken
    // (the record's own proven bytes are written instead), never removed.
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    folder_ = other.path();
    writeSet(1);
    cutReplaceAfter(2, 0);
    const QStringList staged = QDir(folder()).entryList({"set.2.*.new-copy"}, QDir::Files);
    ASSERT_EQ(staged.size(), 1);
    const QString foreign = folder() + "/" + staged[0];
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);

    settled = SettleFileSet(names(), files());

    EXPECT_EQ(settled.done, SettleResult::Done::Finished);
    EXPECT_TRUE(setIs(2));
    ASSERT_TRUE(QFileInfo::exists(foreign));
    struct stat a {}, b {};
    ASSERT_EQ(::stat(QFile::encodeName(foreign).constData(), &a), 0);
    ASSERT_EQ(::stat(QFile::encodeName(file(2)).constData(), &b), 0);
    EXPECT_NE(a.st_ino, b.st_ino) << "another user's copy was put in place";
}

// A record that belongs to another user is neither acted on nor removed.
TEST_F(FileSet, AnotherUsersRecordChangesNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's record needs root to make";
    writeSet(1);
    cutReplaceAfter(2, 2);
    ASSERT_EQ(::chown(QFile::encodeName(names().record).constData(), 65534, 65534), 0);
    const auto before = FolderState(folder());

    const SettleResult settled = SettleFileSet(names(), files());

    EXPECT_EQ(settled.failure.problem, FileSetProblem::RecordNotAFile);
    EXPECT_EQ(FolderState(folder()), before);
}

// Bytes are put in place only when a checksum proves them: new bytes from a record whose data
// does not match its own checksum, and a kept copy that is not the recorded old file, are not.
TEST_F(FileSet, OnlyProvenBytesArePutInPlace)
{
    writeSet(1);
    cutReplaceAfter(2, 2);
    // The record's copy of the last file spoiled, and that file's staged copy gone: no proven new bytes.
    QByteArray record = FileBytes(names().record);
    record[record.size() - 1] = static_cast<char>(record[record.size() - 1] ^ 1);
    writeFile(names().record, record);
    for (const QString& name : QDir(folder()).entryList({QStringLiteral("set.%1.*.new-copy").arg(kFiles)}, QDir::Files))
        ASSERT_TRUE(QFile::remove(folder() + "/" + name));
    // And the kept copy of file 1 damaged: no proven old bytes either.
    const QStringList kept = QDir(folder()).entryList({"set.1.*.old-copy"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    writeFile(folder() + "/" + kept[0], QByteArray(100, 'x'));
    const auto before = FolderState(folder());

    const SettleResult settled = SettleFileSet(names(), files());

    EXPECT_EQ(settled.done, SettleResult::Done::Stopped);
    EXPECT_EQ(settled.failure.problem, FileSetProblem::CopiesInDoubt);
    EXPECT_FALSE(settled.canFinish);
    EXPECT_FALSE(settled.canPutBack);
    EXPECT_EQ(FolderState(folder()), before);
    // Asked to put back anyway, it refuses for the file whose old bytes are nowhere proven.
    const SettleResult putBack = SettleFileSet(names(), files(), {SettleAction::PutBack, false});
    EXPECT_EQ(putBack.failure.problem, FileSetProblem::NoOldCopy);
    EXPECT_EQ(putBack.failure.file, file(1));
    EXPECT_EQ(FolderState(folder()), before);
}

// Without a record, a copy goes only when it is proven redundant. A record lost after files were
// replaced stops the settle with every copy kept; keeping the files as they are is the user's
// choice, and removes only what it named.
TEST_F(FileSet, WithoutARecordNoCopyGoesWhileInDoubt)
{
    writeSet(1);
    cutReplaceAfter(2, 2);
    ASSERT_TRUE(QFile::remove(names().record));
    const auto before = FolderState(folder());

    const SettleResult settled = SettleFileSet(names(), files());

    EXPECT_EQ(settled.done, SettleResult::Done::Stopped);
    EXPECT_EQ(settled.failure.problem, FileSetProblem::CopiesInDoubt);
    EXPECT_EQ(FolderState(folder()), before);
    EXPECT_EQ(settled.lostIfKept.size(), filesEndingIn(".old-copy") + filesEndingIn(".new-copy"));

    const SettleResult kept = SettleFileSet(names(), files(), {SettleAction::KeepAsTheyAre, false});

    EXPECT_EQ(kept.done, SettleResult::Done::Kept);
    EXPECT_EQ(filesEndingIn(".old-copy") + filesEndingIn(".new-copy"), 0);
    for (int k = 1; k <= kFiles; ++k)
        EXPECT_EQ(FileBytes(file(k)), bytesOf(k <= 2 ? 2 : 1, k)) << k;

    // A replace cut off before its record replaced nothing: its copies go without a word.
    writeSet(1);
    cutReplaceAfter(3, 0);
    ASSERT_TRUE(QFile::remove(names().record));
    EXPECT_EQ(SettleFileSet(names(), files()).done, SettleResult::Done::Nothing);
    EXPECT_TRUE(setIs(1));
    EXPECT_EQ(filesEndingIn(".old-copy") + filesEndingIn(".new-copy"), 0);
}

// An old file of any size is recorded and proven, so a cut-off replace over a long file settles;
// and where hard links fail (a FAT stick) the kept copy is a whole copy of it.
TEST_F(FileSet, LongOldFilesAndNoHardLinks)
{
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links ? "hard links" : "no hard links");
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        writeSet(1);
        writeFile(file(3), bytesOf(1, 3, 3 << 20));
        if (!links)
            setKeepLinkFaultForTests([](const QString&) { return EPERM; });
        cutReplaceAfter(2, 1);
        setKeepLinkFaultForTests({});
        // Without links the kept copy of a file not yet replaced is a file of its own, whole.
        const QStringList kept = QDir(folder()).entryList({"set.4.*.old-copy"}, QDir::Files);
        ASSERT_EQ(kept.size(), 1);
        struct stat copy {}, original {};
        ASSERT_EQ(::stat(QFile::encodeName(folder() + "/" + kept[0]).constData(), &copy), 0);
        ASSERT_EQ(::stat(QFile::encodeName(file(4)).constData(), &original), 0);
        EXPECT_EQ(copy.st_ino != original.st_ino, !links);
        EXPECT_EQ(FileBytes(folder() + "/" + kept[0]), bytesOf(1, 4));

        const SettleResult settled = SettleFileSet(names(), files());

        EXPECT_EQ(settled.done, SettleResult::Done::Finished) << settled.failure.reason.toStdString();
        EXPECT_TRUE(setIs(2));
        // Put back instead, the long file comes back whole.
        writeSet(1);
        writeFile(file(3), bytesOf(1, 3, 3 << 20));
        if (!links)
            setKeepLinkFaultForTests([](const QString&) { return EPERM; });
        cutReplaceAfter(2, 3);
        setKeepLinkFaultForTests({});
        ASSERT_TRUE(QFile::remove(file(4)));   // not written over: that would change its kept copy too
        writeFile(file(4), "restored by hand");
        const SettleResult back = SettleFileSet(names(), files(), {SettleAction::PutBack, false});
        EXPECT_EQ(back.done, SettleResult::Done::Undone) << back.failure.reason.toStdString();
        EXPECT_EQ(FileBytes(file(3)), bytesOf(1, 3, 3 << 20));
        EXPECT_EQ(FileBytes(file(4)), bytesOf(1, 4));
        EXPECT_EQ(filesEndingIn(".old-copy") + filesEndingIn(".new-copy") + filesEndingIn(".record"), 0);
    }
}

// A folder that cannot be written: nothing is written, and the proof gives the files' new bytes.
TEST_F(FileSet, AFolderThatCannotBeWrittenIsOnlyLookedAt)
{
    writeSet(1);
    cutReplaceAfter(2, 1);
    const auto before = FolderState(folder());
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0555), 0);

    const SettleResult settled = SettleFileSet(names(), files());

    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0755), 0);
    EXPECT_EQ(settled.done, SettleResult::Done::LookOnly);
    ASSERT_EQ(settled.contents.size(), std::size_t(kFiles));
    for (int k = 2; k <= kFiles; ++k)
        EXPECT_EQ(settled.contents[static_cast<std::size_t>(k - 1)], bytesOf(2, k)) << k;
    EXPECT_EQ(FolderState(folder()), before);
}

// The paths off the main one: a failed data sync fails the replace with nothing replaced; a
// rename that fails halfway puts back what was replaced and removes what the replace created, and
// the record goes only after the folders are synced; its copies go only once the record is gone.
TEST_F(FileSet, FailuresLeaveTheOldFilesWholeAndNothingBehind)
{
    writeSet(1);
    setDataSyncFaultForTests([](const QString&) { return EIO; });
    FileSetFailure failed = ReplaceFileSet(names(), newFiles(2));
    setDataSyncFaultForTests({});
    EXPECT_EQ(failed.reason, "Input/output error");
    EXPECT_TRUE(setIs(1));
    EXPECT_EQ(filesEndingIn(".old-copy") + filesEndingIn(".new-copy") + filesEndingIn(".record"), 0);

    // Files 3 and 4 are new; the rename of file 4 fails.
    ASSERT_TRUE(QFile::remove(file(3)));
    ASSERT_TRUE(QFile::remove(file(4)));
    std::vector<QString> steps;
    setFileSetStepForTests([&steps](const QString& step) { steps.push_back(step); });
    setFileSetRenameForTests([this](const QString& from, const QString& to) {
        errno = ENOSPC;
        return to != file(4) && std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    });
    failed = ReplaceFileSet(names(), newFiles(2));
    setFileSetRenameForTests({});
    setFileSetStepForTests({});

    EXPECT_EQ(failed.file, file(4));
    EXPECT_TRUE(failed.nowNew.isEmpty());
    EXPECT_EQ(FileBytes(file(1)), bytesOf(1, 1));
    EXPECT_FALSE(QFileInfo::exists(file(3))) << "a file the failed replace made was left";
    EXPECT_EQ(filesEndingIn(".old-copy") + filesEndingIn(".new-copy") + filesEndingIn(".record"), 0);
    const auto at = [&](const QString& step) {
        return static_cast<int>(std::find(steps.begin(), steps.end(), step) - steps.begin());
    };
    const auto lastCopyGone = std::find_if(steps.rbegin(), steps.rend(), [](const QString& s) {
        return s.startsWith("unlink ") && s.endsWith(".old-copy");
    });
    ASSERT_NE(lastCopyGone, steps.rend());
    const int putBack = at("put back " + file(2));
    const auto syncedAfter = std::find(steps.begin() + putBack, steps.end(), "sync folder " + folder());
    EXPECT_LT(putBack, at("unlink " + names().record));
    EXPECT_LT(static_cast<int>(syncedAfter - steps.begin()), at("unlink " + names().record))
        << "the record went before the files put back were synced";
    EXPECT_LT(at("unlink " + names().record), static_cast<int>(steps.rend() - lastCopyGone - 1))
        << "a kept copy went while the record was there";
}

// Two kept copies of one file are not what a replace leaves: the settle stops.
TEST_F(FileSet, TwoKeptCopiesOfOneFileStopTheSettle)
{
    writeSet(1);
    cutReplaceAfter(2, 2);
    // A second copy with the very bytes of the first: still not what a replace leaves.
    writeFile(file(2) + ".Zz9Zz9.old-copy", bytesOf(1, 2));
    const auto before = FolderState(folder());

    const SettleResult settled = SettleFileSet(names(), files());

    EXPECT_EQ(settled.done, SettleResult::Done::Stopped);
    EXPECT_EQ(settled.failure.problem, FileSetProblem::CopiesInDoubt);
    EXPECT_EQ(FolderState(folder()), before);
}

} // namespace
