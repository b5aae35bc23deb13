// Packets, checksum, reply recognisers, the send list ring and the progress percentage.

#include <gtest/gtest.h>

#include "base/prompter.h"
#include "codeplug/records.h"
#include "link/link_engine.h"
#include "link/packets.h"
#include "link/send_list.h"

namespace zb {
namespace {

// Builds a write-style packet by hand: 'W', the address high byte then low byte, a one-byte
// length, the data and a trailing checksum. The length is cast to uint8_t, so the data must stay
// under 256 bytes.
Bytes Block(uint16_t address, Bytes data) {
    Bytes p{'W', static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address),
            static_cast<uint8_t>(data.size())};
    p.insert(p.end(), data.begin(), data.end());
    // A placeholder byte goes on first so that PacketChecksum sees the packet at its final length,
    // with the checksum slot last. The placeholder is then overwritten with the result.
    p.push_back(0);
    p.back() = PacketChecksum(p);
    return p;
}

// The checksum is the sum of the bytes between the letter and the last byte: 0x3F + 0x00 + 0x01 +
// 0xAB = 0xEB. A last byte of 0xEC therefore fails.
TEST(LinkPackets, ChecksumSkipsCommandLetterAndChecksumByte) {
    const Bytes good{'W', 0x3F, 0x00, 0x01, 0xAB, 0xEB};
    EXPECT_EQ(PacketChecksum(good), 0xEB);
    EXPECT_TRUE(ChecksumPasses(good));
    EXPECT_FALSE(ChecksumPasses(Bytes{'W', 0x3F, 0x00, 0x01, 0xAB, 0xEC}));
}

TEST(LinkPackets, DataBlockCarriesImageBytesAndChecksum) {
    CodeplugImage image{};
    for (int i = 0; i < 16; ++i) image[0x120 + i] = static_cast<uint8_t>(i * 17);
    // Address 0x0120 splits into 0x01 and 0x20. The 21 bytes are 4 header bytes, 16 data bytes and
    // the checksum, and the last data byte is 15 * 17 = 255.
    const Bytes p = DataBlock(image.data(), 0x0120, 16);
    ASSERT_EQ(p.size(), 21u);
    EXPECT_EQ(p[0], 'W');
    EXPECT_EQ(p[1], 0x01);
    EXPECT_EQ(p[2], 0x20);
    EXPECT_EQ(p[3], 16);
    EXPECT_EQ(p[4 + 15], 15 * 17);
    EXPECT_TRUE(ChecksumPasses(p));
    // A read request carries only the letter, the address and the length, with no checksum.
    EXPECT_EQ(ReadRequest(0x3D80, 64), (Bytes{'R', 0x3D, 0x80, 64}));
}

// A block is accepted only when its size is exactly 4 + length + 1 (69 here), its address and
// length byte match those asked for, and its checksum passes. A two-byte packet must be refused
// rather than read past its end.
TEST(LinkPackets, ExpectedBlockNeedsAddressLengthSizeAndChecksum) {
    const Bytes good = Block(0x0040, Bytes(64, 0x11));
    Bytes badSum = good;
    badSum.back() ^= 1;
    Bytes longer = good;
    longer.push_back(0x06);  // a stray byte behind the block
    Bytes otherLength = Block(0x0040, Bytes(16, 0x11));
    struct Case {
        const char* name;
        Bytes packet;
        int address, length;
        bool expected;
    } cases[] = {
        {"matching", good, 0x40, 64, true},
        {"wrong checksum", badSum, 0x40, 64, false},
        {"other address", good, 0x80, 64, false},
        {"length byte differs", otherLength, 0x40, 64, false},
        {"trailing byte", longer, 0x40, 64, false},
        {"too short", Bytes{'W', 0x00}, 0, 64, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsExpectedBlock(c.packet, c.address, c.length), c.expected) << c.name;
}

TEST(LinkPackets, StatusBlockGivesBandFlags) {
    // The flags come from the first data byte of a block at 0x3F00. 0x06 sets both a and b while
    // 0x04 sets only b, so here the 0x02 bit is what tells a apart.
    auto flags = ParseStatusBlock(Block(0x3F00, {0x06, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(flags);
    EXPECT_EQ(flags->a, 1);
    EXPECT_EQ(flags->b, 1);
    flags = ParseStatusBlock(Block(0x3F00, {0x04}));
    ASSERT_TRUE(flags);
    EXPECT_EQ(flags->a, 0);
    EXPECT_EQ(flags->b, 1);
    // A block from any other address is refused, even with a valid checksum.
    EXPECT_FALSE(ParseStatusBlock(Block(0x3F10, {0x06})));
    EXPECT_FALSE(ParseStatusBlock(Block(0x3F00, {})));  // no byte to carry the flags
}

TEST(LinkPackets, IdentificationTrimsModelAndTakesFourFirmwareCharacters) {
    // The reply is 'P', the model padded with a space and a nul, four firmware characters and two
    // closing bytes, fourteen in all. The trailing space is trimmed from the model.
    const Bytes p{'P', 'Z', 'B', '3', '4', '7', ' ', 0, 'V', '2', '0', '1', 0, 0};
    auto id = ParseIdentification(p);
    ASSERT_TRUE(id);
    EXPECT_EQ(id->model, "ZB347");
    EXPECT_EQ(id->firmware, "V201");
    Bytes shorter(p.begin(), p.end() - 1);
    EXPECT_FALSE(ParseIdentification(shorter));
}

TEST(LinkPackets, RadioInformationReplyOfFortyBytesChecksOverItsOwnLength) {
    // The reply starts 'NTK-'. The model code is bytes 4 and 5, the letter is byte 8, the band
    // code is byte 13 and the serial number is bytes 17 to 24. The 0xFF filler in the serial comes
    // back as nul characters.
    Bytes p(40, 0xFF);
    p[0] = 'N'; p[1] = 'T'; p[2] = 'K'; p[3] = '-';
    p[4] = 'Z'; p[5] = 'B';
    p[8] = 'C';
    p[13] = 1;
    p[17] = '2'; p[18] = '0';
    // The checksum sits in the last of the 40 bytes and is computed over that length, so flipping
    // one bit of it makes the parse fail.
    p[39] = PacketChecksum(p);
    auto r = ParseRadioInfoReply(p);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->modelCode, "ZB");
    EXPECT_EQ(r->modelLetter, 'C');
    EXPECT_EQ(r->radioBandCode, 1);
    EXPECT_EQ(r->serialNumber, std::string("20\0\0\0\0\0\0", 8));
    p[39] ^= 1;
    EXPECT_FALSE(ParseRadioInfoReply(p));
}

TEST(LinkPackets, RadioInformationAndVersionWrites) {
    ModelInfoRecord info;
    info.ModelType.Set("ZB347");
    info.ModelLetter = 'C';
    info.RadioBandCode = 1;
    info.SerialNumber.Set(std::string("2025\0", 5));
    info.VersionText.Set(std::string("V201\0", 5));  // as the radio information window stores it
    // The written record is 34 bytes under an 'NTKK' header. Only four model characters fit before
    // the letter at byte 8, and the serial's unused bytes become 0xFF.
    const Bytes p = RadioInfoWrite(info);
    ASSERT_EQ(p.size(), 34u);
    EXPECT_EQ(Bytes(p.begin(), p.begin() + 9), (Bytes{'N', 'T', 'K', 'K', 'Z', 'B', '3', '4', 'C'}));
    EXPECT_EQ(p[13], 1);
    EXPECT_EQ(Bytes(p.begin() + 17, p.begin() + 25), (Bytes{'2', '0', '2', '5', 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(ChecksumPasses(p));
    // The version packet keeps the stored nul after "V201" and pads with 0xFF to ten bytes.
    // Parsing a reply drops the leading 'V' and the 0xFF padding.
    EXPECT_EQ(VersionWrite(info), (Bytes{'V', '2', '0', '1', 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(ParseVersionReply(Bytes{'V', '2', '1', '0', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), "210");
}

TEST(LinkSendList, HoldsNinetyNineEntriesAndRefusesTheHundredth) {
    SendList list;
    ScriptedPrompter prompter;
    for (int16_t i = 0; i < 99; ++i) ASSERT_TRUE(AddToSendList(list, prompter, SendEntry{i}));
    EXPECT_TRUE(prompter.messages.empty());
    // The hundredth entry is refused and the user is told once through the prompter.
    EXPECT_FALSE(AddToSendList(list, prompter, SendEntry{500}));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Comm List is full!");
    EXPECT_EQ(list.Front()->at(0), 0);  // nothing overwritten
    EXPECT_EQ(list.Count(), 99);
}

TEST(LinkSendList, WrapsAroundAndStepsBackOverSkippedSlots) {
    SendList list;
    list.Take();  // taking from an empty list does nothing
    EXPECT_TRUE(list.Empty());
    // Run the indices round the ring, then queue three entries across the wrap.
    for (int i = 0; i < 98; ++i) {
        list.Add(SendEntry{});
        list.Take();
    }
    // The fourth field tells StepBack how to treat an entry, and only the middle one carries
    // kSkipOnStepBack.
    list.Add(SendEntry{1, 0, 0, 5});
    list.Add(SendEntry{2, 0, 0, SendList::kSkipOnStepBack});
    list.Add(SendEntry{3, 0, 0, 5});
    EXPECT_EQ(list.Count(), 3);
    list.Take();
    list.Take();
    EXPECT_EQ(list.Front()->at(0), 3);
    list.StepBack();  // passes over entry 2, lands on entry 1
    EXPECT_EQ(list.Front()->at(0), 1);
}

TEST(LinkProgress, PercentRoundsHalvesToEven) {
    // The result is the first argument as a share of the second. 0x3D80 of 0x3D90 is 15744 /
    // 15760, about 99.9, which rounds to 100. 0x0010 is about 0.1, which rounds to 0.
    EXPECT_EQ(ProgressPercent(0x3D80, 0x3D90), 100);
    EXPECT_EQ(ProgressPercent(0x0010, 0x3D90), 0);
    EXPECT_EQ(ProgressPercent(1, 200), 0);  // 0.5 -> 0
    EXPECT_EQ(ProgressPercent(3, 200), 2);  // 1.5 -> 2
    EXPECT_EQ(ProgressPercent(5, 200), 2);  // 2.5 -> 2
    // -64 of 0x3D90 is about -0.41 percent, which comes out as 0, not a negative value.
    EXPECT_EQ(ProgressPercent(-64, 0x3D90), 0);
}

}  // namespace
}  // namespace zb
