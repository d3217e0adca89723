#include "merrowedit/data/StateFiles.h"
#include "merrowedit/windows/ProgramFiles.h"
#include "platform/testing/ScriptedServices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "../data/StateFolder.h"

using namespace merrow;

namespace {

// `--check-files` ends with 1 whenever something the program reads from its folder is missing:
// the States/ folder, or any one of its 54 files. (The help file lies beside the test program,
// as the build puts it beside merrowedit.)
TEST(CheckProgramFiles, ExitsWithOneWhenTheStatesFolderOrAnyStateFileIsMissing)
{
    platform::doubles::ScriptedServices services;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString states = dir.filePath("States");
    const struct {
        const char* what;
        std::function<void()> prepare;
        int exitCode;
    } cases[] = {
        {"no States folder", [] {}, 1},
        {"an empty States folder", [&] { ASSERT_TRUE(QDir().mkpath(states)); }, 1},
        {"all 54 state files", [&] { writeStateFiles(states, {}); }, 0},
        {"one state file missing", [&] { ASSERT_TRUE(QFile::remove(states + "/Wy_150.st")); }, 1},
        {"a file of another name in its place",
         [&] { ASSERT_TRUE(QFile(states + "/Wy_150.txt").open(QIODevice::WriteOnly)); }, 1},
    };
    SetStatesFolderForTests(states);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        EXPECT_EQ(CheckProgramFiles(), c.exitCode);
    }
    SetStatesFolderForTests({});
}

} // namespace
