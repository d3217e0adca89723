// The widget kit both programs share.
#include "platform/testing/ScriptedServices.h"
#include "platform/widgets/ClickLabel.h"
#include "platform/widgets/HelpDisplay.h"
#include "platform/widgets/SvgIcon.h"
#include "platform/widgets/Windows.h"
#include "tests/support/QStringPrinter.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::widgets;

TEST(ClickLabel, ReportsTheModifiersHeldAtTheClick)
{
    ClickLabel label("12");
    label.resize(60, 20);
    QSignalSpy spy(&label, &ClickLabel::clicked);
    const Qt::KeyboardModifiers cases[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ControlModifier | Qt::ShiftModifier};
    for (const Qt::KeyboardModifiers held : cases)
        QTest::mouseClick(&label, Qt::LeftButton, held, QPoint(10, 10));
    ASSERT_EQ(spy.count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(spy[i][0].value<Qt::KeyboardModifiers>(), cases[i]) << i;
}

TEST(ShowHelp, AsksTheViewerForThePageAndReportsAFileItCannotShow)
{
    struct Case {
        HelpPage page;
        int context;
        QString call;
    };
    const Case cases[] = {
        {HelpPage::Contents, 0, "contents /p/Help/X.hlp"},
        {HelpPage::Search, 0, "search /p/Help/X.hlp"},
        {HelpPage::Topic, 902, "topic 902 /p/Help/X.hlp"},
    };
    for (const Case& c : cases) {
        doubles::ScriptedServices s;
        EXPECT_TRUE(ShowHelp("/p/Help/X.hlp", "Title", c.page, c.context));
        s.help.result = false;
        EXPECT_FALSE(ShowHelp("/p/Help/X.hlp", "Title", c.page, c.context));
        EXPECT_EQ(s.help.calls, QStringList({c.call, c.call}));
        ASSERT_EQ(s.messageBox.shown.size(), 1u);
        EXPECT_EQ(s.messageBox.shown[0].text, "Unable to open the help file /p/Help/X.hlp");
        EXPECT_EQ(s.messageBox.shown[0].title, "Title");
        EXPECT_EQ(s.messageBox.shown[0].icon, MsgIcon::Exclamation);
    }
}

TEST(Win95Shrival, MinimisesAndKeepsTheOtherStates)
{
    QWidget window;
    window.setWindowState(Qt::WindowMaximized);
    Win95Shrival(window);
    EXPECT_EQ(window.windowState(), Qt::WindowMaximized | Qt::WindowMinimized);
}

// Each feature the icons use, drawn where the SVG puts it: a viewBox of half the size (so twice the
// scale), a rounded rectangle, a circle, absolute and relative path commands with a close, a curve,
// and a stroke with round caps that a g hands down with its fill of none.
TEST(SvgIcon, DrawsTheFeaturesTheProgramIconsUse)
{
    QString error;
    const QIcon icon = SvgIcon(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a test drawing -->
<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 32 32">
  <rect x="0" y="0" width="32" height="32" rx="4" fill="#00f"/>
  <circle cx="8" cy="8" r="4" fill="red"/>
  <path d="M16 2 h8 v8 H16 Z" fill="#00ff00"/>
  <g stroke="#ffffff" stroke-width="4" fill="none" stroke-linecap="round">
    <path d="M4,24 l8-0"/>
  </g>
  <path d="M20 20 Q28 20 28 28 L20 28 z" fill="#ffff00" stroke="#000000" stroke-width="0.5" stroke-linejoin="round"/>
</svg>)", &error);
    ASSERT_FALSE(icon.isNull()) << error.toStdString();
    const QImage drawn = icon.pixmap(64, 64).toImage();
    ASSERT_EQ(drawn.size(), QSize(64, 64));
    const auto at = [&drawn](int x, int y) { return drawn.pixelColor(x, y).name(QColor::HexArgb).toStdString(); };
    EXPECT_EQ(at(0, 0), "#00000000");      // outside the rounded corner
    EXPECT_EQ(at(32, 32), "#ff0000ff");    // the rectangle
    EXPECT_EQ(at(16, 16), "#ffff0000");    // the circle
    EXPECT_EQ(at(40, 12), "#ff00ff00");    // the square of h, v, H and Z
    EXPECT_EQ(at(52, 12), "#ff0000ff");    // beside it
    EXPECT_EQ(at(16, 48), "#ffffffff");    // the stroked line
    EXPECT_EQ(at(5, 48), "#ffffffff");     // its round cap, past the line's start
    EXPECT_EQ(at(16, 40), "#ff0000ff");    // no fill under it
    EXPECT_EQ(at(44, 50), "#ffffff00");    // inside the curve
    EXPECT_EQ(at(54, 42), "#ff0000ff");    // outside it, beyond the bend
    // Each size desktops ask for.
    EXPECT_EQ(icon.availableSizes().size(), 7);
}

// Anything else draws nothing, and says what it met, rather than a picture that is not the file's.
TEST(SvgIcon, RefusesWhatItDoesNotDraw)
{
    const auto svg = [](const char* inside) {
        return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">)") + inside + "</svg>";
    };
    const struct {
        QByteArray text;
        const char* named;
    } cases[] = {
        {svg(R"(<ellipse cx="3" cy="3" rx="2" ry="1"/>)"), "element ellipse"},
        {svg(R"(<path d="M0 0 A 5 5 0 0 1 10 10"/>)"), "path command A"},
        {svg(R"(<path d="M0 0 L 10"/>)"), "a number expected"},
        {svg(R"(<path d="M0 0 Z 5 5"/>)"), "a command expected"},
        {svg(R"x(<rect width="4" height="4" transform="rotate(45)"/>)x"), "attribute transform"},
        {svg(R"(<g opacity="0.5"><rect width="4" height="4"/></g>)"), "attribute opacity"},
        {svg(R"(<circle r="4" fill="#80ff0000"/>)"), "colour \"#80ff0000\""},
        {svg(R"(<circle r="4" fill="reddish"/>)"), "colour \"reddish\""},
        {svg(R"(<rect width="4px" height="4"/>)"), "width is not a number"},
        {svg(R"(<rect width="4" height="4" stroke-linecap="pointed"/>)"), "stroke-linecap"},
        {svg(R"(<rect width="4" height="4">)"), "XML"},
        {R"(<html/>)", "element html at the top"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "without a size"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_TRUE(SvgIcon(c.text, &error).isNull()) << c.text.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.named))) << c.text.toStdString() << ": " << error.toStdString();
    }
}
