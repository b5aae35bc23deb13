#pragma once
// What saving and opening the document work with: the records, the document's state, the
// messages and the main window's caption and child windows. Built for one call.

#include "base/prompter.h"
#include "base/settings.h"
#include "base/shell_views.h"
#include "codeplug/document_state.h"
#include "files/staged_document.h"

namespace zb {

struct DocumentFiles {
    StagedDocument staged;
    DocumentState& document;
    const Settings& settings;  // the language of the messages and the caption
    Prompter& prompter;
    ShellViews& shellViews;
};

}  // namespace zb
