#pragma once
// Replacing a set of files as one, and settling a replace that was cut off. A replace stages every
// new file beside its target (synced), keeps every old file under a second name, stores a record
// (a journal: what each file was before and is after, by size and SHA-256, and the new bytes), and
// only then renames the new files into place. The open that finds a record, kept or staged copies
// settles them: it acts only on what checksums prove, only on files in the record's folder (or,
// with the caller's consent, files reached through links), and removes a copy only when it is
// proven redundant. Doubt stops it with the file and the reason, and nothing is changed.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// How a caller names the files of its replaces.
struct FileSetNames {
    QString record;             // the record, beside the first file of the set
    QByteArray kind;            // the record's first words, which say whose record it is
    QString keptSuffix;         // an old file kept: "<file>.XXXXXX<keptSuffix>"
    QString stagedSuffix;       // a new file staged: "<file>.XXXXXX<stagedSuffix>"
    // Old files kept as an earlier version kept them, "<file><keptSuffix>" without a record, of this
    // size; 0 when there is no such earlier form.
    std::int64_t earlierKeptSize = 0;
};

struct FileSetFile {
    QString name;               // as the caller names it; a symbolic link is written through
    QByteArray bytes;           // the new contents
};

// Why a replace or a settle could not go on.
enum class FileSetProblem {
    None,
    System,              // a step failed: `reason` holds the system's words
    SameFile,            // `file` is a second name of the file `other` leads to
    Neither,             // `file` is neither what the record says it was before nor after
    RecordNotAFile,      // the record's name is taken by a folder, pipe, link...: `reason` says which
    RecordUnusable,      // the record does not prove itself, or is of other files: `reason` says why
    NoNewCopy,           // the new bytes of `file` are nowhere proven (to finish)
    NoOldCopy,           // the old bytes of `file` are nowhere proven (to put back)
    CopiesInDoubt,       // without a usable record, a copy of `file` is not proven redundant
    EarlierKeptCopyUnusable,   // an earlier version's kept copy `file` cannot be used: `reason`
};

struct FileSetFailure {
    FileSetProblem problem = FileSetProblem::None;
    QString file;               // the caller's name of the file at fault (or the record, or a copy)
    QString reason;             // the system's words, where the problem has them
    QString other;              // SameFile: the caller's name of the first name of that file
    // A replace whose rename failed: the files already replaced whose old file could not be put
    // back. The record then stays, and the next settle finishes the replace.
    QStringList nowNew;
    bool ok() const { return problem == FileSetProblem::None; }
};

// Replaces the files whole, as one: afterwards each holds its new bytes, or (on failure) each
// holds what it held before, unless even putting them back failed (`nowNew`); a record left behind
// is settled by the next SettleFileSet. A cut-off replace of the same set is settled first.
FileSetFailure ReplaceFileSet(const FileSetNames& names, const std::vector<FileSetFile>& files);

enum class SettleAction {
    Automatic,          // finish or undo a cut-off replace where the proof allows it, else stop
    Finish,             // the user's choice: every file takes its proven new bytes
    PutBack,            // the user's choice: every file takes back its proven old bytes
    KeepAsTheyAre,      // the user's choice: the files stay; the record and every copy go
};

struct SettleRequest {
    SettleAction action = SettleAction::Automatic;
    // Files reached through a symbolic link from the set's names, or copies beside them, may be
    // written and removed: the user said yes to a question that named them.
    bool allowOutside = false;
    // Nothing is written: the result is LookOnly, with what the proof gives (the user said no
    // to writing through links, and still wants to see the files).
    bool lookOnly = false;
};

struct SettleResult {
    enum class Done {
        Nothing,        // there was nothing to settle (leftovers of a replace that changed nothing may have gone)
        Finished,       // a cut-off replace was finished
        Undone,         // a cut-off replace was undone: the files are what they were before it
        Kept,           // the files were kept as they were; the record and the copies went
        Stopped,        // in doubt, or a step failed: `failure` says why; nothing more was changed
        NeedsConsent,   // settling would write through links or outside the folder: `outside`
        LookOnly,       // the folder cannot be written: `contents` hold what the proof gives
    };
    Done done = Done::Nothing;
    FileSetFailure failure;
    QDateTime savedAt;            // when the cut-off replace stored its record, where known
    // With Stopped in doubt: the choices the proof allows (KeepAsTheyAre always can be made).
    bool canFinish = false;
    bool canPutBack = false;
    QStringList lostIfKept;       // the copies (and the record) KeepAsTheyAre would remove
    QStringList nowNew;           // with a usable record: the files that are the replace's new ones
    QStringList nowOld;           // ... that are still the old ones
    QStringList nowNeither;       // ... that are neither
    QStringList oldCopies;        // where the old files are kept
    QStringList newCopies;        // where the new files are staged
    QStringList outside;          // NeedsConsent: every file the settle would touch through a link
    // LookOnly: each file's bytes as the settle would leave it; empty where nothing is proven (the
    // file as it is then counts).
    std::vector<QByteArray> contents;
};

// Settles what a cut-off replace of `files` left beside them, as `request` says.
SettleResult SettleFileSet(const FileSetNames& names, const QStringList& files, const SettleRequest& request = {});

// Tests: called after every step that changes or syncs the disk (a file synced, a link made, a
// rename, a removal, a folder synced), with what the step was ("rename <path>", "unlink <path>",
// "link <path>", "sync <path>", "sync folder <path>", "put back <path>"). A test that ends the
// process there sees what a replace killed at that moment leaves behind.
void setFileSetStepForTests(std::function<void(const QString& step)> step);
// Tests: every rename of a file of the set into place (std::rename until set; an empty function
// puts that back). Failing it stops a replace halfway.
void setFileSetRenameForTests(std::function<bool(const QString& from, const QString& to)> rename);
// Tests: called before each hard link that keeps an old file; a non-zero value is the errno the
// link fails with (EPERM, as on a FAT stick), so that the copy standing in for it is made.
void setKeepLinkFaultForTests(std::function<int(const QString& file)> fault);

} // namespace platform
