#pragma once
// A set of eight 4,096-byte files in a temporary folder, for the tests of platform/FileSet: the
// names the set is replaced under, its contents by number, and a replace killed in a child at a
// chosen step, as a crash leaves it.
#include "platform/FileSet.h"

#include "platform/ReadFile.h"
#include "platform/WholeFile.h"
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace file_set_testing {

using namespace platform;

inline constexpr int kFiles = 8;
inline constexpr int kFileBytes = 4096;
inline constexpr int kCut = 42;

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// File `k` of the set numbered `seed`, of `size` bytes.
inline QByteArray bytesOf(int seed, int k, qsizetype size = kFileBytes)
{
    QByteArray b(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        b[i] = static_cast<char>((i * 7 + seed * 31 + k * 13) % 251 + 1);
    return b;
}

inline QString fileIn(const QString& folder, int k)
{
    return folder + QStringLiteral("/set.%1").arg(k);
}

inline FileSetNames namesIn(const QString& folder)
{
    return {folder + "/set.record", "test set record", ".old-copy", ".new-copy", kFileBytes};
}

inline QStringList filesIn(const QString& folder)
{
    QStringList list;
    for (int k = 1; k <= kFiles; ++k)
        list << fileIn(folder, k);
    return list;
}

inline std::vector<FileSetFile> newFilesIn(const QString& folder, int seed)
{
    std::vector<FileSetFile> list;
    for (int k = 1; k <= kFiles; ++k)
        list.push_back({fileIn(folder, k), bytesOf(seed, k)});
    return list;
}

inline void writeSetIn(const QString& folder, int seed)
{
    for (int k = 1; k <= kFiles; ++k)
        writeFile(fileIn(folder, k), bytesOf(seed, k));
}

// Runs `body` in a child that ends the way a killed program does. The wait status.
inline int inChild(const std::function<void()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(60);
        body();
        ::_exit(0);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

class FileSetTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override
    {
        setFileSetStepForTests({});
        setFileSetRenameForTests({});
        setKeepLinkFaultForTests({});
        setDataSyncFaultForTests({});
        setFolderSyncFaultForTests({});
        setWriteFaultForTests({});
        setReadStageForTests({});
    }
    // The set's folder: the temporary one, unless a test moved the set elsewhere.
    QString folder() const { return folder_.isEmpty() ? dir.path() : folder_; }
    QString path(const QString& name) const { return QDir(folder()).filePath(name); }
    QString file(int k) const { return fileIn(folder(), k); }
    QString record() const { return names().record; }
    FileSetNames names() const { return namesIn(folder()); }
    QStringList files() const { return filesIn(folder()); }
    std::vector<FileSetFile> newFiles(int seed) const { return newFilesIn(folder(), seed); }

    // The settle an open makes, with the user's yes to any file reached through a link.
    SettleResult settle() const { return SettleFileSet(names(), files(), {SettleAction::Automatic, true}); }
    FileSetFailure replace(int seed) const { return ReplaceFileSet(names(), newFiles(seed)); }

    void writeSet(int seed) { writeSetIn(folder(), seed); }
    // Whether the files hold the set numbered `seed`.
    bool setIs(int seed) const
    {
        for (int k = 1; k <= kFiles; ++k)
            if (FileBytes(file(k)) != bytesOf(seed, k))
                return false;
        return true;
    }
    int filesEndingIn(const char* suffix) const
    {
        return static_cast<int>(QDir(folder()).entryList({QStringLiteral("*") + suffix}, QDir::Files | QDir::System).size());
    }
    int leftovers() const { return filesEndingIn(".old-copy") + filesEndingIn(".new-copy") + filesEndingIn(".record"); }
    // Replaces the files with the set `seed` in a child killed after the step `stopAt` accepts.
    void cutReplace(int seed, const std::function<bool(const QString&)>& stopAt)
    {
        const int status = inChild([&] {
            setFileSetStepForTests([&](const QString& step) {
                if (stopAt(step))
                    ::_exit(kCut);
            });
            ::_exit(replace(seed).ok() ? 0 : 1);
        });
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), kCut);
    }
    // A replace killed once `replaced` files are in place (0: just after its record was stored).
    void cutReplaceAfter(int seed, int replaced)
    {
        cutReplace(seed, [replaced, renamed = 0, this](const QString& step) mutable {
            if (replaced == 0)
                return step == "rename " + record();
            return step.startsWith("rename ") && step != "rename " + record() && ++renamed == replaced;
        });
    }

    QTemporaryDir dir;
    QString folder_;
};

} // namespace file_set_testing
