/*
 * Fills the NV memory image sent to the receiver from the settings globals and the parameter-file
 * entries. BuildNvSettings rewrites bytes 0 to 31 from the timers, the nine flag bytes and the
 * station ID; BuildNvCodes rewrites the county and event regions. The image is one static array
 * that keeps its bytes between builds.
 */
#include "merrowedit/data/UploadBlock.h"

#include "merrowedit/data/ParameterFile.h"
#include "merrowedit/data/Settings.h"

#include <algorithm>

namespace merrow {
namespace {

std::uint8_t inRange(std::int16_t value, int min, int max)
{
    // A code outside its range sends 0: a SpeakerTimeoutTimer of 9 puts 0 in byte 1.
    return value >= min && value <= max ? static_cast<std::uint8_t>(value) : 0;
}

// The receiver takes single bytes; anything beyond Latin-1 cannot be sent as it is.
std::uint8_t byteOf(QChar c)
{
    // QChar::toLatin1 gives 0 for a character it cannot represent, so such a character goes out as
    // a zero byte.
    return static_cast<std::uint8_t>(c.toLatin1());
}

} // namespace

std::array<std::uint8_t, kNvImageSize>& NvImage()
{
    static std::array<std::uint8_t, kNvImageSize> image{};
    return image;
}

void resetNvImageForTests()
{
    NvImage().fill(0);
}

// "7" gives 7, "K" gives 20 and "/" gives 36; lowercase letters, other signs and texts that are
// not exactly one character give 0.
std::uint8_t StationIdCharCode(const QString& character)
{
    if (character.size() != 1)
        return 0;
    const char16_t c = character[0].unicode();
    if (c >= u'0' && c <= u'9')
        return static_cast<std::uint8_t>(c - u'0');
    if (c >= u'A' && c <= u'Z')
        return static_cast<std::uint8_t>(c - u'A' + 10);
    if (c == u'/')
        return 36;
    return 0;
}

void BuildNvSettings()
{
    auto& nv = NvImage();
    std::fill(nv.begin(), nv.begin() + 32, std::uint8_t{0});
    nv[1] = inRange(SpeakerTimeoutTimer, 1, 6);
    nv[2] = inRange(LineTimeoutTimer, 1, 6);
    nv[3] = inRange(VoiceIntervalTimer, 1, 6);
    nv[4] = inRange(RelayDelayTimer, 0, 4);
    nv[5] = inRange(PreVoiceAnnc, 0, 4);
    // Bytes 7 to 15 hold NV sections 0 to 8 in order, each from NvFlagByte.
    for (int i = 0; i < kNvSectionCount; ++i)
        nv[static_cast<std::size_t>(7 + i)] = NvFlagByte(i);
    const qsizetype length = UserStationID.size();
    // A station ID of 16 or more characters leaves byte 16 and the character bytes at zero;
    // otherwise byte 16 holds the length and bytes 17 onward hold one code per character.
    if (length < 16) {
        nv[16] = static_cast<std::uint8_t>(length);
        for (qsizetype k = 0; k < length; ++k)
            nv[static_cast<std::size_t>(17 + k)] = StationIdCharCode(UserStationID.mid(k, 1));
    }
}

int SelectedCountyCount()
{
    int count = 0;
    for (int i = 0; i < kFipEntriesInFile; ++i)
        if (IsSelectedEntry(FipEntries[static_cast<std::size_t>(i)]))
            ++count;
    return count;
}

bool BuildNvCodes()
{
    // Too many selected counties returns false before the image is touched.
    if (SelectedCountyCount() > kMaxSelectedCounties)
        return false;
    auto& nv = NvImage();
    // Both regions are rebuilt whole, so codes removed since an earlier transfer never linger.
    std::fill(nv.begin() + kNvCountyStart, nv.begin() + kNvLastSent + 1, std::uint8_t{0});

    std::size_t p = kNvCountyStart;
    for (int i = 0; i < kFipEntriesInFile; ++i) {
        const QString& entry = FipEntries[static_cast<std::size_t>(i)];
        if (!IsSelectedEntry(entry))
            continue;
        // A short entry leaves zeros where its digits are missing.
        const QString digits = BodyFipCode(EntryBody(entry));
        for (qsizetype k = 0; k < digits.size(); ++k)
            nv[p + static_cast<std::size_t>(k)] = byteOf(digits[k]);
        nv[p + 6] = '-';
        // Each county takes 7 bytes, six for digits and a '-': digits "012345" fill p..p+5, and
        // the next county starts at p+7.
        p += 7;
    }

    std::size_t q = kNvEventStart;
    // Each code takes its length plus one byte for '-': a three-letter code at q uses q through
    // q+3, so it fits only when q+3 is at most kNvLastSent.
    for (const QString& code : EventCodes) {
        if (code.isEmpty())
            continue;
        // A code that would run past the last byte sent is left out with everything after it.
        if (q + static_cast<std::size_t>(code.size()) + 1 > static_cast<std::size_t>(kNvLastSent) + 1)
            break;
        for (const QChar c : code)
            nv[q++] = byteOf(c);
        nv[q++] = '-';
    }
    return true;
}

} // namespace merrow
