#pragma once
// The automatic search for the port, handshaking and stop bits on which the radio answers.

namespace zb {

struct AppContext;

void StartPortSearch(AppContext& ctx);
// An acknowledge (isIdentification false) or an identification reply arrived in the search.
void PortSearchAnswer(AppContext& ctx, bool isIdentification);
void PortSearchTimeout(AppContext& ctx);
// A read or write ended: settings a search found in it are stored when it succeeded and put
// back to those before the search when it failed.
void PortSearchConversationEnded(AppContext& ctx, bool success);

}  // namespace zb
