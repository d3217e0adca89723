#pragma once
// What merrowedit reads from its own folder: the help file and the state transmitter files.
#include <QString>

namespace merrow {

QString HelpFile();   // Help/Merrow.HLP beside the program

// `merrowedit --check-files`: the help file is there, and the States/ folder with all 54 state
// files. Returns the process exit code: 1 when anything is missing.
int CheckProgramFiles();

} // namespace merrow
