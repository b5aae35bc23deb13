#pragma once
// The open document's path and untitled flag, and how many channels its channel file lacked.

#include <string>

namespace zb {

struct DocumentState {
    std::string path = "new.dat";
    bool untitled = true;
    // Channels the channel file of the opened data file was too short for: a write to the
    // radio would erase them there. Set by Open, cleared when another document replaces it.
    int unreadChannels = 0;
    // Counts the documents the program has held: New, a successful Open and a read from the
    // radio each start another one (undo starts afresh with it).
    int generation = 0;
};

}  // namespace zb
