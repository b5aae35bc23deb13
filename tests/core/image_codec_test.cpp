// Image codec: the byte examples of the memory map, the guards of the encoder against values
// that have no place in the image, decoding of damaged images, and the production record's
// Chinese texts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/context.h"
#include "codeplug/gbk_text.h"
#include "codeplug/image_codec.h"
#include "codeplug/image_layout.h"
#include "codeplug/text_util.h"
#include "codeplug/tone_tables.h"

#if defined(__GLIBC__) && __has_include(<iconv.h>)
#include <iconv.h>
#define ZB_HAVE_GLIBC_ICONV 1
#endif

using namespace zb;
namespace L = zb::layout;

namespace {

// Each test starts from a new context whose image went through ClearImage; the checks below rely
// on bytes that nothing writes still reading 0xFF afterwards, such as the header block at 0x0000
// and the unused option bytes.
std::unique_ptr<AppContext> FreshContext() {
    auto ctx = std::make_unique<AppContext>();
    ClearImage(ctx->Image);
    return ctx;
}

// Builds a valid channel with only its number and frequency texts set; every other field keeps
// ChannelRecord's default, which the expectations read as off (tone words FF FF, flags clear).
ChannelRecord Channel(int chNo, std::string_view rx, std::string_view tx) {
    ChannelRecord c;
    c.ChNo = static_cast<int16_t>(chNo);
    c.Valid = 1;
    c.RxFreq.Set(rx);
    c.TxFreq.Set(tx);
    return c;
}

// Appends a channel to group g as the next used entry.
ChannelRecord& Append(Codeplug& doc, int g, const ChannelRecord& c) {
    // Channels is indexed [entry][group], and the group's ChannelCount is both the used count and
    // the next free entry: three appends to group 2 fill Channels[0..2][2] and leave ChannelCount
    // at 3.
    int16_t& count = doc.Data.Groups[g].ChannelCount;
    ChannelRecord& slot = doc.Channels[count][g];
    slot = c;
    ++count;
    // Returns the stored copy so a test can set more fields in the same expression, as in
    // Append(...).Scan = 1.
    return slot;
}

// Copies size bytes from address, so EXPECT_EQ can compare a whole slot or field against a listed
// byte vector.
std::vector<uint8_t> Bytes(const CodeplugImage& image, int address, int size) {
    return {image.begin() + address, image.begin() + address + size};
}

// Overwrites only the listed bytes; the rest of the image stays as cleared.
void PutBytes(CodeplugImage& image, int address, std::vector<uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + address);
}

// CleanText on any text field, so decoded texts compare without their padding.
std::string Clean(const auto& field) { return CleanText(field); }

enum class Act { Encode, Decode };

// One example pairs an arrange step with a check around a single EncodeImage or DecodeImage run,
// chosen by act; the loop at the end of the test drives them.
struct Example {
    const char* name;
    Act act;
    std::function<void(AppContext&)> arrange;
    std::function<void(const AppContext&)> check;
};

}  // namespace

TEST(ImageCodec, ExamplesOfTheMemoryMap) {
    const std::vector<Example> examples = {
        {"channel slot of group 0, channel 1", Act::Encode,
         [](AppContext& ctx) {
             // A slot sits at (group*40 + channel)*16, so group 0 channel 1 is 0x0010; bytes 0..2
             // hold the receive frequency as BCD of 100 Hz units (28015000 gives 28 01 50), 3..4
             // and 8..9 offsets, 5..7 transmit, 10 the flags (0x40 TsqFlag), 11..12 and 13..14 the
             // decode and encode tone words, 15 the roger-beep number.
             ChannelRecord c = Channel(1, "28015000", "28015000");
             c.DecTone = 1;   // 67.0 Hz
             c.EncTone = 52;  // DCS 023 normal
             c.TsqFlag = 1;
             c.RbTone = 1;
             c.Scan = 1;
             Append(ctx.Doc, 0, c);
         },
         [](const AppContext& ctx) {
             EXPECT_EQ(Bytes(ctx.Image, 0x0010, 16),
                       (std::vector<uint8_t>{0x28, 0x01, 0x50, 0x00, 0x00, 0x28, 0x01, 0x50, 0x00,
                                             0x00, 0x40, 0x02, 0x9E, 0xD0, 0x13, 0x01}));
             // Channel n of group g is bitmap bit g*40 + n - 1, so group 0 channel 1 is the low
             // bit of the first byte of the used bitmap at 0x3230 and of the scan bitmap at
             // 0x32A0.
             EXPECT_EQ(ctx.Image[0x3230], 0x01);
             EXPECT_EQ(ctx.Image[0x32A0], 0x01);
             // 0x000F is the last byte of the slot that channel number 0 would have; the encoder
             // writes no channel there.
             EXPECT_EQ(ctx.Image[0x000F], 0xFF);  // header block untouched
         }},
        {"tone words off, CTCSS, DCS normal, DCS inverted", Act::Encode,
         [](AppContext& ctx) {
             ChannelRecord a = Channel(1, "28015000", "28015000");
             // Index 0 is tone off and writes FF FF; index 1 writes 02 9E, the word of the first
             // example's DecTone.
             a.DecTone = 0;
             a.EncTone = 1;
             ChannelRecord b = Channel(2, "28015000", "28015000");
             // Index 51 writes D0 0F and 158 writes 80 0F; the high nibble D marks a normal DCS
             // word and 8 an inverted one, as PutSlot in the round-trip tests builds them.
             b.DecTone = 51;
             b.EncTone = 158;
             Append(ctx.Doc, 0, a);
             Append(ctx.Doc, 0, b);
         },
         [](const AppContext& ctx) {
             EXPECT_EQ(Bytes(ctx.Image, 0x0010 + 11, 4),
                       (std::vector<uint8_t>{0xFF, 0xFF, 0x02, 0x9E}));
             EXPECT_EQ(Bytes(ctx.Image, 0x0020 + 11, 4),
                       (std::vector<uint8_t>{0xD0, 0x0F, 0x80, 0x0F}));
         }},
        {"group 3, channel 7 is bitmap bit 126; group 19, channel 40 the last slot", Act::Encode,
         [](AppContext& ctx) {
             // Group 3 channel 7 is bit 3*40+7-1 = 126: byte 126/8 = 15 at 0x323F, bit 126%8 = 6,
             // so 0x40; its slot starts at (3*40+7)*16.
             Append(ctx.Doc, 3, Channel(7, "28015000", "")).Scan = 1;
             // Group 19 channel 40 is slot (19*40+40)*16 = 0x3200, right below the VfoA slot at
             // 0x3210, and bit 799, which is byte 99 bit 7.
             Append(ctx.Doc, 19, Channel(40, "29690000", "29690000"));
         },
         [](const AppContext& ctx) {
             EXPECT_EQ(ctx.Image[0x323F], 0x40);
             EXPECT_EQ(ctx.Image[0x32A0 + 15], 0x40);
             EXPECT_EQ(Bytes(ctx.Image, (3 * 40 + 7) * 16, 3),
                       (std::vector<uint8_t>{0x28, 0x01, 0x50}));
             EXPECT_EQ(Bytes(ctx.Image, 0x3200, 3), (std::vector<uint8_t>{0x29, 0x69, 0x00}));
             EXPECT_EQ(ctx.Image[0x3230 + 99], 0x80);  // bit 799
             EXPECT_EQ(ctx.Image[0x32A0 + 99], 0x00);  // not scanned
         }},
        {"empty and FFFFFFFF transmit frequencies are FF FF FF", Act::Encode,
         [](AppContext& ctx) {
             Append(ctx.Doc, 0, Channel(1, "28015000", ""));
             Append(ctx.Doc, 0, Channel(2, "28015000", "FFFFFFFF"));
             // "2801500" is padded on the left to "02801500", so its slot starts 02 80 15; a blank
             // transmit text writes FF FF FF like an empty one.
             Append(ctx.Doc, 0, Channel(3, "2801500", "        "));  // 7 digits: padded left
         },
         [](const AppContext& ctx) {
             for (int n : {1, 2, 3})
                 EXPECT_EQ(Bytes(ctx.Image, n * 16 + 5, 3),
                           (std::vector<uint8_t>{0xFF, 0xFF, 0xFF}))
                     << n;
             EXPECT_EQ(Bytes(ctx.Image, 3 * 16, 3), (std::vector<uint8_t>{0x02, 0x80, 0x15}));
         }},
        {"two entries with one channel number share a slot, the later wins", Act::Encode,
         [](AppContext& ctx) {
             // Both entries map to slot (2*40+5)*16 and are written in entry order, so the second
             // overwrites the first.
             Append(ctx.Doc, 2, Channel(5, "28015000", ""));
             Append(ctx.Doc, 2, Channel(5, "29000000", ""));
         },
         [](const AppContext& ctx) {
             EXPECT_EQ(Bytes(ctx.Image, (80 + 5) * 16, 3),
                       (std::vector<uint8_t>{0x29, 0x00, 0x00}));
         }},
        {"VFOs, valid bits, group bits and names", Act::Encode,
         [](AppContext& ctx) {
             CodeplugData& d = ctx.Doc.Data;
             // The VfoA slot at 0x3210 uses the channel slot layout; offset bytes 00 00 follow
             // each frequency.
             d.VfoA = Channel(1, "28015000", "28025000");
             d.VfoAValid = 1;
             d.VfoB = Channel(1, "24500000", "");
             // VfoBValid 0 only leaves its valid bit clear; its slot at 0x3220 is still written,
             // with FF FF FF for the empty transmit frequency.
             d.VfoBValid = 0;
             // Group valid bits start at 0x3308, group g at bit g: group 0 gives 0x01 in byte 0,
             // group 9 gives 0x02 in byte 1, group 19 gives 0x08 in byte 2, and VfoAValid adds
             // 0x10 there as bit 20, so byte 2 reads 0x18.
             d.Groups[0].Valid = 1;
             d.Groups[9].Valid = 1;
             d.Groups[19].Valid = 1;
             // Names take 8 bytes each from 0x3310 and are padded with blanks: "BAND1" is followed
             // by three spaces.
             d.Groups[0].Name.Set("BAND1");
             d.Groups[1].Name.Set("ABCDEFGH");
         },
         [](const AppContext& ctx) {
             EXPECT_EQ(Bytes(ctx.Image, 0x3210, 10),
                       (std::vector<uint8_t>{0x28, 0x01, 0x50, 0x00, 0x00, 0x28, 0x02, 0x50,
                                             0x00, 0x00}));
             EXPECT_EQ(Bytes(ctx.Image, 0x3220, 8),
                       (std::vector<uint8_t>{0x24, 0x50, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF}));
             EXPECT_EQ(Bytes(ctx.Image, 0x3308, 3), (std::vector<uint8_t>{0x01, 0x02, 0x18}));
             EXPECT_EQ(Bytes(ctx.Image, 0x3310, 16),
                       (std::vector<uint8_t>{'B', 'A', 'N', 'D', '1', ' ', ' ', ' ', 'A', 'B',
                                             'C', 'D', 'E', 'F', 'G', 'H'}));
         }},
        {"roger-beep slot, power-on text, reset bytes, option bytes, message", Act::Encode,
         [](AppContext& ctx) {
             CodeplugData& d = ctx.Doc.Data;
             // Roger-beep records are 32 bytes from 0x3A00, so index 1 starts at 0x3A20: tone
             // frequencies at +0..13, lengths at +14..27, RecycleTimes at +28, InterTime at +29,
             // and +30..31 stay 0xFF.
             RogerBeepRecord& b = d.RogerBeepTones[1];  // sequence 2
             b.Tone[0] = {210, 10};
             b.Tone[13] = {80, 4};
             b.RecycleTimes = 3;
             b.InterTime = 50;
             OptionSettingsRecord& o = d.OptionSettings;
             o.OptionFeatures.PowerOnText.Set("HELLO");
             o.OptionFeatures.Tot = 7;
             o.OptionFeatures.Tsq = 1;
             o.OptionFeatures.Busy = 1;
             o.OptionFeatures.SingleTone = 5;
             o.OptionFeatures.GroupChange = 2;
             d.OptionFeaturesExt.RxTone = 9;
             d.OptionFeaturesExt.VoxLevel = 4;
             // ResetSelect is stored as each value minus 1, with the two values of each pair
             // swapped: {3, 12, 11, 1} gives bytes 11, 2, 0, 10 at 0x3D38, right after the
             // power-on text, which is zero-filled to 8 bytes.
             o.ResetSelect = {3, 12, 11, 1};
             o.EmbeddedMessage.MessageLine1.Set("HI");
         },
         [](const AppContext& ctx) {
             const int s = 0x3A00 + 32;
             EXPECT_EQ(ctx.Image[s + 0], 210);
             EXPECT_EQ(ctx.Image[s + 13], 80);
             EXPECT_EQ(ctx.Image[s + 14], 10);
             EXPECT_EQ(ctx.Image[s + 27], 4);
             EXPECT_EQ(Bytes(ctx.Image, s + 28, 4), (std::vector<uint8_t>{3, 50, 0xFF, 0xFF}));
             EXPECT_EQ(Bytes(ctx.Image, 0x3D30, 12),
                       (std::vector<uint8_t>{'H', 'E', 'L', 'L', 'O', 0, 0, 0, 11, 2, 0, 10}));
             EXPECT_EQ(ctx.Image[0x3D60], 7);
             EXPECT_EQ(ctx.Image[0x3D6C], 4);
             // 0x3D6E packs Tsq as 0x40 and Busy as 0x02, so both set give 0x42.
             EXPECT_EQ(ctx.Image[0x3D6E], 0x42);
             EXPECT_EQ(ctx.Image[0x3D77], 2);
             EXPECT_EQ(ctx.Image[0x3D7E], 0xFF);  // SingleTone is never written
             EXPECT_EQ(ctx.Image[0x3D85], 9);
             EXPECT_EQ(ctx.Image[0x3D64], 0xFF);  // unused
             EXPECT_EQ(Bytes(ctx.Image, 0x3DA0, 3), (std::vector<uint8_t>{'H', 'I', 0xFF}));
         }},
        {"receive bytes FF FF FF drop a channel", Act::Decode,
         [](AppContext& ctx) {
             // 0x07 marks channels 1, 2 and 3 as used, but channel 2's slot at 0x0020 stays
             // cleared; its receive bytes FF FF FF drop it, so the group decodes with two entries,
             // channels 1 and 3.
             ctx.Image[0x3230] = 0x07;  // channels 1..3 of group 0
             PutBytes(ctx.Image, 0x0010, {0x28, 0x01, 0x50});
             PutBytes(ctx.Image, 0x0030, {0x28, 0x03, 0x50});
         },
         [](const AppContext& ctx) {
             EXPECT_EQ(ctx.Doc.Data.Groups[0].ChannelCount, 2);
             EXPECT_EQ(ctx.Doc.Channels[0][0].ChNo, 1);
             EXPECT_EQ(ctx.Doc.Channels[1][0].ChNo, 3);
             EXPECT_EQ(Clean(ctx.Doc.Channels[1][0].RxFreq), "28035000");
         }},
        {"channel numbers 3 and 7 become entries 0 and 1", Act::Decode,
         [](AppContext& ctx) {
             // 0x44 sets bits 2 and 6 of the used bitmap, channels 3 and 7; 0x40 in the scan
             // bitmap marks channel 7 only. Decoded entries are packed from entry 0 in channel
             // order.
             ctx.Image[0x3230] = 0x44;
             ctx.Image[0x32A0] = 0x40;
             // Flags 0x02 decode as BusyFlag 1 and TsqFlag 0, D0 13 as index 52 (the word the
             // first example encodes), FF FF as tone off, and 0xFB keeps only bits 0..2, giving 3.
             PutBytes(ctx.Image, 3 * 16, {0x28, 0x01, 0x50, 0x00, 0x00, 0x28, 0x01, 0x50, 0x00,
                                          0x00, 0x02, 0xD0, 0x13, 0xFF, 0xFF, 0xFB});
             PutBytes(ctx.Image, 7 * 16, {0x29, 0x60, 0x00});
         },
         [](const AppContext& ctx) {
             EXPECT_EQ(ctx.Doc.Data.Groups[0].ChannelCount, 2);
             const ChannelRecord& a = ctx.Doc.Channels[0][0];
             const ChannelRecord& b = ctx.Doc.Channels[1][0];
             EXPECT_EQ(a.ChNo, 3);
             EXPECT_EQ(b.ChNo, 7);
             EXPECT_EQ(a.Scan, 0);
             EXPECT_EQ(b.Scan, 1);
             EXPECT_EQ(a.Valid, 1);
             EXPECT_EQ(Clean(a.TxFreq), "28015000");
             EXPECT_EQ(a.BusyFlag, 1);
             EXPECT_EQ(a.TsqFlag, 0);
             EXPECT_EQ(a.DecTone, 52);
             EXPECT_EQ(a.EncTone, 0);
             EXPECT_EQ(a.RbTone, 3);  // 0xFB: bits 0..2 only
             EXPECT_EQ(Clean(b.RxFreq), "29600000");
         }},
        {"VFO offset 0x64 0x80 is 1000 Hz down; receive FF resets the VFO", Act::Decode,
         [](AppContext& ctx) {
             // Offsets are read little-endian as a count of 10 Hz, with 0x80 in the second byte
             // meaning downward: 64 80 is 100 x 10 Hz down, so 28015000 becomes 28014000; 64 00 is
             // up and gives 28016000.
             PutBytes(ctx.Image, 0x3210, {0x28, 0x01, 0x50, 0x64, 0x80, 0x28, 0x01, 0x50, 0x64,
                                          0x00, 0x40, 0x02, 0xB5, 0xFF, 0xFF, 0x02});
             // Only bit 21 is set, so VfoA's bit 20 is clear and VfoAValid decodes to 0 although
             // its slot is filled.
             ctx.Image[0x330A] = 0x20;  // VfoB valid only
             // Set before the read to show that the VFO record is replaced, not merged: Plus10k
             // comes back 0.
             ctx.Doc.Data.VfoA.Plus10k = 1;
         },
         [](const AppContext& ctx) {
             const CodeplugData& d = ctx.Doc.Data;
             EXPECT_EQ(Clean(d.VfoA.RxFreq), "28014000");
             EXPECT_EQ(Clean(d.VfoA.TxFreq), "28016000");
             EXPECT_EQ(d.VfoA.TsqFlag, 1);
             EXPECT_EQ(d.VfoA.DecTone, 2);  // 69.3 Hz
             EXPECT_EQ(d.VfoA.RbTone, 2);
             EXPECT_EQ(d.VfoA.Scan, 0);
             EXPECT_EQ(d.VfoA.Plus10k, 0);  // rebuilt from the slot alone
             EXPECT_EQ(d.VfoAValid, 0);
             EXPECT_EQ(d.VfoBValid, 1);
             // VfoB's slot at 0x3220 is left cleared, so its receive bytes are FF FF FF and the
             // decoder resets the VFO to channel 1 at 28015000, valid and scanned.
             EXPECT_EQ(Clean(d.VfoB.RxFreq), "28015000");
             EXPECT_EQ(Clean(d.VfoB.TxFreq), "28015000");
             EXPECT_EQ(d.VfoB.ChNo, 1);
             EXPECT_EQ(d.VfoB.Valid, 1);
             EXPECT_EQ(d.VfoB.Scan, 1);
         }},
        {"message line 2 is empty after a read; reset bytes plus 1", Act::Decode,
         [](AppContext& ctx) {
             ctx.Doc.Data.OptionSettings.EmbeddedMessage.MessageLine2.Set("OLD TEXT");
             PutBytes(ctx.Image, 0x3DA0, {'L', 'I', 'N', 'E', ' ', '1'});
             // Read back swapped in pairs and plus 1: 0x02+1 = 3, 0x00+1 = 1, 0xFF+1 = 256, 0x27+1
             // = 40, so any stored byte maps into 1..256.
             PutBytes(ctx.Image, 0x3D38, {0x00, 0x02, 0x27, 0xFF});
         },
         [](const AppContext& ctx) {
             const OptionSettingsRecord& o = ctx.Doc.Data.OptionSettings;
             EXPECT_EQ(Clean(o.EmbeddedMessage.MessageLine2), "");
             // The decoded line keeps a NUL right after the text, then Set pads it to 32
             // characters with blanks.
             EXPECT_EQ(o.EmbeddedMessage.MessageLine1.Raw(),
                       std::string("LINE 1\0", 7) + std::string(25, ' '));
             EXPECT_EQ(o.ResetSelect, (std::array<int16_t, 4>{3, 1, 256, 40}));
             // SingleTone comes from 0x3D7E, which the cleared image leaves at 0xFF.
             EXPECT_EQ(o.OptionFeatures.SingleTone, 255);
         }},
    };

    // Each example gets its own fresh context, so no state passes from one to the next;
    // SCOPED_TRACE tags failures with the example name.
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        auto ctx = FreshContext();
        e.arrange(*ctx);
        if (e.act == Act::Encode)
            EncodeImage(ctx->Doc, ctx->Image);
        else
            DecodeImage(ctx->Image, ctx->Doc);
        e.check(*ctx);
    }
}

TEST(ImageCodec, ConversionHelpers) {
    // Two uppercase hex digits, with a leading zero below 0x10.
    EXPECT_EQ(HexByte(0x00), "00");
    EXPECT_EQ(HexByte(0x0A), "0A");
    EXPECT_EQ(HexByte(0xFE), "FE");

    // PadFreq turns an empty, blank, all-F or all-NUL text into "FFFFFFFF", the no-frequency
    // marker; otherwise trailing blanks are dropped and the digits are zero-padded on the left to
    // 8, so "12" gives "00000012".
    const struct { std::string in, out; } pads[] = {
        {"", "FFFFFFFF"},
        {"        ", "FFFFFFFF"},
        {"FFFFFFFF", "FFFFFFFF"},
        {std::string(8, '\0'), "FFFFFFFF"},  // a damaged field is no frequency, not 0 Hz
        {"2801500 ", "02801500"},
        {"28015000", "28015000"},
        {"12", "00000012"},
    };
    for (const auto& p : pads) EXPECT_EQ(PadFreq(p.in), p.out) << '"' << p.in << '"';

    // Every index survives word and back; anything outside the tables is off.
    for (int i = 0; i < kToneIndexCount; ++i) {
        // Every valid index splits into high and low byte and comes back through ToneIndexOf as
        // the same index.
        const uint16_t w = ToneWordOf(i);
        EXPECT_EQ(ToneIndexOf(static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w)), i) << i;
    }
    // Indexes outside 0..kToneIndexCount-1 give 0xFFFF, the same word as tone off.
    EXPECT_EQ(ToneWordOf(-1), 0xFFFF);
    EXPECT_EQ(ToneWordOf(kToneIndexCount), 0xFFFF);
    // Any word not in the tables, including an unknown kind nibble such as A, decodes as index 0,
    // off.
    EXPECT_EQ(ToneIndexOf(0x02, 0x9F), 0);  // 67.1 Hz is no table entry
    EXPECT_EQ(ToneIndexOf(0xD0, 0x10), 0);  // DCS 020 is no table entry
    EXPECT_EQ(ToneIndexOf(0xA0, 0x0F), 0);  // unknown kind
    EXPECT_EQ(ToneIndexOf(0x80, 0x0F), 158);
}

// Every option byte at its own address of the memory map, both ways. The round trips cannot
// see two fields that trade addresses, so the addresses are written out here.
TEST(ImageCodec, EveryOptionByteSitsAtItsAddress) {
    using F = OptionFeaturesRecord;
    using X = OptionFeaturesExtRecord;
    // Each row ties an address to a member pointer, so one table drives both the encode and the
    // decode checks.
    const struct {
        int address;
        int16_t F::*field;
    } features[] = {
        {0x3D60, &F::Tot},
        {0x3D61, &F::FineTuneRange},
        {0x3D62, &F::FineTuneMode},
        {0x3D63, &F::CoarseStep},
        {0x3D66, &F::BacklightLoopTime},
        {0x3D67, &F::ScanResume},
        {0x3D68, &F::LcdDisplay},
        {0x3D69, &F::SwrProtect},
        {0x3D6A, &F::BatteryMax},
        {0x3D6B, &F::BatteryMin},
        {0x3D6D, &F::SingleChangeData},
        {0x3D6F, &F::SingleChangeRxTx},
        {0x3D70, &F::Asq},
        {0x3D71, &F::ScanMode},
        {0x3D75, &F::VfoStep},
        {0x3D76, &F::Beep},
        {0x3D77, &F::GroupChange},
        {0x3D79, &F::Dim},
        {0x3D7A, &F::BacklightColor},
        {0x3D7B, &F::SwrProtectEnable},
        {0x3D7C, &F::DcProtectEnable},
    };
    const struct {
        int address;
        int16_t X::*field;
    } ext[] = {
        {0x3D6C, &X::VoxLevel}, {0x3D78, &X::VoxDelay}, {0x3D7F, &X::TxGate},
        {0x3D80, &X::RxNc},     {0x3D81, &X::MicType},  {0x3D82, &X::NrBypass},
        {0x3D83, &X::IdleTime}, {0x3D84, &X::TxTone},   {0x3D85, &X::RxTone},
    };
    // Each address gets its own value, address - 0x3D60 + 0x11: 0x3D60 gets 0x11 and 0x3D85 gets
    // 0x36, so two fields written to each other's address would fail.
    auto value = [](int address) { return static_cast<int16_t>(address - 0x3D60 + 0x11); };

    auto ctx = FreshContext();
    OptionFeaturesRecord& f = ctx->Doc.Data.OptionSettings.OptionFeatures;
    OptionFeaturesExtRecord& x = ctx->Doc.Data.OptionFeaturesExt;
    for (const auto& b : features) f.*b.field = value(b.address);
    for (const auto& b : ext) x.*b.field = value(b.address);
    EncodeImage(ctx->Doc, ctx->Image);
    for (const auto& b : features)
        EXPECT_EQ(ctx->Image[b.address], value(b.address)) << std::hex << b.address;
    for (const auto& b : ext)
        EXPECT_EQ(ctx->Image[b.address], value(b.address)) << std::hex << b.address;
    // The gaps between the option fields must keep the cleared 0xFF; 0x3D7E is SingleTone's byte,
    // which the encoder leaves alone.
    for (int unused : {0x3D64, 0x3D65, 0x3D72, 0x3D73, 0x3D74, 0x3D7D, 0x3D7E})
        EXPECT_EQ(ctx->Image[unused], 0xFF) << std::hex << unused;

    auto back = FreshContext();
    // The encoded image is copied into a second fresh context, so the read cannot pick up values
    // left in the first document.
    ctx->Image[0x3D7E] = 0x9C;  // SingleTone is read, though never written
    back->Image = ctx->Image;
    DecodeImage(back->Image, back->Doc);
    const OptionFeaturesRecord& bf = back->Doc.Data.OptionSettings.OptionFeatures;
    const OptionFeaturesExtRecord& bx = back->Doc.Data.OptionFeaturesExt;
    for (const auto& b : features)
        EXPECT_EQ(bf.*b.field, value(b.address)) << std::hex << b.address;
    for (const auto& b : ext) EXPECT_EQ(bx.*b.field, value(b.address)) << std::hex << b.address;
    EXPECT_EQ(bf.SingleTone, 0x9C);
}

// Values the editors never produce must still stay inside their slot and their byte.
TEST(ImageCodec, EncoderKeepsOutOfRangeValuesInTheirPlace) {
    auto ctx = FreshContext();
    Codeplug& doc = ctx->Doc;
    // Channel numbers without a slot: 0 would reach the VfoB slot's bitmap neighbour and the
    // header block, 41 the first slot of the next group.
    Append(doc, 0, Channel(0, "28015000", "28015000"));
    // Channel 41 would be slot (0*40+41)*16, the first slot of group 1, and bit 40, group 1
    // channel 1; both must stay untouched, its Scan bit included.
    Append(doc, 0, Channel(41, "28015000", "28015000")).Scan = 1;
    // A negative channel number must be skipped entirely.
    Append(doc, 0, Channel(-3, "28015000", "28015000"));
    ChannelRecord& odd = Append(doc, 1, Channel(2, "28015000", "28015000"));
    // RbTone keeps its low 3 bits (0x107 gives 0x07), TsqFlag 2 and BusyFlag -1 count as set
    // (flags 0x42), and tone indexes outside the tables write FF FF.
    odd.RbTone = 0x107;
    odd.TsqFlag = 2;
    odd.BusyFlag = -1;
    odd.DecTone = 999;
    odd.EncTone = -5;
    // The count is bounded to 40, so all 40 entries of group 2 are written (each slot starts 0x29)
    // and no entry past them is read.
    doc.Data.Groups[2].ChannelCount = 32767;  // bounded to 40
    for (int j = 0; j < kChannelsPerGroup; ++j) doc.Channels[j][2] = Channel(j + 1, "29000000", "");
    // A negative count writes nothing, so group 3 channel 1's slot at (120+1)*16 stays 0xFF.
    doc.Data.Groups[3].ChannelCount = -7;  // no channels
    doc.Channels[0][3] = Channel(1, "29000000", "");
    // Valid 2 sets group 4's bit (0x10 at 0x3308) and nothing else, while -1 leaves group 5's bit
    // clear; VfoAValid 2 and VfoBValid -1 behave the same way, so the third byte is 0x10.
    doc.Data.Groups[4].Valid = 2;   // enabled, and only its own bit
    doc.Data.Groups[5].Valid = -1;  // disabled
    doc.Data.VfoAValid = 2;
    doc.Data.VfoBValid = -1;
    OptionSettingsRecord& o = doc.Data.OptionSettings;
    // Each value keeps only the low byte of value minus 1, pairs swapped: 257 gives 0x00, 0 gives
    // 0xFF, 300 gives 0x2B and -32768 gives 0xFF.
    o.ResetSelect = {0, 257, -32768, 300};
    // Tot 300 keeps its low byte 0x2C; Tsq 5 counts as set and gives 0x40 at 0x3D6E.
    o.OptionFeatures.Tot = 300;
    o.OptionFeatures.Tsq = 5;
    doc.Data.OptionFeaturesExt.TxTone = -1;
    // Roger-beep bytes keep their low byte too: length 265 writes 9 at +27 of record 7, and
    // InterTime -2 writes 0xFE at +29.
    doc.Data.RogerBeepTones[7].Tone[13].ToneLength = 256 + 9;
    doc.Data.RogerBeepTones[7].InterTime = -2;

    EncodeImage(ctx->Doc, ctx->Image);
    const CodeplugImage& img = ctx->Image;
    EXPECT_EQ(Bytes(img, 0x0000, 16), std::vector<uint8_t>(16, 0xFF));
    EXPECT_EQ(Bytes(img, 0x0010, 16), std::vector<uint8_t>(16, 0xFF));  // group 0 untouched
    EXPECT_EQ(img[0x3230], 0x00);
    // 0x3230 + 5 holds bits 40..47; bit 40 is group 1 channel 1, where channel 41 of group 0 would
    // land.
    EXPECT_EQ(img[0x3230 + 5] & 0x01, 0x00);  // bit 40 = group 1, channel 1 still clear
    EXPECT_EQ(Bytes(img, (40 + 1) * 16, 16), std::vector<uint8_t>(16, 0xFF));
    EXPECT_EQ(Bytes(img, (40 + 2) * 16 + 10, 6),
              (std::vector<uint8_t>{0x42, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}));
    for (int n = 1; n <= 40; ++n) EXPECT_EQ(img[(80 + n) * 16], 0x29) << n;
    EXPECT_EQ(img[(120 + 1) * 16], 0xFF);
    EXPECT_EQ(Bytes(img, 0x3308, 3), (std::vector<uint8_t>{0x10, 0x00, 0x10}));
    EXPECT_EQ(Bytes(img, 0x3D38, 4), (std::vector<uint8_t>{0x00, 0xFF, 0x2B, 0xFF}));
    EXPECT_EQ(img[0x3D60], 300 & 0xFF);
    EXPECT_EQ(img[0x3D6E], 0x40);
    EXPECT_EQ(img[0x3D84], 0xFF);
    EXPECT_EQ(img[0x3A00 + 7 * 32 + 27], 9);
    EXPECT_EQ(img[0x3A00 + 7 * 32 + 29], 0xFE);
}

// Whatever the image held before, encoding gives the image of the document alone.
TEST(ImageCodec, EncodingDoesNotDependOnThePreviousImage) {
    // Both documents get the same content; only the dirty image is filled with random bytes before
    // encoding, and the two whole images must then match.
    auto clean = FreshContext();
    auto dirty = FreshContext();
    for (AppContext* ctx : {clean.get(), dirty.get()}) {
        Append(ctx->Doc, 0, Channel(4, "28015000", "")).Scan = 0;
        ctx->Doc.Data.Groups[1].Valid = 0;
    }
    // A fixed seed keeps the random fill the same on every run.
    std::mt19937 rng(7);
    for (auto& b : dirty->Image) b = static_cast<uint8_t>(rng());
    EncodeImage(clean->Doc, clean->Image);
    EncodeImage(dirty->Doc, dirty->Image);
    EXPECT_EQ(clean->Image, dirty->Image);
}

TEST(ImageCodec, DecodingRulesForDamagedOrForeignSlots) {
    auto ctx = FreshContext();
    CodeplugImage& img = ctx->Image;
    // Group 0: channel 1 with transmit bytes that are no BCD; its entry held another channel.
    img[0x3230] = 0x01;
    // Bytes 3..4 (12 34) are an offset that channel slots ignore, 2A 00 00 has a nibble above 9 so
    // the transmit frequency is dropped, and flags 0xBD carry neither 0x40 nor 0x02, so both flags
    // read 0; the tone bytes stay 0xFF, tone off.
    PutBytes(img, 0x0010, {0x28, 0x01, 0x50, 0x12, 0x34, 0x2A, 0x00, 0x00, 0x56, 0x78, 0xBD});
    // Entry 0 held channel 9 with file-only fields; channel 1 lands in that entry but must not
    // inherit channel 9's RepShift.
    ChannelRecord& stale = ctx->Doc.Channels[0][0];
    stale = Channel(9, "29000000", "29100000");
    stale.RepShift = 2;
    stale.Spare1 = 0;
    // VfoA: the largest offset (32767 x 10 Hz) upwards; VfoB: an offset below 0 Hz is ignored.
    PutBytes(img, 0x3210, {0x28, 0x00, 0x00, 0xFF, 0x7F, 0x99, 0x99, 0x99, 0x10, 0x00});
    // VfoB: receive 00 00 10 is 10 units, 1000 Hz, and 64 80 is 1000 Hz down, which would reach 0,
    // so it is ignored; FA 00 00 is no BCD, so transmit is empty.
    PutBytes(img, 0x3220, {0x00, 0x00, 0x10, 0x64, 0x80, 0xFA, 0x00, 0x00, 0x00, 0x00});

    DecodeImage(ctx->Image, ctx->Doc);
    const ChannelRecord& c = ctx->Doc.Channels[0][0];
    EXPECT_EQ(c.ChNo, 1);
    EXPECT_EQ(Clean(c.RxFreq), "28015000");  // channel offsets are ignored
    EXPECT_EQ(Clean(c.TxFreq), "");          // not channel 9's transmit frequency
    EXPECT_EQ(c.RepShift, 0);                // channel 9's, not channel 1's: not carried over
    EXPECT_EQ(c.TsqFlag, 0);
    EXPECT_EQ(c.BusyFlag, 0);
    const CodeplugData& d = ctx->Doc.Data;
    EXPECT_EQ(Clean(d.VfoA.RxFreq), "28327670");
    EXPECT_EQ(Clean(d.VfoA.TxFreq), "99999900");  // above 8 digits with the offset
    EXPECT_EQ(Clean(d.VfoB.RxFreq), "1000");      // 1000 Hz minus 1000 Hz would be 0: ignored
    EXPECT_EQ(Clean(d.VfoB.TxFreq), "");
}

// The fields only a data file holds stay with their channel number: a read never moves them
// to whichever channel lands in the entry that held them, and the order of the entries of the
// open document does not change the result.
TEST(ImageCodec, DecodingKeepsFileOnlyFieldsWithTheirChannel) {
    // The radio holds channels 1..20 of group 0.
    CodeplugImage radio;
    {
        // The radio image is encoded once from channels 1..20 in ascending order and then decoded
        // into each case's document.
        auto source = FreshContext();
        for (int n = 1; n <= 20; ++n) Append(source->Doc, 0, Channel(n, "28015000", "28015000"));
        ClearImage(radio);
        EncodeImage(source->Doc, radio);
    }
    struct Case {
        const char* name;
        std::vector<int> documentOrder;  // channel numbers of group 0's entries before the read
    };
    const std::vector<Case> cases = {
        {"ascending 1..20", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"channel 7 in entry 18", {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 7}},
        {"descending", {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"channel 7 and channels the radio lacks", {33, 7, 25}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        auto ctx = FreshContext();
        for (int n : tc.documentOrder) {
            ChannelRecord c = Channel(n, "29000000", "29000000");
            // Only channel 7 gets nonzero file-only fields; after the read they must sit on the
            // entry whose ChNo is 7, wherever channel 7 stood in the document.
            if (n == 7) {
                c.Plus10k = 1;
                c.RbLock = 1;
                c.RepEnable = 1;
                c.RepShift = 1;  // "+100K"
                c.Spare1 = 5;
            }
            // Channel 33 is not in the radio, so its RepShift disappears with it.
            if (n == 33) c.RepShift = 2;  // a channel the radio does not hold
            Append(ctx->Doc, 0, c);
        }
        DecodeImage(radio, ctx->Doc);
        // The count comes from the image, 20, not from the 19 or 3 entries the document held.
        ASSERT_EQ(ctx->Doc.Data.Groups[0].ChannelCount, 20);
        for (int j = 0; j < 20; ++j) {
            const ChannelRecord& c = ctx->Doc.Channels[j][0];
            SCOPED_TRACE("channel " + std::to_string(c.ChNo));
            ASSERT_EQ(c.ChNo, j + 1);
            const bool seven = c.ChNo == 7;
            EXPECT_EQ(c.Plus10k, seven ? 1 : 0);
            EXPECT_EQ(c.RbLock, seven ? 1 : 0);
            EXPECT_EQ(c.RepEnable, seven ? 1 : 0);
            EXPECT_EQ(c.RepShift, seven ? 1 : 0);
            EXPECT_EQ(c.Spare1, seven ? 5 : 0);
        }
    }
    // A read into a new document (the group empty): no channel gets any of them.
    auto fresh = FreshContext();
    // Entry 18 lies beyond the group's ChannelCount of 0, so the decoder does not treat it as a
    // source of file-only fields.
    ChannelRecord leftover = Channel(7, "29000000", "29000000");  // an unused entry
    leftover.RepShift = 1;
    fresh->Doc.Channels[18][0] = leftover;
    DecodeImage(radio, fresh->Doc);
    for (int j = 0; j < 20; ++j) EXPECT_EQ(fresh->Doc.Channels[j][0].RepShift, 0) << j;
}

// Random bytes everywhere: decoding must finish and leave only values the editors can show.
TEST(ImageCodec, DecodingArbitraryBytesGivesUsableRecords) {
    // 200 fixed seeds, each filling the whole image with random bytes; both the document and the
    // production record are decoded from it.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        auto ctx = FreshContext();
        std::mt19937 rng(seed);
        for (auto& b : ctx->Image) b = static_cast<uint8_t>(rng());
        DecodeImage(ctx->Image, ctx->Doc);
        DecodeRmgData(ctx->Image, ctx->Rmg);
        const Codeplug& doc = ctx->Doc;
        // A usable channel has a digits-only receive text, RbTone 0..7, tone indexes in the
        // tables, and both flags 0 or 1.
        auto usable = [](const ChannelRecord& c) {
            const std::string rx = CleanText(c.RxFreq);
            return rx.find_first_not_of("0123456789") == std::string::npos && c.RbTone >= 0 &&
                   c.RbTone <= 7 && IsValidToneIndex(c.DecTone) && IsValidToneIndex(c.EncTone) &&
                   (c.TsqFlag == 0 || c.TsqFlag == 1) && (c.BusyFlag == 0 || c.BusyFlag == 1);
        };
        for (int g = 0; g < kGroupCount; ++g) {
            const int count = doc.Data.Groups[g].ChannelCount;
            ASSERT_GE(count, 0);
            ASSERT_LE(count, kChannelsPerGroup);
            // last starts at 0, so the first channel number must be at least 1 and each next one
            // larger: entries come out ascending, without duplicates, and never above 40.
            int last = 0;
            for (int j = 0; j < count; ++j) {
                const ChannelRecord& c = doc.Channels[j][g];
                EXPECT_GT(c.ChNo, last);
                EXPECT_LE(c.ChNo, kChannelsPerGroup);
                EXPECT_TRUE(usable(c)) << g << "/" << j;
                last = c.ChNo;
            }
        }
        EXPECT_TRUE(usable(doc.Data.VfoA));
        EXPECT_TRUE(usable(doc.Data.VfoB));
        // Every stored reset byte reads back as value plus 1, so 1..256 is the only possible
        // range.
        for (int16_t r : doc.Data.OptionSettings.ResetSelect) {
            EXPECT_GE(r, 1);
            EXPECT_LE(r, 256);
        }
    }
}

namespace {

// Writes raw bytes into a production-record text field; the assertion keeps the test data within
// the field's length, and the rest of the field stays as cleared.
void PutText(CodeplugImage& image, const layout::RmgTextField& f, std::vector<uint8_t> bytes) {
    ASSERT_LE(bytes.size(), static_cast<std::size_t>(f.length));
    std::copy(bytes.begin(), bytes.end(), image.begin() + f.address);
}

}  // namespace

TEST(ImageCodec, RmgTextsDecodeChineseCodePage) {
    auto ctx = FreshContext();
    CodeplugImage& img = ctx->Image;
    // "ZB中文经销商" (GBK D6D0 CEC4 BEAD CFFA C9CC), trailing blanks dropped.
    PutText(img, L::kRmgSeller,
            {'Z', 'B', 0xD6, 0xD0, 0xCE, 0xC4, 0xBE, 0xAD, 0xCF, 0xFA, 0xC9, 0xCC, ' ', ' '});
    // A lead byte cut off by the terminator, and one followed by no trail byte.
    PutText(img, L::kRmgDealerCode, {'A', 0xD6, 0x00, 0xD0});
    PutText(img, L::kRmgStockDate, {0x81, 0x20, 'X'});
    // The area code is read byte by byte; 0x80 alone is the euro sign.
    PutText(img, L::kRmgAreaCode, {0xD6, 0xD0, 0x80, '1'});
    // A field full to its end, its last byte a lead byte: the next field is not read into.
    std::vector<uint8_t> full(16, 'S');
    // The last byte of the field is a lead byte with no room for its trail; it must decode as
    // U+FFFD, not pair with the next field's first byte.
    full[15] = 0xB0;
    PutText(img, L::kRmgSerialNo, full);
    // A1 58 is taken as one pair and yields a single U+FFFD, then 'Y' follows.
    PutText(img, L::kRmgProducedDate, {0xA1, 'X', 'Y'});  // A1 58 is a pair with no character
    PutText(img, L::kRmgUserCode, {'0', '0', '1', 'A'});
    std::vector<uint8_t> reason(96, 'r');
    PutText(img, L::kRmgMaintainedReason, reason);
    // FirmwareVersion is not one of the decoded texts; the value set before the read must survive
    // it.
    ctx->Rmg.FirmwareVersion = "V2.00";

    DecodeRmgData(ctx->Image, ctx->Rmg);
    const RmgDataRecord& r = ctx->Rmg;
    EXPECT_EQ(r.Seller, "ZB中文经销商");
    // The 0x00 after the lead ends the field, so 0xD0 behind it is never read and the cut-off lead
    // becomes one U+FFFD.
    EXPECT_EQ(r.DealerCode, "A\uFFFD");
    EXPECT_EQ(r.StockDate, "\uFFFD X");
    // Read byte by byte, D6 D0 give two replacements instead of the character they form as a pair,
    // while 0x80 alone is the euro sign.
    EXPECT_EQ(r.AreaCode, "\uFFFD\uFFFD€1");
    EXPECT_EQ(r.SerialNo, std::string(15, 'S') + "\uFFFD");
    EXPECT_EQ(r.ProducedDate, "\uFFFDY");
    EXPECT_EQ(r.UserCode, "001A");
    EXPECT_EQ(r.MaintainedReason, std::string(96, 'r'));
    // A field of 0xFF bytes decodes as empty.
    EXPECT_EQ(r.ManufactureCode, "");  // 0xFF from the cleared image
    EXPECT_EQ(r.FirmwareVersion, "V2.00");
}

#ifdef ZB_HAVE_GLIBC_ICONV
// The committed table against the machine's converter, every double-byte pair.
TEST(GbkText, TableAgreesWithGlibcIconv) {
    // CP936 is the code page name glibc converts from; without it the test is skipped.
    iconv_t cd = iconv_open("UTF-8", "CP936");
    if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP936 converter";
    int differences = 0;
    // Every lead 0x81..0xFE and trail 0x40..0xFE except 0x7F, 126 x 190 pairs.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            char out[8];
            char* inp = in;
            char* outp = out;
            std::size_t inLeft = 2, outLeft = sizeof out;
            // Resets the converter's state before each pair so one failed conversion cannot affect
            // the next.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // A pair counts as converted only if iconv succeeded and consumed both bytes;
            // otherwise the table must give U+FFFD.
            const bool ok = iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<size_t>(-1) &&
                            inLeft == 0;
            const std::string expected = ok ? std::string(out, outp) : "\uFFFD";
            std::string got;
            AppendUtf8(got, GbkPairToUnicode(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail)));
            // Every difference is counted, but only the first five are reported so a broken table
            // does not flood the output.
            if (got != expected && ++differences <= 5)
                ADD_FAILURE() << std::hex << lead << " " << trail;
        }
    }
    iconv_close(cd);
    EXPECT_EQ(differences, 0);
}
#endif

// Every character of the table goes back to bytes that read as the same character, so a radio
// text shown in a window and stored again keeps its bytes.
TEST(GbkText, EveryCharacterEncodesBackToItsBytes) {
    int failures = 0;
    // This loop also visits trail 0x7F; pairs with no character are skipped.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const char32_t cp = GbkPairToUnicode(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
            if (cp == kReplacementChar) continue;
            // UnicodeToGbk may return a different pair than the one visited; the check only asks
            // that the bytes read back as the same character, either as a two-byte pair or as a
            // single byte.
            const std::string bytes = UnicodeToGbk(cp);
            const bool same = bytes.size() == 2 &&
                              GbkPairToUnicode(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1])) == cp;
            const bool single = bytes.size() == 1 && GbkSingleToUnicode(static_cast<uint8_t>(bytes[0])) == cp;
            if (!same && !single && ++failures <= 5) ADD_FAILURE() << std::hex << lead << " " << trail;
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(GbkText, TextsEncodeWithinTheirWidth) {
    struct Case {
        std::u32string text;
        std::size_t maxBytes;
        std::string bytes;
    };
    // maxBytes npos means no limit; with 4, "ABC测" stops after ABC because the two-byte character
    // would need bytes 4 and 5, while "测试A" fills exactly 4 bytes and drops the A.
    const Case cases[] = {
        {U"测试", std::string::npos, "\xB2\xE2\xCA\xD4"},
        {U"AB1", std::string::npos, "AB1"},
        {U"\u20AC", std::string::npos, "\x80"},        // the one single-byte character
        {U"A\U0001F600B", std::string::npos, "A?B"},   // no code: "?"
        {U"ABC测", 4, "ABC"},                           // never half a character
        {U"测试A", 4, "\xB2\xE2\xCA\xD4"},
    };
    for (const Case& c : cases) EXPECT_EQ(UnicodeToGbk(c.text, c.maxBytes), c.bytes);
}
