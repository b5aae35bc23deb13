#pragma once
// What the radio link's conversations read and change. The members are references into the
// program's state; a copy refers to the same state, so the receive handler and the timers
// keep one for the length of the program.
//
// The outside world (serial line, port list, timers, prompter, windows, launcher) is given and
// replaced after start-up by the GUI, the command line or a test: it is held as references to
// the owner's pointers, so a kept copy sees each replacement.

#include "codeplug/codeplug_image.h"

namespace zb {

class LinkViews;
class PortDirectory;
class ProgramLauncher;
class Prompter;
class SerialLine;
class ShellViews;
class TimerFactory;
struct Codeplug;
struct DocumentState;
struct Folders;
struct GroupWriteState;
struct Identity;
struct LinkState;
struct RmgDataRecord;
struct Settings;
struct VersionTable;

struct LinkContext {
    LinkState& state;
    GroupWriteState& groupWrite;

    SerialLine*& line;
    PortDirectory*& ports;  // where the port search looks
    TimerFactory*& timers;
    Prompter*& prompter;
    LinkViews*& linkViews;
    ShellViews*& shellViews;     // a completed read shows the new document
    ProgramLauncher*& launcher;  // starts the version that suits the radio's firmware

    Settings& settings;  // line settings (a port search changes them) and language
    Identity& identity;  // the model the radio must be; takes the radio's band
    Codeplug& doc;       // decoded by a read, encoded for a write; the radio information
    CodeplugImage& image;
    RmgDataRecord& rmg;        // decoded by an RMG-data read
    DocumentState& document;   // a read starts an untitled document
    VersionTable& versions;    // which firmware goes with this program
    const Folders& folders;    // where the other versions are
};

}  // namespace zb
