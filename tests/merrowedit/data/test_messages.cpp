/*
 * Checks that error codes map to their exact message boxes and that event codes map to their
 * display text and class. It also checks that the event boxes' codes are unique and each has a
 * display text.
 */
#include "merrowedit/data/EventTable.h"
#include "merrowedit/data/Messages.h"
#include "platform/testing/ScriptedServices.h"

#include <gtest/gtest.h>

#include "tests/support/QStringPrinter.h"

using namespace merrow;

// Each code is shown on a cleared list, so exactly one box per call proves a single message; every
// box has the same title, an OK button and the exclamation icon.
TEST(Messages, EveryCodeShowsItsExactText)
{
    platform::doubles::ScriptedServices s;
    const std::pair<int, const char*> rows[] = {
        {1, "Error #201:  Selected Serial Port will not open"},
        {2, "Error #202:  Serial Connection Not Established\r\nNote: Insure receiver monitor switch is DOWN. "},
        {3, " Error, No Transmitter Location Selected. "},
        {5, " Error, More than 24 FIP codes selected. "},
        {10, "Error #301:  No History Data to Print. "},
        {12, "Error #303:  No History Data to Save. "},
        {50, "Error #500:  Could not load your Web Browser. "},
    };
    for (const auto& [code, text] : rows) {
        s.messageBox.shown.clear();
        ShowErrorMessage(code);
        ASSERT_EQ(s.messageBox.shown.size(), 1u) << code;
        const platform::MessageRequest& r = s.messageBox.shown[0];
        EXPECT_EQ(r.text, QString::fromLatin1(text)) << code;
        EXPECT_EQ(r.title, "Merrow Digital Weather Receiver");
        EXPECT_EQ(r.buttons, platform::MsgButtons::OK);
        EXPECT_EQ(r.icon, platform::MsgIcon::Exclamation);
    }
    // Code 4 has no row in this table and shows nothing at all.
    s.messageBox.shown.clear();
    ShowErrorMessage(4);
    EXPECT_TRUE(s.messageBox.shown.empty());
}

// The table's spellings ("Inforcement", "Harzard") are checked as they stand. The lookup is
// case-sensitive: "tor" is unknown, as are "EAN" and the empty code.
TEST(EventTable, DisplayTextsAndClassesKeepTheirSpelling)
{
    const std::tuple<const char*, const char*, int> rows[] = {
        {"ADR", "Administration Message", 0},
        {"LEW", "Law Inforcement Warning", 1},
        {"RHW", "Radiological Harzard Warning", 1},
        {"HMA", "Hazards Material Watch", 2},
        {"HUW", "Hurricane / Tropical Storm Warning", 1},
        {"HWW", "High Wind Warning", 1},
        {"DMO", "System Demo / Practice", 0},
        {"SVR", "Severe Thunderstorm Warning", 1},
        {"TOA", "Tornado Watch", 2},
        {"RMT", "Required Monthly Test", 0},
        {"tor", "Unknown Event Code", 0},
        {"EAN", "Unknown Event Code", 0},
        {"", "Unknown Event Code", 0},
    };
    for (const auto& [code, text, cls] : rows) {
        // Set to 99 before each lookup, so class 0 for an unknown code proves that the lookup
        // wrote it and did not leave it untouched.
        EventClass = 99;
        EXPECT_EQ(EventCodeName(code), QString::fromLatin1(text)) << code;
        EXPECT_EQ(EventClass, cls) << code;
    }
}

// Boxes with an empty code are skipped; the 36 with a code must be unique and each must name a
// known event.
TEST(EventTable, EveryBoxCodeHasADisplayTextAndCodesAreUnique)
{
    QSet<QString> seen;
    int withCode = 0;
    for (const EventBox& box : EventBoxes()) {
        const QString code = QString::fromLatin1(box.code);
        if (code.isEmpty())
            continue;
        ++withCode;
        EXPECT_FALSE(seen.contains(code)) << box.code;
        seen.insert(code);
        EXPECT_NE(EventCodeName(code), "Unknown Event Code") << box.code;
    }
    EXPECT_EQ(withCode, 36);
    EXPECT_STREQ(EventBoxes()[40].code, "SVR");
    EXPECT_STREQ(EventBoxes()[41].code, "TOR");
    // A box caption may differ from the event's display text: box 24 reads "Administrative
    // Message", while ADR displays as "Administration Message".
    EXPECT_STREQ(EventBoxes()[24].caption, "Administrative Message");
}
