#pragma once
// The files a command writes, checked before it writes (or does anything it would lose): an
// output is never one of the command's inputs, whatever its spelling, and only a regular file
// is replaced. "-" names standard output where a command writes text.

#include <string>
#include <vector>

#include "base/text_table.h"

namespace zb::cli {

namespace txt {
inline constexpr TextTable SameAsInput{"is the same file as the input", "与输入文件是同一个文件："};
inline constexpr TextTable DocumentExists{
    "a document of this name exists; it is not replaced (--force replaces it)",
    "已存在同名文档，不会覆盖（使用 --force 覆盖）"};
inline constexpr TextTable TextOnlyToStandardOutput{
    "\"-\" (standard output) takes only text; give a file name",
    "“-”（标准输出）只用于文本；请给出文件名"};
inline constexpr TextTable CannotReadFrom{"cannot read", "无法读取"};
inline constexpr TextTable ChannelFileOfDocument{"is the channel file of the data file",
                                                 "是以下数据文件的信道文件："};
inline constexpr TextTable RecordsWithoutNumber{
    "record(s) without a channel number (1..40): not channels (see the warning above)",
    "条没有信道号（1..40）的记录：不是信道（见上方警告）"};
inline constexpr TextTable DocumentUnreadChannels{
    "channels of this document could not be read from its channel file; saving would store "
    "them as empty records (--force saves anyway)",
    "此文档的部分信道未能从信道文件读取；保存会把它们存为空记录（使用 --force 仍然保存）"};
}  // namespace txt

// "-": standard output.
bool IsStandardOutput(const std::string& name);

// The files of the document whose data file is dataPath: the data file and its channel file.
std::vector<std::string> DocumentFiles(const std::string& dataPath);

// True when no output is one of the inputs (compared as files: links, hard links and other
// spellings of one file count) and every output may be replaced (a regular file, or nothing
// yet). Otherwise says which and why, with "nothing was saved", and returns false.
bool CheckOutputs(const std::vector<std::string>& outputs, const std::vector<std::string>& inputs);

// For a command that writes one file of another kind (an image, a CSV list): false (said) when
// it is the channel file of a data file beside it.
bool CheckNotAChannelFile(const std::string& output);

// For a command that creates a document: false (said) when one exists at dataPath (its data
// file or its channel file) and force is not given.
bool CheckNewDocument(const std::string& dataPath, bool force);

// For a command that saves a loaded document: false (said) when channels of it could not be
// read from its channel file (saving would store them as empty records) and force is not given.
bool CheckSaveWithUnreadChannels(int unread, bool force);

// For a command that writes a binary file or a document: false (said) when the name is "-".
bool CheckNotStandardOutput(const std::string& name);

}  // namespace zb::cli
