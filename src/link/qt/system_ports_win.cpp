#include "link/qt/system_ports.h"

#include <windows.h>

namespace zb {

std::vector<std::string> SystemPortDevices() {
    std::vector<std::string> devices;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_QUERY_VALUE,
                      &key) != ERROR_SUCCESS)
        return devices;
    // By index from 0 until the enumeration fails; the data of each value is the device name.
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD nameLength = static_cast<DWORD>(std::size(name));
        wchar_t data[256] = {};
        DWORD dataBytes = sizeof data - sizeof(wchar_t);  // room for a closing NUL
        DWORD type = 0;
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                          reinterpret_cast<BYTE*>(data), &dataBytes) != ERROR_SUCCESS)
            break;
        if (type != REG_SZ) continue;
        std::string device;
        for (const wchar_t* c = data; *c != L'\0'; ++c)
            if (*c < 0x80) device += static_cast<char>(*c);  // COM names are ASCII
        if (!device.empty()) devices.push_back(device);
    }
    RegCloseKey(key);
    return devices;
}

}  // namespace zb
