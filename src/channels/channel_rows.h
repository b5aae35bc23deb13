#pragma once
// Row commands of a channel group: copy and paste as tab-separated text, delete, insert a row,
// move rows, sort by receive frequency, and one value for several rows. Rows are channel
// numbers 1..40 of a group (0..19).
//
// Nothing here writes a record itself: values go through EditChannelField (the paste through
// the CSV import's plan and apply), new numbers through RenumberChannels. Each call is one
// user action, complete when it returns.

#include <string>
#include <string_view>
#include <vector>

#include "channels/channel_csv.h"

namespace zb {

class Prompter;
struct ChannelEditContext;
struct Codeplug;
struct Identity;
struct Settings;

// The row commands the channel table offers on its context menu, the Edit menu and keys.
enum class RowCommand { Cut, Copy, Paste, Delete, InsertRow, MoveUp, MoveDown, SortByRx, SetForSelected };

// What a row command did: changed says whether the document changed; refusal is the reason
// (in the current language) when the command could not be done at all.
struct RowOutcome {
    bool changed = false;
    std::string refusal;
};

// The channels among rows as tab-separated text (UTF-8, LF): a header row of the CSV column
// names, then one channel a row in channel-number order. Empty when no row holds a channel.
std::string CopyChannelRows(const Codeplug& doc, const Identity& identity, Prompter& prompter,
                            int group, const std::vector<int>& rows);

// Reads pasted text, tab-separated when its first line holds a tab, else comma-separated. A
// first row that names a CSV column is a header (columns matched by name, as the CSV import
// does); without one the columns are those of the CSV export, in its order. The rows go onto
// channel numbers firstRow, firstRow + 1, ... whatever their Location says; a row past
// channel 40 is refused. Changes nothing; apply the plan with ApplyCsvImport.
CsvImportPlan PlanRowPaste(const Codeplug& doc, const Identity& identity, const Settings& settings,
                           std::string_view text, int group, int firstRow);

// Deletes the channels of rows the way clearing their receive frequency does: channels 9 and
// 19 and the last channel of the group stay. Returns the rows that held a channel and still do.
struct RowDeleteResult {
    std::vector<int> deleted;
    std::vector<int> kept;
};
RowDeleteResult DeleteChannelRows(const ChannelEditContext& ctx, int group,
                                  const std::vector<int>& rows);

// Channels from row on move down one number; refused when channel 40 is in use.
RowOutcome InsertChannelRow(const ChannelEditContext& ctx, int group, int row);

// The rows move one up (step -1) or down (+1) as a block, each displaced row taking the place
// they leave. Nothing happens when a row would leave 1..40. Returns the rows where the moved
// rows are now (the rows given, when nothing moved).
std::vector<int> MoveChannelRows(const ChannelEditContext& ctx, int group,
                                 const std::vector<int>& rows, int step, bool* changed = nullptr);

// Channel from takes number to; the rows between move one towards from (as if the row were
// moved step by step). Refused when from holds no channel.
RowOutcome MoveChannel(const ChannelEditContext& ctx, int group, int from, int to);

// The group's channels numbered 1..n in ascending receive frequency (equal frequencies keep
// their order; a channel whose frequency cannot be read comes last).
RowOutcome SortChannelsByRx(const ChannelEditContext& ctx, int group);

// One field of every channel among rows set to value through EditChannelField; rows without a
// channel stay empty. A frequency is checked once against the group's band first: outside it
// the command is refused with the rules' message, and nothing changes.
RowOutcome SetFieldForRows(const ChannelEditContext& ctx, int group, const std::vector<int>& rows,
                           int fieldCode, std::string_view value);

// The rows of group that hold a channel, ascending.
std::vector<int> UsedRows(const Codeplug& doc, int group);

}  // namespace zb
