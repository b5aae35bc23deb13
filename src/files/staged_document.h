#pragma once
// The open document with its staging copy: data files are written from the stage and read into
// it, and the stage tells whether the document has unsaved changes.

#include "codeplug/identity.h"
#include "codeplug/records.h"

namespace zb {

struct StagedDocument {
    Codeplug& doc;
    Codeplug& stage;
    Identity& identity;  // stamped into the stage on a save, taken from a loaded file
};

}  // namespace zb
