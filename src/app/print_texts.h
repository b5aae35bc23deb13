/*
 * Constant bilingual texts for the print preview window, the printed pages and the printing
 * command line, with English first and Chinese second in each TextTable.
 */
#pragma once
// Texts of printing (preview window, printed pages, command line), in both languages.
// "{1}", "{2}" stand for the values filled in (see FillText).

#include "base/text_table.h"

namespace zb::printtext {

// The trailing dots mark an item that opens a window before anything is printed.
inline constexpr TextTable MenuCaption{"Print Channels...", "打印信道..."};
inline constexpr TextTable WindowCaption{"Print Channels", "打印信道"};
inline constexpr TextTable LayoutLabel{"Layout", "版式"};
inline constexpr TextTable CardLayout{"Channel card", "信道卡片"};
inline constexpr TextTable FullLayout{"Full listing", "完整清单"};
inline constexpr TextTable PaperLabel{"Paper", "纸张"};
inline constexpr TextTable PrintButton{"&Print...", "打印(&P)..."};
inline constexpr TextTable PdfButton{"Save as P&DF...", "另存为PDF(&D)..."};
inline constexpr TextTable PdfFilter{"PDF files (*.pdf)", "PDF 文件 (*.pdf)"};
// {1} takes the file that could not be written.
inline constexpr TextTable PdfFailed{"The file {1} cannot be written.", "无法写入文件 {1}。"};
inline constexpr TextTable PrintFailed{"The printer did not take the pages.", "打印机未能接受打印页。"};

// Pages.
inline constexpr TextTable CardTitle{"Channels", "信道表"};
inline constexpr TextTable FullTitle{"Codeplug listing", "数据清单"};
inline constexpr TextTable ModelCaption{"Model", "机型"};
inline constexpr TextTable BandCaption{"Band", "频段"};
inline constexpr TextTable FileCaption{"File", "文件"};
inline constexpr TextTable PrintedCaption{"Printed", "打印日期"};
// PaintFurniture fills {1} with the one-based page and {2} with the page count, so page index 0 of
// three pages reads Page 1 of 3.
inline constexpr TextTable PageNumber{"Page {1} of {2}", "第 {1} 页，共 {2} 页"};
// Both layouts fill {1} with the one-based group number and {2} with the group's name.
inline constexpr TextTable GroupHeading{"Group {1}: {2}", "组 {1}：{2}"};
// PaintItem fills {1} with a table's heading when the table goes on in a new column or on a new
// page.
inline constexpr TextTable Continued{"{1} (continued)", "{1}（续）"};
inline constexpr TextTable NoChannels{"no channels", "无信道"};
// Added to the channel card's header when no group qualifies for a table.
inline constexpr TextTable NoValidGroup{"No valid group holds channels.", "没有含信道的有效组。"};

// Channel card columns and the marks of its flags column.
inline constexpr TextTable CardChannel{"CH", "信道"};
inline constexpr TextTable CardRx{"RX", "接收"};
inline constexpr TextTable CardTx{"TX", "发射"};
inline constexpr TextTable CardDec{"Dec", "解码"};
inline constexpr TextTable CardEnc{"Enc", "编码"};
inline constexpr TextTable CardFlags{"Flags", "标志"};
// Printed at the foot of every channel card page to explain the marks in the Flags column.
inline constexpr TextTable CardLegend{
    "Flags: T TSQ, B BUSY, S not scanned, +10 +10KHz, L RB Lock, E Rep Enable, R+/R- Rep "
    "+100K/-100K, RBn roger beep n (none shown: TSQ and BUSY off, scanned, roger beep 1)",
    "标志：T TSQ，B BUSY，S 不扫描，+10 +10KHz，L RB Lock，E Rep Enable，R+/R- Rep "
    "+100K/-100K，RBn RB音 n（无标志：TSQ 与 BUSY 关，扫描，RB音 1）"};

// Full listing.
inline constexpr TextTable DataFileOnlyNote{
    "* kept in the data file only: a write to the radio does not carry it",
    "* 仅保存在数据文件中：写入对讲机时不包含"};
// Used both as the VFO table's heading and as its first column caption.
inline constexpr TextTable VfoHeading{"VFO", "VFO"};
inline constexpr TextTable VfoEnabled{"Enabled", "有效"};
inline constexpr TextTable SettingCaption{"Setting", "项目"};
inline constexpr TextTable ValueCaption{"Value", "值"};
inline constexpr TextTable LineCaption{"Line", "行"};

// Command line.
inline constexpr TextTable BadLayout{"--layout takes card or full, not", "--layout 取值为 card 或 full，而不是"};
inline constexpr TextTable BadPaper{"--paper takes a4 or letter, not", "--paper 取值为 a4 或 letter，而不是"};
// For an output path that names the document's data file or its channel file.
inline constexpr TextTable OutputIsInput{"would overwrite one of the document's own files:",
                                         "将覆盖文档自身的文件："};
inline constexpr TextTable NoPdf{"the PDF could not be made", "无法生成 PDF"};

}  // namespace zb::printtext
