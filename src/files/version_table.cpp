/*
 * Reads the version table from Version.ini in the base folder and answers the compatibility
 * questions the version check asks. LoadVersionTable resets the table and fills it from the
 * sections "Version", "Soft" and "Firm". The other functions only read it: they look up a
 * (software, partner) pair, name the software version that goes with a partner, format versions
 * for messages, and start another program version through the launcher. ReportVersionTableProblem
 * shares the table's problemReported flag. Because every load clears that flag, an empty table is
 * reported once per load.
 */
#include "files/version_table.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <map>

#include "base/file_util.h"
#include "base/ini_file.h"
#include "base/messages.h"
#include "codeplug/text_util.h"
#include "files/file_texts.h"

namespace zb {
namespace {

// The warning text in both languages, picked by the settings' language.
const TextTable kTableProblem{
    "The version table Version.ini is missing, unreadable or lists no versions, so every data "
    "file and every radio counts as incompatible.",
    "版本表 Version.ini 缺失、无法读取或未列出任何版本，所有数据文件和电台都将被视为不兼容。"};
const TextTable kLookedFor{"Looked for:", "查找位置："};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// One section's values by key (keys ignore case; the first of a repeated key counts, as a
// profile look-up finds it), each cleaned as the table's values are.
std::map<std::string, std::string> SectionValues(const IniFile& ini, std::string_view section) {
    std::map<std::string, std::string> values;
    for (auto& [key, value] : ini.Entries(section)) {
        std::string_view v = value;
        // A value wrapped in double quotes loses them before CleanText, so "V200V105" and V200V105
        // give the same entry.
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        // Keys are stored lower-cased, so callers look up lower-case names such as "version0".
        // emplace keeps the first value when a key repeats.
        values.emplace(Lower(key), CleanText(v));
    }
    return values;
}

std::string ValueOf(const std::map<std::string, std::string>& values, const std::string& key) {
    auto it = values.find(Lower(key));
    return it == values.end() ? std::string() : it->second;
}

int ReadCount(const std::map<std::string, std::string>& values, const std::string& key) {
    auto value = ParseInt16(ValueOf(values, key));
    // A missing, unreadable, zero or negative count gives 0, so the loops that use it make no
    // entries.
    return value && *value > 0 ? *value : 0;
}

}  // namespace

void LoadVersionTable(VersionTable& t, const Folders& folders) {
    const std::string path = (std::filesystem::path(folders.baseFolder) / "Version.ini").string();
    // Starts from an empty table, so a reload drops old entries and clears problemReported.
    t = VersionTable{};
    t.path = path;
    // A file that cannot be read gives empty text, and so an empty table.
    std::string text = ReadFileBytes(path).value_or("");
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a UTF-8 byte-order mark
    const IniFile ini = IniFile::Parse(text);
    // Each section is read once; the counts only say how many keys to look up, and only keys
    // the file holds become entries.
    const auto version = SectionValues(ini, "Version");
    const auto soft = SectionValues(ini, "Soft");
    const auto firm = SectionValues(ini, "Firm");
    t.CurrentVersion = ValueOf(version, "CurrentVersion");
    const int softCount = ReadCount(version, "SoftVersionCount");
    for (int i = 0; i < softCount; ++i) {
        // Keys run "version0" up to "version<count-1>". A gap in the file is skipped rather than
        // ending the list.
        auto it = soft.find("version" + std::to_string(i));
        if (it != soft.end()) t.SoftVersions.push_back(it->second);
    }
    const int firmCount = ReadCount(version, "FirmVersionCount");
    for (int i = 0; i < firmCount; ++i) {
        auto it = firm.find("firm" + std::to_string(i));
        if (it == firm.end()) continue;
        const std::string& entry = it->second;
        // The first four characters are the software version and the next four are the partner
        // version. "V200V105" gives ("V200", "V105"). An entry of four characters or fewer gives
        // an empty partner.
        t.Firm.emplace_back(entry.substr(0, 4), entry.size() > 4 ? entry.substr(4, 4) : "");
    }
}

bool ReportVersionTableProblem(const VersionCheck& check) {
    VersionTable& t = check.versions;
    // Only an empty Firm list counts as a problem. SoftVersions and CurrentVersion play no part in
    // this check.
    if (!t.Firm.empty() || t.problemReported) return false;
    t.problemReported = true;
    Message m;
    m.text = Text(check.settings, kTableProblem);
    m.icon = Icon::Warning;
    m.detail = Text(check.settings, kLookedFor) + " " +
               (t.path.empty() ? std::string("Version.ini") : t.path);
    check.prompter.Ask(m);
    return true;
}

bool IsVersionText(std::string_view text) {
    const std::string t = CleanText(text);
    // The check runs after CleanText, so "V200" surrounded by whatever CleanText removes still
    // passes.
    if (t.size() != 4 || t[0] != 'V') return false;
    // The last three characters must read as a number as a whole ("200", "2.0").
    double value = 0;
    const char* first = t.data() + 1;
    const char* last = t.data() + t.size();
    // fixed format accepts "200" and "2.0". "2a0" stops at 'a', so end differs from last and the
    // text is refused.
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    return ec == std::errc() && end == last;
}

bool IsCompatible(const VersionTable& versions, std::string_view software, std::string_view partner) {
    for (const auto& [soft, other] : versions.Firm)
        if (soft == software && other == partner) return true;
    return false;
}

std::string FolderFor(const VersionTable& versions, std::string_view partner) {
    for (const auto& [soft, other] : versions.Firm)
        if (other == partner) return soft;
    return {};
}

std::string ShownVersion(std::string_view version) {
    // Shorter text is shown as it is. "V200" becomes "V2" + "." + "00" = "V2.00".
    if (version.size() < 4) return std::string(version);
    return std::string(version.substr(0, 2)) + "." + std::string(version.substr(2, 2));
}

std::string VersionQuestion(const Settings& settings, std::string_view software,
                            std::string_view partner, int kind) {
    // Any kind other than 0 gets the data-file label.
    const TextTable& label = kind == 0 ? msg::FirmwareLabel : msg::DataFileLabel;
    return Text(settings, msg::VersionQuestionText) + "\r\n" + Text(settings, label) + " " +
           ShownVersion(partner) + "\r\n" + Text(settings, msg::SoftwareLabel) + " " +
           ShownVersion(software);
}

bool StartVersion(const VersionCheck& check, std::string_view partner) {
    const std::string folder = FolderFor(check.versions, partner);
    if (!folder.empty()) {
        // The executable of the other version is looked for at <base folder>/<software
        // version>/<executable name>.
        const std::string path = (std::filesystem::path(check.folders.baseFolder) / folder /
                                  check.folders.executableName).string();
        // When the launcher starts the program, this one ends through it. When it returns false,
        // control falls through to the missing-version message, just as it does for a table
        // without a folder.
        if (check.launcher.StartAndQuit(path)) return true;
    }
    check.prompter.Show(Text(check.settings, msg::MissingVersion), Icon::Critical);
    return false;
}

}  // namespace zb
