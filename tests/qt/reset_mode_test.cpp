// The reset selection window and the drop-down list operations it shares with other editors.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSignalSpy>

#include "base/prompter.h"
#include "base/settings.h"
#include "base/ui/list_ops.h"
#include "channels/ui/frm_reset_mode.h"
#include "codeplug/records.h"

using namespace zb;
using namespace zb::ui;

TEST(ListOps, EmptyAndFilledLists) {
    QComboBox list;
    int16_t target = 9;
    // On an empty list, lookups return "", selecting leaves the index at -1, and ListNumberOr
    // stores the fallback 4 over the 9.
    EXPECT_EQ(ListItemByText(&list, "1"), "");
    EXPECT_EQ(ListItemByIndex(&list, 0), "");
    SelectListText(&list, "1");
    EXPECT_EQ(list.currentIndex(), -1);
    SelectListIndex(&list, 0);
    EXPECT_EQ(list.currentIndex(), -1);
    ListNumberOr(&list, target, 4);
    EXPECT_EQ(target, 4);

    list.addItems({"1", "5", "x"});
    // Out-of-range indexes, below zero or past the last item, return the first item rather than
    // "".
    const std::pair<int, const char*> byIndex[] = {{-1, "1"}, {0, "1"}, {2, "x"}, {3, "1"}, {99, "1"}};
    for (const auto& [index, item] : byIndex) EXPECT_EQ(ListItemByIndex(&list, index), item) << index;
    EXPECT_EQ(ListItemByText(&list, "5"), "5");
    // Text without an exact match also falls back to the first item.
    EXPECT_EQ(ListItemByText(&list, "7"), "1");
    EXPECT_EQ(ListItemByText(&list, "5 "), "1");  // exact match only

    SelectListText(&list, "5");
    // The selected "5" is a number, so it is stored and the fallback 0 is ignored.
    ListNumberOr(&list, target, 0);
    EXPECT_EQ(target, 5);
    SelectListIndex(&list, 2);
    ListNumberOr(&list, target, 3);
    EXPECT_EQ(target, 3);  // "x" is not a number
}

TEST(ListOps, SelectingRunsTheClickHandlingEvenForTheSameItem) {
    QComboBox list;
    list.addItems({"1", "2"});
    list.setCurrentIndex(1);
    // The spy starts after setCurrentIndex(1), so it counts only the two selections. The first
    // selects the item that is already current and still emits, with index 1.
    QSignalSpy clicks(&list, &QComboBox::currentIndexChanged);
    SelectListText(&list, "2");
    SelectListIndex(&list, 0);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks[0][0].toInt(), 1);
    EXPECT_EQ(clicks[1][0].toInt(), 0);
}

namespace {

// Fixture with a codeplug, settings and a scripted prompter. reset is a reference into the
// codeplug, so the checks see what the window stores.
struct ResetMode : ::testing::Test {
    Codeplug doc;
    Settings settings;
    ScriptedPrompter messages;
    Prompter* prompter = &messages;
    // The tests use the entries in this order: first band's group, its channel, second band's
    // group, its channel.
    std::array<int16_t, 4>& reset = doc.Data.OptionSettings.ResetSelect;

    // Marks group index g valid and puts the given channel numbers into slots 0, 1, 2 and so on of
    // that group; ChannelCount follows the list's size.
    void Group(int g, std::initializer_list<int> channels) {
        doc.Data.Groups[g].Valid = 1;
        int j = 0;
        for (int n : channels) doc.Channels[j++][g].ChNo = static_cast<int16_t>(n);
        doc.Data.Groups[g].ChannelCount = static_cast<int16_t>(channels.size());
    }
    static QComboBox* List(QWidget& w, int k) {
        // Combo1_23 and 24 are the first band's group and channel lists; 25 and 26 are the second
        // band's.
        return w.findChild<QComboBox*>(QStringLiteral("Combo1_%1").arg(k));
    }
    static QStringList Items(QComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        return items;
    }
};

}  // namespace

TEST_F(ResetMode, OpeningTakesTheFirstValidGroupAndSortedChannels) {
    // Groups are given by index while the lists count from 1, so index 1 shows as "2" and index 4
    // as "5".
    Group(1, {3, 1});
    Group(4, {8});
    Group(12, {7, 2, 30});
    // Group 3 (index 2) is not valid, so the window replaces it with the first valid group, 2.
    reset = {3, 1, 13, 30};
    FrmResetMode window(doc, settings, prompter);
    EXPECT_EQ(Items(List(window, 23)), (QStringList{"2", "5"}));
    EXPECT_EQ(List(window, 23)->currentText(), "2");
    EXPECT_EQ(Items(List(window, 24)), (QStringList{"1", "3"}));
    // Index 12 is group 13, shown as "3" because the second band's list shows the group number
    // less 10.
    EXPECT_EQ(Items(List(window, 25)), (QStringList{"3"}));
    EXPECT_EQ(Items(List(window, 26)), (QStringList{"2", "7", "30"}));
    EXPECT_EQ(List(window, 26)->currentText(), "30");
    // Only the invalid group was replaced: channel 1, group 13 and channel 30 were already valid.
    EXPECT_EQ(reset, (std::array<int16_t, 4>{2, 1, 13, 30}));
    EXPECT_TRUE(window.findChild<QWidget*>("CommandHelp")->isHidden());
    EXPECT_EQ(window.windowTitle(), "Reset Initialize");
}

TEST_F(ResetMode, ChangingTheGroupKeepsTheChannelOrTakesTheLowest) {
    Group(0, {1});
    Group(12, {7, 2, 30});
    Group(13, {9, 5});
    reset = {1, 1, 13, 5};
    FrmResetMode window(doc, settings, prompter);
    // Group 13 holds channels 2, 7 and 30, so the missing 5 becomes the lowest, 2.
    EXPECT_EQ(reset[3], 2);  // channel 5 is not in group 13
    List(window, 26)->setCurrentText("30");
    EXPECT_EQ(reset[3], 30);
    List(window, 25)->setCurrentText("4");  // band-1 group 4 is group 14
    EXPECT_EQ(reset[2], 14);
    // Group 14 holds 5 and 9. The stored 30 is not among them, so the lowest, 5, is taken.
    EXPECT_EQ(Items(List(window, 26)), (QStringList{"5", "9"}));
    EXPECT_EQ(reset[3], 5);
}

TEST_F(ResetMode, ReshowAfterGroupsChanged) {
    Group(0, {1});
    Group(2, {4, 6});
    Group(10, {1});
    reset = {3, 6, 11, 1};
    FrmResetMode window(doc, settings, prompter);
    ASSERT_EQ(reset[0], 3);

    doc.Data.Groups[2].Valid = 0;
    // With false the group lists are not rebuilt, so the now invalid group 3 still shows.
    window.ReshowByCh(false);  // group lists kept
    EXPECT_EQ(Items(List(window, 23)), (QStringList{"1", "3"}));
    // With true the group lists are rebuilt: group 3 is gone, reset[0] moves to 1 and its channel
    // to that group's only channel, 1.
    window.ReshowByCh(true);   // group 3 is dropped, the first valid group is taken
    EXPECT_EQ(Items(List(window, 23)), (QStringList{"1"}));
    EXPECT_EQ(reset[0], 1);
    EXPECT_EQ(reset[1], 1);

    Group(0, {1, 12});
    // Channel lists are refilled from the codeplug even when the group lists are kept.
    window.ReshowByCh(false);  // an added channel shows up
    EXPECT_EQ(Items(List(window, 24)), (QStringList{"1", "12"}));
}

TEST_F(ResetMode, BandWithoutValidGroupStoresNothingOutsideTheBand) {
    Group(0, {1});
    reset = {1, 1, 15, 3};
    FrmResetMode window(doc, settings, prompter);
    // No group from index 10 on is valid, so both second-band lists are empty, and reset[2] and
    // reset[3] keep 15 and 3.
    EXPECT_EQ(List(window, 25)->count(), 0);
    EXPECT_EQ(List(window, 26)->count(), 0);
    EXPECT_EQ(reset[2], 15);
    EXPECT_EQ(reset[3], 3);
}

TEST_F(ResetMode, ChineseTexts) {
    Group(0, {1});
    settings.LanguageIndex = kChinese;
    FrmResetMode window(doc, settings, prompter);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("复位初始化"));
    // Label1_26 carries the second band's frequency range followed by the translated caption.
    EXPECT_EQ(window.findChild<QWidget*>("Label1_26")->property("text").toString(),
              QString::fromUtf8("24.000000 - 30.105000 MHz 信道选择"));
}
