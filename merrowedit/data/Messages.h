#pragma once
// The numbered messages shared by every window, so one failure always reads the same.
#include <QString>

namespace merrow {

inline const QString kProductTitle = QStringLiteral("Merrow Digital Weather Receiver");

// The message numbers, by what they report.
inline constexpr int kErrFrequencyLimit = 8;        // data file: #108 missing or corrupted parameter
inline constexpr int kErrPortWillNotOpen = 1;       // #201
inline constexpr int kErrNoConnection = 2;          // #202, two lines
inline constexpr int kErrNoTransmitterLocation = 3;
inline constexpr int kErrTooManyFipCodes = 5;       // more than 24
inline constexpr int kErrNoHistoryToPrint = 10;     // #301
inline constexpr int kErrNoHistoryToSave = 12;      // #303
inline constexpr int kErrWebBrowser = 50;           // #500

// Link failures and user errors (the other kErr numbers); the caller carries on afterwards. A
// reason (the system's words for what failed) goes on a line of its own below the numbered text.
void ShowErrorMessage(int code, const QString& reason = {});

// Text of a code, empty for an unknown one. A parameter file that cannot be written
// (kErrFrequencyLimit) is reported by SaveDataFile with this text, the file and the reason; the
// program goes on, so the user's edits are not lost with it.
QString DataFileErrorText(int code);
QString ErrorMessageText(int code);

} // namespace merrow
