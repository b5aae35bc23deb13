// The scan information window: showing the stored values, and picks in its lists by key.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QtTest/QTest>
#include <memory>
#include <string>
#include <vector>

#include "base/settings.h"
#include "channels/ui/scan_info_window.h"
#include "codeplug/records.h"

using namespace zb;

namespace {

// Each test gets a fresh document whose scan record the constructor sets to the new-document
// defaults. A test that changes the record or the settings must do so before calling Open, because
// the window reads them when it is built.
class ScanInfo : public ::testing::Test {
protected:
    Codeplug doc;
    Settings settings;
    std::unique_ptr<FrmScanInfo> window;
    // The window edits the document through doc, so the tests read its picks back from this
    // reference. It binds after doc is built because members start in the order they are declared.
    ScanInfoRecord& scan = doc.Data.OptionSettings.ScanInfo;

    ScanInfo() { scan = {0, 255, 31, 51, 1, 3, 3}; }  // the defaults of a new document

    // An ASSERT inside a void helper only leaves the helper, so a window that never shows fails
    // the test, but the caller keeps running.
    void Open() {
        window = std::make_unique<FrmScanInfo>(doc, settings);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The lists are found by object name Combo1_0 to Combo1_6. A missing one is reported together
    // with its index.
    QComboBox* List(int k) const {
        auto* list = window->findChild<QComboBox*>(QString("Combo1_%1").arg(k));
        EXPECT_NE(list, nullptr) << k;
        return list;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        // The seven lists follow the record's field order: Priority, PriorityChannel,
        // LookBackTimeA, LookBackTimeB, RevertChannel, DropoutDelayTime, TxDwellTime.
        for (int k = 0; k < 7; ++k) out.push_back(List(k)->currentText().toStdString());
        return out;
    }
    std::vector<bool> Enabled() const {
        std::vector<bool> out;
        for (int k = 0; k < 7; ++k) out.push_back(List(k)->isEnabled());
        return out;
    }
    std::vector<std::string> Items(int k) const {
        std::vector<std::string> out;
        for (int i = 0; i < List(k)->count(); ++i) out.push_back(List(k)->itemText(i).toStdString());
        return out;
    }
    // Picks an item the way the keyboard does on a closed list.
    void Pick(int k, int index) {
        while (List(k)->currentIndex() < index) QTest::keyClick(List(k), Qt::Key_Down);
        while (List(k)->currentIndex() > index) QTest::keyClick(List(k), Qt::Key_Up);
    }
};

using Texts = std::vector<std::string>;

TEST_F(ScanInfo, DefaultDataShowsNoPriorityWithItsListsDisabled) {
    Open();
    // A PriorityChannel of 255 shows as None. The look-back values 31 and 51 show as 2.00 and
    // 3.00, which is a step of 0.05 per unit. A revert value of 1 is Selected+Talk Back.
    EXPECT_EQ(Shown(), (Texts{"None", "None", "2.00", "3.00", "Selected+Talk Back", "3", "3"}));
    // With priority mode None, the priority channel and both look-back lists are disabled.
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false, false, true, true, true}));
    EXPECT_EQ(Items(4), (Texts{"Selected", "Selected+Talk Back"}));
    // Index 0 is None and stores 255, and index 40 stores 40.
    EXPECT_EQ(List(1)->count(), 41);
    // Index i stores i+1, so index 90 stores 91 and shows 5.00.
    EXPECT_EQ(List(2)->count(), 91);
    EXPECT_EQ(List(5)->count(), 301);
    EXPECT_EQ(window->windowTitle(), "Scan Information");
    EXPECT_TRUE(window->findChild<QPushButton*>("CommandHelp")->isHidden());
    EXPECT_EQ(scan, (ScanInfoRecord{0, 255, 31, 51, 1, 3, 3}));  // showing changes nothing
}

TEST_F(ScanInfo, ThePriorityModeSetsTheRevertChoicesAndTheEnabledLists) {
    Open();
    Pick(0, 1);  // Fixd
    EXPECT_EQ(Enabled(), (std::vector<bool>(7, true)));
    EXPECT_EQ(Items(4), (Texts{"Selected", "Selected+Talk Back", "Priority", "Priority+Talk Back"}));
    EXPECT_EQ(List(4)->currentText(), "Selected+Talk Back");
    EXPECT_EQ(scan.Priority, 1);
    // Revert value 1 is valid in both modes, so it stays unchanged.
    EXPECT_EQ(scan.RevertChannel, 1);

    Pick(0, 2);  // Selected: the talk-back part stays
    // In Selected mode only the Priority pair is offered, so 1 becomes 3 and the talk-back bit
    // stays.
    EXPECT_EQ(scan.RevertChannel, 3);
    EXPECT_EQ(List(4)->currentText(), "Priority+Talk Back");
    // Selected mode disables only the priority channel list.
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, true, true, true, true, true}));

    Pick(0, 0);  // None
    // Going back to None brings 3 back to 1 by the same rule.
    EXPECT_EQ(scan.RevertChannel, 1);
    Pick(4, 0);
    EXPECT_EQ(scan.RevertChannel, 0);
}

// Priority is set before Open so that every list is enabled and the key presses move it.
TEST_F(ScanInfo, EveryListStoresItsPick) {
    scan.Priority = 1;
    Open();
    Pick(1, 40);
    EXPECT_EQ(scan.PriorityChannel, 40);
    Pick(1, 0);
    // The first item stores 255, not 0.
    EXPECT_EQ(scan.PriorityChannel, 255);
    Pick(2, 0);
    EXPECT_EQ(scan.LookBackTimeA, 1);
    Pick(3, 90);
    EXPECT_EQ(scan.LookBackTimeB, 91);
    EXPECT_EQ(List(3)->currentText(), "5.00");
    Pick(5, 0);
    EXPECT_EQ(scan.DropoutDelayTime, 0);
    Pick(6, 12);
    EXPECT_EQ(scan.TxDwellTime, 12);
    Pick(4, 3);
    EXPECT_EQ(scan.RevertChannel, 3);
}

// Opening the window rewrites the stored record in place; the second record in each case is what
// it must hold afterwards.
TEST_F(ScanInfo, DataThatDoesNotFitIsBroughtIntoForm) {
    struct Case {
        ScanInfoRecord stored;
        ScanInfoRecord shown;
        const char* revertText;
    };
    const Case cases[] = {
        // A revert value that does not fit the priority mode keeps its talk-back part.
        {{0, 255, 31, 51, 3, 3, 3}, {0, 255, 31, 51, 1, 3, 3}, "Selected+Talk Back"},
        {{2, 255, 31, 51, 0, 3, 3}, {2, 255, 31, 51, 2, 3, 3}, "Priority"},
        // Values outside their lists take the first item.
        {{5, 77, 0, 200, 1, 999, -4}, {0, 255, 1, 1, 1, 0, 0}, "Selected+Talk Back"},
    };
    // Each case opens a new window on its record, and reset destroys it before the next case.
    for (const Case& c : cases) {
        scan = c.stored;
        Open();
        EXPECT_EQ(scan, c.shown);
        EXPECT_EQ(List(4)->currentText().toStdString(), c.revertText);
        window.reset();
    }
}

TEST_F(ScanInfo, ChineseTexts) {
    settings.LanguageIndex = kChinese;
    Open();
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("扫描信息"));
    EXPECT_EQ(List(0)->currentText(), QString::fromUtf8("无"));
    EXPECT_EQ(List(4)->currentText(), QString::fromUtf8("选定+当前通话"));
    // The & marks the C key as the button's mnemonic.
    EXPECT_EQ(window->findChild<QPushButton*>("CommandClose")->text(), QString::fromUtf8("关闭(&C)"));
}

}  // namespace
