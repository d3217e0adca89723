/*
 * Tests the reading of per-state county files, which are fixed-width text lines pairing a county
 * code with the transmitter that covers it. ReadStateFile loads one state's file by index into a
 * list of lines and refuses anything that is not a regular file, or a link to one, of at most 501
 * lines. TransmittersOf, CountiesFor and the name helpers all work from those lines.
 * StateFilesTest points the states folder at a fresh temporary directory for each test and clears
 * the setting afterwards. The first test reads the committed files under QM_SOURCE_DIR instead and
 * checks them column by column against the CSV listing they were made from.
 */
#include "merrowedit/data/StateFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>

#include "tests/support/QStringPrinter.h"
#include "StateFolder.h"

using namespace merrow;

namespace {

// Indices into the state list, as ReadStateFile, GetStateFileName and writeStateFiles take them;
// Colorado's index falls between the other two, which the cut-scan check relies on.
constexpr int kAlabama = 0;
constexpr int kColorado = 5;
constexpr int kGeorgia = 9;

// One row of the coverage listing: state, code, county, location, call sign, frequency.
QStringList parseCsvRow(const QString& line)
{
    QStringList fields;
    QString field;
    // quoted flips at every double quote, and the quote itself is never copied, so AL,"Mobile,
    // AL",x gives the three fields AL, Mobile, AL and x; an empty line gives one empty field.
    bool quoted = false;
    for (const QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted) {
            fields << field;
            field.clear();
        } else
            field += c;
    }
    fields << field;
    return fields;
}

QString sourcePath(const QString& relative)
{
    // With QM_SOURCE_DIR unset the path becomes /relative, and the committed-files test fails when
    // opening its listing.
    return qEnvironmentVariable("QM_SOURCE_DIR") + '/' + relative;
}

class StateFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Every state lookup now resolves inside this empty folder, so each test sees only the
        // files it writes.
        SetStatesFolderForTests(dir.path());
    }
    // Clears the folder setting so no later test reads from a directory that has been removed.
    void TearDown() override { SetStatesFolderForTests({}); }
    QTemporaryDir dir;
};

// The files shipped with the program, against the listing they were made from.
TEST(CommittedStateFiles, FollowTheColumnsAndGiveEveryTransmitterOneKey)
{
    const QString folder = sourcePath("data/States");
    SetStatesFolderForTests(folder);
    QFile csv(sourcePath("tools/state_files/nwr_coverage.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    QStringList csvLines = QString::fromLatin1(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    // Latin-1 keeps every byte as one character; the first line is the header and is dropped.
    csvLines.removeFirst();

    // The listing's rows per file, in the listing's order; the District's rows follow Maryland's.
    std::map<QString, std::vector<QStringList>> rowsOfFile;
    for (const QString& line : csvLines) {
        const QStringList row = parseCsvRow(line.trimmed());
        ASSERT_EQ(row.size(), 6) << line.toStdString();
        // State code to file prefix: the first letter is kept and the rest lowercased, so AL gives
        // Al; MP is the exception and maps to Mr, as in Mr_152.st.
        const QString prefix = row[0] == "MP" ? QString("Mr") : row[0].left(1) + row[0].mid(1).toLower();
        rowsOfFile[prefix].push_back(row);
    }
    // DC has no file of its own; its rows are expected as the tail of Maryland's file.
    for (const QStringList& row : rowsOfFile["Dc"])
        rowsOfFile["Md"].push_back(row);
    QStringList expectedNames;
    for (int i = 0; i < kStateCount; ++i)
        expectedNames << GetStateFileName(i);
    expectedNames.sort();
    // The folder must hold exactly the kStateCount named files and nothing else.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), expectedNames);

    std::map<QString, QString> keyOfCallsign, callsignOfKey;
    int rowsSeen = 0;
    for (int i = 0; i < kStateCount; ++i) {
        const QString name = GetStateFileName(i);
        SCOPED_TRACE(name.toStdString());
        QFile file(folder + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Equal counts mean a CR precedes every LF, so every line end is CRLF.
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
        EXPECT_FALSE(bytes.contains(','));
        // c > 0 rules out NUL bytes and, where char is signed, any byte above 127.
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > 0; }));

        QStringList lines;
        ASSERT_TRUE(ReadStateFile(i, lines));
        const std::vector<QStringList>& rows = rowsOfFile[name.left(2)];
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(rows.size()));
        ASSERT_LE(lines.size(), kStateFileMaxLines);
        std::map<QString, QString> countyOfShortName;
        for (std::size_t n = 0; n < rows.size(); ++n) {
            const QStringList& row = rows[n];
            const QString& line = lines[static_cast<qsizetype>(n)];
            SCOPED_TRACE(line.toStdString());
            // Layout of a 62-character line: code in columns 0-5, two spaces, county 8-29, one
            // space, location 31-49, five spaces, frequency 55-61.
            ASSERT_EQ(line.size(), 62);
            EXPECT_EQ(line.left(6), row[1]);
            EXPECT_EQ(line.mid(6, 2), "  ");
            EXPECT_EQ(line.at(30), u' ');
            EXPECT_EQ(line.mid(50, 5), "     ");
            const QString county = line.mid(8, 22).trimmed();
            // Counties longer than 22 characters are shortened, so only those that fit are
            // compared whole; the map then checks that no two different counties share a shortened
            // name in one file.
            if (row[2].size() <= 22) {
                EXPECT_EQ(county, row[2]);
            }
            EXPECT_EQ(countyOfShortName.emplace(county, row[2]).first->second, row[2]) << "two names alike";

            // A row with no call sign is an uncovered county: its location field holds kNoCoverage
            // and its frequency field is blank.
            if (row[4].isEmpty()) {
                EXPECT_EQ(line.mid(31, 19), kNoCoverage);
                EXPECT_EQ(line.mid(55).trimmed(), "");
                continue;
            }
            EXPECT_EQ(line.mid(55, 7), row[5]);
            const QString location = line.mid(31, 19).trimmed();
            // The listing's location text is split at ", " into its first part and its last part,
            // the state; "Mobile, AL" becomes "Mobile AL", and a text too long for 19 columns is
            // shortened but still ends with the state.
            const QString state = row[3].section(", ", -1);
            const QString plain = row[3].section(", ", 0, 0) + ' ' + state;
            if (plain.size() <= 19) {
                EXPECT_EQ(location, plain);
            } else {
                EXPECT_TRUE(location.endsWith(' ' + state)) << location.toStdString();
            }
            const QString key = TransmitterKey(line);
            // Two maps check both directions across all files: a call sign always gets the same
            // key, and a key never belongs to two call signs.
            EXPECT_EQ(keyOfCallsign.emplace(row[4], key).first->second, key) << "a transmitter with two keys";
            EXPECT_EQ(callsignOfKey.emplace(key, row[4]).first->second, row[4]) << "two transmitters on one key";
            ++rowsSeen;
        }
    }
    // Distinct call signs over every committed file.
    EXPECT_EQ(keyOfCallsign.size(), 1033u);
    // Uncovered rows skip the increment, so only rows with a call sign are counted.
    EXPECT_EQ(rowsSeen, 6676 - 54);
    SetStatesFolderForTests({});
}

TEST_F(StateFilesTest, TransmitterListFollowsTheFrequencyFilter)
{
    const QStringList lines = {
        stLine("001001", "Autauga", "Montgomery AL", "162.400"),
        stLine("001003", "Baldwin", "Mobile AL", "162.550"),
        stLine("001005", "Barbour", kNoCoverage, ""),
        "",
        stLine("001007", "Bibb", "Montgomery AL", "162.400"),      // the same transmitter again
        stLine("001009", "Blount", "Oneonta AL", "").trimmed(),    // short line, no frequency
        stLine("001011", "Bullock", "Mobile AL", "162.550") + "   trailing text",
    };
    const QString montgomery = stKey("Montgomery AL", "162.400");
    const QString mobile = stKey("Mobile AL", "162.550");
    // A trimmed line still yields a key from columns 30-61, with missing columns taken as blanks:
    // a space, "Oneonta AL", then 21 spaces for 32 in all; Bullock's trailing text past column 61
    // is ignored and keys it as Mobile.
    const QString oneonta = " Oneonta AL" + QString(21, u' ');
    const struct {
        int filter;
        QStringList keys;
    } cases[] = {
        {0, {montgomery, mobile, oneonta}},
        {1, {montgomery}},
        {7, {mobile}},
        {4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(TransmittersOf(lines, c.filter), c.keys);
    }
}

TEST_F(StateFilesTest, StateFileReading)
{
    // Alabama gets exactly 501 lines, the most accepted, and Colorado gets one more.
    writeStateFiles(dir.path(), {{kAlabama, QStringList(501, stLine("001001", "Autauga", "Montgomery AL", "162.400"))},
                                 {kColorado, QStringList(502, "x")}});
    // Georgia's file is written by hand with LF ends and short lines; its lines come back as
    // stored, unpadded.
    QFile lf(dir.path() + "/Ga_110.st");
    ASSERT_TRUE(lf.open(QIODevice::WriteOnly));
    lf.write("013001  Appling\n013003  Atkinson\n");
    lf.close();
    QFile::remove(dir.path() + "/Ak_101.st");

    QStringList lines;
    EXPECT_TRUE(ReadStateFile(kAlabama, lines));
    EXPECT_EQ(lines.size(), 501);
    EXPECT_TRUE(ReadStateFile(kGeorgia, lines));
    EXPECT_EQ(lines, (QStringList{"013001  Appling", "013003  Atkinson"}));
    EXPECT_FALSE(ReadStateFile(1, lines));            // missing
    EXPECT_FALSE(ReadStateFile(kColorado, lines));    // longer than 501 lines
    EXPECT_FALSE(ReadStateFile(kStateCount, lines));
    // A failed read leaves the list empty rather than holding the previous file's lines.
    EXPECT_TRUE(lines.isEmpty());
}

// Only a regular file (or a link to one) of at most 501 lines is read, and it is never read
// past that bound: a huge file, a pipe or a device in its place would hold start-up.
TEST_F(StateFilesTest, StateFileReadingIsBoundedAndTakesEveryLineEnd)
{
    // Writes one state file and, with a size, extends it by resize into a sparse tail so that a
    // huge file uses almost no disk.
    const auto write = [this](int index, const QByteArray& bytes, qint64 size = 0) {
        QFile f(dir.path() + '/' + GetStateFileName(index));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
        if (size > 0) {
            ASSERT_TRUE(f.resize(size));   // a sparse tail of zero bytes
        }
    };
    const QString path = dir.path() + '/' + GetStateFileName(kAlabama);
    QStringList lines;

    // CR, CRLF and LF each end a line; an LF followed by a CR is two ends and yields an empty
    // line, while a final CR adds no empty line.
    write(kAlabama, "001001  Autauga\r001003  Baldwin\r\n001005  Barbour\n\r001007  Bibb\r");
    EXPECT_TRUE(ReadStateFile(kAlabama, lines));
    EXPECT_EQ(lines, (QStringList{"001001  Autauga", "001003  Baldwin", "001005  Barbour", "", "001007  Bibb"}));

    // 501 bare CRs are 501 empty lines and sit at the bound; 502 are one too many.
    write(kAlabama, QByteArray(501, '\r'));
    EXPECT_TRUE(ReadStateFile(kAlabama, lines));
    write(kAlabama, QByteArray(502, '\r'));
    EXPECT_FALSE(ReadStateFile(kAlabama, lines));
    write(kAlabama, QByteArray(), 64ll << 20);   // 64 MB without a line end
    EXPECT_FALSE(ReadStateFile(kAlabama, lines));

    write(kGeorgia, "013001  Appling\r\n");
    ASSERT_TRUE(QFile::remove(path));
    // A symlink to a regular file is followed and read as that file.
    ASSERT_TRUE(QFile::link(dir.path() + '/' + GetStateFileName(kGeorgia), path));
    EXPECT_TRUE(ReadStateFile(kAlabama, lines));
    EXPECT_EQ(lines, QStringList{"013001  Appling"});

    ASSERT_TRUE(QFile::remove(path));
    // A character device, a FIFO with no writer and a directory in the file's place must each
    // return false, and the list must end up empty.
    ASSERT_TRUE(QFile::link("/dev/zero", path));
    EXPECT_FALSE(ReadStateFile(kAlabama, lines));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_FALSE(ReadStateFile(kAlabama, lines));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_FALSE(ReadStateFile(kAlabama, lines));
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(StateFilesTest, CountiesOfATransmitterComeFromEveryStateItCovers)
{
    // The key names Columbus GA on 162.400 only; the same location on 162.475 is a different
    // transmitter.
    const QString key = stKey("Columbus GA", "162.400");
    writeStateFiles(dir.path(),
                    {{kAlabama,
                      {stLine("001113", "Russell", "Columbus GA", "162.400"),
                       stLine("001113", "Russell", "Montgomery AL", "162.550")}},
                     {kGeorgia,
                      {stLine("013053", "Chattahoochee", "Columbus GA", "162.400"),
                       stLine("013053", "Chattahoochee", "Columbus GA", "162.400"),
                       stLine("099001", "Nowhere", "Columbus GA", "162.400"),
                       stLine("013215", "Muscogee", "Columbus GA", "162.475")}}});

    const CountiesOfTransmitter got = CountiesFor(key);
    // Each item is the line's first 31 columns, that is code, two spaces, county padded to 22 and
    // one space, followed by the state name of the county code; the repeated Chattahoochee line
    // appears once, and 099 names no state, so that item ends in blanks.
    EXPECT_EQ(got.items, (QStringList{"001113  Russell                Alabama", "013053  Chattahoochee          Georgia",
                                      "099001  Nowhere                "}));
    EXPECT_FALSE(got.readFailed);
    EXPECT_FALSE(got.cutAtLimit);

    // A state file that cannot be read ends the scan there; what came before stays.
    QFile::remove(dir.path() + "/Co_106.st");
    // Colorado's file lies between Alabama's and Georgia's in the scan, so Russell is kept and
    // Georgia's counties are lost.
    const CountiesOfTransmitter cut = CountiesFor(key);
    EXPECT_EQ(cut.items, QStringList{"001113  Russell                Alabama"});
    EXPECT_TRUE(cut.readFailed);
}

TEST_F(StateFilesTest, CountiesOfATransmitterStopAtTheListsSize)
{
    QStringList lines;
    for (int n = 0; n < 120; ++n)
        lines << stLine(QStringLiteral("048%1").arg(n, 3, 10, QChar('0')), "County", "Big AL", "162.400");
    writeStateFiles(dir.path(), {{kAlabama, lines}});
    const CountiesOfTransmitter got = CountiesFor(stKey("Big AL", "162.400"));
    // The list stops at kCountyListLimit with 048098 as its last item, 99 in all; the state name
    // comes from code 048, Texas, even though the lines sit in Alabama's file.
    EXPECT_EQ(got.items.size(), kCountyListLimit);
    EXPECT_TRUE(got.cutAtLimit);
    EXPECT_EQ(got.items.last(), "048098  County                 Texas");
}

TEST(StateNames, ByTheFipsStateCode)
{
    // An unassigned code such as 003, a one-digit text and an empty text all give an empty name.
    const std::pair<QString, QString> cases[] = {
        {"012011  Broward", "Florida"}, {"011001", "District Of Columbia"}, {"069100", "Mariana Islands"},
        {"078010", "US Virgin Islands"}, {"003001", ""}, {"0", ""}, {"", ""},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(GetStateName(text), name) << text.toStdString();
    // The list text and the state name for the same islands differ; an index below 0 or at 54
    // gives an empty file name.
    EXPECT_EQ(StateListText(51), "N Mariana Islands");
    EXPECT_EQ(GetStateFileName(51), "Mr_152.st");
    EXPECT_EQ(GetStateFileName(-1), "");
    EXPECT_EQ(GetStateFileName(54), "");
    // Filter 0 means every frequency and 7 means 162.550, the same numbering TransmittersOf takes.
    EXPECT_EQ(FrequencyListText(0), "All");
    EXPECT_EQ(FrequencyListText(7), "162.550");
}

} // namespace
