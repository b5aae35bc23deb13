#pragma once
// What the communication port dialog and its cable check read and change. The dialog keeps a
// copy while it is open, so the outside world is held as references to the owner's pointers.

namespace zb {

class PortDirectory;
class Prompter;
class SerialLine;
class TimerFactory;
struct Identity;
struct LinkState;
struct Settings;

struct PortDialogContext {
    Settings& settings;  // the configured port, line settings and language
    Prompter*& prompter;
    PortDirectory*& ports;  // the ports the list offers
    // What the cable check asks the radio with.
    SerialLine*& line;
    TimerFactory*& timers;
    const LinkState& state;    // a conversation waiting for the radio keeps the line
    const Identity& identity;  // the model the radio should be
};

}  // namespace zb
