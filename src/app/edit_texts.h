#pragma once
// Texts of undo and redo and of the shell's file commands, in both languages.

#include "base/text_table.h"

namespace zb::edittext {

inline constexpr TextTable UndoMenu{"&Undo", "撤销(&U)"};
inline constexpr TextTable RedoMenu{"&Redo", "重做(&R)"};

// Step names: "RX Frequency, group 1 CH 5", "接收频率，组 1 信道 5".
inline constexpr TextTable Group{"group", "组"};
inline constexpr TextTable Channel{"CH", "信道"};
inline constexpr TextTable Comma{", ", "，"};
inline constexpr TextTable ChannelsOfGroup{"channels of group {}", "组 {} 的信道"};
inline constexpr TextTable SeveralChanges{"several changes", "多处修改"};

}  // namespace zb::edittext
