/*
 * Prints the alert history report and saves the history text file to a name the user picks.
 * PrintHistoryReport chooses a printer and writes a heading, the column titles from
 * PrintHistoryHeaders, and one row for each of the 40 records. Each row is decoded straight from
 * DownloadBuffer with the same History helpers the grid uses. The document is then ended and any
 * failure is shown in a message box. SaveHistoryTextAs asks for a ".TXT" name, writes the file,
 * and remembers its folder in HistorySaveFolder for the next dialog.
 */
#include "merrowedit/data/HistoryReport.h"

#include "merrowedit/data/EventTable.h"
#include "merrowedit/data/History.h"
#include "merrowedit/data/Messages.h"
#include "platform/Printer.h"
#include "platform/Services.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace merrow {

namespace {

// One report row for record n, straight from the reply block.
bool printHistoryRow(platform::Printer& printer, int n, const QDateTime& now)
{
    const int p = kHistoryRecordSize * n;
    if (!printer.printText(QStringLiteral("\t ") + QString::number(n + 1) + u'\t'))
        return false;
    // A day that names no day prints as none, as the grid shows no date made from it.
    const int day = HistoryDayOfYear(DownloadText(p, 3));
    // A record whose day field names no day prints only its number and a blank, so the row count
    // stays 40.
    if (day == 0)
        return printer.printText(QStringLiteral(" ")) && printer.lineEnd();
    // The shift starts at day - 1 because ConvertHistoryHour lowers it when the local hour falls
    // on the previous day. Day "060" at UTC hour 02 with TimeZoneOffset -5 gives shift 59, hour 02
    // + 24 - 5 = 21 and shift 58, so the row reads 28-Feb.
    HistoryDayShift = day - 1;
    QString t = ConvertHistoryHour(p + 4) + DownloadText(p + 6, 3);
    // Pads a one-digit hour to "hh:mm". Unlike the grid, a malformed time is printed as it came
    // rather than dropped.
    if (t.size() == 4 && t[1] == u':')
        t = u'0' + t;
    const QString date = HistoryDateText(HistoryYearStart(day, now).addDays(HistoryDayShift), false);
    // The column order matches the titles from PrintHistoryHeaders; the two tabs after the short
    // date keep it under "Event Date".
    const QString row = date + QStringLiteral("\t\t") + t + u'\t' + DownloadText(p + 18, 2) + u':' +
                        DownloadText(p + 20, 2) + u'\t' + DownloadText(p + 10, 3) + u'\t' +
                        EventCodeName(DownloadText(p + 14, 3));
    return printer.printText(row) && printer.lineEnd();
}

void reportPrinterFailure(const QString& detail)
{
    QString text = QStringLiteral("Error, the history report could not be printed.");
    if (!detail.isEmpty())
        text += QStringLiteral("\r\n") + detail;
    platform::msgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Exclamation, kProductTitle);
}

} // namespace

int ConfirmPrintHistory()
{
    const platform::MsgResult r =
        platform::msgBox(QStringLiteral("Proceed To Dispatch History Report To Printer"), platform::MsgButtons::OKCancel,
                         platform::MsgIcon::Question, QStringLiteral("Print Merrow Event History"));
    // 1 for OK; 2 for any other answer.
    return r == platform::MsgResult::OK ? 1 : 2;
}

bool PrintHistoryHeaders()
{
    platform::Printer& printer = *platform::services().printer;
    // Emphasis is switched back off after the title line, so the rows print plain.
    return printer.setEmphasis(true) &&
           printer.printText(QStringLiteral("\tNum\tEvent Date\tTime\tLength\tORG\tEvent Code Received")) &&
           printer.lineEnd() && printer.setEmphasis(false);
}

bool PrintHistoryReport()
{
    platform::Printer* printer = platform::services().printer;
    if (!printer) {
        reportPrinterFailure(QStringLiteral("No printer is available."));
        return false;
    }
    if (!printer->selectPrinter()) {
        // A cancelled choice is no failure; a printer that cannot be had is.
        if (!printer->lastError().isEmpty())
            reportPrinterFailure(printer->lastError());
        return false;
    }
    // One clock reading serves every row, so all records choose their year against the same date.
    const QDateTime now = platform::services().clock->now();
    const QString crlf = QStringLiteral("\r\n");
    bool ok = printer->setFont(platform::PrinterFont{QStringLiteral("Arial"), 10, false, false}) &&
              printer->printText(crlf + crlf + crlf + crlf) && printer->lineEnd() &&
              printer->printText(QStringLiteral("\t\tMerrow Digital Weather Receiver History Report")) &&
              printer->lineEnd() && printer->printText(crlf) && printer->lineEnd() &&
              printer->printText(QStringLiteral("\tPrint date: ") + QLocale().toString(now.date(), QLocale::LongFormat)) &&
              printer->lineEnd() && printer->printText(crlf) && printer->lineEnd() && PrintHistoryHeaders() &&
              printer->printText(crlf) && printer->lineEnd();
    // Stops at the first row that fails, leaving the rest unprinted.
    for (int n = 0; ok && n < kHistoryRecordCount; ++n)
        ok = printHistoryRow(*printer, n, now);
    // The reason is taken before endDoc can replace lastError, so the first failure is the one
    // reported; an endDoc failure is reported only when everything before it succeeded.
    QString failure = ok ? QString() : printer->lastError();
    // The document is ended even after a failure, so the printer is free for the next one.
    printer->setEmphasis(false);
    if (!printer->endDoc() && ok) {
        ok = false;
        failure = printer->lastError();
    }
    if (!ok)
        reportPrinterFailure(failure);
    return ok;
}

void SaveHistoryTextAs()
{
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Save As");
    request.filter = QStringLiteral("Merrow File(s) *.TXT)|*.TXT");
    request.initialDir = HistorySaveFolder.isEmpty() ? QDir::homePath() : HistorySaveFolder;
    request.overwritePrompt = true;
    const std::optional<QString> name = platform::services().fileDialogs->saveFile(request);
    // A cancelled dialog, an empty name or a wrong extension ends here; CheckTxtExtension has
    // already shown its own message.
    if (!name || name->isEmpty() || !CheckTxtExtension(*name))
        return;
    QString error;
    if (SaveHistoryText(*name, &error)) {
        // The folder is remembered only after a successful write.
        HistorySaveFolder = QFileInfo(*name).absolutePath();
    } else {
        platform::msgBox(QStringLiteral("Error, the history file could not be written.\r\n") + *name +
                             (error.isEmpty() ? QString() : QStringLiteral("\r\n") + error),
                         platform::MsgButtons::OK, platform::MsgIcon::Critical, QStringLiteral("File Save Error"));
    }
}

} // namespace merrow
