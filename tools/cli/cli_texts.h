/*
 * Message tables for the command line. Each is a TextTable holding one English and one Chinese
 * text, and Say picks one by the run's language index. The placeholders "{1}", "{2}", ... are
 * filled by the two-argument Say in the order of its values, which need not be their order in the
 * sentence.
 */
#pragma once
// The command line's own messages in both languages. Commands print them through Say(), which
// picks the language of the run: "--lang" when given, else the settings file's.

#include <string>
#include <string_view>
#include <vector>

#include "base/text_table.h"

namespace zb::cli {

// Any index other than kChinese selects English.
void SetLanguage(int languageIndex);
int Language();
std::string Say(const TextTable& text);
// Say with "{1}", "{2}", ... replaced by the values in order.
std::string Say(const TextTable& text, const std::vector<std::string>& values);

namespace txt {
inline constexpr TextTable UnknownCommand{"unknown command", "未知命令"};
inline constexpr TextTable UnknownOption{"unknown option", "未知选项"};
inline constexpr TextTable NeedsValue{"needs a value", "需要一个值"};
inline constexpr TextTable TakesNoValue{"takes no value", "不带值"};
// Reported for a value option given twice that is not repeatable.
inline constexpr TextTable GivenTwice{"given more than once", "重复给出"};
// Printed by CheckArgs when the count of positional words differs from what the command expects.
inline constexpr TextTable WrongCount{"wrong number of arguments", "参数个数错误"};
inline constexpr TextTable SeeHelp{"see: zb347rx-cli COMMAND --help", "参见：zb347rx-cli 命令 --help"};
// Followed by the channel file path the name would give.
inline constexpr TextTable NoExtension{
    "has no three-letter extension such as \".dat\"; its channel file would be",
    "没有三个字母的扩展名（如“.dat”）；其信道文件将是"};
// Followed by the name with ".dat" added.
inline constexpr TextTable NameAdded{"the data file is named", "数据文件名为"};
// The counterpart of DocumentUnreadChannels for a write to the radio; --force overrides it.
inline constexpr TextTable WriteRefused{
    "not written to the radio: channels of this document could not be read from its channel "
    "file, and writing would erase them in the radio (--force writes anyway)",
    "未写入电台：此文档的部分信道未能从信道文件读取，写入会清除电台中的这些信道（使用 --force 仍然写入）"};
inline constexpr TextTable PartlyWritten{
    "the write was interrupted: the radio now holds a partly written memory; writing again "
    "repairs it",
    "写入被中断：电台中现为部分写入的数据；再次写入即可修复"};
inline constexpr TextTable NotAsAsked{"the change did not take place as asked", "修改未按要求生效"};
// Appended after "; " to the refusals of the output checks.
inline constexpr TextTable NothingSaved{"nothing was saved", "未保存任何内容"};
inline constexpr TextTable ChannelDeleted{"the channel no longer exists", "该信道已不存在"};
inline constexpr TextTable TakesRange{"takes", "取值范围为"};
inline constexpr TextTable NoSuchDate{"is not a date (YYYY-MM-DD)", "不是有效日期（YYYY-MM-DD）"};
inline constexpr TextTable CannotWrite{"cannot write", "无法写入"};

// show
inline constexpr TextTable Version{"version", "版本"};
inline constexpr TextTable Model{"model", "机型"};
inline constexpr TextTable Band{"band", "频段"};
inline constexpr TextTable Group{"Group", "组"};
inline constexpr TextTable Valid{"valid", "有效"};
inline constexpr TextTable NotValid{"not valid", "无效"};
// OneChannel and Channels carry the same Chinese text; only the English tells one from many.
inline constexpr TextTable OneChannel{"channel", "个信道"};
inline constexpr TextTable Channels{"channels", "个信道"};
inline constexpr TextTable ChannelShort{"CH", "信道"};
inline constexpr TextTable Rx{"RX", "接收"};
inline constexpr TextTable Tx{"TX", "发射"};
inline constexpr TextTable Dec{"DEC", "解码"};
inline constexpr TextTable Enc{"ENC", "编码"};
inline constexpr TextTable ScanLabel{"SCAN", "扫描"};
inline constexpr TextTable ShiftLabel{"SHIFT", "Rep"};
inline constexpr TextTable Yes{"yes", "是"};
inline constexpr TextTable No{"no", "否"};
inline constexpr TextTable ShiftOff{"off", "关"};
// Four values: band 0's group and channel, then band 1's group and channel.
inline constexpr TextTable ResetLine{"Reset: band 0 group {1} channel {2}, band 1 group {3} channel {4}",
                                     "复位：频段 0 组 {1} 信道 {2}，频段 1 组 {3} 信道 {4}"};
inline constexpr TextTable RogerBeepLine{"Roger beep {1}: repeat {2}, pause {3} ms, tones",
                                         "RB音 {1}：重复 {2} 次，间隔 {3} 毫秒，音调"};
inline constexpr TextTable MessageLabel{"Message", "本机信息"};
inline constexpr TextTable PowerOnLabel{"Power-on text", "开机字符"};

// Radio commands, files and channel lists.
inline constexpr TextTable Backup{"backup", "备份"};
inline constexpr TextTable Verifying{"Verifying: reading the radio back", "校验：从对讲机读回"};
// Two values, {1} and {2}, filled by the caller.
inline constexpr TextTable Verified{"Verified: {1} to {2} match.", "已校验：{1} 到 {2} 一致。"};
inline constexpr TextTable NotReadBack{"verify: the radio could not be read back", "校验：无法从对讲机读回"};
inline constexpr TextTable DiffersAt{"verify: the radio differs from what was written at {1} (written {2}, read {3})",
                                     "校验：对讲机中 {1} 处与写入的内容不同（写入 {2}，读回 {3}）"};
inline constexpr TextTable NoBackup{"warning: no backup of this read was kept:", "警告：本次读取未保留备份："};
inline constexpr TextTable NoEnd{"no end of the conversation within the time-out", "超时仍未结束通信"};
inline constexpr TextTable NoEndOfExchange{"no end of the exchange within the time-out", "超时仍未结束询问"};
inline constexpr TextTable NotLeft{"the radio did not confirm leaving test mode", "对讲机未确认退出测试模式"};
inline constexpr TextTable InfoWritten{"Radio information written: model {1}, {2}, serial number {3}, version {4}",
                                       "已写入对讲机信息：机型 {1}，{2}，序列号 {3}，版本 {4}"};
inline constexpr TextTable RadioWord{"radio", "对讲机"};
// RunExport passes the row count as {1} and the output name as {2}, so in the English sentence the
// name comes first.
inline constexpr TextTable Exported{"Channels exported to {2}: {1}.", "已导出到 {2} 的信道：{1} 个。"};
// Printed by import-csv when some rows were refused but the rest could be applied.
inline constexpr TextTable SkipBadHint{"(--skip-bad imports the other rows)", "（--skip-bad 导入其余的行）"};
// Heads a list of values kept only in the data file.
inline constexpr TextTable FileOnly{
    "note: kept in the data file only, a write to the radio does not carry it:",
    "注意：以下内容只保存在数据文件中，写入对讲机时不会写入："};
}  // namespace txt

}  // namespace zb::cli
