// A project's save as a replace of a set of files: the image's eight 4,096-byte slices are the
// pages base.001 .. base.008, the record is base.quillon-save, a record of the form earlier
// versions wrote is still settled, and the words the File menu shows for each problem.
#include "quillonedit/image/ImageMap.h"
#include "quillonedit/image/Project.h"
#include "platform/FileSet.h"

#include "tests/support/FileBytes.h"
#include "tests/support/ImageFixture.h"
#include "platform/WholeFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <unistd.h>

using namespace quillon;
using namespace quillon::testing;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray pageOf(const Bytes& bytes, int k)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()) + pageOffset(k), kPageBytes);
}

Bytes imageOf(int seed)
{
    Bytes b{};
    for (int i = 0; i < kImageBytes; ++i)
        b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i * 7 + seed * 31) % 251 + 1);
    return b;
}

QByteArray sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

class ProjectSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        resetProjectForTests();
    }
    void TearDown() override
    {
        platform::setFileSetStepForTests({});
        platform::setWriteFaultForTests({});
        resetImageForTests();
        resetProjectForTests();
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString page(int k) const { return path(QStringLiteral("proj.00%1").arg(k)); }
    QString base() const { return path("proj"); }
    QString record() const { return path("proj.quillon-save"); }

    void writeProject(const Bytes& bytes)
    {
        for (int k = 1; k <= kPageCount; ++k)
            writeFile(page(k), pageOf(bytes, k));
    }
    // Which image the eight pages hold: true when `bytes`.
    bool pagesAre(const Bytes& bytes) const
    {
        for (int k = 1; k <= kPageCount; ++k)
            if (FileBytes(page(k)) != pageOf(bytes, k))
                return false;
        return true;
    }
    int filesEndingIn(const char* suffix) const
    {
        return static_cast<int>(QDir(dir.path()).entryList({QStringLiteral("*") + suffix}, QDir::Files | QDir::System).size());
    }

    QTemporaryDir dir;
    const Bytes oldImage = imageOf(1);
    const Bytes newImage = imageOf(2);
};

// A save writes the image's eight 4,096-byte slices, in order, to base.001 .. base.008, and
// nothing else stays beside them. While it runs, each old page is kept as
// "<page>.XXXXXX.quillon-old", each new one staged as "<page>.XXXXXX.quillon-new", and the record
// base.quillon-save holds the new image.
TEST_F(ProjectSave, ASaveWritesTheImagesEightSlicesToItsPages)
{
    writeProject(oldImage);
    FillImagePattern(777);
    const Bytes saved = Snapshot();
    std::vector<QString> steps;
    QByteArray recordBytes;
    platform::setFileSetStepForTests([&](const QString& step) {
        steps.push_back(step);
        if (step == "rename " + record())
            recordBytes = FileBytes(record());
    });

    const PageWriteResult written = WriteProjectPages(base());

    platform::setFileSetStepForTests({});
    ASSERT_TRUE(written.ok()) << written.file.toStdString() << ": " << written.reason.toStdString();
    // The byte past the image is no page's: it stays as it was.
    Bytes onDisk = saved;
    std::fill_n(onDisk.begin(), kImageBytes, std::uint8_t{0});
    for (int k = 1; k <= kPageCount; ++k) {
        const QByteArray bytes = FileBytes(page(k));
        ASSERT_EQ(bytes.size(), kPageBytes) << k;
        std::copy(bytes.begin(), bytes.end(), onDisk.begin() + pageOffset(k));
    }
    EXPECT_TRUE(SameBytes(saved, onDisk));
    QStringList pages;
    for (int k = 1; k <= kPageCount; ++k)
        pages << QFileInfo(page(k)).fileName();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), pages);

    EXPECT_TRUE(recordBytes.startsWith("quillonedit save record ")) << recordBytes.left(40).toStdString();
    EXPECT_TRUE(recordBytes.endsWith(QByteArray(reinterpret_cast<const char*>(saved.data()), kImageBytes)));
    for (int k = 1; k <= kPageCount; ++k) {
        const QString copy = QRegularExpression::escape(page(k)) + QStringLiteral("\\.[A-Za-z0-9]{6}\\.quillon-");
        const QRegularExpression kept("^link " + copy + "old$");
        const QRegularExpression staged("^sync " + copy + "new$");
        EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [&](const QString& s) { return kept.match(s).hasMatch(); }), 1) << k;
        EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [&](const QString& s) { return staged.match(s).hasMatch(); }), 1) << k;
    }
}

// The record is no file the user chose: a failure to store it names the project's first page.
TEST_F(ProjectSave, AFailureToStoreTheRecordNamesTheProject)
{
    writeProject(oldImage);
    platform::setWriteFaultForTests([this](const QString& target) { return target == record() ? ENOSPC : 0; });
    image().bytes() = newImage;

    const PageWriteResult saved = WriteProjectPages(base());

    EXPECT_EQ(saved.file, page(1));
    EXPECT_EQ(saved.reason, "No space left on device");
    EXPECT_TRUE(pagesAre(oldImage));
    EXPECT_EQ(filesEndingIn(".quillon-old") + filesEndingIn(".quillon-new") + filesEndingIn(".quillon-save"), 0);
}

// What the File menu says for each problem a save or the open's settle stops at: the page (the
// first page for the record's own failures) and the words.
TEST_F(ProjectSave, EachProblemIsSaidInTheProjectsWords)
{
    using P = platform::FileSetProblem;
    struct Case {
        platform::FileSetFailure failure;
        QString file;
        QString reason;
    };
    const Case cases[] = {
        {{P::System, record(), "Input/output error", {}, {page(2)}}, page(1), "Input/output error"},
        {{P::System, page(3), "No space left on device", {}, {}}, page(3), "No space left on device"},
        {{P::SameFile, page(2), {}, page(1), {}}, page(2), "The same file as " + page(1)},
        {{P::Neither, page(5), {}, {}, {}}, page(5), "This Page Is Neither The One Before The Save Nor The One Saved"},
        {{P::Neither, page(6), "Is a directory", {}, {}}, page(6), "Is a directory"},
        {{P::RecordNotAFile, record(), "A symbolic link", {}, {}}, record(),
         "A symbolic link, Where This Project Keeps The Record Of A Save"},
        {{P::RecordUnusable, record(), "The Record Is Damaged", {}, {}}, record(),
         "The Record Of The Save Cannot Be Used: The Record Is Damaged"},
        {{P::NoNewCopy, page(4), {}, {}, {}}, page(4), "The Page That Save Wrote Is Not Kept Whole Anywhere"},
        {{P::NoOldCopy, page(4), {}, {}, {}}, page(4), "The Page From Before That Save Is Not Kept Whole Anywhere"},
        {{P::CopiesInDoubt, page(7) + ".AbC123.quillon-old", {}, {}, {}}, page(7) + ".AbC123.quillon-old",
         "A Copy Of A Page That A Save Left, And No Record Proves What It Is"},
        {{P::EarlierKeptCopyUnusable, page(4) + ".quillon-old", "Wrong size", {}, {}}, page(4) + ".quillon-old",
         "A Cut-Off Save Kept The Old Pages, But This One Cannot Be Used: Wrong size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failure.problem));
        const PageWriteResult said = DescribeSaveProblem(c.failure, page(1));
        EXPECT_FALSE(said.ok());
        EXPECT_EQ(said.file, c.file);
        EXPECT_EQ(said.reason, c.reason);
        EXPECT_EQ(said.nowNew, c.failure.problem == P::System ? c.failure.nowNew : QStringList());
    }
    EXPECT_TRUE(DescribeSaveProblem({}, page(1)).ok());
}

// A record of the form earlier versions wrote ("quillonedit save record 2", with the project's
// paths in it) is still settled, also after the project's folder was moved so that the paths no
// longer match: a save cut off after three pages were renamed is finished.
TEST_F(ProjectSave, ARecordOfTheEarlierFormIsStillSettled)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("a"));
    const QString folder = path("a");
    const auto pageIn = [](const QString& f, int k) { return f + QStringLiteral("/proj.00%1").arg(k); };
    const auto encoded = [](const QString& p) { return QFile::encodeName(p).toPercentEncoding("/"); };
    constexpr int kRenamed = 3;
    for (int k = 1; k <= kPageCount; ++k) {
        const QString target = pageIn(folder, k);
        const QString copy = target + QStringLiteral(".Kp4Qx%1").arg(k);
        writeFile(target, pageOf(k <= kRenamed ? newImage : oldImage, k));
        if (k <= kRenamed) {
            writeFile(copy + ".quillon-old", pageOf(oldImage, k));
        } else {
            // The page not yet replaced is kept under a second name of the same file.
            ASSERT_EQ(::link(QFile::encodeName(target).constData(), QFile::encodeName(copy + ".quillon-old").constData()), 0);
            writeFile(copy + ".quillon-new", pageOf(newImage, k));
        }
    }
    QByteArray body = "quillonedit save record 2\n";
    body += "project " + encoded(QFileInfo(folder + "/proj").absoluteFilePath()) + '\n';
    for (int k = 1; k <= kPageCount; ++k)
        body += "page " + QByteArray::number(k) + ' ' + sha256Hex(pageOf(oldImage, k)) + ' ' + sha256Hex(pageOf(newImage, k)) + ' '
            + encoded(pageIn(folder, k)) + '\n';
    body += "image\n";
    body += QByteArray(reinterpret_cast<const char*>(newImage.data()), kImageBytes);
    writeFile(folder + "/proj.quillon-save", body + "\nsha256 " + sha256Hex(body) + '\n');
    ASSERT_TRUE(QDir().rename(folder, path("b")));
    const QString moved = path("b");

    const platform::SettleResult settled = SettleInterruptedSave(pageIn(moved, 1));

    EXPECT_EQ(settled.done, platform::SettleResult::Done::Finished)
        << settled.failure.file.toStdString() << ": " << settled.failure.reason.toStdString();
    for (int k = 1; k <= kPageCount; ++k)
        EXPECT_EQ(FileBytes(pageIn(moved, k)), pageOf(newImage, k)) << k;
    EXPECT_EQ(QDir(moved).entryList({"*.quillon-old", "*.quillon-new", "*.quillon-save"}, QDir::AllEntries | QDir::System).size(), 0);
}

} // namespace
