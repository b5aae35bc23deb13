/*
 * Process-wide state and helpers shared by every command. The message language and the read-only
 * settings flag live in file-level variables: SetLanguage and SetReadOnlySettings set them, and
 * Say and StartSession read them. StartSession builds a Session, points its context at the
 * session's own CliPrompter, runs start-up, then applies --lang and fixes the language for all
 * later Say calls. The other helpers check data-file names, escape text for the terminal and
 * report errors on stderr.
 */
#include "cli_session.h"

#include <filesystem>
#include <iostream>

#include "app/startup.h"
#include "base/platform_paths.h"
#include "channels/csv_texts.h"
#include "codeplug/gbk_text.h"
#include "files/data_file_format.h"

namespace zb::cli {

namespace {
// English until StartSession calls SetLanguage, so anything printed earlier in a run is in
// English.
int gLanguage = kEnglish;
bool gReadOnlySettings = false;
}  // namespace

void SetLanguage(int languageIndex) { gLanguage = languageIndex == kChinese ? kChinese : kEnglish; }
int Language() { return gLanguage; }
std::string Say(const TextTable& text) { return std::string(text[gLanguage]); }
std::string Say(const TextTable& text, const std::vector<std::string>& values) {
    return csvtext::FillText(text[gLanguage], values);
}

void SetReadOnlySettings(bool readOnly) { gReadOnlySettings = readOnly; }

void PrintError(const std::string& text) { std::cerr << "zb347rx-cli: " << text << "\n"; }

namespace {

// Looks only at the last path component. "x.dat" has 5 characters, a dot fourth from the end and
// none in "dat", so it is true; "a.b.c" has a dot in its last three characters and is false;
// ".dat" is too short.
bool HasThreeLetterExtension(const std::string& name) {
    const std::string file = std::filesystem::path(name).filename().string();
    return file.size() >= 5 && file[file.size() - 4] == '.' &&
           file.find('.', file.size() - 3) == std::string::npos;
}

}  // namespace

// Any other ending gets ".dat" added, so "x.tx" becomes "x.tx.dat".
std::string NewDataFileName(const std::string& name) {
    if (HasThreeLetterExtension(name)) return name;
    const std::string named = name + ".dat";
    PrintError(Say(txt::NameAdded) + " " + named);
    return named;
}

bool CheckDataFileName(const std::string& name) {
    if (HasThreeLetterExtension(name)) return true;
    PrintError(name + " " + Say(txt::NoExtension) + " " + ChannelFilePath(name));
    return false;
}

// Bytes 0x80 and above pass unchanged, so UTF-8 sequences survive; a tab (0x09) becomes "\x09".
std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) {
            out += c;
            continue;
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        out += "\\x";
        out += kHex[u >> 4];
        out += kHex[u & 0xF];
    }
    return out;
}

std::string RadioText(std::string_view bytes) {
    return Printable(GbkToUtf8({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
}

int UsageError(const std::string& text) {
    PrintError(text);
    return 2;
}

Answer CliPrompter::Ask(const Message& message) {
    std::string text = message.text;
    // CRLF becomes LF before the text is stored in shown and printed.
    for (std::size_t p; (p = text.find("\r\n")) != std::string::npos;) text.replace(p, 2, "\n");
    shown.push_back(text);
    PrintError(text + (message.detail.empty() ? "" : "\n" + message.detail));
    switch (message.buttons) {
        case Buttons::Ok: return Answer::Ok;
        case Buttons::OkCancel: return Answer::Ok;
        case Buttons::YesNo: return Answer::No;  // never start another program version
        case Buttons::YesNoCancel: return Answer::No;
        // retries counts down across all questions asked of this prompter; with the default 2, the
        // third retry question gets Cancel.
        case Buttons::RetryCancel:
            if (retries > 0) {
                --retries;
                return Answer::Retry;
            }
            return Answer::Cancel;
    }
    return Answer::Cancel;
}

bool CheckArgs(const Args& args, std::size_t positionalCount, const char* usage) {
    // A parse error is reported before a wrong positional count; the usage follows either one.
    if (!args.ok()) {
        PrintError(args.error());
    } else if (args.positional().size() != positionalCount) {
        PrintError(Say(txt::WrongCount));
    } else {
        return true;
    }
    std::cerr << usage;
    return false;
}

std::unique_ptr<Session> StartSession(const Args& args) {
    auto session = std::make_unique<Session>();
    AppContext& ctx = session->ctx;
    ctx.prompter = &session->prompter;
    ctx.settings.readOnly = gReadOnlySettings;

    StartupOptions options;
    options.programFolder = ExecutableFolder();
    if (auto base = args.Value("--base-folder")) {
        if (!std::filesystem::is_directory(*base)) {
            PrintError("base folder " + *base + " does not exist");
            return nullptr;
        }
        options.baseFolder = *base;
        // A program folder V200 under the chosen base folder holds its own templates.
        const auto own = std::filesystem::path(*base) / "V200";
        // Otherwise programFolder stays the executable's folder.
        if (std::filesystem::is_directory(own / "Init")) options.programFolder = own.string();
    }
    RunStartup(ctx, options);

    // --lang is checked only after start-up has run, and it overrides the LanguageIndex that
    // start-up set.
    if (auto lang = args.Value("--lang")) {
        if (*lang == "en") {
            ctx.settings.LanguageIndex = kEnglish;
        } else if (*lang == "zh") {
            ctx.settings.LanguageIndex = kChinese;
        } else {
            PrintError("--lang takes en or zh, not " + *lang);
            return nullptr;
        }
    }
    SetLanguage(ctx.settings.LanguageIndex);
    return session;
}

}  // namespace zb::cli
