/*
 * Tests how a six-byte frequency entry of the controller image is turned into row texts, into an
 * edit state, and back into bytes, along with the step, glyph and minus-20 helpers. Each test puts
 * bytes at an entry's offset and compares what DisplayFrequencyRow and FrequencyEditFromEntry
 * report. The save paths go through PackFrequencyEntry or SaveFrequencyEntry, and the test then
 * checks the whole image against a copy that changed only in that entry. A FrequencyEditState
 * carries its own FreqEditOffset, so the save writes to the entry the state names. Every test
 * starts from the ramp that the fixture fills in.
 */
#include "quillonedit/image/RbiFrequencies.h"
#include "quillonedit/image/ControllerImage.h"
#include "quillonedit/image/ImageMap.h"

#include "tests/support/ImageFixture.h"

#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::testing;

namespace {

// Each test begins from the same ramp-filled image, so any stray write shows up as a changed byte.
// The image is reset afterwards so that later tests do not see it.
class RbiFrequencies : public ::testing::Test {
protected:
    void SetUp() override { FillImageRamp(); }
    void TearDown() override { resetImageForTests(); }
};

// Sets every field the tests compare except FreqEditOffset and FreqEditErased, which callers add
// when they need them.
FrequencyEditState State(int band, int mhz, int d100k, int d10k, int five, int txOffset, int power, int tone, bool on)
{
    FrequencyEditState s;
    s.FreqEditBand = band;
    s.FreqEditMHz = mhz;
    s.FreqEditDigit100k = d100k;
    s.FreqEditDigit10k = d10k;
    s.FreqEditFive = five;
    s.FreqEditTxOffset = txOffset;
    s.FreqEditPower = power;
    s.FreqEditTone = tone;
    s.FreqEditToneOn = on;
    return s;
}

// Joins the four texts with '|' so that a failed comparison prints the whole row at once.
std::string RowStr(const FrequencyRowTexts& r)
{
    return (r.frequency + "|" + r.offset + "|" + r.power + "|" + r.ctcss).toStdString();
}

// The three entries every part of the program must agree on, read and written both ways.
TEST_F(RbiFrequencies, WorkedExamplesBothWays)
{
    struct Case {
        std::vector<int> bytes;
        FrequencyEditState state;
        FrequencyRowTexts texts;
    };
    const Case cases[] = {
        {{0xD2, 0x86, 0x52, 0x4C, 0, 0}, State(2, 6, 5, 2, 0, 1, 1, 12, true), {"146.520", "Minus", "High", "100.0"}},
        {{0xF1, 0xF5, 0x52, 0, 0, 0}, State(1, 5, 5, 2, 1, 4, 3, 0, false), {"1255.525", "Minus 20", "No Change", "No CTCSS"}},
        {{0xCC, 0xE0, 0x52, 0, 0, 0}, State(12, 0, 5, 2, 1, 3, 0, 0, false), {"52.525", "Simplex", "Low", "No CTCSS"}},
    };
    // The three cases go to entries 7, 8 and 9, so each reads and writes a different offset.
    int entry = 7;
    for (const Case& c : cases) {
        const int offset = rbiFrequencyOffset(entry++);
        FrequencyEditState want = c.state;
        // A state read from an entry carries that entry's offset, and saving it writes back to the
        // same place.
        want.FreqEditOffset = offset;

        PutImage(offset, c.bytes);
        EXPECT_EQ(RowStr(DisplayFrequencyRow(offset)), RowStr(c.texts));
        EXPECT_EQ(FrequencyEditFromEntry(offset), want) << RowStr(c.texts);

        // The image is refilled with the ramp, so the save must produce the six bytes by itself
        // rather than find them already there.
        FillImageRamp();
        Bytes expected = image().bytes();
        Put(expected, offset, c.bytes);
        // False here packs the state as edited; the last test shows that true writes six zero
        // bytes instead.
        SaveFrequencyEntry(want, false);
        EXPECT_TRUE(SameBytes(expected, image().bytes())) << RowStr(c.texts);
    }
}

// Every band, offset, power and tone code goes out through the row texts and comes back unchanged
// from the bytes; only the entry's six bytes change.
TEST_F(RbiFrequencies, EveryCodeSurvivesPackDisplayAndRead)
{
    // Collects every packed entry as it is written. Entries are reused through n % 40, so a later
    // write replaces an earlier one here just as it does in the image.
    Bytes expected = image().bytes();
    int n = 0;
    for (int band = 0; band < kRbiBandCount; ++band)
        for (int tx = 1; tx <= 4; ++tx)
            for (int power = 0; power < 4; ++power)
                for (int tone = 0; tone <= kCtcssToneCount; ++tone, ++n) {
                    // The digit fields are derived from the running count n, for example n = 23
                    // gives MHz 3, 100k digit 2, 10k digit 7 and five 1. The tone is switched on
                    // exactly when its code is nonzero.
                    FrequencyEditState s = State(band, n % 10, (n / 10) % 10, (n / 3) % 10, n % 2, tx, power, tone, tone != 0);
                    s.FreqEditOffset = rbiFrequencyOffset(n % 40);
                    const std::string what = "band " + std::to_string(band) + " tx " + std::to_string(tx) + " power "
                        + std::to_string(power) + " tone " + std::to_string(tone);

                    SaveFrequencyEntry(s, false);
                    const auto packed = PackFrequencyEntry(s, false);
                    // Only the entry's six bytes are copied into `expected`, so the final
                    // comparison fails if a save touches anything else.
                    for (int i = 0; i < 6; ++i)
                        expected[static_cast<std::size_t>(s.FreqEditOffset + i)] = packed[static_cast<std::size_t>(i)];
                    // Every packed entry has the top two bits of byte 0 set, the top bit of byte 1
                    // set, and bytes 4 and 5 zero, whatever the codes are.
                    ASSERT_EQ(packed[0] & 0xC0, 0xC0) << what;
                    ASSERT_EQ(packed[1] & 0x80, 0x80) << what;
                    ASSERT_EQ(packed[4] | packed[5], 0) << what;

                    const FrequencyRowTexts row = DisplayFrequencyRow(s.FreqEditOffset);
                    // The stored transmit-offset code runs from 1 to 4, while TxOffsetText is
                    // indexed from 0, hence tx - 1.
                    EXPECT_EQ(row.offset, TxOffsetText(tx - 1)) << what;
                    EXPECT_EQ(row.power, PowerText(power)) << what;
                    EXPECT_EQ(row.ctcss, tone ? CtcssToneText(tone) : QString("No CTCSS")) << what;
                    ASSERT_EQ(FrequencyEditFromEntry(s.FreqEditOffset), s) << what;
                }
    EXPECT_TRUE(SameBytes(expected, image().bytes()));   // no write strayed outside its entry
}

TEST_F(RbiFrequencies, RowTextsOfOddAndEmptyEntries)
{
    struct Case {
        std::vector<int> bytes;
        const char* frequency;
        const char* ctcss;
    };
    // Each row puts bytes at the first entry and checks only the frequency and CTCSS texts. An
    // empty string means the row shows nothing in that column.
    const Case cases[] = {
        {{0x00, 0x86, 0x52, 0x4C, 9, 9}, "", ""},            // byte +0 = 0: empty whatever follows
        {{0xDC, 0xC7, 0x29, 0x00, 0, 0}, "52.295", "No CTCSS"},   // no MHz digit for 52 ...
        {{0xDD, 0xC7, 0x29, 0x40, 0, 0}, "28.295", ""},      // ... nor 28; CTCSS on with tone 0
        {{0xDF, 0x86, 0x52, 0x7F, 0, 0}, "6.520", ""},       // band 15 has no lead; tone 63
        {{0xD2, 0x8C, 0x52, 0x67, 0, 0}, "14.520", ""},      // MHz 12 drops out; tone 38 + 1
        {{0xD2, 0x86, 0xAF, 0x64, 0, 0}, "146.AF0", "233.6"},
        {{0xC9, 0x80, 0x00, 0x41, 0, 0}, "1240.000", "67.0"},
    };
    for (const Case& c : cases) {
        PutImage(kRbiFrequencies, c.bytes);
        const FrequencyRowTexts row = DisplayFrequencyRow(kRbiFrequencies);
        EXPECT_EQ(row.frequency, c.frequency);
        EXPECT_EQ(row.ctcss, c.ctcss) << c.frequency;
        // The frequency text is empty exactly when both the offset and power texts are empty, so
        // no row shows a half-empty entry.
        EXPECT_EQ(row.frequency.isEmpty(), row.offset.isEmpty() && row.power.isEmpty());
    }
    // Entry indexes run from 0 to 39; index 39 sits at 18674, and 40 throws instead of returning
    // an offset past the table.
    EXPECT_EQ(rbiFrequencyOffset(39), 18674);
    EXPECT_THROW(rbiFrequencyOffset(40), std::out_of_range);
}

// The editor starts from the entry's own bytes; values it never writes come in clamped, band 15
// does not open it, and reading never writes.
TEST_F(RbiFrequencies, EditStateFromOddEntries)
{
    struct Case {
        std::vector<int> bytes;
        std::optional<FrequencyEditState> state;
    };
    // An entry whose first byte is 0 reads back as this erased state, which has every other field
    // at its default, whatever the following bytes hold.
    FrequencyEditState empty;
    empty.FreqEditErased = true;
    const Case cases[] = {
        {{0x00, 0xF7, 0x52, 0x4C, 1, 1}, empty},
        {{0xCF, 0x86, 0x52, 0x4C, 0, 0}, std::nullopt},
        {{0xD2, 0x86, 0x52, 0x72, 0, 0}, State(2, 6, 5, 2, 0, 1, 1, 38, true)},   // tone 50
        {{0xD2, 0x86, 0x52, 0x40, 0, 0}, State(2, 6, 5, 2, 0, 1, 1, 0, true)},    // tone 0, on
        {{0xD2, 0x86, 0x52, 0x0C, 0, 0}, State(2, 6, 5, 2, 0, 1, 1, 0, false)},   // tone bits, off
        {{0xD2, 0x8C, 0xAF, 0x00, 0, 0}, State(2, 9, 9, 9, 0, 1, 1, 0, false)},   // nibbles above 9
        {{0xCD, 0x87, 0x29, 0x00, 0, 0}, State(13, 7, 2, 9, 0, 1, 0, 0, false)},  // hidden nibble of 28
    };
    for (const Case& c : cases) {
        // Every case uses the same offset, kRbiFrequencies + 60. The snapshot is taken after the
        // put, so the later comparison checks only that reading wrote nothing.
        PutImage(kRbiFrequencies + 60, c.bytes);
        const Bytes before = image().bytes();
        std::optional<FrequencyEditState> want = c.state;
        // The offset is added only when a state is expected; nullopt cases, such as the band-15
        // entry, have no offset to compare.
        if (want)
            want->FreqEditOffset = kRbiFrequencies + 60;
        EXPECT_EQ(FrequencyEditFromEntry(kRbiFrequencies + 60), want) << c.bytes[0] << " " << c.bytes[3];
        EXPECT_TRUE(SameBytes(before, image().bytes()));
    }
}

TEST_F(RbiFrequencies, StepsWrapAndKeepTheirRanges)
{
    struct Case {
        FrequencyEditState before;
        int cell;   // 0..5 frequency cells, 6 the tone row
        bool down;
        FrequencyEditState after;
    };
    // S fixes the transmit offset at 1, power at 0 and the tone switched on, so a step can change
    // only the band, the digits or the tone.
    const auto S = [](int band, int mhz, int a, int b, int five, int tone) { return State(band, mhz, a, b, five, 1, 0, tone, true); };
    // Bands wrap between 0 and 14 through cells 0 and 1, digits wrap between 0 and 9, cell 5
    // toggles five, and tones wrap between 1 and 38. Bands 12 and 13 ignore MHz steps.
    const Case cases[] = {
        {S(14, 3, 0, 0, 0, 1), 0, false, S(0, 3, 0, 0, 0, 1)},
        {S(0, 3, 0, 0, 0, 1), 1, true, S(14, 3, 0, 0, 0, 1)},
        {S(5, 3, 0, 0, 0, 1), 1, false, S(6, 3, 0, 0, 0, 1)},
        {S(2, 9, 0, 0, 0, 1), 2, false, S(2, 0, 0, 0, 0, 1)},
        {S(2, 0, 0, 0, 0, 1), 2, true, S(2, 9, 0, 0, 0, 1)},
        {S(12, 4, 0, 0, 0, 1), 2, false, S(12, 4, 0, 0, 0, 1)},   // 52 and 28: no MHz digit to step
        {S(13, 4, 0, 0, 0, 1), 2, true, S(13, 4, 0, 0, 0, 1)},
        {S(2, 6, 9, 0, 0, 1), 3, false, S(2, 6, 0, 0, 0, 1)},
        {S(2, 6, 5, 0, 0, 1), 4, true, S(2, 6, 5, 9, 0, 1)},
        {S(2, 6, 5, 2, 0, 1), 5, false, S(2, 6, 5, 2, 1, 1)},
        {S(2, 6, 5, 2, 1, 1), 5, true, S(2, 6, 5, 2, 0, 1)},      // Ctrl makes no difference
        {S(2, 6, 5, 2, 0, 38), 6, false, S(2, 6, 5, 2, 0, 1)},
        {S(2, 6, 5, 2, 0, 1), 6, true, S(2, 6, 5, 2, 0, 38)},
        {S(2, 6, 5, 2, 0, 12), 6, true, S(2, 6, 5, 2, 0, 11)},
        {S(2, 6, 5, 2, 0, 0), 6, false, S(2, 6, 5, 2, 0, 2)},     // tone 0 shows as tone 1
    };
    for (const Case& c : cases) {
        FrequencyEditState s = c.before;
        // Cell 6 is not a frequency cell: it routes to StepCtcssTone, and cells 0 to 5 go to
        // StepFrequencyCell.
        if (c.cell == 6)
            StepCtcssTone(s, c.down);
        else
            StepFrequencyCell(s, c.cell, c.down);
        EXPECT_EQ(s, c.after) << "cell " << c.cell << (c.down ? " down" : " up") << " band " << c.before.FreqEditBand;
    }
}

TEST_F(RbiFrequencies, PicturesAndTheMinusTwentyRule)
{
    struct Case {
        int band;
        std::array<int, 6> cells;   // with MHz 3, decimals 5 2, five set
        bool selectable;
        bool toSimplex;
    };
    const int P = kGlyph12;
    // The six glyph cells are listed for every band with MHz 3 and decimals 5 2. Bands 1 and 5 to
    // 9 start with the P glyph and are the only ones where minus 20 is selectable.
    const Case cases[] = {
        {0, {4, 3, 3, 5, 2, 5}, false, true},   {1, {P, 5, 3, 5, 2, 5}, true, false},
        {2, {1, 4, 3, 5, 2, 5}, false, true},   {3, {2, 2, 3, 5, 2, 5}, false, true},
        {4, {4, 4, 3, 5, 2, 5}, false, true},   {5, {P, 7, 3, 5, 2, 5}, true, false},
        {6, {P, 8, 3, 5, 2, 5}, true, false},   {7, {P, 9, 3, 5, 2, 5}, true, false},
        {8, {P, 6, 3, 5, 2, 5}, true, false},   {9, {P, 4, 3, 5, 2, 5}, true, false},
        {10, {4, 2, 3, 5, 2, 5}, false, false}, {11, {9, 0, 3, 5, 2, 5}, false, false},
        {12, {0, 5, 2, 5, 2, 5}, false, false}, {13, {0, 2, 8, 5, 2, 5}, false, false},
        {14, {1, 3, 3, 5, 2, 5}, false, false},
    };
    for (const Case& c : cases) {
        FrequencyEditState s = State(c.band, 3, 5, 2, 1, 4, 0, 0, false);
        EXPECT_EQ(FrequencyGlyphs(s), c.cells) << c.band;
        EXPECT_EQ(MinusTwentySelectable(c.band), c.selectable) << c.band;
        EXPECT_EQ(ApplyMinusTwentyRule(s), c.toSimplex) << c.band;
        // ApplyMinusTwentyRule returns true and switches the offset from code 4 (Minus 20) to code
        // 3 (Simplex) only for bands 0, 2, 3 and 4. Every other band keeps code 4.
        EXPECT_EQ(s.FreqEditTxOffset, c.toSimplex ? 3 : 4) << c.band;
    }
    const int B = kGlyphBlank;
    // Tone 1 draws as blank, 6, 7, 0, which matches the "67.0" row text, and tone 12 draws as 1,
    // 0, 0, 0, matching "100.0".
    EXPECT_EQ(CtcssGlyphs(1), (std::array<int, 4>{B, 6, 7, 0}));
    EXPECT_EQ(CtcssGlyphs(36), (std::array<int, 4>{2, 3, 3, 6}));
    EXPECT_EQ(CtcssGlyphs(12), (std::array<int, 4>{1, 0, 0, 0}));
    // Tones 0 and 39 fall outside 1 to 38 and give no glyphs.
    EXPECT_FALSE(CtcssGlyphs(0));
    EXPECT_FALSE(CtcssGlyphs(39));
}

TEST_F(RbiFrequencies, ErasedAndSamePowerPacking)
{
    // Power code 3 is the one the row shows as "No Change", and the entry is the last one, index
    // 39.
    FrequencyEditState s = State(10, 1, 2, 3, 0, 4, 3, 5, false);
    s.FreqEditOffset = rbiFrequencyOffset(39);
    EXPECT_EQ(PackFrequencyEntry(s, false), (std::array<std::uint8_t, 6>{0xFA, 0xB1, 0x23, 0, 0, 0}));
    Bytes expected = image().bytes();
    Put(expected, 18674, {0, 0, 0, 0, 0, 0});
    // Passing true writes six zero bytes at 18674 in place of the packed bytes above, and the rest
    // of the image is left untouched.
    SaveFrequencyEntry(s, true);
    EXPECT_TRUE(SameBytes(expected, image().bytes()));
}

} // namespace
