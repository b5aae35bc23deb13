#pragma once
// The automatic search for the port, handshaking and stop bits on which the radio answers.

namespace zb {

struct LinkContext;

void StartPortSearch(const LinkContext& ctx);
// An acknowledge (isIdentification false) or an identification reply arrived in the search.
void PortSearchAnswer(const LinkContext& ctx, bool isIdentification);
void PortSearchTimeout(const LinkContext& ctx);
// A read or write ended: settings a search found in it are stored when it succeeded and put
// back to those before the search when it failed.
void PortSearchConversationEnded(const LinkContext& ctx, bool success);

}  // namespace zb
