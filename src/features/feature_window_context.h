#pragma once
// What a feature editor window works on: the document it edits, the language of its texts and
// the prompter of its messages. A window lives on after the call that opens it, so it reaches
// the prompter through the program's pointer to it and sees whichever one is current.

#include "base/prompter.h"
#include "base/settings.h"
#include "codeplug/records.h"

namespace zb {

struct FeatureWindowContext {
    Codeplug& doc;
    const Settings& settings;
    Prompter*& prompter;
};

}  // namespace zb
