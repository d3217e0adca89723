// Statistics counters, erase regions, base-to-memory-save copies, unlock number and password:
// each edit compared against the whole image.
#include "quillonedit/image/EraseRegions.h"
#include "quillonedit/image/MemoryCopy.h"
#include "quillonedit/image/RepeaterStats.h"
#include "quillonedit/image/UnlockPassword.h"
#include "tests/support/ImageFixture.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

using namespace quillon;
using namespace quillon::testing;

namespace {

// Fills the image with the ramp pattern and returns a copy, the baseline each edit is compared
// against.
Bytes patternImage()
{
    FillImageRamp();
    return image().bytes();
}

// Zeroes an inclusive index range in a copy, because the expectations name both the first and the
// last byte of each area.
void zero(Bytes& b, int first, int last)
{
    for (int i = first; i <= last; ++i)
        b[static_cast<std::size_t>(i)] = 0;
}

} // namespace

TEST(RepeaterStats, CountersShowTheirSixteenBitValueCappedAtFourDigits)
{
    // A counter shows the low byte plus the low six bits of the high byte times 256, capped at
    // 9999. So 0xFFFF gives 16383, shown as 9999, and 0x4005 gives 5.
    struct Row { int lo, hi, shown; };
    // One row per counter, in counter order.
    const std::vector<Row> rows = {
        {0xFF, 0xFF, 9999},   // 16383
        {0x10, 0x27, 9999},   // 10000
        {0x0F, 0x27, 9999},   // 9999 itself
        {0x05, 0x40, 5},      // bit 6 of the high byte does not count
        {0x05, 0xC0, 5},      // nor bit 7
        {0x34, 0x12, 4660},
        {0x00, 0x00, 0},
        {0x0E, 0x27, 9998},
        {0xFF, 0x00, 255},
        {0x00, 0x01, 256},
    };
    resetImageForTests();
    for (std::size_t i = 0; i < rows.size(); ++i)
        PutImage(kStatisticsCounters[i].offset, {rows[i].lo, rows[i].hi});
    // A path that names no existing file still fills the counter texts; only an empty path leaves
    // them blank.
    const StatsTexts texts = DisplayStatsTexts(QStringLiteral("/nowhere/p.001"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(GetStatNumber(kStatisticsCounters[i].offset), rows[i].shown) << i;
        EXPECT_EQ(texts.counters[i], QString::number(rows[i].shown)) << i;
    }
    // Ten two-byte counters from 533 put the last at 551, which is why a reset clears 533 through
    // 552.
    EXPECT_EQ(kStatisticsCounters[9].offset, 551);
    EXPECT_STREQ(kStatisticsCounters[9].label, "CRT Logins");
}

TEST(RepeaterStats, ResetClearsTheTwentyCounterBytesOnly)
{
    Bytes expected = patternImage();
    ResetStats();
    // Only the counter bytes are cleared; every other pattern byte must stay.
    zero(expected, 533, 552);
    EXPECT_TRUE(SameBytes(expected, image().bytes()));
}

TEST(RepeaterStats, FileLinesWithAndWithoutAProject)
{
    // US English makes the short date format predictable for the 3/4/26 check, and the C locale is
    // restored at the end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FillImageRamp();

    const StatsTexts none = DisplayStatsTexts(QString());
    EXPECT_EQ(none.fileName, " No File Assigned");
    EXPECT_FALSE(none.fileDate.has_value()) << "the date label keeps its text";
    for (const QString& c : none.counters)
        EXPECT_TRUE(c.isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath("rpt.001");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    ASSERT_TRUE(f.flush());
    const QDateTime when(QDate(2026, 3, 4), QTime(17, 5, 0));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    f.close();
    const StatsTexts open = DisplayStatsTexts(path);
    EXPECT_EQ(open.fileName, " " + path);
    EXPECT_EQ(open.fileDate.value_or("?"), " " + QLocale().toString(when, QLocale::ShortFormat));
    EXPECT_TRUE(open.fileDate.value_or("").contains("3/4/26"));

    // Once the file is gone, the date text falls back to " File Date Unavailable".
    QFile::remove(path);   // moved or deleted after it was opened
    EXPECT_EQ(DisplayStatsTexts(path).fileDate.value_or("?"), " File Date Unavailable");
    QLocale::setDefault(QLocale::c());
}

TEST(EraseRegions, EachRowErasesExactlyItsRegionAndTurnsItsBoxWhite)
{
    // Inclusive spans per row: three 4000-byte blocks, a 400-byte block, the 420-byte scheduler,
    // the 1120 bytes of 40 macros of 28 bytes each, and the 2560-byte base voice area.
    const std::vector<std::pair<int, int>> spans = {{19544, 23543}, {23544, 27543}, {27544, 31543}, {31544, 31943},
                                                    {17960, 18379}, {16440, 17559}, {13880, 16439}};
    for (int row = 0; row < kEraseRegionCount; ++row) {
        Bytes expected = patternImage();
        EraseRegionRow(row);
        zero(expected, spans[static_cast<std::size_t>(row)].first, spans[static_cast<std::size_t>(row)].second);
        EXPECT_TRUE(SameBytes(expected, image().bytes())) << "row " << row;
        // With the nonzero pattern, only the erased row reports no data, so RegionHoldsData looks
        // at its own span alone.
        for (int other = 0; other < kEraseRegionCount; ++other)
            EXPECT_EQ(RegionHoldsData(other), other != row) << "row " << row << " box " << other;
    }
    // All seven together: the CW messages and the other areas between the regions stay.
    Bytes expected = patternImage();
    for (int row = 0; row < kEraseRegionCount; ++row)
        EraseRegionRow(row);
    for (const auto& [first, last] : spans)
        zero(expected, first, last);
    EXPECT_TRUE(SameBytes(expected, image().bytes()));
    // 17560 is just past the macro span, where the first CW message begins, and erasing every row
    // leaves it nonzero.
    EXPECT_NE(image().at(17560), 0);
}

TEST(EraseRegions, ARegionWhoseOnlyDataIsItsLastByteHoldsData)
{
    resetImageForTests();
    // 23543 is the last byte of row 0's span and 13880 the first of row 6's, so both ends of a
    // region count when testing for data.
    image().set(23543, 1);   // last byte of block 1
    image().set(13880, 2);   // first byte of the voice messages
    const std::vector<bool> red = {true, false, false, false, false, false, true};
    for (int row = 0; row < kEraseRegionCount; ++row)
        EXPECT_EQ(RegionHoldsData(row), red[static_cast<std::size_t>(row)]) << row;
    const Bytes before = image().bytes();
    // OKErase takes an inclusive range, so a last index below the first clears no byte.
    OKErase(19544, -1);
    EXPECT_TRUE(SameBytes(before, image().bytes())) << "a negative last erases nothing";
    EXPECT_STREQ(kEraseRegions[4].label, "Schedular Memory ");
    EXPECT_STREQ(kEraseRegions[6].label, "Base Voice Synthesizer Messages ");
}

TEST(MemoryCopy, EachPartLandsInItsSaveAndNowhereElse)
{
    // Parts 0 to 3 copy 8 zone bytes, 208 code bytes, 40 timer bytes and 768 voice bytes from the
    // base set into a save. The copy returns the first target offset.
    struct Row { int part, save, first, last; };
    const std::vector<Row> rows = {
        {0, 1, 5234, 5241},     // zones
        {0, 8, 12556, 12563},
        {1, 1, 5288, 5495},     // codes: 13856..13863 land at +254
        {1, 5, 9472, 9679},
        {2, 8, 12564, 12603},   // timers
        {2, 2, 6288, 6327},
        {3, 1, 5512, 6279},     // voice: save 2 starts at 6280
        {3, 8, 12834, 13601},
    };
    const int sources[] = {13602, 13656, 13610, 13880};
    for (const Row& r : rows) {
        Bytes expected = patternImage();
        const int source = sources[r.part];
        // Each target byte takes the source byte at the same distance from the start, so base code
        // byte 13856, 200 bytes in, reaches 5288+200=5488.
        for (int i = r.first; i <= r.last; ++i)
            expected[static_cast<std::size_t>(i)] = expected[static_cast<std::size_t>(source + i - r.first)];
        EXPECT_EQ(CopyBaseToMemorySave(r.part, r.save), r.first) << r.part << "/" << r.save;
        EXPECT_TRUE(SameBytes(expected, image().bytes())) << r.part << "/" << r.save;
    }
    // CopyTargetOffset(1, 1) is the codes start 5288, which is the record offset 5234 plus 54, so
    // adding 200 lands on 5488.
    EXPECT_EQ(CopyTargetOffset(1, 1) + 254 - 54, 5488);
    const Bytes before = patternImage();
    // A part above 3 or a save above 8 returns -1 and writes nothing.
    EXPECT_EQ(CopyBaseToMemorySave(4, 1), -1);
    EXPECT_EQ(CopyBaseToMemorySave(0, 9), -1);
    EXPECT_TRUE(SameBytes(before, image().bytes()));
}

TEST(UnlockNumber, WritesCountSevenAndDigitCodesOrAnEmptyField)
{
    struct Row { const char* stored; std::vector<int> before; QString text; std::vector<int> after; };
    // A non-empty text writes count 7 and seven codes, padding missing digits with 0. It maps 0 to
    // 10, * to 11, # to 12 and A to 13. An empty text zeroes all eight bytes only when a nonzero
    // count was stored.
    const std::vector<Row> rows = {
        {"any", {3, 1, 2, 3, 0x5A, 0x5B, 0x5C, 0x5D}, "A*#0123", {7, 13, 11, 12, 10, 1, 2, 3}},
        {"shorter text", {0, 9, 9, 9, 9, 9, 9, 9}, "12", {7, 1, 2, 0, 0, 0, 0, 0}},
        {"cleared 5 digits", {5, 1, 2, 3, 4, 5, 0, 0}, "", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"empty stays as stored", {0, 4, 4, 4, 4, 4, 4, 4}, "", {0, 4, 4, 4, 4, 4, 4, 4}},
    };
    for (const Row& r : rows) {
        FillImageRamp();
        PutImage(512, r.before);
        Bytes expected = image().bytes();
        Put(expected, 512, r.after);
        SaveUnlockNumber(r.text);
        EXPECT_TRUE(SameBytes(expected, image().bytes())) << r.stored;
    }
}

TEST(UnlockNumber, ShowsTheFirstSevenOfCountDigits)
{
    struct Row { std::vector<int> bytes; QString shown; };
    // Display reads the low nibble of min(count, 7) digit bytes, mapping 0 to D, 10 to 0, 11 to *,
    // 12 to # and 13 to 15 to A to C. So 0x1A shows as 0, and a count of 9 still shows seven
    // characters.
    const std::vector<Row> rows = {
        {{0, 1, 2, 3}, ""},
        {{5, 1, 2, 3, 4, 5, 6, 7}, "12345"},
        {{9, 13, 14, 15, 0, 11, 12, 0x1A}, "ABCD*#0"},   // high bits ignored, count capped
    };
    for (const Row& r : rows) {
        FillImageRamp();
        PutImage(512, r.bytes);
        EXPECT_EQ(DisplayUnlockText(), r.shown);
    }
}

TEST(Password, WritesLengthAndCharacterCodesOverSixteenZeroBytes)
{
    struct Row { const char* what; QString text; std::vector<int> area; };
    // Byte 0 holds the length and up to fifteen character codes follow, with unused bytes zeroed.
    // A non-printable character counts in the length but stores 0, and sixteen characters leave
    // all sixteen bytes zero.
    const std::vector<Row> rows = {
        {"three", "aB~", {3, 97, 66, 126, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"empty", "", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"unprintable counts", QString("x") + QChar(233) + "y", {3, 120, 0, 121, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"fifteen", "123456789012345", {15, 49, 50, 51, 52, 53, 54, 55, 56, 57, 48, 49, 50, 51, 52, 53}},
        {"sixteen leaves zeros", "1234567890123456", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        Bytes expected = patternImage();
        Put(expected, 19496, r.area);
        WritePassword(r.text);
        EXPECT_TRUE(SameBytes(expected, image().bytes())) << r.what;
    }
}

TEST(Password, ShowsAtMostFifteenPrintableCharacters)
{
    FillImageRamp();
    // Length 4 covers 65, 0, 200 and 32; 0 and 200 are not printable and are dropped, giving "A ".
    PutImage(19496, {4, 65, 0, 200, 32});
    EXPECT_EQ(DisplayPassWordText(), "A ");
    // The stored length 20 is cut to 15, so only the fifteen codes after the length byte are
    // shown.
    PutImage(19496, {20, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79});
    PutImage(19496 + 16, {80});   // never reached: the area is 16 bytes
    EXPECT_EQ(DisplayPassWordText(), "ABCDEFGHIJKLMNO");

    struct Row { QString in; int code; };
    // Only a single character from space to tilde converts to its code. Anything else, including
    // an empty text or two characters, yields 0.
    for (const Row& r : std::vector<Row>{{"a", 97}, {"A", 65}, {" ", 32}, {"~", 126}, {"", 0}, {"ab", 0},
                                         {QString(QChar(127)), 0}, {QString(QChar(31)), 0}, {QString(QChar(233)), 0}})
        EXPECT_EQ(AsciiToByte(r.in), r.code) << r.in.toStdString();
    // Tab, newline and character 233 are dropped, and the printable characters keep their order.
    EXPECT_EQ(PasswordCharacters(QString("a\tb") + QChar(233) + "c\n~"), "abc~");
}
