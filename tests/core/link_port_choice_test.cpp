// The communication-port dialog's list and choice, and the status bar's port text.

#include <gtest/gtest.h>

#include "base/ini_file.h"
#include "base/settings.h"
#include "link/port_choice.h"
#include "support/temp_dir.h"

namespace zb {
namespace {

// BuildPortChoice lists one "COM" item per port in the given order, selects the wanted port's
// index and takes its number as portId. An absent port falls back to the first item, and no ports
// gives -1 and 0.
TEST(LinkPortChoice, ListKeepsSystemOrderAndShowsTheWantedPort) {
    struct Case {
        std::vector<int> ports;
        int show;
        int selected;
        int portId;
    } cases[] = {
        {{10, 2, 5}, 2, 1, 2},    // COM10 may come before COM2
        {{10, 2, 5}, 7, 0, 10},   // missing: the first item
        {{}, 3, -1, 0},           // nothing to choose
    };
    for (const auto& c : cases) {
        const PortChoice choice = BuildPortChoice(c.ports, c.show);
        ASSERT_EQ(choice.items.size(), c.ports.size());
        for (size_t i = 0; i < c.ports.size(); ++i) EXPECT_EQ(choice.items[i], "COM" + std::to_string(c.ports[i]));
        EXPECT_EQ(choice.selected, c.selected);
        EXPECT_EQ(choice.portId, c.portId);
    }
    // Only the number after "COM" counts; anything else gives 0.
    EXPECT_EQ(PortIdOfItem("COM12"), 12);
    EXPECT_EQ(PortIdOfItem("COM"), 0);
    EXPECT_EQ(PortIdOfItem("COMx"), 0);
    EXPECT_EQ(PortIdOfItem("ttyS0"), 0);
}

TEST(LinkPortChoice, OkStoresTheChosenPortAndNothingChosenGivesZero) {
    test::TempDir dir;
    Settings settings;
    settings.settingsPath = dir / "mysetup.ini";
    settings.ComPort = 1;
    PortChoice choice = BuildPortChoice({1, 4}, 1);
    SelectPort(choice, 1);
    EXPECT_EQ(choice.portId, 4);
    // Confirming stores the port in settings and in the file under section "language", key
    // "comPort".
    ConfirmPortChoice(settings, choice);
    EXPECT_EQ(settings.ComPort, 4);
    EXPECT_EQ(ReadProfileString(settings.settingsPath, "language", "comPort"), "4");
    EXPECT_EQ(PortPanelText(settings), "COM4");
    settings.LanguageIndex = 2;
    EXPECT_EQ(PortPanelText(settings), "通信口4");

    // Choosing index -1 sets the port to 0 but leaves the file's earlier value.
    SelectPort(choice, -1);
    ConfirmPortChoice(settings, choice);
    EXPECT_EQ(settings.ComPort, 0);
    EXPECT_EQ(ReadProfileString(settings.settingsPath, "language", "comPort"), "4");  // not written
}

}  // namespace
}  // namespace zb
