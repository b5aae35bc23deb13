/*
 * Keeps the communication-port dialog's list and selection, and turns the chosen item into the
 * configured port. Every item is "COM" plus a number, and PortIdOfItem reads that number back, so
 * building, selecting and confirming agree on one format.
 */
#include "link/port_choice.h"

#include <charconv>

#include "base/settings.h"
#include "link/link_texts.h"

namespace zb {

namespace {

std::string ItemOf(int port) { return "COM" + std::to_string(port); }

}  // namespace

PortChoice BuildPortChoice(const std::vector<int>& ports, int show) {
    PortChoice c;
    for (int p : ports) c.items.push_back(ItemOf(p));
    if (c.items.empty()) return c;
    c.selected = 0;
    const std::string wanted = ItemOf(show);
    // The last matching item wins; with ports {3,5}, show 5 selects index 1, while show 7 leaves
    // index 0.
    for (size_t i = 0; i < c.items.size(); ++i)
        if (c.items[i] == wanted) c.selected = static_cast<int>(i);
    c.portId = PortIdOfItem(c.items[c.selected]);
    return c;
}

int PortIdOfItem(std::string_view item) {
    // Rejects "COM" alone and any other prefix; from_chars must consume every character, so
    // "COM3a" gives 0, and "COM-1" parses to -1 and is refused by the n < 0 check.
    if (item.size() <= 3 || item.substr(0, 3) != "COM") return 0;
    const std::string_view digits = item.substr(3);
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || end != digits.data() + digits.size() || n < 0) return 0;
    return n;
}

void SelectPort(PortChoice& choice, int index) {
    // Any index outside the list, such as -1, clears both the selection and the port number.
    if (index < 0 || index >= static_cast<int>(choice.items.size())) {
        choice.selected = -1;
        choice.portId = 0;
        return;
    }
    choice.selected = index;
    choice.portId = PortIdOfItem(choice.items[index]);
}

void ConfirmPortChoice(Settings& settings, const PortChoice& choice) {
    if (choice.selected < 0 || choice.selected >= static_cast<int>(choice.items.size())) {
        settings.ComPort = 0;
        return;
    }
    const int port = PortIdOfItem(choice.items[choice.selected]);
    if (port == 0) return;  // not "COM" and a number: nothing to take
    settings.ComPort = port;
    WriteSettingKey(settings, "comPort", port);
}

std::string PortPanelText(const Settings& settings) {
    return Text(settings, msg::PortLabel) + std::to_string(settings.ComPort);
}

}  // namespace zb
