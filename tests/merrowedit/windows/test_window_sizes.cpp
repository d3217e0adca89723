// Every window of the receiver editor fits the smallest screen it is made for.
#include "merrowedit/windows/Mwr_Rec.h"
#include "merrowedit/windows/frmAbout.h"
#include "merrowedit/windows/frmCommPort.h"
#include "merrowedit/windows/frmDataDump.h"
#include "merrowedit/windows/frmEnterFIP.h"
#include "merrowedit/windows/frmEvent.h"
#include "merrowedit/windows/frmFIPEdit.h"
#include "merrowedit/windows/frmFIPS.h"
#include "merrowedit/windows/frmIdent.h"
#include "merrowedit/windows/frmInOuts.h"
#include "merrowedit/windows/frmOption.h"
#include "merrowedit/windows/frmRS232.h"
#include "merrowedit/windows/frmSplash.h"
#include "merrowedit/windows/frmTest.h"
#include "merrowedit/windows/frmTimers.h"
#include "merrowedit/windows/frmTip.h"

#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "../data/DataFolderTest.h"
#include "tests/support/ScreenFit.h"

using namespace merrow;

namespace {

// Adds nothing of its own to DataFolderTest; it only gives this test a fixture name.
class WindowSizes : public DataFolderTest {};

// Each window as it opens, with the frame a window manager puts around it: no border, close box
// or button lies off a 1024 x 768 screen.
TEST_F(WindowSizes, EveryWindowFitsA1024By768ScreenWithItsFrame)
{
    // Both calls run before the first window is built, so every constructor below sees the
    // settings and data they load.
    LoadRegistrySettings();
    SetDefaultData();
    // Lives for the whole test, and each frmTip is deleted within its own loop pass, so the
    // reference the last factory captures never dangles.
    QAction tipsMenu;
    // Factories rather than windows, so each window is built only at its turn and deleted before
    // the next one is made.
    std::vector<std::function<QWidget*()>> windows = {
        [] { return new Mwr_Rec; },    [] { return new frmAbout; },   [] { return new frmCommPort; },
        [] { return new frmDataDump; }, [] { return new frmEvent; },  [] { return new frmFIPS; },
        [] { return new frmEnterFIP; }, [] { return new frmFIPEdit; }, [] { return new frmIdent; },
        [] { return new frmInOuts; },  [] { return new frmOption; },  [] { return new frmRS232; },
        [] { return new frmSplash; },  [] { return new frmTest; },    [] { return new frmTimers; },
        [&tipsMenu] { return new frmTip(&tipsMenu); },
    };
    for (const auto& make : windows) {
        std::unique_ptr<QWidget> window(make());
        window->show();
        // Lets the events queued by show() be handled before the size is read.
        QApplication::processEvents();
        // On failure the message names the window's class, title and size, such as "frmAbout
        // "About" 1100x700".
        EXPECT_TRUE(qm::testing::FitsTheSmallScreen(window->size()))
            << window->metaObject()->className() << " \"" << window->windowTitle().toStdString() << "\" "
            << window->width() << "x" << window->height();
        window->hide();
    }
}

} // namespace
