/*
 * Tests for the expanded switch dialog, which shows one byte per line as eight bit pictures. It
 * shows ten lines per page across four pages, with switch 1 at 18680 and switch 2 at 18720. Each
 * picture click toggles its bit in the image at once, before OK. The byte is areaStart + 10*page +
 * row - 1, and the pictures are indexed as Img[row-1][bit]. Each show starts again on the first
 * page. Switch numbers other than 1 or 2 write nothing.
 */
#include "quillonedit/editors/frmExp.h"
#include "tests/support/ImageFixture.h"

#include "platform/testing/ScriptedServices.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillon;
using namespace quillon::testing;

TEST(ExpandedSwitch, EveryPictureFlipsItsOwnBitOnBothSwitches)
{
    platform::doubles::ScriptedServices s;
    for (int sw : {1, 2}) {
        // Each switch gets its own pattern, so a write landing in the other switch's area would
        // show up as a difference.
        FillImagePattern(40 + static_cast<std::uint32_t>(sw));
        Bytes expected = Snapshot();
        frmExp dialog(sw);
        dialog.show();
        const int areaStart = sw == 1 ? 18680 : 18720;
        for (int page = 0; page < 4; ++page) {
            dialog.opt1_Click(page);
            for (int row = 1; row <= 10; ++row)
                for (int bit = 0; bit < 8; ++bit) {
                    // Flip only the bits whose (row + bit + page) is odd, so neighbours stay put.
                    if ((row + bit + page) % 2 == 0)
                        continue;
                    dialog.Img_Click(row, bit);
                    // Each bit is flipped once, so XOR tracks it. For example, switch 2, page 3,
                    // row 10 gives 18720 + 30 + 9 = 18759.
                    expected[static_cast<std::size_t>(areaStart + 10 * page + row - 1)] ^= static_cast<std::uint8_t>(1u << bit);
                }
        }
        EXPECT_TRUE(ImageEquals(expected)) << "switch " << sw;
    }
}

TEST(ExpandedSwitch, ClickingPicturesWithTheMouse)
{
    platform::doubles::ScriptedServices s;
    FillImagePattern(50);
    // The target bytes are set to known values so the expected results are exact: bit 2 of 0 is
    // 0x04, and bit 7 of 0x01 is 0x81.
    PutImage(18690, {0});
    PutImage(18759, {0x01});
    Bytes expected = Snapshot();

    {
        // Switch #1, page "11-20": the third picture of the top row is bit 2 of byte 18690.
        frmExp dialog(1);
        dialog.show();
        QTest::mouseClick(dialog.opt1[1], Qt::LeftButton);
        EXPECT_EQ(dialog.lblA[0]->text(), "11");
        QTest::mouseClick(dialog.Img[0][2], Qt::LeftButton);
        Put(expected, 18690, {0x04});
        EXPECT_TRUE(ImageEquals(expected));
        // pictureIsOnForTests numbers rows from 1, while Img numbers them from 0, so this checks
        // the picture just clicked.
        EXPECT_TRUE(dialog.pictureIsOnForTests(1, 2));
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        // Switch #2, page "31-40": the bottom row is line 40 at 18759, its rightmost picture bit 7.
        frmExp dialog(2);
        dialog.show();
        QTest::mouseClick(dialog.opt1[3], Qt::LeftButton);
        EXPECT_EQ(dialog.lblA[9]->text(), "40");
        QTest::mouseClick(dialog.Img[9][7], Qt::LeftButton);
        Put(expected, 18759, {0x81});
        EXPECT_TRUE(ImageEquals(expected));
        // A second click on the same picture puts the byte back.
        QTest::mouseClick(dialog.Img[9][7], Qt::LeftButton);
        Put(expected, 18759, {0x01});
        EXPECT_TRUE(ImageEquals(expected));
    }
}

TEST(ExpandedSwitch, RowsShowTheirLineBytes)
{
    platform::doubles::ScriptedServices s;
    resetImageForTests();
    // Rows 1 to 3 of page 0 read 0, 255 and 129 = 0x81. Only bits 0 and 7 of the third row are on.
    PutImage(18720, {0, 255, 129});
    frmExp dialog(2);
    dialog.show();
    for (int bit = 0; bit < 8; ++bit) {
        EXPECT_FALSE(dialog.pictureIsOnForTests(1, bit));
        EXPECT_TRUE(dialog.pictureIsOnForTests(2, bit));
        EXPECT_EQ(dialog.pictureIsOnForTests(3, bit), bit == 0 || bit == 7) << bit;
    }
}

TEST(ExpandedSwitch, PagesAndTheirRowLabels)
{
    platform::doubles::ScriptedServices s;
    resetImageForTests();
    PutImage(18680 + 20, {0x10});   // line 21 of switch #1
    frmExp dialog(1);
    dialog.show();
    EXPECT_EQ(dialog.lblA[0]->text(), "1");
    EXPECT_EQ(dialog.lblA[9]->text(), "10");
    EXPECT_FALSE(dialog.pictureIsOnForTests(1, 4));

    dialog.opt1_Click(2);
    EXPECT_EQ(dialog.CurrentPage, 2);
    // LineBase is the area start plus 10 times the page: 18680 + 20.
    EXPECT_EQ(dialog.LineBase, 18700);
    EXPECT_EQ(dialog.lblA[0]->text(), "21");
    EXPECT_EQ(dialog.lblA[9]->text(), "30");
    EXPECT_TRUE(dialog.pictureIsOnForTests(1, 4));

    // Activating again opens on page "01-10".
    dialog.hide();
    // Hiding and showing again counts as a new opening, which resets the page and its labels.
    dialog.show();
    EXPECT_EQ(dialog.CurrentPage, 0);
    EXPECT_TRUE(dialog.opt1[0]->isChecked());
    EXPECT_EQ(dialog.lblA[0]->text(), "1");
}

TEST(ExpandedSwitch, ASwitchNumberOtherThan1Or2WritesNothing)
{
    platform::doubles::ScriptedServices s;
    FillImagePattern(51);
    const Bytes before = Snapshot();
    for (int sw : {0, 3}) {
        frmExp dialog(sw);
        dialog.show();
        dialog.opt1_Click(1);
        QTest::mouseClick(dialog.Img[0][0], Qt::LeftButton);
        // Both the mouse click and the direct handler call are ignored for these switch numbers.
        dialog.Img_Click(10, 7);
    }
    // ToggleExpBit returns false, and writes nothing, for an address past 18759 or a bit outside 0
    // to 7.
    EXPECT_FALSE(ToggleExpBit(18760, 0));   // the byte after switch #2
    EXPECT_FALSE(ToggleExpBit(18680, 8));
    EXPECT_TRUE(ImageEquals(before));
}
