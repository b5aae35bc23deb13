#pragma once
// The open document's path and untitled flag.

#include <string>

namespace zb {

struct DocumentState {
    std::string path = "new.dat";
    bool untitled = true;
    // Counts the documents the program has held: New, a successful Open and a read from the
    // radio each start another one (undo starts afresh with it).
    int generation = 0;
};

}  // namespace zb
