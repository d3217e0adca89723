#pragma once
// What a file on the disk holds, for tests that check what was written.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <map>

// Every byte of the file; empty when it cannot be opened.
inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a folder holds: every name, with the bytes of the plain files and the target of the links,
// so that a test can see that nothing in it changed.
inline std::map<QString, QByteArray> FolderState(const QString& path)
{
    std::map<QString, QByteArray> state;
    for (const QFileInfo& f : QDir(path).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (f.isSymLink())
            state[f.fileName()] = "link " + QFile::encodeName(f.symLinkTarget());
        else if (f.isDir())
            state[f.fileName()] = "folder";
        else if (f.isFile())
            state[f.fileName()] = FileBytes(f.filePath());
        else
            state[f.fileName()] = "other";
    }
    return state;
}
