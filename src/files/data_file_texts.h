#pragma once
// The data files' own messages beyond the shared message table.

#include "base/text_table.h"

namespace zb::msg {

inline constexpr TextTable SameFileName{
    "This file name cannot be used: the channel file takes the name with its last three "
    "characters replaced by \"fre\", so the data file and its channel file would be one file. "
    "Please choose a name ending in \".dat\".",
    "不能使用此文件名：信道文件的名称是把文件名最后三个字符换成“fre”，数据文件与信道文件将是同一个文件。"
    "请使用以“.dat”结尾的文件名。"};

// Followed by the channel file's name and the number of channels that could not be read.
inline constexpr TextTable ChannelFileShort{
    "The channel file is missing or too short; channels that could not be read are left empty. "
    "Writing this document to the radio would erase them there.",
    "信道文件缺失或不完整，未能读取的信道已留空。将此文档写入电台会清除电台中的这些信道。"};
inline constexpr TextTable ChannelFileLabel{"Channel file:", "信道文件："};

// Followed by the channel file's name and the other data file's.
inline constexpr TextTable ChannelFileOfAnother{
    "Not saved: this name's channel file belongs to another data file beside it, and saving "
    "would overwrite that document's channels. Please choose another name.",
    "未保存：此文件名的信道文件属于旁边的另一个数据文件，保存会覆盖该文档的信道。请使用其他文件名。"};
inline constexpr TextTable OtherDataFileLabel{"Other data file:", "其他数据文件："};
inline constexpr TextTable UnreadChannelsLabel{"Channels not read:", "未能读取的信道数："};

// Followed by the channel file's name and the number of such records.
inline constexpr TextTable NumberlessRecords{
    "The channel file holds records without a channel number (1..40) where the data file counts "
    "channels: they are not channels, and writing this document to the radio would leave them out.",
    "信道文件在数据文件计数的信道位置上存有没有信道号（1..40）的记录：它们不是信道，将此文档写入电台时会略去它们。"};
inline constexpr TextTable NumberlessRecordsLabel{"Records without a channel number:", "无信道号的记录数："};

// After the file and its length: a data file that is not exactly one record long.
inline constexpr TextTable DataFileLength{"bytes; a data file has 1653 bytes", "字节；数据文件应为 1653 字节"};

}  // namespace zb::msg
