#pragma once
// The template data files of the program folder's "Init" folder, and the start-up document
// built from the defaults and the new-document template.

#include <string>

#include "base/settings.h"
#include "files/document_defaults.h"
#include "files/staged_document.h"

namespace zb {

inline constexpr const char* kNewDocTemplate = "ZB347_New.dat";   // a new document
inline constexpr const char* kFactoryTemplate = "ZB347.dat";      // the Initial Setting command

// Every built-in default into the document and the production record, dated today (the fixed
// date when set); no template, no stage copy.
void ApplyDefaults(const DocumentDefaults& target);

// Start-up: defaults, then the new-document template, then the stage copy.
void StartupInit(const DocumentDefaults& target);

// Loads "Init/<name>" of the program folder over the document (unchanged when it cannot be
// read), mirrors groups 0..9 into 10..19 and VfoA's frequencies into VfoB, then makes the stage
// equal to the document.
void LoadTemplate(const StagedDocument& staged, const Folders& folders, const std::string& name);

// The template steps after the file: groups 0..9 into 10..19, VfoA's frequencies into VfoB,
// the stage made equal to the document.
void MirrorTemplate(const StagedDocument& staged);

}  // namespace zb
