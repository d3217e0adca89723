// The unlock window beside the main window: a fresh window for every opening, another project
// opened under it, and the main window's exit.
#include "MainWindowFixture.h"

#include "quillonedit/editors/frmUnlock.h"

#include <QAction>
#include <QLineEdit>

using namespace quillon;
using quillon::testing::MainWindowTest;

namespace {

// Tests the modeless unlock window. The fixture writes projects with chosen unlock bytes and
// password, opens them with ProcessOpen, and opens frmUnlock from the menu. The tests check that
// an open window follows a newly opened project, that each opening reads the image afresh instead
// of text typed before, and that exit with empty fields asks nothing. Closed windows are deleted
// later, so posted DeferredDelete events are delivered before findChild is asked whether the
// window still exists. The saved bytes kept in `images` let each test check that the image was
// left unchanged.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class ModelessUnlock : public MainWindowTest {
protected:
    // Writes a project whose unlock number and password are given, every other byte `fill`.
    QString project(const QString& base, std::uint8_t fill, std::initializer_list<int> unlock,
                    const QByteArray& password)
    {
        image().bytes().fill(fill);
        image().bytes()[kImageBytes] = 0;   // the spare byte is never saved
        // Unlock bytes go from 512 onward in order: {7, 1, 2, …, 7} shows as "1234567" in the
        // label below, and {0} shows as an empty label.
        int at = 512;
        for (int b : unlock)
            image().set(at++, static_cast<std::uint8_t>(b));
        // Clears the 16 password bytes, then stores the length at 19496 and the characters from
        // 19497; "aaa" gives 3, 'a', 'a', 'a'.
        for (int i = 0; i < 16; ++i)
            image().set(19496 + i, 0);
        image().set(19496, static_cast<std::uint8_t>(password.size()));
        for (int i = 0; i < password.size(); ++i)
            image().set(19497 + i, static_cast<std::uint8_t>(password[i]));
        // Keeps the bytes exactly as written, so later checks can compare the live image with
        // them.
        images[base] = image().bytes();
        EXPECT_TRUE(SaveAllFiles(dir.filePath(base)));
        // Clears the image, so each test starts with no project loaded until it calls ProcessOpen.
        resetImageForTests();
        return dir.filePath(base + ".001");
    }
    frmUnlock* openUnlock()
    {
        w->findChild<QAction*>("mnuUnlock")->trigger();
        // Returns the single unlock window if the menu left one open, and null otherwise.
        return w->findChild<frmUnlock*>();
    }
    std::map<QString, ControllerImage::Bytes> images;
};

TEST_F(ModelessUnlock, AnotherProjectOpenedShowsItsValuesAndWritesNothingOfTheOldOne)
{
    const QString a = project("a", 0, {7, 1, 2, 3, 4, 5, 6, 7}, "aaa");
    const QString b = project("b", 0x33, {7, 9, 9, 9, 9, 9, 9, 9}, "bbb");
    MDIForm1& win = load();
    ASSERT_TRUE(ProcessOpen(a, win));
    frmUnlock* unlock = openUnlock();
    ASSERT_NE(unlock, nullptr);
    EXPECT_FALSE(win.lastOpening().modal);
    EXPECT_TRUE(unlock->isVisible());
    EXPECT_EQ(unlock->lblNum->text(), "1234567");
    EXPECT_EQ(unlock->txtPassword->text(), "aaa");
    unlock->txtPassword->setText("typed for a");

    ASSERT_TRUE(ProcessOpen(b, win));
    DeleteClosedWindows();
    // After another project opens, the same window object stays and shows b's values.
    ASSERT_EQ(win.findChild<frmUnlock*>(), unlock) << "the window stays, showing b";
    EXPECT_TRUE(unlock->isVisible());
    EXPECT_EQ(unlock->lblNum->text(), "9999999");
    EXPECT_EQ(unlock->txtPassword->text(), "bbb");
    // The text typed for a must not reach b's image.
    EXPECT_TRUE(image().bytes() == images["b"]) << "nothing of a reaches b";
    EXPECT_TRUE(s.messageBox.shown.empty());

    // OK after the switch writes b's own values back, so b's bytes are unchanged.
    unlock->cmdOK_Click();
    EXPECT_TRUE(image().bytes() == images["b"]);
}

TEST_F(ModelessUnlock, EveryOpeningShowsTheImageNotADiscardedText)
{
    const QString a = project("a", 0, {7, 1, 2, 3, 4, 5, 6, 7}, "aaa");
    MDIForm1& win = load();
    ASSERT_TRUE(ProcessOpen(a, win));
    frmUnlock* first = openUnlock();
    // A second menu click does not create a second window.
    EXPECT_EQ(openUnlock(), first) << "a second menu click brings the open window forward";
    first->txtPassword->setText("discarded");
    // Closing discards the typed text and, once deleted, the window is gone.
    first->close();   // the close box writes no password
    DeleteClosedWindows();
    EXPECT_EQ(win.findChild<frmUnlock*>(), nullptr);

    frmUnlock* second = openUnlock();
    ASSERT_NE(second, nullptr);
    // A new window shows the image's password, not the discarded text.
    EXPECT_EQ(second->txtPassword->text(), "aaa");
    second->cmdOK_Click();
    EXPECT_TRUE(image().bytes() == images["a"]);
}

TEST_F(ModelessUnlock, ExitWithTheWindowOpenAndEmptyFieldsAsksNothing)
{
    const QString a = project("a", 0, {0}, "");
    MDIForm1& win = load();
    ASSERT_TRUE(ProcessOpen(a, win));
    frmUnlock* unlock = openUnlock();
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->lblNum->text(), "");
    EXPECT_EQ(unlock->txtPassword->text(), "");
    // With an empty unlock number and password, exit asks no question and changes no byte.
    EXPECT_TRUE(win.close());
    EXPECT_TRUE(s.messageBox.shown.empty()) << s.messageBox.texts().join("|").toStdString();
    EXPECT_TRUE(image().bytes() == images["a"]);
}

TEST(HelpFile, HasTopicsForStatisticsFlushMemoryAndUnlock)
{
    QFile file(qEnvironmentVariable("QM_SOURCE_DIR") + "/data/Help/Quillon.hlp");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // Each of these context numbers must have its own name="context-N" anchor in the help file.
    for (int context : {103, 104, 202, 906})
        EXPECT_TRUE(html.contains(QStringLiteral(R"(name="context-%1")").arg(context))) << context;
}

} // namespace
