#pragma once
// Channel settings a write to the radio does not carry: the radio's memory has no place for
// them, so they live in the data file only and a read brings them back reset.

#include <string>
#include <vector>

#include "codeplug/records.h"

namespace zb::cli {

// The names of such fields that differ between two documents (channels matched by group and
// number; a channel only in `after` counts with the fields it sets), each name once.
std::vector<std::string> FileOnlyChanges(const Codeplug& before, const Codeplug& after);

// Says once on stderr which changes stay in the data file; nothing when there are none.
void NoteFileOnlyChanges(const Codeplug& before, const Codeplug& after);

}  // namespace zb::cli
