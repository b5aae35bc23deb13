// Fuzz target: profile (INI) text. Parsing, looking up and setting keys never fails, and a key
// just set reads back from the written text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/ini_file.h"
#include "fuzz_reach.h"

namespace {
zb::fuzz::Reach reach("a profile text with keys that are looked up");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace zb;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    IniFile ini = IniFile::Parse(text);
    bool found = false;
    for (const char* key : {"CurrentVersion", "FirmVersionCount", "Firm0", "comPort"}) {
        if (auto v = ini.Get("Version", key)) {
            (void)ParseInt16(*v);
            found = true;
        }
    }
    reach.Run(found || !ini.Entries("Firm").empty());
    (void)ini.Entries("Firm");
    ini.Set("language", "comPort", "7");
    const auto back = IniFile::Parse(ini.Text()).Get("language", "comPort");
    if (!back || *back != "7") std::abort();
    return 0;
}
