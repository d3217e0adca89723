#include "platform/FileSet.h"

#include "platform/ReadFile.h"
#include "platform/WholeFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The record of a replace, a journal of it:
//   "<kind> 3\n"
//   "file <k> <old size> <old sha256> <new size> <new sha256>\n"   k = 1..n; "- -" where there
//                                                                  was no old file
//   "sha256 <hex>\n"                                               of everything before this line
//   the new files' bytes, one after another
// No path is kept: the record belongs to the files beside it, which its checksums prove, wherever
// the folder is moved or however it is reached. The new bytes are used only where they hash to
// the checksum above them, so a damaged tail costs nothing but that file's copy.
// The form before it ("<kind> 2\n") held the paths and one checksum over the whole record; it is
// still read, its paths ignored.
constexpr int kForm = 3;
constexpr qsizetype kHashChars = 64;
// No record of a set of files this size is longer.
constexpr std::int64_t kRecordBound = 16 << 20;
// The earlier form did not keep the old sizes; it hashed old files of at most this size.
constexpr std::int64_t kEarlierOldBound = 1 << 20;

QByteArray nativeName(const QString& path)
{
    return QFile::encodeName(path);
}

QByteArray hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

std::function<void(const QString&)>& stepSeam()
{
    static std::function<void(const QString&)> step;
    return step;
}

std::function<bool(const QString&, const QString&)>& renameSeam()
{
    static std::function<bool(const QString&, const QString&)> rename;
    return rename;
}

std::function<int(const QString&)>& linkFault()
{
    static std::function<int(const QString&)> fault;
    return fault;
}

void step(const QString& what)
{
    if (const auto& seam = stepSeam())
        seam(what);
}

FileSetFailure problem(FileSetProblem kind, const QString& file, const QString& reason = {})
{
    return {kind, file, reason, {}, {}};
}

FileSetFailure systemFailure(const QString& file, int error)
{
    return problem(FileSetProblem::System, file, SystemReason(error));
}

// --- Looking at files ---------------------------------------------------------------------------

struct Look {
    enum class Is { Missing, Plain, Other };
    Is is = Is::Missing;
    QString reason;                                // Other: what stands there
    std::int64_t size = 0;
    std::pair<std::uint64_t, std::uint64_t> identity{};
    QByteArray hash;                               // hex; empty when not hashed
};

// What stands at `path` (a link is not followed: it is Other), hashed whole when `wantHash` says
// so for its size. Read in pieces: a file of any size can be proven.
Look lookAt(const QString& path, const std::function<bool(std::int64_t size)>& wantHash)
{
    Look look;
    CheckedFile file(path, Links::Refuse);
    switch (file.status()) {
    case ReadStatus::Missing:
        return look;
    case ReadStatus::Read:
        break;
    default:
        look.is = Look::Is::Other;
        look.reason = file.reason();
        return look;
    }
    look.is = Look::Is::Plain;
    look.size = file.size();
    look.identity = file.identity();
    if (!wantHash(look.size))
        return look;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::int64_t total = 0;
    // One byte past its size is asked for: a file that changed its length while it was read
    // proves nothing.
    const auto add = [&hash](QByteArrayView piece) {
        hash.addData(piece);
        return true;
    };
    if (!file.readPieces(look.size + 1, add, total)) {
        look.is = Look::Is::Other;
        look.reason = file.reason();
        return look;
    }
    if (total == look.size)
        look.hash = hash.result().toHex();
    return look;
}

bool anySize(std::int64_t)
{
    return true;
}

bool sameFile(const Look& a, const Look& b)
{
    return a.is == Look::Is::Plain && b.is == Look::Is::Plain && a.identity == b.identity;
}

// Whether a copy is the file in place: the very file, or its bytes.
bool isInPlace(const Look& copy, const Look& now)
{
    return sameFile(copy, now)
        || (now.is == Look::Is::Plain && !now.hash.isEmpty() && copy.size == now.size && copy.hash == now.hash);
}

// --- Steps that change the disk -----------------------------------------------------------------

int syncFolderStep(const QString& file)
{
    const int error = SyncFolder(file);
    if (error == 0)
        step(QStringLiteral("sync folder ") + QFileInfo(file).absolutePath());
    return error;
}

// Syncs each folder of `files` once: 0, or the errno (`failed` then names the file).
int syncFolders(const QStringList& files, QString& failed)
{
    QStringList folders;
    for (const QString& file : files) {
        const QString folder = QFileInfo(file).absolutePath();
        if (folders.contains(folder))
            continue;
        folders << folder;
        if (const int error = syncFolderStep(file)) {
            failed = file;
            return error;
        }
    }
    return 0;
}

// rename() replaces the target in one step. 0, or why it failed.
int renameStep(const QString& from, const QString& to)
{
    errno = 0;
    int error = 0;
    if (const auto& seam = renameSeam())
        error = seam(from, to) ? 0 : (errno != 0 ? errno : EIO);
    else
        error = std::rename(nativeName(from).constData(), nativeName(to).constData()) == 0 ? 0 : errno;
    if (error == 0)
        step(QStringLiteral("rename ") + to);
    return error;
}

// Removes one of our own files (never a link or another user's file). 0, or the errno.
int removeStep(const QString& file)
{
    if (!IsOurFile(file))
        return 0;
    if (::unlink(nativeName(file).constData()) != 0)
        return errno == ENOENT ? 0 : errno;
    step(QStringLiteral("unlink ") + file);
    return 0;
}

// A second name for `file`, ending in `suffix`: a hard link, or, where the file system has none
// (a FAT stick, some shares), a synced copy of the whole file. Empty, or why it could not be made.
QString secondName(const QString& file, const QString& suffix, QString& made)
{
    const int fault = linkFault() ? linkFault()(file) : 0;
    int error = 0;
    made = MakeUniqueSibling(file, suffix, [&](const QByteArray& name) {
        if (fault != 0)
            return fault;
        return ::link(nativeName(file).constData(), name.constData()) == 0 ? 0 : errno;
    }, error);
    if (!made.isEmpty()) {
        step(QStringLiteral("link ") + made);
        return {};
    }
    if (error == EEXIST)
        return SystemReason(error);
    CheckedFile old(file, Links::Refuse);
    if (old.status() != ReadStatus::Read)
        return SystemReason(error);
    StagedFile copy(file, suffix);
    if (!copy.open())
        return copy.error();
    bool written = true;
    std::int64_t copied = 0;
    if (!old.readPieces(old.size(), [&](QByteArrayView piece) {
            return written = copy.write(QByteArray::fromRawData(piece.data(), piece.size()));
        }, copied))
        return written ? old.reason() : copy.error();
    if (!copy.finish())
        return copy.error();
    made = copy.tempPath();
    copy.release();
    step(QStringLiteral("sync ") + made);
    return {};
}

// Puts the bytes `kept` holds in `target`'s place through a second name, so that `kept` stays
// until the files are proven whole. 0, or the errno; `why` says it in words.
QString putBackStep(const QString& kept, const QString& target, const QString& stagedSuffix)
{
    QString temp;
    if (QString why = secondName(kept, stagedSuffix, temp); !why.isEmpty())
        return why;
    if (const int error = renameStep(temp, target)) {
        ::unlink(nativeName(temp).constData());
        return SystemReason(error);
    }
    step(QStringLiteral("put back ") + target);
    return {};
}

// Writes `bytes` to a new file staged beside `target` and renames it into place.
QString writeStep(const QString& target, const QByteArray& bytes, const QString& stagedSuffix)
{
    StagedFile temp(target, stagedSuffix);
    if (!temp.open() || !temp.write(bytes) || !temp.finish())
        return temp.error();
    step(QStringLiteral("sync ") + temp.tempPath());
    if (const int error = renameStep(temp.tempPath(), target))
        return SystemReason(error);
    temp.release();
    return {};
}

// --- The record ---------------------------------------------------------------------------------

struct Entry {
    bool oldAbsent = false;        // there was no old file
    std::int64_t oldSize = -1;     // -1: not recorded (the earlier form)
    QByteArray oldHash;            // empty: not known (the earlier form, for a file too long)
    std::int64_t newSize = 0;
    QByteArray newHash;
    QByteArray newBytes;           // as the record holds them; proven only by newHash
    bool newProven = false;        // newBytes hash to newHash (looked at once, when read)
    bool newBytesProven() const { return newProven; }
    void prove() { newProven = newBytes.size() == newSize && hashOf(newBytes) == newHash; }
};

bool isHash(const QByteArray& field)
{
    return field.size() == kHashChars
        && std::all_of(field.begin(), field.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

QByteArray encodeRecord(const QByteArray& kind, const std::vector<Entry>& entries)
{
    QByteArray out = kind + ' ' + QByteArray::number(kForm) + '\n';
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        out += "file " + QByteArray::number(static_cast<qulonglong>(i + 1)) + ' ';
        out += e.oldAbsent ? QByteArray("- -") : QByteArray::number(e.oldSize) + ' ' + e.oldHash;
        out += ' ' + QByteArray::number(e.newSize) + ' ' + e.newHash + '\n';
    }
    out += "sha256 " + hashOf(out) + '\n';
    for (const Entry& e : entries)
        out += e.newBytes;
    return out;
}

struct RecordRead {
    bool usable = false;
    std::vector<Entry> entries;
    QString why;                   // when not usable
};

const QString kDamaged = QStringLiteral("The Record Is Damaged");
const QString kOtherFiles = QStringLiteral("The Record Of A Save Of Other Files");

RecordRead readForm3(const QByteArray& bytes, int count)
{
    std::vector<Entry> entries;
    qsizetype at = bytes.indexOf('\n') + 1;
    for (;;) {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0)
            return {false, {}, kDamaged};
        const QByteArray line = bytes.mid(at, end - at);
        if (line.startsWith("sha256 ")) {
            if (line != "sha256 " + hashOf(bytes.left(at)))
                return {false, {}, kDamaged};
            at = end + 1;
            break;
        }
        const QList<QByteArray> f = line.split(' ');
        bool sizesOk = true;
        Entry e;
        if (f.size() != 6 || f[0] != "file" || f[1] != QByteArray::number(static_cast<qulonglong>(entries.size() + 1)))
            return {false, {}, kDamaged};
        e.oldAbsent = f[2] == "-" && f[3] == "-";
        if (!e.oldAbsent) {
            bool ok = false;
            e.oldSize = f[2].toLongLong(&ok);
            sizesOk = ok && e.oldSize >= 0 && isHash(f[3]);
            e.oldHash = f[3];
        }
        bool ok = false;
        e.newSize = f[4].toLongLong(&ok);
        if (!sizesOk || !ok || e.newSize < 0 || !isHash(f[5]))
            return {false, {}, kDamaged};
        e.newHash = f[5];
        entries.push_back(e);
        at = end + 1;
    }
    if (static_cast<int>(entries.size()) != count)
        return {false, {}, kOtherFiles};
    for (Entry& e : entries) {
        e.newBytes = bytes.mid(at, static_cast<qsizetype>(e.newSize));
        e.prove();
        at += static_cast<qsizetype>(e.newSize);
    }
    return {true, std::move(entries), {}};
}

// The form that held paths: "<kind> 2", "project <path>", "page <k> <old> <new> <path>" for each
// file, "image" and the new bytes of all files (one length each), "\nsha256 <hex>\n".
RecordRead readForm2(const QByteArray& bytes, int count)
{
    const QByteArray label = "\nsha256 ";
    const qsizetype checksumLine = label.size() + kHashChars + 1;
    if (bytes.size() < checksumLine)
        return {false, {}, kDamaged};
    const QByteArray body = bytes.chopped(checksumLine);
    if (bytes.right(checksumLine) != label + hashOf(body) + '\n')
        return {false, {}, kDamaged};
    QList<QByteArray> lines;
    qsizetype at = 0;
    for (int i = 0; i < 2 + count + 1; ++i) {
        const qsizetype end = body.indexOf('\n', at);
        if (end < 0)
            return {false, {}, kOtherFiles};
        lines << body.mid(at, end - at);
        at = end + 1;
    }
    const QByteArray data = body.mid(at);
    if (lines[2 + count] != "image" || count == 0 || data.size() % count != 0)
        return {false, {}, kOtherFiles};
    const qsizetype each = data.size() / count;
    const QByteArray absent(kHashChars, '-');
    const QByteArray unknown(kHashChars, '?');
    std::vector<Entry> entries;
    for (int k = 1; k <= count; ++k) {
        const QList<QByteArray> f = lines[1 + k].split(' ');
        if (f.size() != 5 || f[0] != "page" || f[1] != QByteArray::number(k))
            return {false, {}, kOtherFiles};
        if (!(isHash(f[2]) || f[2] == absent || f[2] == unknown) || !isHash(f[3]))
            return {false, {}, kDamaged};
        Entry e;
        e.oldAbsent = f[2] == absent;
        if (isHash(f[2]))
            e.oldHash = f[2];
        e.newSize = each;
        e.newHash = f[3];
        e.newBytes = data.mid((k - 1) * each, each);
        e.prove();
        entries.push_back(e);
    }
    return {true, std::move(entries), {}};
}

RecordRead readRecord(const FileSetNames& names, int count)
{
    const ReadResult read = ReadWholeFile(names.record, kRecordBound, Links::Refuse);
    if (!read.ok())
        return {false, {}, read.reason};
    if (read.bytes.startsWith(names.kind + ' ' + QByteArray::number(kForm) + '\n'))
        return readForm3(read.bytes, count);
    if (read.bytes.startsWith(names.kind + " 2\n"))
        return readForm2(read.bytes, count);
    return {false, {}, QStringLiteral("Not A Record Of A Save")};
}

// --- What a set of files is on the disk ---------------------------------------------------------

struct Member {
    QString name;                  // the caller's
    QString target;                // the file the name leads to
    bool viaLink = false;          // the name is a symbolic link
    Look now;                      // looked at only when a replace left something beside the set
    std::vector<std::pair<QString, Look>> kept;     // our kept copies, hashed
    std::vector<std::pair<QString, Look>> staged;   // our staged copies, hashed
};

// The file names of each folder looked in, read once per settle.
class Listings {
public:
    const QStringList* of(const QString& file)
    {
        const QString folder = QFileInfo(file).absolutePath();
        auto found = names_.find(folder);
        if (found == names_.end())
            found = names_.emplace(folder, FileNamesIn(folder)).first;
        return &found->second;
    }

private:
    std::map<QString, QStringList> names_;
};

std::vector<std::pair<QString, Look>> copiesBeside(const QString& target, const QString& suffix, Listings& listings)
{
    std::vector<std::pair<QString, Look>> copies;
    for (const QString& file : OurFilesBeside(target, suffix, listings.of(target)))
        copies.emplace_back(file, lookAt(file, anySize));
    return copies;
}

std::vector<Member> lookAtSet(const FileSetNames& names, const QStringList& files, Listings& listings, FileSetFailure& failed)
{
    std::vector<Member> members;
    for (const QString& name : files) {
        Member m;
        m.name = name;
        m.viaLink = QFileInfo(name).isSymLink();
        m.target = FollowLinks(name);
        if (m.target.isEmpty()) {
            failed = systemFailure(name, ELOOP);
            return {};
        }
        m.kept = copiesBeside(m.target, names.keptSuffix, listings);
        m.staged = copiesBeside(m.target, names.stagedSuffix, listings);
        members.push_back(std::move(m));
    }
    return members;
}

// Hashes the file in place when its size is one of `sizes`: a file no checksum can match is never read.
void hashNow(Member& m, const std::vector<std::int64_t>& sizes)
{
    if (m.now.is != Look::Is::Plain || !m.now.hash.isEmpty())
        return;
    m.now = lookAt(m.target, [&](std::int64_t size) { return std::find(sizes.begin(), sizes.end(), size) != sizes.end(); });
}

// The sizes of a member's copies.
std::vector<std::int64_t> copySizes(const Member& m)
{
    std::vector<std::int64_t> sizes;
    for (const auto& c : m.kept)
        sizes.push_back(c.second.size);
    for (const auto& c : m.staged)
        sizes.push_back(c.second.size);
    return sizes;
}

bool hasCopies(const std::vector<Member>& members)
{
    return std::any_of(members.begin(), members.end(), [](const Member& m) { return !m.kept.empty() || !m.staged.empty(); });
}

// --- Settling -----------------------------------------------------------------------------------

enum class State { Old, New, Neither };

State stateOf(const Member& m, const Entry& e)
{
    if (m.now.is == Look::Is::Missing)
        return e.oldAbsent ? State::Old : State::Neither;
    if (m.now.is != Look::Is::Plain || m.now.hash.isEmpty())
        return State::Neither;
    if (m.now.size == e.newSize && m.now.hash == e.newHash)
        return State::New;
    if (e.oldAbsent)
        return State::Neither;
    if (!e.oldHash.isEmpty())
        return (e.oldSize < 0 ? m.now.size <= kEarlierOldBound : m.now.size == e.oldSize) && m.now.hash == e.oldHash
            ? State::Old
            : State::Neither;
    // The earlier form knew no checksum of an old file too long to read: the save's own second
    // name of it proves it is still the old file.
    return std::any_of(m.kept.begin(), m.kept.end(), [&](const auto& k) { return sameFile(k.second, m.now); })
        ? State::Old
        : State::Neither;
}

bool isOldCopy(const Look& copy, const Entry& e)
{
    return !e.oldHash.isEmpty() && (e.oldSize < 0 || copy.size == e.oldSize) && copy.hash == e.oldHash;
}

// A staged copy holding the proven new bytes.
QString provenStaged(const Member& m, const Entry& e)
{
    for (const auto& [file, look] : m.staged)
        if (look.size == e.newSize && look.hash == e.newHash)
            return file;
    return {};
}

// A kept copy proven to be the old file: its checksum, or the same file as the old file still in place.
QString provenKept(const Member& m, const Entry& e, State state)
{
    for (const auto& [file, look] : m.kept)
        if (isOldCopy(look, e) || (state == State::Old && sameFile(look, m.now)))
            return file;
    return {};
}

bool canFinish(const Member& m, const Entry& e, State s)
{
    return s == State::New || !provenStaged(m, e).isEmpty() || e.newBytesProven();
}

bool canPutBack(const Member& m, const Entry& e, State s)
{
    return s == State::Old || e.oldAbsent || !provenKept(m, e, s).isEmpty();
}

// A folder the settle may write: writable, and not marked read-only by its owner (which counts
// for root as well, as a protected file does).
bool folderWritable(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    struct stat st {};
    return ::access(nativeName(folder).constData(), W_OK) == 0 && ::stat(nativeName(folder).constData(), &st) == 0
        && (st.st_mode & S_IWUSR);
}

QStringList allCopies(const std::vector<Member>& members)
{
    QStringList copies;
    for (const Member& m : members) {
        for (const auto& k : m.kept)
            copies << k.first;
        for (const auto& s : m.staged)
            copies << s.first;
    }
    return copies;
}

class Settler {
public:
    Settler(const FileSetNames& names, const QStringList& files, const SettleRequest& request)
        : names_(names), files_(files), request_(request)
    {
    }

    SettleResult run();

private:
    SettleResult stop(FileSetFailure why)
    {
        result_.done = SettleResult::Done::Stopped;
        result_.failure = std::move(why);
        return result_;
    }
    // Whether the members `touched` may be written: inside the folder, or the user consented;
    // and every folder is writable. Fills NeedsConsent or LookOnly when not.
    std::optional<SettleResult> mayWrite(const std::vector<bool>& touched, bool recordToo);
    SettleResult withoutRecord();
    SettleResult withUnusableRecord(const QString& why);
    SettleResult withRecord(const std::vector<Entry>& entries);
    SettleResult settleTo(const std::vector<State>& states, State done, std::vector<QByteArray> lookOnly,
                          const std::function<FileSetFailure(std::size_t)>& put);
    SettleResult finish(const std::vector<Entry>& entries, const std::vector<State>& states);
    SettleResult putBack(const std::vector<Entry>& entries, const std::vector<State>& states);
    // Removes the record (when `record`), then every copy; the files stay as they are.
    SettleResult removeAllLeft(bool record, SettleResult::Done outcome);
    // Removes the record (a plain file only), then syncs its folder.
    FileSetFailure dropRecord();
    FileSetFailure removeCopies();
    // The members a settle writes or clears: those whose state is not `done` already (every one
    // when `states` is empty), and those with copies beside them.
    std::vector<bool> touched(const std::vector<State>& states, State done) const
    {
        std::vector<bool> touched(members_.size());
        for (std::size_t i = 0; i < members_.size(); ++i)
            touched[i] = (!states.empty() && states[i] != done) || !members_[i].kept.empty() || !members_[i].staged.empty();
        return touched;
    }
    std::vector<QByteArray> lookOnlyFinish(const std::vector<Entry>& entries, const std::vector<State>& states);
    std::vector<QByteArray> lookOnlyPutBack(const std::vector<Entry>& entries, const std::vector<State>& states);

    const FileSetNames& names_;
    const QStringList& files_;
    const SettleRequest& request_;
    std::vector<Member> members_;
    QStringList recordTemps_;      // a record staged but never put in place: never needed
    SettleResult result_;
    std::vector<QByteArray> lookOnly_;
};

std::optional<SettleResult> Settler::mayWrite(const std::vector<bool>& touched, bool recordToo)
{
    QStringList outside;
    bool writable = !recordToo || folderWritable(names_.record);
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (!touched[i])
            continue;
        const Member& m = members_[i];
        writable = writable && folderWritable(m.target);
        if (!m.viaLink)
            continue;
        outside << m.target;
        for (const auto& k : m.kept)
            outside << k.first;
        for (const auto& s : m.staged)
            outside << s.first;
    }
    if (!writable || request_.lookOnly) {
        result_.done = SettleResult::Done::LookOnly;
        result_.contents = lookOnly_;
        result_.contents.resize(members_.size());
        return result_;
    }
    if (!outside.isEmpty() && !request_.allowOutside) {
        result_.done = SettleResult::Done::NeedsConsent;
        result_.outside = outside;
        return result_;
    }
    return std::nullopt;
}

FileSetFailure Settler::dropRecord()
{
    struct stat seen {};
    if (::lstat(nativeName(names_.record).constData(), &seen) == 0 && !IsOurFile(names_.record))
        return problem(FileSetProblem::RecordNotAFile, names_.record,
                       S_ISREG(seen.st_mode) ? SystemReason(EPERM) : NotAFileReason(S_ISDIR(seen.st_mode)));
    if (const int error = removeStep(names_.record))
        return systemFailure(names_.record, error);
    if (const int error = syncFolderStep(names_.record))
        return systemFailure(names_.record, error);
    return {};
}

FileSetFailure Settler::removeCopies()
{
    QStringList removed;
    for (const QString& temp : recordTemps_)
        if (removeStep(temp) == 0)
            removed << temp;
    for (const Member& m : members_)
        for (const auto* copies : {&m.kept, &m.staged})
            for (const auto& c : *copies) {
                if (const int error = removeStep(c.first))
                    return systemFailure(c.first, error);
                removed << c.first;
            }
    QString file;
    if (const int error = syncFolders(removed, file))
        return systemFailure(file, error);
    return {};
}

SettleResult Settler::run()
{
    struct stat seen {};
    const int unseen = ::lstat(nativeName(names_.record).constData(), &seen) == 0 ? 0 : errno;
    const bool recorded = unseen != ENOENT;
    FileSetFailure looked;
    Listings listings;
    members_ = lookAtSet(names_, files_, listings, looked);
    if (!looked.ok()) {
        // A loop of links in a file's place: the caller's read reports it; without a record
        // there is nothing to settle.
        if (recorded)
            return stop(looked);
        return result_;
    }
    recordTemps_ = OurFilesBeside(names_.record, names_.stagedSuffix, listings.of(names_.record));
    for (const Member& m : members_) {
        for (const auto& k : m.kept)
            result_.oldCopies << k.first;
        for (const auto& s : m.staged)
            result_.newCopies << s.first;
    }
    // Nothing a replace leaves is there: the files themselves need not even be opened.
    const bool earlierCopies = names_.earlierKeptSize > 0 && std::any_of(members_.begin(), members_.end(), [&](const Member& m) {
        return listings.of(m.target)->contains(QFileInfo(m.target).fileName() + names_.keptSuffix);
    });
    if (!recorded && !hasCopies(members_) && recordTemps_.isEmpty() && !earlierCopies)
        return result_;
    for (Member& m : members_)
        m.now = lookAt(m.target, [](std::int64_t) { return false; });
    if (!recorded)
        return withoutRecord();
    if (unseen != 0)
        return stop(systemFailure(names_.record, unseen));
    result_.savedAt = QFileInfo(names_.record).lastModified();
    // Whatever stands in the record's name and is no plain file is not ours to use or remove.
    if (!S_ISREG(seen.st_mode))
        return stop(problem(FileSetProblem::RecordNotAFile, names_.record,
                            S_ISLNK(seen.st_mode) ? QStringLiteral("A symbolic link") : NotAFileReason(S_ISDIR(seen.st_mode))));
    // Another user's record is not ours to act on, nor to remove.
    if (!IsOurFile(names_.record))
        return stop(problem(FileSetProblem::RecordNotAFile, names_.record, QStringLiteral("Another User's File")));
    if (request_.action == SettleAction::KeepAsTheyAre)
        return removeAllLeft(true, SettleResult::Done::Kept);
    const RecordRead record = readRecord(names_, static_cast<int>(members_.size()));
    if (!record.usable)
        return withUnusableRecord(record.why);
    return withRecord(record.entries);
}

SettleResult Settler::removeAllLeft(bool record, SettleResult::Done outcome)
{
    if (auto refused = mayWrite(touched({}, State::Old), record))
        return *refused;
    if (record)
        if (FileSetFailure dropped = dropRecord(); !dropped.ok())
            return stop(dropped);
    if (FileSetFailure removed = removeCopies(); !removed.ok())
        return stop(removed);
    result_.done = outcome;
    return result_;
}

// No record: either a replace was cut off before its record was stored (no file was replaced:
// every file is still the one it kept), or the record went since. Copies go only when proven
// redundant; the rest is doubt.
SettleResult Settler::withoutRecord()
{
    const std::size_t n = members_.size();
    // Old files kept as an earlier version kept them, "<file><keptSuffix>": that version kept
    // every file before its first rename and removed the copies only after its last, so all of
    // them means it was cut off between, and they go back; fewer means the files are all old or
    // all new, and they open as they are.
    if (names_.earlierKeptSize > 0) {
        std::vector<QString> earlier(n);
        std::size_t found = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const QString file = members_[i].target + names_.keptSuffix;
            if (IsOurFile(file)) {
                earlier[i] = file;
                ++found;
            }
        }
        if (found == n) {
            const std::vector<bool> every(n, true);
            for (std::size_t i = 0; i < n; ++i) {
                const ReadResult read = ReadExactFile(earlier[i], names_.earlierKeptSize, Links::Refuse);
                if (!read.ok())
                    return stop(problem(FileSetProblem::EarlierKeptCopyUnusable, earlier[i], read.reason));
                lookOnly_.push_back(read.bytes);
            }
            if (auto refused = mayWrite(every, false))
                return *refused;
            QStringList back;
            for (std::size_t i = 0; i < n; ++i) {
                const Look copy = lookAt(earlier[i], anySize);
                hashNow(members_[i], {copy.size});
                if (isInPlace(copy, members_[i].now))
                    continue;
                if (const QString why = putBackStep(earlier[i], members_[i].target, names_.stagedSuffix); !why.isEmpty())
                    return stop(problem(FileSetProblem::System, members_[i].name, why));
                back << members_[i].target;
            }
            QString file;
            if (const int error = syncFolders(back, file))
                return stop(systemFailure(file, error));
            for (const QString& copy : earlier)
                if (const int error = removeStep(copy))
                    return stop(systemFailure(copy, error));
            if (!back.isEmpty())
                result_.done = SettleResult::Done::Undone;
            return result_;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (earlier[i].isEmpty() || !folderWritable(earlier[i]))
                continue;
            const Look copy = lookAt(earlier[i], anySize);
            hashNow(members_[i], {copy.size});
            if (isInPlace(copy, members_[i].now))
                removeStep(earlier[i]);
        }
    }
    if (request_.action == SettleAction::KeepAsTheyAre)
        return removeAllLeft(false, SettleResult::Done::Kept);
    if (!hasCopies(members_)) {
        if (!recordTemps_.isEmpty() && folderWritable(names_.record))
            if (FileSetFailure removed = removeCopies(); !removed.ok())
                return stop(removed);
        return result_;
    }
    // A replace keeps every old file before it stages any new one, and renames only once its
    // record is stored. So, without a record: a kept copy is redundant when it is its file (or
    // has its bytes); a staged copy when its file has its bytes, or was never replaced (it is
    // still the file kept, or none was kept). A file with no copy at all while others were staged
    // was renamed into place: a record was lost, and nothing is proven.
    bool staging = false;
    for (const Member& m : members_)
        staging = staging || !m.staged.empty();
    for (Member& m : members_) {
        hashNow(m, copySizes(m));
        const bool keptRedundant =
            m.kept.size() <= 1 && std::all_of(m.kept.begin(), m.kept.end(), [&](const auto& k) { return isInPlace(k.second, m.now); });
        const bool stagedRedundant = std::all_of(m.staged.begin(), m.staged.end(), [&](const auto& c) {
            return isInPlace(c.second, m.now) || m.kept.empty() || sameFile(m.kept.front().second, m.now);
        });
        const bool renamedIn = m.now.is == Look::Is::Plain && m.kept.empty() && m.staged.empty() && staging;
        if (!keptRedundant || !stagedRedundant || renamedIn) {
            result_.lostIfKept = allCopies(members_);
            const QString file = !m.kept.empty() ? m.kept.front().first : !m.staged.empty() ? m.staged.front().first : m.name;
            return stop(problem(FileSetProblem::CopiesInDoubt, file));
        }
    }
    // Leftovers of a replace that changed nothing: nothing is lost, and nothing needs saying.
    const std::vector<bool> withCopies = touched({}, State::Old);
    for (std::size_t i = 0; i < n; ++i)
        if (withCopies[i] && (!folderWritable(members_[i].target) || (members_[i].viaLink && !request_.allowOutside)))
            return result_;
    if (FileSetFailure removed = removeCopies(); !removed.ok())
        return stop(removed);
    return result_;
}

// A record that does not prove itself proves no checksum: only a file still the very file the
// replace kept (its hard link) is proven old. When no file was replaced, the replace is undone;
// otherwise nothing can be proven, and the open stops.
SettleResult Settler::withUnusableRecord(const QString& why)
{
    bool replacedNothing = true;
    for (const Member& m : members_) {
        if (m.now.is == Look::Is::Missing)
            replacedNothing = replacedNothing && m.kept.empty();
        else
            replacedNothing = replacedNothing && m.kept.size() == 1 && sameFile(m.kept.front().second, m.now);
    }
    if (!replacedNothing) {
        result_.lostIfKept = allCopies(members_) << names_.record;
        return stop(problem(FileSetProblem::RecordUnusable, names_.record, why));
    }
    if (request_.action != SettleAction::Automatic && request_.action != SettleAction::PutBack)
        return stop(problem(FileSetProblem::RecordUnusable, names_.record, why));
    // No file was replaced: the record and the copies are all that is left of the replace.
    return removeAllLeft(true, SettleResult::Done::Undone);
}

SettleResult Settler::withRecord(const std::vector<Entry>& entries)
{
    std::vector<State> states;
    // The first file neither old nor new, the first whose new bytes, and the first whose old bytes,
    // are nowhere proven; none when there is none.
    std::optional<std::size_t> neither;
    std::optional<std::size_t> noNew;
    std::optional<std::size_t> noOld;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        std::vector<std::int64_t> sizes = copySizes(members_[i]);
        sizes.push_back(entries[i].newSize);
        sizes.push_back(entries[i].oldSize);
        if (entries[i].oldSize < 0 && members_[i].now.size <= kEarlierOldBound)
            sizes.push_back(members_[i].now.size);
        hashNow(members_[i], sizes);
        const State s = stateOf(members_[i], entries[i]);
        states.push_back(s);
        (s == State::New ? result_.nowNew : s == State::Old ? result_.nowOld : result_.nowNeither) << members_[i].name;
        if (s == State::Neither && !neither)
            neither = i;
        if (!canFinish(members_[i], entries[i], s) && !noNew)
            noNew = i;
        if (!canPutBack(members_[i], entries[i], s) && !noOld)
            noOld = i;
    }
    result_.canFinish = !noNew;
    result_.canPutBack = !noOld;
    result_.lostIfKept = allCopies(members_) << names_.record;
    SettleAction action = request_.action;
    if (action == SettleAction::Automatic) {
        // Two kept copies of one file, or one that is not the old file, are not what a replace leaves.
        for (std::size_t i = 0; i < members_.size(); ++i) {
            const Member& m = members_[i];
            if (m.kept.size() > 1 || std::any_of(m.kept.begin(), m.kept.end(), [&](const auto& k) {
                    return !isOldCopy(k.second, entries[i]) && !sameFile(k.second, m.now);
                }))
                return stop(problem(FileSetProblem::CopiesInDoubt, m.kept.front().first));
        }
        if (neither) {
            const Member& m = members_[*neither];
            return stop(problem(FileSetProblem::Neither, m.name,
                                m.now.is == Look::Is::Missing ? SystemReason(ENOENT) : m.now.reason));
        }
        // Finished where the new bytes are proven, else undone where the old ones are.
        action = !noNew ? SettleAction::Finish : !noOld ? SettleAction::PutBack : SettleAction::Finish;
    }
    if (action == SettleAction::Finish)
        return noNew ? stop(problem(FileSetProblem::NoNewCopy, members_[*noNew].name)) : finish(entries, states);
    return noOld ? stop(problem(FileSetProblem::NoOldCopy, members_[*noOld].name)) : putBack(entries, states);
}

std::vector<QByteArray> Settler::lookOnlyFinish(const std::vector<Entry>& entries, const std::vector<State>& states)
{
    std::vector<QByteArray> contents(members_.size());
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (states[i] == State::New)
            continue;
        if (entries[i].newBytesProven()) {
            contents[i] = entries[i].newBytes;
        } else if (const QString staged = provenStaged(members_[i], entries[i]); !staged.isEmpty()) {
            const ReadResult read = ReadExactFile(staged, entries[i].newSize, Links::Refuse);
            if (read.ok() && hashOf(read.bytes) == entries[i].newHash)
                contents[i] = read.bytes;
        }
    }
    return contents;
}

std::vector<QByteArray> Settler::lookOnlyPutBack(const std::vector<Entry>& entries, const std::vector<State>& states)
{
    std::vector<QByteArray> contents(members_.size());
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (states[i] == State::Old || entries[i].oldAbsent)
            continue;
        const QString kept = provenKept(members_[i], entries[i], states[i]);
        const ReadResult read = ReadWholeFile(kept, kRecordBound, Links::Refuse);
        if (read.ok() && hashOf(read.bytes) == entries[i].oldHash)
            contents[i] = read.bytes;
    }
    return contents;
}

// Every file not yet `done` gets its bytes from `put`; their folders are synced, then the copies
// and the record go. A finish removes the copies first: while the record stays it proves every
// kept copy the old file. A put-back removes the record first: every file is its kept copy then,
// and the copies no longer need it.
SettleResult Settler::settleTo(const std::vector<State>& states, State done, std::vector<QByteArray> lookOnly,
                               const std::function<FileSetFailure(std::size_t)>& put)
{
    lookOnly_ = std::move(lookOnly);
    if (auto refused = mayWrite(touched(states, done), true))
        return *refused;
    QStringList targets;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        targets << members_[i].target;
        if (states[i] != done)
            if (FileSetFailure failed = put(i); !failed.ok())
                return stop(failed);
    }
    QString file;
    if (const int error = syncFolders(targets, file))
        return stop(systemFailure(file, error));
    const bool finishing = done == State::New;
    if (FileSetFailure removed = finishing ? removeCopies() : dropRecord(); !removed.ok())
        return stop(removed);
    if (FileSetFailure removed = finishing ? dropRecord() : removeCopies(); !removed.ok())
        return stop(removed);
    result_.done = finishing ? SettleResult::Done::Finished : SettleResult::Done::Undone;
    return result_;
}

SettleResult Settler::finish(const std::vector<Entry>& entries, const std::vector<State>& states)
{
    return settleTo(states, State::New, lookOnlyFinish(entries, states), [&](std::size_t i) {
        Member& m = members_[i];
        // A synced staged copy is renamed into place, which needs no room on a full disk.
        if (const QString staged = provenStaged(m, entries[i]); !staged.isEmpty()) {
            if (const int error = renameStep(staged, m.target))
                return systemFailure(m.name, error);
            m.staged.erase(std::remove_if(m.staged.begin(), m.staged.end(), [&](const auto& c) { return c.first == staged; }),
                           m.staged.end());
            return FileSetFailure{};
        }
        const QString why = writeStep(m.target, entries[i].newBytes, names_.stagedSuffix);
        return why.isEmpty() ? FileSetFailure{} : problem(FileSetProblem::System, m.name, why);
    });
}

SettleResult Settler::putBack(const std::vector<Entry>& entries, const std::vector<State>& states)
{
    return settleTo(states, State::Old, lookOnlyPutBack(entries, states), [&](std::size_t i) {
        const Member& m = members_[i];
        if (entries[i].oldAbsent) {
            if (::unlink(nativeName(m.target).constData()) != 0 && errno != ENOENT)
                return systemFailure(m.name, errno);
            step(QStringLiteral("unlink ") + m.target);
            return FileSetFailure{};
        }
        const QString why = putBackStep(provenKept(m, entries[i], states[i]), m.target, names_.stagedSuffix);
        return why.isEmpty() ? FileSetFailure{} : problem(FileSetProblem::System, m.name, why);
    });
}

// --- Replacing ----------------------------------------------------------------------------------

// The file each name leads to, each checked before anything is written: one that is protected,
// whose name a folder takes, or a second name of a file another name already leads to fails the
// whole replace, and nothing is replaced.
FileSetFailure checkTargets(const std::vector<FileSetFile>& files, QStringList& targets)
{
    std::vector<Look> looks;
    for (const FileSetFile& f : files) {
        const QString real = FollowLinks(f.name);
        if (real.isEmpty())
            return systemFailure(f.name, ELOOP);
        const QFileInfo target(real);
        if (target.exists() && !target.isFile())
            return problem(FileSetProblem::System, f.name, NotAFileReason(target.isDir()));
        if (IsProtectedFile(real))
            return systemFailure(f.name, EACCES);
        const Look look = lookAt(real, [](std::int64_t) { return false; });
        for (std::size_t j = 0; j < looks.size(); ++j)
            if (real == targets[static_cast<qsizetype>(j)] || sameFile(look, looks[j]))
                return {FileSetProblem::SameFile, f.name, {}, files[j].name, {}};
        looks.push_back(look);
        targets << real;
    }
    return {};
}

struct Replace {
    const FileSetNames& names;
    const std::vector<FileSetFile>& files;
    QStringList targets;
    std::vector<QString> kept;                            // empty where there was no old file
    std::vector<std::unique_ptr<StagedFile>> staged;
    std::vector<Entry> entries;

    void dropCopies()
    {
        for (QString& file : kept)
            if (!file.isEmpty())
                removeStep(std::exchange(file, QString()));
        staged.clear();
    }

    // Each old file is kept under a second name first, and its size and checksum recorded.
    FileSetFailure keepOld()
    {
        for (std::size_t i = 0; i < files.size(); ++i) {
            const QString& target = targets[static_cast<qsizetype>(i)];
            if (!QFileInfo::exists(target)) {
                entries[i].oldAbsent = true;
                continue;
            }
            if (const QString why = secondName(target, names.keptSuffix, kept[i]); !why.isEmpty())
                return problem(FileSetProblem::System, files[i].name, why);
            const Look old = lookAt(kept[i], anySize);
            if (old.is != Look::Is::Plain || old.hash.isEmpty())
                return problem(FileSetProblem::System, files[i].name, old.reason.isEmpty() ? SystemReason(EIO) : old.reason);
            entries[i].oldSize = old.size;
            entries[i].oldHash = old.hash;
        }
        return {};
    }

    // Every new file goes to a temporary file beside its target, synced to the disk.
    FileSetFailure stageNew()
    {
        for (std::size_t i = 0; i < files.size(); ++i) {
            auto temp = std::make_unique<StagedFile>(targets[static_cast<qsizetype>(i)], names.stagedSuffix);
            if (!temp->open() || !temp->write(files[i].bytes) || !temp->finish())
                return problem(FileSetProblem::System, files[i].name, temp->error());
            step(QStringLiteral("sync ") + temp->tempPath());
            staged.push_back(std::move(temp));
            entries[i].newSize = files[i].bytes.size();
            entries[i].newHash = hashOf(files[i].bytes);
            entries[i].newBytes = files[i].bytes;
        }
        return {};
    }

    // The record goes to the disk, synced, with its folder, before the first file is replaced:
    // from here on a replace cut off at any moment is settled by the next open.
    FileSetFailure storeRecord()
    {
        StagedFile record(names.record, names.stagedSuffix);
        if (!record.open() || !record.write(encodeRecord(names.kind, entries)) || !record.finish())
            return problem(FileSetProblem::System, names.record, record.error());
        step(QStringLiteral("sync ") + record.tempPath());
        if (std::rename(nativeName(record.tempPath()).constData(), nativeName(names.record).constData()) != 0)
            return systemFailure(names.record, errno);
        record.release();
        step(QStringLiteral("rename ") + names.record);
        if (const int error = syncFolderStep(names.record)) {
            // Not durable: nothing is replaced, and the record of a replace that did not happen goes.
            removeStep(names.record);
            return systemFailure(names.record, error);
        }
        return {};
    }

    // File `failed` could not take its place: the files before it go back (a file this replace
    // made goes), so every file is its old one; the record goes only then, and the copies after
    // it. Where a file cannot go back, the record and every copy stay for the next open.
    void putBackAfterFailure(std::size_t failed, FileSetFailure& result)
    {
        QStringList back;
        for (std::size_t j = 0; j < failed; ++j) {
            const QString& target = targets[static_cast<qsizetype>(j)];
            bool ok = false;
            if (kept[j].isEmpty()) {
                ok = ::unlink(nativeName(target).constData()) == 0;
                if (ok)
                    step(QStringLiteral("unlink ") + target);
            } else {
                ok = putBackStep(kept[j], target, names.stagedSuffix).isEmpty();
            }
            if (ok)
                back << target;
            else
                result.nowNew << files[j].name;
        }
        QString file;
        if (!result.nowNew.isEmpty() || syncFolders(back, file) != 0) {
            for (auto& temp : staged)
                temp->release();
            return;
        }
        if (removeStep(names.record) != 0 || syncFolderStep(names.record) != 0) {
            for (auto& temp : staged)
                temp->release();
            return;
        }
        dropCopies();
    }

    FileSetFailure run()
    {
        if (FileSetFailure checked = checkTargets(files, targets); !checked.ok())
            return checked;
        kept.resize(files.size());
        entries.resize(files.size());
        FileSetFailure done = keepOld();
        if (done.ok())
            done = stageNew();
        // The kept and the staged files are named in their folders before the record says so.
        QString file;
        if (done.ok())
            if (const int error = syncFolders(targets, file))
                done = systemFailure(file, error);
        if (done.ok())
            done = storeRecord();
        if (!done.ok()) {
            dropCopies();
            return done;
        }
        for (std::size_t i = 0; i < files.size(); ++i) {
            StagedFile& temp = *staged[i];
            if (const int error = renameStep(temp.tempPath(), targets[static_cast<qsizetype>(i)])) {
                FileSetFailure result = systemFailure(files[i].name, error);
                staged.erase(staged.begin(), staged.begin() + static_cast<std::ptrdiff_t>(i));
                putBackAfterFailure(i, result);
                return result;
            }
            temp.release();
        }
        // The files are whole on the disk before the copies go; the record proves the copies old
        // while they go, and goes last. A failed sync leaves the record for the next open.
        if (const int error = syncFolders(targets, file))
            return systemFailure(file, error);
        QStringList removed;
        for (QString& copy : kept)
            if (!copy.isEmpty()) {
                if (const int error = removeStep(copy))
                    return systemFailure(copy, error);
                removed << std::exchange(copy, QString());
            }
        if (const int error = syncFolders(removed, file))
            return systemFailure(file, error);
        if (const int error = removeStep(names.record))
            return systemFailure(names.record, error);
        if (const int error = syncFolderStep(names.record))
            return systemFailure(names.record, error);
        return {};
    }
};

} // namespace

FileSetFailure ReplaceFileSet(const FileSetNames& names, const std::vector<FileSetFile>& files)
{
    // A cut-off replace of these files is settled first: this replace's record would otherwise
    // take the place of its record. The user asked for this write, links and all.
    QStringList list;
    for (const FileSetFile& f : files)
        list << f.name;
    const SettleRequest request{SettleAction::Automatic, true};
    const SettleResult settled = SettleFileSet(names, list, request);
    if (settled.done == SettleResult::Done::Stopped)
        return settled.failure;
    Replace replace{names, files, {}, {}, {}, {}};
    return replace.run();
}

SettleResult SettleFileSet(const FileSetNames& names, const QStringList& files, const SettleRequest& request)
{
    Settler settler(names, files, request);
    return settler.run();
}

void setFileSetStepForTests(std::function<void(const QString& step)> step)
{
    stepSeam() = std::move(step);
}

void setFileSetRenameForTests(std::function<bool(const QString& from, const QString& to)> rename)
{
    renameSeam() = std::move(rename);
}

void setKeepLinkFaultForTests(std::function<int(const QString& file)> fault)
{
    linkFault() = std::move(fault);
}

} // namespace platform
