/*
 * Forwards each radio command of the main window to the link engine's free function of the same
 * name, passing the context copied at construction.
 */
#include "link/link_radio_commands.h"

#include "link/link_engine.h"

namespace zb {

// True only when the stored context has both a serial line and timers, which every conversation
// needs.
bool LinkRadioCommands::Available() const { return ctx_.line != nullptr && ctx_.timers != nullptr; }

void LinkRadioCommands::ReadFromRadio() { zb::ReadFromRadio(ctx_); }
void LinkRadioCommands::WriteToRadio() { zb::WriteToRadio(ctx_); }
void LinkRadioCommands::WriteToGroup() { zb::WriteToGroup(ctx_); }
void LinkRadioCommands::ReadRmgData(bool clearImage) { zb::ReadRmgData(ctx_, clearImage); }
void LinkRadioCommands::WriteRadioInfo() { zb::WriteRadioInfo(ctx_); }

}  // namespace zb
