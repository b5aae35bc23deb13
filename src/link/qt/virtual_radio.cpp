/*
 * Sets up the simulated radio: its memory is filled from the start-up document or an image file,
 * its line is joined to the system line as one extra port, and that port replaces the link's line,
 * port list and configured port. Members are built in declaration order, so the device exists
 * before the line that feeds it, and that line before the combined line and directory.
 */
#include "link/qt/virtual_radio.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/settings.h"
#include "codeplug/image_codec.h"
#include "codeplug/image_layout.h"
#include "link/port_numbers.h"

namespace zb {
namespace {

// Copied into the serial-number field without its terminating NUL.
constexpr const char kSerialText[] = "VIRTUAL";

}  // namespace

VirtualRadio::VirtualRadio(const LinkContext& link, SerialLine& systemLine, PortDirectory* systemPorts,
                           PortNumbers* numbers, int replyDelayMs)
    : virtualLine_(device_, replyDelayMs),
      line_(systemLine, virtualLine_, ChoosePort(systemPorts, numbers)),
      ports_(systemPorts, line_.ExtraPort()) {
    FillFreshMemory(link.doc);
    // From here on the link talks through line_, where the extra port reaches the simulated radio
    // and the other ports reach the system line.
    link.line = &line_;
    link.ports = &ports_;
    link.settings.ComPort = line_.ExtraPort();
}

VirtualRadio::~VirtualRadio() = default;

int VirtualRadio::ChoosePort(PortDirectory* systemPorts, PortNumbers* numbers) {
    // The number is a free one beside the system's listed ports, as FreePortNumber picks it;
    // without numbers it is only used for this object, not recorded.
    const int free = FreePortNumber(systemPorts ? systemPorts->ListPorts() : std::vector<int>{});
    // Kept with the device numbers, so a device plugged in later gets another one.
    return numbers ? numbers->ReserveFree(kVirtualRadioDevice, free) : free;
}

// What a radio holds when it is new: the start-up document, no production record but a
// serial number that tells it apart.
void VirtualRadio::FillFreshMemory(const Codeplug& doc) {
    CodeplugImage fresh;
    EncodeImage(doc, fresh);
    auto& memory = device_.radio.memory;
    // Bytes below the RMG area come from the encoded document; the RMG text is blanked with spaces
    // and the serial number written, while other bytes from the RMG area on are left untouched.
    std::copy(fresh.begin(), fresh.begin() + layout::kRmgAreaStart, memory.begin());
    std::fill(memory.begin() + layout::kRmgTextStart, memory.begin() + layout::kRmgTextEnd, uint8_t{' '});
    std::copy(std::begin(kSerialText), std::end(kSerialText) - 1,
              memory.begin() + layout::kRmgSerialNo.address);
}

bool VirtualRadio::LoadImage(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot read " + path);
    // The whole file is read so its size can be checked against the memory before anything is
    // copied.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != device_.radio.memory.size())
        return fail(path + " holds " + std::to_string(bytes.size()) + " bytes, not a " +
                    std::to_string(device_.radio.memory.size()) + "-byte radio image");
    std::copy(bytes.begin(), bytes.end(), device_.radio.memory.begin());
    return true;
}

}  // namespace zb
