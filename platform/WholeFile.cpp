#include "platform/WholeFile.h"

#include "platform/ReadFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::function<int(const QString&)>& writeFault()
{
    static std::function<int(const QString&)> fault;
    return fault;
}

std::function<int(const QString&)>& folderSyncFault()
{
    static std::function<int(const QString&)> fault;
    return fault;
}

std::function<int(const QString&)>& dataSyncFault()
{
    static std::function<int(const QString&)> fault;
    return fault;
}

QString randomPart()
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < 6; ++i)
        part += QLatin1Char(kChars[QRandomGenerator::system()->bounded(62)]);
    return part;
}

mode_t newFileMode()
{
    // The umask can only be read by setting it; these programs write files from one thread.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

int SyncFolder(const QString& file)
{
    // Makes the rename itself durable.
    const QString folder = QFileInfo(file).absolutePath();
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return errno;
    const auto& fault = folderSyncFault();
    int error = fault ? fault(folder) : ::fsync(dir) == 0 ? 0 : errno;
    ::close(dir);
    // A file system that cannot sync a folder at all has still renamed.
    if (error == EINVAL)
        error = 0;
    return error;
}

bool IsProtectedFile(const QString& file)
{
    const QFileInfo target(file);
    return target.exists() && (!target.isWritable() || !(target.permissions() & QFileDevice::WriteOwner));
}

QString MakeUniqueSibling(const QString& file, const QString& suffix, const std::function<int(const QByteArray& name)>& make,
                          int& error)
{
    error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        const QString name = file + QLatin1Char('.') + randomPart() + suffix;
        error = make(QFile::encodeName(name));
        if (error == 0)
            return name;
    }
    return {};
}

bool IsOurFile(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

QStringList FileNamesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

QStringList OurFilesBeside(const QString& target, const QString& suffix, const QStringList* names)
{
    const QFileInfo info(target);
    const QRegularExpression ours(QStringLiteral("^%1\\.[A-Za-z0-9]{6}%2$")
                                      .arg(QRegularExpression::escape(info.fileName()), QRegularExpression::escape(suffix)));
    const QDir folder = info.absoluteDir();
    QStringList found;
    for (const QString& name : names ? *names : FileNamesIn(folder.path()))
        if (ours.match(name).hasMatch() && IsOurFile(folder.filePath(name)))
            found << folder.filePath(name);
    found.sort();
    return found;
}

QString FollowLinks(const QString& name)
{
    QString path = QFileInfo(name).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            return path;
        path = info.symLinkTarget();
    }
    return {};
}

StagedFile::StagedFile(const QString& target, const QString& tempSuffix)
    : name_(target), target_(FollowLinks(target)), suffix_(tempSuffix)
{
}

StagedFile::~StagedFile()
{
    discard();
}

bool StagedFile::fail(int error)
{
    error_ = SystemReason(error);
    return false;
}

bool StagedFile::open()
{
    if (target_.isEmpty())
        return fail(ELOOP);
    // A pipe in the file's place is replaced like a file; a folder or a device never is.
    struct stat there {};
    if (::stat(QFile::encodeName(target_).constData(), &there) == 0 && !S_ISREG(there.st_mode)
        && !S_ISFIFO(there.st_mode))
        return fail(S_ISDIR(there.st_mode) ? EISDIR : EINVAL);
    // What the user has protected is never replaced, by any write of either program.
    if (IsProtectedFile(target_))
        return fail(EACCES);
    int error = 0;
    tempPath_ = MakeUniqueSibling(target_, suffix_, [this](const QByteArray& name) {
        // O_EXCL: never follows or reuses a planted name.
        fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        return fd_ < 0 ? errno : 0;
    }, error);
    if (fd_ < 0)
        return fail(error);
    struct stat old {};
    const bool replacing = ::stat(QFile::encodeName(target_).constData(), &old) == 0;
    // The file stays its owner's and its group's, also when someone else (root) saves it. Where
    // the system refuses, it becomes the writer's, as any new file does. The owner goes first:
    // a change of owner clears the set-id bits the mode then puts back.
    if (replacing && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
        && ::fchown(fd_, old.st_uid, old.st_gid) != 0) {
        // EPERM: kept as the writer's
    }
    ::fchmod(fd_, replacing ? (old.st_mode & 07777) : newFileMode());
    return true;
}

bool StagedFile::write(const QByteArray& bytes)
{
    if (fd_ < 0)
        return fail(EBADF);
    if (const auto& fault = writeFault())
        if (const int error = fault(name_))
            return fail(error);
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        data += n;
        left -= n;
    }
    return true;
}

bool StagedFile::finish()
{
    if (finished_)
        return true;
    if (fd_ < 0)
        return fail(EBADF);
    const auto& fault = dataSyncFault();
    if (const int synced = fault ? fault(name_) : ::fsync(fd_) == 0 ? 0 : errno; synced != 0) {
        const int error = synced;
        ::close(fd_);
        fd_ = -1;
        return fail(error);
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0)
        return fail(errno);
    finished_ = true;
    return true;
}

bool StagedFile::commit()
{
    if (!finish())
        return false;
    if (std::rename(QFile::encodeName(tempPath_).constData(), QFile::encodeName(target_).constData()) != 0)
        return fail(errno);
    committed_ = true;
    if (const int error = SyncFolder(target_))
        return fail(error);
    RemoveLeftovers(target_, suffix_);
    return true;
}

void StagedFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!committed_ && !tempPath_.isEmpty())
        ::unlink(QFile::encodeName(tempPath_).constData());
    tempPath_.clear();
}

void StagedFile::release()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    committed_ = true;
    tempPath_.clear();
}

WriteResult WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    StagedFile file(path);
    if (!file.open() || !file.write(bytes) || !file.commit())
        return {false, file.error()};
    return {true, {}};
}

void RemoveLeftovers(const QString& target, const QString& suffix)
{
    const QFileInfo info(target);
    const QStringList names = FileNamesIn(info.absolutePath());
    for (const QString& file : OurFilesBeside(target, suffix, &names))
        ::unlink(QFile::encodeName(file).constData());
    if (suffix != QLatin1String(kWholeFileTempSuffix))
        return;
    // Before the writer marked its files, they ended with the six random characters alone. Of
    // those only names no one would type are taken: a capital, a small letter and a digit, as
    // in "Merrow.ini.k3J9xQ" (never "Merrow.ini.backup" or "Merrow.ini.2024v1").
    const QRegularExpression earlier(QStringLiteral("^%1\\.(?=[^.]*[A-Z])(?=[^.]*[a-z])(?=[^.]*[0-9])[A-Za-z0-9]{6}$")
                                         .arg(QRegularExpression::escape(info.fileName())));
    for (const QString& name : names) {
        const QString entry = info.absoluteDir().filePath(name);
        if (earlier.match(name).hasMatch() && IsOurFile(entry))
            ::unlink(QFile::encodeName(entry).constData());
    }
}

QString DescribeWriteFailure(const QString& path, const QString& error)
{
    return error.isEmpty() ? path : QStringLiteral("%1: %2").arg(path, error);
}

void KeepRunningPastFileSizeLimit()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

void setWriteFaultForTests(std::function<int(const QString& target)> fault)
{
    writeFault() = std::move(fault);
}

void setDataSyncFaultForTests(std::function<int(const QString& target)> fault)
{
    dataSyncFault() = std::move(fault);
}

void setFolderSyncFaultForTests(std::function<int(const QString& folder)> fault)
{
    folderSyncFault() = std::move(fault);
}

} // namespace platform
