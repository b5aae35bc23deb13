#pragma once
// The factory test mode's engine: the user actions queue their requests in the SendList, and
// the engine sends them one after the other, each waiting for the reply it expects.

#include <cstddef>
#include <cstdint>
#include <string>

#include "link/serial_line.h"
#include "testmode/testmode_context.h"

namespace zb {

class SendList;
struct Codeplug;
struct TestModeState;

// The start values, set once at program start.
void ApplyTestModeStartValues(TestModeState& state);

// Opens the port and queues the function enter (CommMode 5).
void EnterTestMode(const TestModeContext& ctx);
// Queues a test function (arguments as FunctionEntries takes them). Nothing when the port is
// closed; "Comm List is full!" when the list fills up, keeping the entries that fitted. A value
// set right behind an unsent value set of the same item replaces that one's value, so a slider
// moved faster than the radio answers never piles up sets. Returns true when every entry was
// queued.
bool QueueTestFunction(const TestModeContext& ctx, int function, int a = 0, int b = 0);
// Whether the transmitter may be keyed: the radio has confirmed a test channel of its table, or
// the selection of one is queued in the link's list (the keying then waits behind it).
bool TransmitterMayKey(const TestModeState& state, const SendList& list);
// Whether entries queued by the function still wait in the list.
bool TestFunctionWaiting(const SendList& list, int function);
// Ends test mode: list reset, CommMode 0, timers stopped, port closed.
void EndTestMode(const TestModeContext& ctx, bool success);

// The program is closing while test mode runs: there is no time left to wait for replies, so
// the radio is told at once to release the transmitter and leave test mode, then the port closes.
void LeaveTestModeNow(const TestModeContext& ctx);

// The engine's events.
void TestModeReceived(const TestModeContext& ctx, const Bytes& packet);
void TestModeSendDone(const TestModeContext& ctx);
void TestModeSendNext(const TestModeContext& ctx);
void TestModeReplyTimeout(const TestModeContext& ctx);

// The test channel's frequency as the radio reports it: 4 bytes as 8 hexadecimal digits.
std::string FrequencyDigits(const uint8_t* bytes);
// A test channel's frequency for display: 8 digits of Hz as MHz ("#0.000000"); any other text
// as it stands.
std::string TestFreqText(const std::string& digits);
// The radio's test channels equal the document's test frequencies: the same count, and entry by
// entry (in the order of both lists) the same channel number and frequencies.
bool TestChannelsMatch(const TestModeState& state, const Codeplug& doc);
// Entry i (from 0) of both lists exists and is the same.
bool TestChannelEntryMatches(const TestModeState& state, const Codeplug& doc, size_t i);
// The document's test frequency count, within 0..16.
int DocumentTestFreqCount(const Codeplug& doc);

}  // namespace zb
