// The Window menu's tiling and icon arrangement, and the display-only Radio Information window.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "link/ui/frm_radio_info.h"
#include "main_window_fixture.h"
#include "support/qt_wait.h"

using namespace zb;
using namespace zb::test;
using zb::ui::Qs;

TEST_F(MainWindowFixture, TileCommandsStackOrSideBySideAndArrangeIconsLinesUpMinimisedChildren) {
    Open();
    main->resize(900, 700);
    main->ShowChild(kOptFeaturesKey);
    main->ShowChild(kEmbMsgKey);
    auto* mdi = main->findChild<QMdiArea*>("mdiArea");
    const QSize area = mdi->viewport()->size();
    const auto frames = mdi->subWindowList();
    // The two children shown here plus the one opened by `Open`.
    ASSERT_EQ(frames.size(), 3);

    // Tiling horizontally stacks the frames at full width, top to bottom. The last frame ends at
    // the viewport's bottom pixel, which is `height - 1` because `bottom()` is inclusive.
    Action("mnuWindowTileHorizontal")->trigger();
    for (QMdiSubWindow* f : frames) EXPECT_EQ(f->width(), area.width());
    EXPECT_EQ(frames[0]->y(), 0);
    EXPECT_EQ(frames[1]->y(), frames[0]->height());
    EXPECT_EQ(frames[2]->geometry().bottom(), area.height() - 1);

    // Tiling vertically gives every frame the full height and places the frames side by side.
    Action("mnuWindowTileVertical")->trigger();
    for (QMdiSubWindow* f : frames) EXPECT_EQ(f->height(), area.height());
    EXPECT_EQ(frames[1]->x(), frames[0]->width());

    frames[0]->showMinimized();
    frames[2]->showMinimized();
    // The minimised frames are moved to scattered places so that arranging has something to undo.
    frames[0]->move(300, 10);
    frames[2]->move(10, 10);
    // Arranging lines both minimised frames up along the bottom edge, one starting at x 0, at
    // different x positions.
    Action("mnuWindowArrangeIcons")->trigger();
    EXPECT_EQ(frames[0]->geometry().bottom(), area.height() - 1);
    EXPECT_EQ(frames[2]->geometry().bottom(), area.height() - 1);
    EXPECT_EQ(std::min(frames[0]->x(), frames[2]->x()), 0);
    EXPECT_NE(frames[0]->x(), frames[2]->x());
    EXPECT_EQ(frames[1]->height(), area.height());  // the open child is left where it is
}

TEST_F(MainWindowFixture, RadioInformationShowsTheModelRecordInBothLanguages) {
    auto& m = ctx.Doc.Data.ModelInfo;
    m.ModelType.Set("ZB3471");
    m.RadioBandCode = 1;
    m.SerialNumber.Set("20250101");
    // The same record is shown in each language. Only the title changes, while the three boxes
    // show the same text.
    for (int language : {kEnglish, kChinese}) {
        ctx.settings.LanguageIndex = language;
        ui::FrmRadioInfo window(ctx.settings, *ctx.prompter, ctx.Doc.Data.ModelInfo);
        EXPECT_EQ(window.windowTitle(), Qs(language == kEnglish ? "Radio Information" : "对讲机信息"));
        // Only the first three characters of the model type are shown.
        EXPECT_EQ(window.findChild<QLineEdit*>("Text1_0")->text(), "ZB3");
        EXPECT_EQ(window.findChild<QLineEdit*>("Text1_1")->text(), "24.000000 - 30.105000 MHz");
        EXPECT_EQ(window.findChild<QLineEdit*>("Text1_2")->text(), "20250101");
        for (const char* box : {"Text1_0", "Text1_1", "Text1_2"})
            EXPECT_TRUE(window.findChild<QLineEdit*>(box)->isReadOnly()) << box;
        // The help button is hidden, and Close hides the window.
        EXPECT_FALSE(window.findChild<QPushButton*>("CommandHelp")->isVisibleTo(&window));
        window.show();
        window.findChild<QPushButton*>("CommandClose")->click();
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(m.SerialNumber.Raw(), "20250101");  // shown only
}
