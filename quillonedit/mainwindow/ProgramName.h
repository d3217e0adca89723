#pragma once
// The editor's name, as a window without a caption of its own shows it: left empty, the window
// system would put the executable's file name in its title bar.
#include <QString>

namespace quillon {

inline const QString kProgramName = QStringLiteral("Quillon");

} // namespace quillon
