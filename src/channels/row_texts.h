#pragma once
// Texts of the row commands of the channel table (cut, copy, paste, delete, insert, move,
// sort, set for selected), in both languages. "{1}", "{2}" stand for the values filled in
// (csvtext::FillText).

#include "base/text_table.h"

namespace zb::rowtext {

// Menu items of the context menu and the Edit menu; the keys are shown after a tab.
inline constexpr TextTable Cut{"Cu&t\tCtrl+X", "剪切(&T)\tCtrl+X"};
inline constexpr TextTable Copy{"&Copy\tCtrl+C", "复制(&C)\tCtrl+C"};
inline constexpr TextTable Paste{"&Paste\tCtrl+V", "粘贴(&P)\tCtrl+V"};
inline constexpr TextTable Delete{"&Delete\tDel", "删除(&D)\tDel"};
inline constexpr TextTable InsertRow{"&Insert Row", "插入行(&I)"};
inline constexpr TextTable MoveUp{"Move &Up", "上移(&U)"};
inline constexpr TextTable MoveDown{"Move Do&wn", "下移(&W)"};
inline constexpr TextTable SortByRx{"&Sort by RX Frequency", "按接收频率排序(&S)"};
inline constexpr TextTable SetForSelected{"Set &for Selected...", "批量设置所选行(&F)..."};

inline constexpr TextTable NotOnVfo{"Row commands work on the channel groups 1..20, not on a VFO.",
                                    "行操作只适用于信道组 1..20，不适用于 VFO。"};
inline constexpr TextTable NothingToCopy{"The selected rows hold no channel.",
                                         "所选行中没有信道。"};
inline constexpr TextTable ClipboardEmpty{"The clipboard holds no text to paste.",
                                          "剪贴板中没有可粘贴的文本。"};
inline constexpr TextTable BeyondLastChannel{"channel {1} would lie beyond channel 40",
                                             "信道 {1} 超出了信道 40"};
inline constexpr TextTable PasteOthers{"Paste the other rows?", "粘贴其余的行吗？"};
inline constexpr TextTable PasteTitle{"Paste Channels", "粘贴信道"};
inline constexpr TextTable AskDelete{"Delete the {1} selected channels?", "删除所选的 {1} 个信道吗？"};
inline constexpr TextTable KeptChannels{
    "Kept: {1}. Channels 9 and 19 and the last channel of a group are never deleted.",
    "保留：{1}。信道 9、19 和组内最后一个信道不会被删除。"};
inline constexpr TextTable Channel40Used{
    "Channel 40 is in use: no row can be inserted. Delete or move channel 40 first.",
    "信道 40 已被使用：无法插入行。请先删除或移动信道 40。"};
inline constexpr TextTable NoSuchChannel{"Group {1} has no channel {2}.", "第 {1} 组没有信道 {2}。"};

// The Set for Selected dialog.
inline constexpr TextTable SetTitle{"Set for Selected", "批量设置所选行"};
inline constexpr TextTable SetColumn{"Column", "列"};
inline constexpr TextTable SetValue{"Value", "值"};
inline constexpr TextTable SetRows{"Rows: {1}", "行：{1}"};

}  // namespace zb::rowtext
