#pragma once
// Project files (eight 4,096-byte pages name.001 .. name.008) and change detection. Reading and
// writing report what failed; the File menu (mainwindow/FileMenu) tells the user.
#include "quillonedit/image/ControllerImage.h"

#include "platform/FileSet.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace quillon {

struct ProjectState {
    QString ProjectFileName;     // the open project's ".001" path
    QString ProjectBasePath;     // that path less its last four characters
    bool ProjectOpen = false;
    // The image as it was at the last successful open or save; "Mod" compares against it, so an
    // edit that keeps the byte sum still counts.
    std::array<std::uint8_t, kImageBytes> Saved{};
};

ProjectState& project();
void resetProjectForTests();   // tests

bool ImageChanged();             // image differs from the copy taken at the last open/save
// Takes the image as the saved state: ImageChanged() is false until the next edit.
void MarkProjectSaved();

// Why a page could not be read.
enum class PageFault {
    None,
    FirstPageMissing,   // the ".001" file is missing (or no file): there is no project at all
    Invalid,            // a page file is missing, not a file or unreadable
    WrongSize,          // a page file is not 4,096 bytes long
};
struct PageReadResult {
    PageFault fault = PageFault::None;
    QString file;       // the page file at fault
};
// Reads the eight pages of the project whose first page is `name` (its last four characters
// replaced by ".001" .. ".008"); a page `given` holds (4,096 bytes) stands for its file. On
// success the image holds them and ProjectBasePath is set; on failure nothing changes.
PageReadResult ReadProjectPages(const QString& name, const std::vector<QByteArray>& given = {});
// Reads them as ReadProjectPages does but changes nothing: whether the open would succeed.
PageReadResult CheckProjectPages(const QString& name);

// A save replaces the eight pages as one set of files (platform/FileSet): each new page staged
// as "<page file>.XXXXXX.quillon-new", each old page kept as "<page file>.XXXXXX.quillon-old",
// and "<base>.quillon-save", the record of the save, stored before the first page is replaced.
inline constexpr char kKeptPageSuffix[] = ".quillon-old";
inline constexpr char kNewPageSuffix[] = ".quillon-new";
inline constexpr char kUnfinishedSaveSuffix[] = ".quillon-save";

struct PageWriteResult {
    QString file;           // the file that could not be written; empty on success
    QString reason;         // why, in the system's words or the project's
    // Pages already replaced when `file` failed and whose old page could not be put back: the
    // project then stays marked as an unfinished save, which the next open finishes.
    QStringList nowNew;
    bool ok() const { return file.isEmpty(); }
};
// Writes the image as the eight pages of `base`, each replaced whole. On failure the old pages
// all stay as they were, unless even putting them back failed (`nowNew`), or the pages are in
// place but their folder could not be synced (the record then stays for the next open).
PageWriteResult WriteProjectPages(const QString& base);

// Before the project whose first page is `name` is read: what a cut-off save left is settled as
// `request` says (platform::SettleFileSet).
platform::SettleResult SettleInterruptedSave(const QString& name, const platform::SettleRequest& request = {});
// Why a save or the open that settles one stopped, in the words the File menu shows: the page
// (or the project's first page, for its record) and the reason.
PageWriteResult DescribeSaveProblem(const platform::FileSetFailure& failure, const QString& name);

} // namespace quillon
