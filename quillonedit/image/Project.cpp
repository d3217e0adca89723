/*
 * Maps a project's eight page files to the controller image and back. Every page name is a base,
 * the first page's name less four characters, plus ".001" to ".008". Reading fills a heap buffer
 * page by page and copies it into the image only when all eight succeed. Saving hands eight slices
 * of the image to platform::ReplaceFileSet as one set with this project's record name and
 * suffixes. ProjectState keeps the names, the open flag and the copy of the image that
 * ImageChanged compares against and MarkProjectSaved refreshes.
 */
#include "quillonedit/image/Project.h"

#include "quillonedit/image/ImageMap.h"

#include "platform/ReadFile.h"

#include <algorithm>
#include <memory>

namespace quillon {

namespace {

using Pages = std::array<std::uint8_t, kImageBytes>;

// The words that make a replace of files a save of this project's pages.
constexpr char kRecordKind[] = "quillonedit save record";

// Every caller here passes k from 1 to 8, so the suffix is always four characters: base "proj" and
// k 3 give "proj.003".
QString pageFileName(const QString& base, int k)
{
    return base + QStringLiteral(".00%1").arg(k);
}

// A project's first page name less its last four characters.
QString projectBase(const QString& name)
{
    // The min keeps chopped within the string: a name shorter than four characters, such as "ab",
    // becomes empty.
    return name.chopped(std::min<qsizetype>(4, name.size()));
}

QString recordName(const QString& base)
{
    return base + QLatin1String(kUnfinishedSaveSuffix);
}

// Both WriteProjectPages and SettleInterruptedSave build their set from this, so they share the
// record name, record kind, suffixes and page size.
platform::FileSetNames fileSetNames(const QString& base)
{
    return {recordName(base), kRecordKind, QLatin1String(kKeptPageSuffix), QLatin1String(kNewPageSuffix), kPageBytes};
}

QStringList pageNames(const QString& base)
{
    QStringList names;
    for (int k = 1; k <= kPageCount; ++k)
        names << pageFileName(base, k);
    return names;
}

// Reads one page file into `page`; the fault when it cannot.
PageFault readPage(const QString& file, int k, std::uint8_t* page)
{
    // Asks for a file of exactly one page; the statuses returned are sorted into page faults
    // below.
    const platform::ReadResult read = platform::ReadExactFile(file, kPageBytes);
    switch (read.status) {
    case platform::ReadStatus::Read:
        std::copy(read.bytes.begin(), read.bytes.end(), page);
        return PageFault::None;
    case platform::ReadStatus::Missing:
    case platform::ReadStatus::NotAFile:
        // Only a missing first page means there is no project; a later missing page makes the
        // project invalid.
        return k == 1 ? PageFault::FirstPageMissing : PageFault::Invalid;
    case platform::ReadStatus::TooLarge:
    case platform::ReadStatus::WrongSize:
        return PageFault::WrongSize;
    case platform::ReadStatus::Failed:
        break;
    }
    // Reached for Failed and for any status the switch does not list.
    return PageFault::Invalid;
}

// The pages of `base`; where `given` holds a page's bytes, those stand for the file.
PageReadResult readPages(const QString& base, Pages& pages, const std::vector<QByteArray>& given = {})
{
    for (int k = 1; k <= kPageCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // A given entry of any other length is ignored and the file is read instead; entries past
        // the eighth are never looked at.
        if (i < given.size() && given[i].size() == kPageBytes) {
            std::copy(given[i].begin(), given[i].end(), pages.data() + pageOffset(k));
            continue;
        }
        const QString file = pageFileName(base, k);
        const PageFault fault = readPage(file, k, pages.data() + pageOffset(k));
        // Stops at the first bad page, so pages after it are not read; the partly filled buffer
        // belongs to the caller, which drops it.
        if (fault != PageFault::None)
            return {fault, file};
    }
    return {};
}

} // namespace

ProjectState& project()
{
    static ProjectState state;
    return state;
}

void resetProjectForTests()
{
    project() = ProjectState{};
}

bool ImageChanged()
{
    // Every byte is compared, not a sum; the spare element past 32,768 is left out because Saved
    // is one shorter.
    const auto& b = image().bytes();
    return !std::equal(project().Saved.begin(), project().Saved.end(), b.begin());
}

void MarkProjectSaved()
{
    // Copies only the 32,768 memory bytes; the spare element is never part of the saved state.
    std::copy_n(image().bytes().begin(), kImageBytes, project().Saved.begin());
}

PageReadResult CheckProjectPages(const QString& name)
{
    // The 32,768-byte buffer lives on the heap and is thrown away afterwards; the image and
    // ProjectState are never touched.
    auto pages = std::make_unique<Pages>();
    return readPages(projectBase(name), *pages);
}

PageReadResult ReadProjectPages(const QString& name, const std::vector<QByteArray>& given)
{
    const QString base = projectBase(name);
    // All eight pages are read before anything changes, so a failed open leaves the current
    // project (image, names, saved copy) exactly as it was.
    auto pages = std::make_unique<Pages>();
    const PageReadResult read = readPages(base, *pages, given);
    if (read.fault != PageFault::None)
        return read;
    // Only now, with all eight pages read, does the image change; ProjectFileName and ProjectOpen
    // are left for the caller to set.
    std::copy(pages->begin(), pages->end(), image().bytes().begin());
    project().ProjectBasePath = base;
    return {};
}

platform::SettleResult SettleInterruptedSave(const QString& name, const platform::SettleRequest& request)
{
    const QString base = projectBase(name);
    return platform::SettleFileSet(fileSetNames(base), pageNames(base), request);
}

PageWriteResult DescribeSaveProblem(const platform::FileSetFailure& failure, const QString& name)
{
    const QString base = projectBase(name);
    // The record is no file the user chose: a failure of it is the project's.
    const QString file = failure.file == recordName(base) ? pageFileName(base, 1) : failure.file;
    using P = platform::FileSetProblem;
    switch (failure.problem) {
    case P::None:
        return {};
    case P::System:
        // nowNew is passed on only here, so only a system failure can list pages that were already
        // replaced.
        return {file, failure.reason, failure.nowNew};
    case P::SameFile:
        return {failure.file, QStringLiteral("The same file as %1").arg(failure.other), {}};
    case P::Neither:
        return {failure.file,
                failure.reason.isEmpty() ? QStringLiteral("This Page Is Neither The One Before The Save Nor The One Saved")
                                         : failure.reason,
                {}};
    case P::RecordNotAFile:
        return {failure.file, QStringLiteral("%1, Where This Project Keeps The Record Of A Save").arg(failure.reason), {}};
    case P::RecordUnusable:
        return {failure.file, QStringLiteral("The Record Of The Save Cannot Be Used: %1").arg(failure.reason), {}};
    case P::NoNewCopy:
        return {failure.file, QStringLiteral("The Page That Save Wrote Is Not Kept Whole Anywhere"), {}};
    case P::NoOldCopy:
        return {failure.file, QStringLiteral("The Page From Before That Save Is Not Kept Whole Anywhere"), {}};
    case P::CopiesInDoubt:
        return {failure.file, QStringLiteral("A Copy Of A Page That A Save Left, And No Record Proves What It Is"), {}};
    case P::EarlierKeptCopyUnusable:
        return {failure.file, QStringLiteral("A Cut-Off Save Kept The Old Pages, But This One Cannot Be Used: ") + failure.reason, {}};
    }
    // Reached for a problem value the switch does not list: reported like a system failure, but
    // with no nowNew.
    return {file, failure.reason, {}};
}

PageWriteResult WriteProjectPages(const QString& base)
{
    const auto& bytes = image().bytes();
    std::vector<platform::FileSetFile> pages;
    for (int k = 1; k <= kPageCount; ++k)
        pages.push_back({pageFileName(base, k),
                         QByteArray(reinterpret_cast<const char*>(bytes.data()) + pageOffset(k), kPageBytes)});
    // base + ".001" goes back through projectBase, which chops four characters again, so a failure
    // of the record is named as "<base>.001".
    return DescribeSaveProblem(platform::ReplaceFileSet(fileSetNames(base), pages), base + QStringLiteral(".001"));
}

} // namespace quillon
