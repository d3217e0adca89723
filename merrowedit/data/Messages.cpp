/*
 * Maps message codes to their fixed texts. ShowErrorMessage adds an optional reason on a line of
 * its own and shows the result with the product title.
 */
#include "merrowedit/data/Messages.h"

#include "platform/Services.h"

namespace merrow {

QString DataFileErrorText(int code)
{
    switch (code) {
    case kErrFrequencyLimit:
        return QStringLiteral("Error #108:  Missing or Corrupted Merrow Frequency Limit Parameter");
    // Every code other than kErrFrequencyLimit has no data-file text.
    default: return {};
    }
}

QString ErrorMessageText(int code)
{
    switch (code) {
    case kErrPortWillNotOpen: return QStringLiteral("Error #201:  Selected Serial Port will not open");
    case kErrNoConnection:
        return QStringLiteral("Error #202:  Serial Connection Not Established\r\n"
                              "Note: Insure receiver monitor switch is DOWN. ");
    case kErrNoTransmitterLocation: return QStringLiteral(" Error, No Transmitter Location Selected. ");
    case kErrTooManyFipCodes: return QStringLiteral(" Error, More than 24 FIP codes selected. ");
    case kErrNoHistoryToPrint: return QStringLiteral("Error #301:  No History Data to Print. ");
    case kErrNoHistoryToSave: return QStringLiteral("Error #303:  No History Data to Save. ");
    case kErrWebBrowser: return QStringLiteral("Error #500:  Could not load your Web Browser. ");
    // An unknown code gives empty text, which ShowErrorMessage treats as nothing to show.
    default: return {};
    }
}

void ShowErrorMessage(int code, const QString& reason)
{
    QString text = ErrorMessageText(code);
    // An unknown code shows no box at all, even when a reason is given.
    if (text.isEmpty())
        return;
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    platform::msgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Exclamation, kProductTitle);
}

} // namespace merrow
