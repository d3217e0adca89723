// The history on paper, recorded and once as a real PDF read back.
#include "merrowedit/data/History.h"
#include "merrowedit/data/HistoryReport.h"
#include "merrowedit/data/Settings.h"
#include "platform/qt/QtPrinter.h"
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/ScriptedServices.h"
#include "tests/support/PdfText.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pads a record's text with blanks to the 32 bytes each history record takes in DownloadBuffer.
QByteArray record(const char* text)
{
    QByteArray r(text);
    return r.append(QByteArray(32 - r.size(), ' '));
}

// SetUp fills record slots 0 to 4 and 20 and decodes them, so every test starts from the same
// 40-line report; all other slots stay as resetHistoryForTests leaves them.
class HistoryReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        merrow::resetSettingsForTests();
        merrow::LoadRegistrySettings();
        merrow::resetHistoryForTests();
        // With daylight saving not in force, the expected times are the UTC hour moved by the zone
        // alone, 14:32 printing as 09:32.
        merrow::DstInEffect = false;
        // The C locale keeps the print date in English ("Wednesday, 9 December 2026") whatever the
        // machine's locale; TearDown puts the system locale back.
        QLocale::setDefault(QLocale::c());
        // Slot 1 is all zero bytes, an empty record printed as its number only; slot 2 has an
        // originator that is no code, and slot 3 has day 400, which names no day and so prints no
        // date.
        const QByteArray recs[] = {record("065 14:32 WXR TOR 0045"), QByteArray(32, '\0'), record("064 03:05 1ab SVA 0300"),
                                   record("400 10:00 WXR TOR 0100")};
        for (int n = 0; n < 4; ++n)
            put(n, recs[n]);
        put(4, record("1x0 10:00 WXR TOR 0100"));   // no day: printed as none, not as 1 January
        put(20, record("066 15:00 CIV FFA 0100"));
        merrow::DecodeHistory();
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    // Copies exactly 32 bytes into slot n, starting at byte 32 * n of DownloadBuffer.
    static void put(int n, const QByteArray& r)
    {
        for (int i = 0; i < 32; ++i)
            merrow::DownloadBuffer[32 * n + i] = static_cast<std::uint8_t>(r[i]);
    }
    // Declared before printer so that the reference binds to a member already built, since members
    // are built in declaration order.
    platform::doubles::ScriptedServices s;
    platform::doubles::RecordingPrinter& printer = s.printer;
};

// One selected printer, one document and one page: 5 blank rows, the title, the print date, the
// bold header, then the 40 numbered rows, where a month prints as three letters ("6-Mar").
TEST_F(HistoryReport, ReportLayout)
{
    ASSERT_TRUE(merrow::PrintHistoryReport());
    ASSERT_EQ(printer.documents.size(), 1u);
    ASSERT_EQ(printer.documents[0].pages.size(), 1u);
    const QStringList lines = printer.pageLines(0, 0);
    QStringList expected = {"", "", "", "", "",
                            "                Merrow Digital Weather Receiver History Report", "", "",
                            "        Print date: Wednesday, 9 December 2026", "", "",
                            "        Num     Event Date      Time    Length  ORG     Event Code Received", "", "",
                            "         1      6-Mar           09:32   00:45   WXR     Tornado Warning",
                            "         2",
                            // ... but printed as received
                            "         3      4-Mar           22:05   03:00   1ab     Severe Thunderstorm Watch",
                            "         4"};
    // Rows 5 to 40 carry only their number, except row 21, which shows record slot 20.
    for (int n = 5; n <= 40; ++n) {
        expected << (n == 21 ? "         21     7-Mar           10:00   01:00   CIV     Flash Flood Watch"
                             : "         " + QString::number(n));
    }
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(printer.calls.first(), "select");
    EXPECT_EQ(printer.calls[1], "font Arial 10");
    EXPECT_EQ(printer.calls.last(), "end");
    // The header goes out as one tab-separated text call between emphasis on and off, and only its
    // column names are drawn bold.
    const int on = int(printer.calls.indexOf("emphasis on"));
    ASSERT_GE(on, 0);
    EXPECT_EQ(printer.calls[on + 1], "text <TAB>Num<TAB>Event Date<TAB>Time<TAB>Length<TAB>ORG<TAB>Event Code Received");
    EXPECT_EQ(printer.calls[on + 3], "emphasis off");
    for (const auto& item : printer.documents[0].pages[0])
        EXPECT_EQ(item.bold, item.text == "Num" || item.text == "Event Date" || item.text == "Time" ||
                                 item.text == "Length" || item.text == "ORG" || item.text == "Event Code Received")
            << item.text.toStdString();
}


// failAfterDraws makes the recording printer fail partway; the printer's own reason is appended to
// the message, and the document is still ended.
TEST_F(HistoryReport, PrinterFailureIsReportedAndTheDocumentEnded)
{
    printer.failAfterDraws = 3;
    EXPECT_FALSE(merrow::PrintHistoryReport());
    ASSERT_EQ(s.messageBox.shown.size(), 1u);
    EXPECT_EQ(s.messageBox.shown[0].text, "Error, the history report could not be printed.\r\nPrinter out of paper");
    EXPECT_EQ(s.messageBox.shown[0].title, "Merrow Digital Weather Receiver");
    EXPECT_EQ(printer.calls.last(), "end");

    // A failure only when the document is finished is reported too, with exactly one message.
    s.messageBox.shown.clear();
    printer.failAfterDraws = -1;
    printer.failFinish = true;
    EXPECT_FALSE(merrow::PrintHistoryReport());
    EXPECT_EQ(s.messageBox.shown.size(), 1u);
}


// Cancelling the printer choice is silent, but a choice that fails with an error shows that error
// after the fixed text.
TEST_F(HistoryReport, CancelledPrinterChoicePrintsNothingAndSaysNothing)
{
    printer.cancelSelect = true;
    EXPECT_FALSE(merrow::PrintHistoryReport());
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_TRUE(s.messageBox.shown.empty());

    printer.cancelSelect = false;
    printer.selectError = "No printer installed";
    EXPECT_FALSE(merrow::PrintHistoryReport());
    EXPECT_EQ(s.messageBox.texts(), QStringList{"Error, the history report could not be printed.\r\nNo printer installed"});
}


// Prints through the real printer into a PDF named by the environment variable, then reads the
// text back with pdftotext; the test is skipped where that tool is missing.
TEST_F(HistoryReport, ReportAsPdfReadsBack)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("history.pdf");
    qputenv("QM_PRINT_TO_PDF", pdf.toLocal8Bit());
    platform::QtPrinter real;
    platform::services().printer = &real;
    const bool printed = merrow::PrintHistoryReport();
    // Unset straight after printing, so no later print in the process is sent to this file.
    qunsetenv("QM_PRINT_TO_PDF");
    ASSERT_TRUE(printed) << s.messageBox.texts().join('|').toStdString();
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("Merrow Digital Weather Receiver History Report")) << text.toStdString();
    EXPECT_TRUE(text.contains("Print date: Wednesday, 9 December 2026"));
    // The regular expressions allow any white space, since the tabs of a row come back from the
    // PDF as runs of blanks.
    EXPECT_TRUE(text.contains(QRegularExpression("Num\\s+Event Date\\s+Time\\s+Length\\s+ORG\\s+Event Code Received")));
    EXPECT_TRUE(text.contains(QRegularExpression("1\\s+6-Mar\\s+09:32\\s+00:45\\s+WXR\\s+Tornado Warning")));
    EXPECT_TRUE(text.contains(QRegularExpression("21\\s+7-Mar\\s+10:00\\s+01:00\\s+CIV\\s+Flash Flood Watch")));
    // Row 40 being present shows that the last numbered row reached the page.
    EXPECT_TRUE(text.contains(QRegularExpression("\\b40\\b")));
}


} // namespace
