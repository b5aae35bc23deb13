#pragma once
// Each fuzz target counts the runs that reached what it is there to test (a conversation that
// exchanged data blocks, a data file with channels, ...). A session of many runs in which none
// reached it ends with an error at exit: a harness that silently tests nothing fails loudly.
#include <cstdio>
#include <cstdlib>

namespace zb::fuzz {

class Reach {
public:
    // subject: what the target tests, for the message.
    explicit Reach(const char* subject) : subject_(subject) {}
    ~Reach() {
        if (runs_ < kEnoughRuns || reached_ > 0) return;
        std::fprintf(stderr, "FUZZ HARNESS ERROR: %ld runs, none reached %s\n", runs_, subject_);
        std::_Exit(1);
    }
    Reach(const Reach&) = delete;
    Reach& operator=(const Reach&) = delete;

    void Run(bool reached) {
        ++runs_;
        if (reached) ++reached_;
    }

private:
    // Fewer runs (one input replayed to look at a crash) prove nothing either way.
    static constexpr long kEnoughRuns = 500;
    const char* subject_;
    long runs_ = 0;
    long reached_ = 0;
};

}  // namespace zb::fuzz
