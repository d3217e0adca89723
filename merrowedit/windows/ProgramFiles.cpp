/*
 * Checks that the help file and every state transmitter file are present beside the program,
 * collecting each result in one platform::FileCheck and returning its exit code. The state folder
 * is listed once, and each expected state file name is then looked up in that listing.
 */
#include "merrowedit/windows/ProgramFiles.h"

#include "merrowedit/data/StateFiles.h"
#include "platform/Services.h"
#include "platform/FileCheck.h"

#include <QDir>

namespace merrow {

QString HelpFile()
{
    return platform::programFolder() + QStringLiteral("/Help/Merrow.HLP");
}

int CheckProgramFiles()
{
    platform::FileCheck check;
    check.expect(QStringLiteral("help"), HelpFile());
    // The transmitter picker reads one file per state: each one missing is a state it cannot list.
    const QString states = StatesFolder();
    if (check.expect(QStringLiteral("states"), states)) {
        const QStringList present = QDir(states).entryList({QStringLiteral("*.st")}, QDir::Files | QDir::Readable);
        int found = 0;
        for (int i = 0; i < kStateCount; ++i) {
            if (present.contains(GetStateFileName(i)))
                ++found;
            else
                check.expect(QStringLiteral("state file"), states + u'/' + GetStateFileName(i));
        }
        // The summary passes only when no state file name was missing; the number of files found
        // is the detail it reports.
        check.report(QStringLiteral("state files"), found == kStateCount, QString::number(found));
    }
    return check.exitCode();
}

} // namespace merrow
