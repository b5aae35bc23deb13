#include "base/file_util.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "base/file_system.h"

namespace zb {
namespace fs = std::filesystem;

namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string SystemReason(int code) { return std::generic_category().message(code); }

}  // namespace

std::optional<FileHead> ReadFileHead(const std::string& path, std::size_t limit,
                                     std::string* error) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) {
        SetError(error, ec.message());
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        SetError(error, fs::is_directory(status) ? "is a folder" : "is not a regular file");
        return std::nullopt;
    }
    FileHead head;
    head.size = fs::file_size(path, ec);
    if (ec) {
        SetError(error, ec.message());
        return std::nullopt;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, errno ? SystemReason(errno) : "cannot be opened");
        return std::nullopt;
    }
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(head.size, limit));
    head.bytes.resize(wanted);
    in.read(head.bytes.data(), static_cast<std::streamsize>(wanted));
    if (in.bad()) {
        SetError(error, "read error");
        return std::nullopt;
    }
    head.bytes.resize(static_cast<std::size_t>(in.gcount()));  // a file that shrank meanwhile
    return head;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t limit,
                                         std::string* error) {
    // One byte more than allowed tells a file that is too large from one that just fits.
    auto head = ReadFileHead(path, limit + 1, error);
    if (!head) return std::nullopt;
    if (head->bytes.size() > limit || head->size > limit) {
        SetError(error, "is larger than " + std::to_string(limit) + " bytes");
        return std::nullopt;
    }
    return std::move(head->bytes);
}

const SaveSteps& SystemSaveSteps() {
    static const SaveSteps steps{
        [](std::FILE* file, const std::string&, std::string& error) { return sys::FlushFile(file, error); },
        sys::ReplaceFile, sys::SyncFolder};
    return steps;
}

bool CanSaveTo(const std::string& path, std::string* error) {
    std::string why;
    if (sys::ResolveSaveTarget(path, why)) return true;
    SetError(error, why);
    return false;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

namespace {

// A new temporary file in the folder of `beside`, open for writing: a short name, so that it
// fits wherever the final name fits. Created exclusively, so no other save can pick it too.
std::FILE* CreateUniqueFile(const std::string& beside, const char* suffix, std::string& name,
                            std::string& error) {
    static std::mt19937 rng{std::random_device{}()};
    const fs::path folder = fs::path(beside).parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char file[32];
        std::snprintf(file, sizeof file, ".zb347rx-%08x%s", static_cast<unsigned>(rng()), suffix);
        name = (folder / file).string();
        errno = 0;
        if (std::FILE* f = std::fopen(name.c_str(), "wbx")) return f;
        if (errno != EEXIST) {
            error = SystemReason(errno ? errno : EIO);
            return nullptr;
        }
    }
    error = "no free temporary file name";
    return nullptr;
}

// Writes bytes completely to a new temporary file beside the target, with the target's mode
// and owner, and flushes it to the disk; nothing (and no file left) on any failure.
std::optional<std::string> WriteTemporary(const sys::SaveTarget& target, const std::string& bytes,
                                          const SaveSteps& steps, std::string& error) {
    std::string temp;
    std::FILE* f = CreateUniqueFile(target.path, ".tmp", temp, error);
    if (!f) return std::nullopt;
    bool ok = !target.exists || sys::KeepModeAndOwner(f, target.path, error);
    errno = 0;
    if (ok && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        error = SystemReason(errno ? errno : EIO);
        ok = false;
    }
    ok = ok && steps.flush(f, temp, error);
    if (std::fclose(f) != 0 && ok) {
        error = SystemReason(errno ? errno : EIO);
        ok = false;
    }
    if (!ok) {
        std::remove(temp.c_str());
        return std::nullopt;
    }
    return temp;
}

// A second name for the old file at path, so it can be put back: a hard link where the file
// system has them, else a copy. Nothing when path does not exist yet (no old file to keep).
bool KeepOldFile(const std::string& path, std::optional<std::string>& kept, std::string& error) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return true;
    std::string name;
    std::FILE* f = CreateUniqueFile(path, ".old", name, error);
    if (!f) return false;
    std::fclose(f);
    fs::remove(name, ec);
    fs::create_hard_link(path, name, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(path, name, fs::copy_options::overwrite_existing, ec);
    }
    if (ec) {
        error = ec.message();
        fs::remove(name, ec);
        return false;
    }
    kept = name;
    return true;
}

// The index of the file a save failed on (its reason in error), or nothing when it succeeded.
std::optional<std::size_t> Save(const std::vector<std::pair<std::string, std::string>>& files,
                                const SaveSteps& steps, std::string& error) {
    // Where each file really goes: links followed, and anything but a regular file refused
    // before anything is created.
    std::vector<sys::SaveTarget> targets;
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto target = sys::ResolveSaveTarget(files[i].first, error);
        if (!target) return i;
        targets.push_back(*target);
    }
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j)
            if (fs::path(targets[i].path).lexically_normal() == fs::path(targets[j].path).lexically_normal() ||
                SameFile(targets[i].path, targets[j].path)) {
                error = "would be written twice";
                return j;
            }

    struct Step {
        std::string temp;
        std::optional<std::string> old;  // the old file under a second name
        bool replaced = false;
    };
    std::vector<Step> done;
    auto cleanUp = [&done] {
        for (const Step& s : done) {
            if (!s.replaced) std::remove(s.temp.c_str());
            if (s.old) std::remove(s.old->c_str());
        }
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto temp = WriteTemporary(targets[i], files[i].second, steps, error);
        if (!temp) {
            cleanUp();
            return i;
        }
        done.push_back({*temp, std::nullopt, false});
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!KeepOldFile(targets[i].path, done[i].old, error)) {
            cleanUp();
            return i;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (steps.replace(done[i].temp, targets[i].path, error)) {
            done[i].replaced = true;
            continue;
        }
        // Put back what was already replaced, newest first.
        for (std::size_t k = i; k-- > 0;) {
            Step& s = done[k];
            std::string ignored;
            if (!s.old) {
                std::remove(targets[k].path.c_str());
            } else if (steps.replace(*s.old, targets[k].path, ignored)) {
                s.old.reset();
            } else {
                // The old contents stay under their second name rather than being lost.
                error += "; the old " + files[k].first + " is kept as " + *s.old;
                s.old.reset();
            }
        }
        cleanUp();
        return i;
    }
    for (Step& s : done) s.replaced = true;
    cleanUp();
    // The new names reach the disk too. The files are replaced by now whatever this says, so a
    // folder that cannot be flushed does not turn the save into a failure.
    std::vector<std::string> folders;
    for (const sys::SaveTarget& t : targets) {
        const std::string folder = fs::path(t.path).parent_path().string();
        if (std::find(folders.begin(), folders.end(), folder) != folders.end()) continue;
        folders.push_back(folder);
        std::string ignored;
        steps.syncFolder(folder, ignored);
    }
    return std::nullopt;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    std::string reason;
    if (!Save({{path, bytes}}, SystemSaveSteps(), reason)) return true;
    SetError(error, reason);
    return false;
}

bool WriteFilesAtomically(const std::vector<std::pair<std::string, std::string>>& files,
                          std::string* error, const SaveSteps& steps) {
    std::string reason;
    const auto failed = Save(files, steps, reason);
    if (!failed) return true;
    SetError(error, files[*failed].first + ": " + reason);
    return false;
}

}  // namespace zb
