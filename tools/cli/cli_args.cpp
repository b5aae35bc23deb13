/*
 * Splits a command line into positional words and named options, checking each `--name` against
 * the value, flag and repeatable sets given to the constructor. Options are kept as name/value
 * pairs in the order they appear, and a flag is stored with an empty value. Parsing stops at the
 * first bad word and records a message in `error_`. `Value`, `Values` and `Flag` then answer
 * queries by scanning those pairs.
 */
#include "cli_args.h"

#include "cli_texts.h"

namespace zb::cli {

Args::Args(const std::vector<std::string>& words, std::set<std::string> valueOptions,
           std::set<std::string> flagOptions, std::set<std::string> repeatable) {
    bool onlyPositional = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // A word not starting with `--` is positional, as is every word after a bare `--`. A
        // single-dash word such as `-x` is therefore positional too.
        if (onlyPositional || w.rfind("--", 0) != 0) {
            positional_.push_back(w);
            continue;
        }
        if (w == "--") {
            onlyPositional = true;
            continue;
        }
        // The name runs up to the first `=`: `--out=a.txt` gives the name `--out` and the value
        // `a.txt`.
        const std::size_t eq = w.find('=');
        const std::string name = w.substr(0, eq);
        if (flagOptions.count(name)) {
            if (eq != std::string::npos) {
                error_ = "option " + name + ": " + Say(txt::TakesNoValue);
                return;
            }
            options_.emplace_back(name, "");
        } else if (valueOptions.count(name)) {
            // `Value` scans the options parsed so far, so a second non-repeatable occurrence is
            // caught here.
            if (!repeatable.count(name) && Value(name)) {
                error_ = "option " + name + ": " + Say(txt::GivenTwice);
                return;
            }
            if (eq != std::string::npos) {
                options_.emplace_back(name, w.substr(eq + 1));
            } else if (i + 1 < words.size()) {
                // The next word is consumed as the value even if it begins with `--`.
                options_.emplace_back(name, words[++i]);
            } else {
                error_ = "option " + name + ": " + Say(txt::NeedsValue);
                return;
            }
        } else {
            // Parsing stops at the first error, so words after it are never examined.
            error_ = Say(txt::UnknownOption) + " " + name;
            return;
        }
    }
}

// When a name occurs more than once, the last value wins.
std::optional<std::string> Args::Value(const std::string& name) const {
    std::optional<std::string> found;
    for (const auto& [n, v] : options_)
        if (n == name) found = v;
    return found;
}

std::vector<std::string> Args::Values(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& [n, v] : options_)
        if (n == name) found.push_back(v);
    return found;
}

// True whenever the name occurs, including a value option given with any value.
bool Args::Flag(const std::string& name) const {
    for (const auto& [n, v] : options_)
        if (n == name) return true;
    return false;
}

}  // namespace zb::cli
