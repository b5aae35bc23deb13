// A document edited in the key assignment, DTMF and FleetSync windows keeps every value through
// a save and a reopen, and showing it again changes no byte.
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <vector>

#include "app/document_lifecycle.h"
#include "app/files_wiring.h"
#include "base/file_util.h"
#include "features/ui/frm_dtmf.h"
#include "features/ui/frm_fleet_sync.h"
#include "features/ui/frm_key_assignm.h"
#include "files/data_files.h"
#include "files/templates.h"
#include "qt/service_windows_fixture.h"
#include "testmode/ui/frm_test_fre.h"

using namespace zb;
using namespace zb::ui;

namespace {

struct ServiceWindowFiles : test::ServiceWindowFixture {};

}  // namespace

// The settings are edited through three windows, saved, reset to defaults and loaded again. The
// bytes built from the reloaded document must then equal the saved files.
TEST_F(ServiceWindowFiles, EditsSurviveSaveAndReopenByteForByte) {
    // Open does not close the window it replaces; it destroys it through reset.
    Open<FrmKeyAssignm>();
    List(0)->setCurrentIndex(List(0)->findText("Monitor"));
    List(1)->setCurrentIndex(List(1)->findText("Scan+Temporary Delete"));

    Open<FrmDTMF>();
    List(2)->setCurrentIndex(List(2)->findText("450"));
    List(5)->setCurrentIndex(List(5)->findText("B"));
    List(9)->setCurrentIndex(1);
    test::FindControl<QTabWidget>(window.get(), "TabStrip1")->setCurrentIndex(1);
    // Leaving the box for the other one ends the entry. The typed c# comes back as C#.
    TypeAndLeave(Box("Text1_0"), "0123456789", Box("Text1_1"));
    TypeAndLeave(Box("Text1_1"), "c#", Box("Text1_0"));
    test::FindControl<QTabWidget>(window.get(), "TabStrip1")->setCurrentIndex(2);
    // ClickCell counts rows from 1, so this is the fourth row of the grid.
    ClickCell(4, 1);
    QTest::keyClicks(Box("Text1_2"), "0123456789abcd*#");
    ClickCell(7, 1);
    QTest::keyClicks(Box("Text1_2"), "5");
    // The close comes after the last keystrokes, so the open cell edit is finished before the next
    // Open replaces the window.
    window->close();

    Open<FrmFleetSync>();
    List(0)->setCurrentIndex(List(0)->findText("349"));
    List(1)->setCurrentIndex(List(1)->findText("2500"));
    List(3)->setCurrentIndex(List(3)->findText("5999"));
    test::FindControl<QTabWidget>(window.get(), "TabStrip1")->setCurrentIndex(1);
    ClickCell(3, 2);
    // After the reload, the A typed here shows as All.
    QTest::keyClicks(Box("Text1"), "A");
    ClickCell(1, 1);
    QTest::keyClicks(Box("Text1"), "222");
    window->close();
    window.reset();

    // This copy is what the reload must restore.
    const OptionSettingsRecord edited = settings;
    // The picks Monitor and Scan+Temporary Delete store 4 and 7.
    EXPECT_EQ(edited.KeyAssignment, (KeyAssignmentRecord{4, 7}));
    EXPECT_EQ(edited.DtmfMemoryCount, 2);
    EXPECT_EQ(edited.FleetSyncStatusCount, 2);
    // The save writes service.dat and, next to it, service.fre, which is read below.
    const std::string path = dir / "service.dat";
    ASSERT_TRUE(SaveFiles(DocumentFilesOf(ctx), path));
    const std::string dataBytes = ReadFileBytes(path).value_or("");
    const std::string channelBytes = ReadFileBytes(dir / "service.fre").value_or("");
    ASSERT_FALSE(dataBytes.empty());

    // The reset to defaults must differ from the edits, so that the load alone has to bring every
    // value back.
    ApplyDefaults(DocumentDefaultsOf(ctx));
    ASSERT_NE(settings, edited);
    ASSERT_TRUE(GuardedLoad(DocumentFilesOf(ctx), VersionCheckOf(ctx), path));
    EXPECT_EQ(settings, edited);

    // Showing the reopened document in every window and closing them changes nothing.
    Open<FrmKeyAssignm>();
    EXPECT_EQ(List(1)->currentText(), "Scan+Temporary Delete");
    Open<FrmDTMF>();
    EXPECT_EQ(Box("Text1_0")->text(), "0123456789");
    EXPECT_EQ(Box("Text1_1")->text(), "C#");
    EXPECT_EQ(Cell(4, 1), "0123456789ABCD*#");
    EXPECT_EQ(Cell(7, 1), "5");
    window->close();
    Open<FrmFleetSync>();
    EXPECT_EQ(List(1)->currentText(), "2500");
    EXPECT_EQ(Cell(3, 2), "All");
    EXPECT_EQ(Cell(1, 1), "222");
    window->close();
    Open<FrmTestFre>(ctx.settings, *ctx.prompter, ctx.Doc);
    window->close();
    window.reset();
    // No window raised a prompt.
    EXPECT_TRUE(Messages().empty());
    // The bytes are built again from the document in memory, so an equal result shows that no
    // window changed a value.
    const auto [data, channels] = DocumentFileBytes(ctx.Doc, ctx.identity);
    EXPECT_EQ(data, dataBytes);
    EXPECT_EQ(channels, channelBytes);
}

// An edit in any of these windows is an unsaved change: Exit, Open and New ask before it is lost.
TEST_F(ServiceWindowFiles, EveryWindowsEditCountsAsUnsaved) {
    struct Case {
        const char* name;
        std::function<void(ServiceWindowFiles&)> edit;
    };
    const std::vector<Case> cases = {
        {"key assignment", [](ServiceWindowFiles& t) {
             t.Open<FrmKeyAssignm>();
             t.List(1)->setCurrentIndex(t.List(1)->findText("Key Lock"));
         }},
        {"DTMF setting", [](ServiceWindowFiles& t) {
             t.Open<FrmDTMF>();
             t.List(2)->setCurrentIndex(t.List(2)->findText("450"));
         }},
        {"DTMF autodial memory", [](ServiceWindowFiles& t) {
             t.Open<FrmDTMF>();
             test::FindControl<QTabWidget>(t.window.get(), "TabStrip1")->setCurrentIndex(2);
             t.ClickCell(4, 1);
             QTest::keyClicks(t.Box("Text1_2"), "12");
             t.window->close();
         }},
        {"FleetSync setting", [](ServiceWindowFiles& t) {
             t.Open<FrmFleetSync>();
             t.List(1)->setCurrentIndex(t.List(1)->findText("2500"));
         }},
        {"fleet list", [](ServiceWindowFiles& t) {
             t.Open<FrmFleetSync>();
             test::FindControl<QTabWidget>(t.window.get(), "TabStrip1")->setCurrentIndex(1);
             t.ClickCell(1, 1);
             QTest::keyClicks(t.Box("Text1"), "222");
             t.window->close();
         }},
    };
    // Every case starts from the same document and stages it as saved, so only its own edit can
    // make the document unsaved.
    const Codeplug start = ctx.Doc;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.Doc = start;
        CopyToStage(StagedDocumentOf(ctx));
        ASSERT_TRUE(IsSaved(ctx));
        c.edit(*this);
        // The window is destroyed before the check, and the grid cases close it after typing.
        window.reset();
        EXPECT_FALSE(IsSaved(ctx));
    }
}
