#pragma once
// What the built-in defaults and the template files fill: the document with its stage, the
// production record, and where the dates and the templates come from.

#include <optional>

#include "base/settings.h"
#include "codeplug/calendar.h"
#include "codeplug/records.h"
#include "files/staged_document.h"

namespace zb {

struct DocumentDefaults {
    StagedDocument staged;
    RmgDataRecord& rmg;
    const std::optional<CalendarDate>& fixedToday;  // "today" for dated defaults; empty: the clock
    const Folders& folders;                         // the program folder holds "Init"
};

}  // namespace zb
