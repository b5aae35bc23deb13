#pragma once
// The main window's radio commands on the radio link. Available once the program has given
// the link its serial line and timers.

#include "link/link_context.h"
#include "link/radio_commands.h"

namespace zb {

class LinkRadioCommands : public RadioCommands {
public:
    explicit LinkRadioCommands(const LinkContext& ctx) : ctx_(ctx) {}
    bool Available() const override;
    void ReadFromRadio() override;
    void WriteToRadio() override;
    void WriteToGroup() override;
    void ReadRmgData(bool clearImage) override;
    void WriteRadioInfo() override;

private:
    const LinkContext ctx_;
};

}  // namespace zb
