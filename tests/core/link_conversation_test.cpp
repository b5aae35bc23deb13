// Read, write, RMG-data read and radio-information write against the simulated radio.

#include <gtest/gtest.h>

#include "codeplug/image_codec.h"
#include "link/link_engine.h"
#include "link/link_texts.h"
#include "link/packets.h"
#include "link_fixture.h"

namespace zb {
namespace {

using test::LinkHarness;
using test::DocumentOf;
using test::SameDocument;
using test::kReadRangeEnd;


// Channels is indexed entry first, then group. ChNo is the 1-based entry number, so entry 1 gets
// ChNo 2.
void SetChannel(Codeplug& doc, int group, int entry, const char* rx, const char* tx) {
    ChannelRecord& c = doc.Channels[entry][group];
    c.ChNo = static_cast<int16_t>(entry + 1);
    c.Valid = 1;
    c.RxFreq.Set(rx);
    c.TxFreq.Set(tx);
    // std::max keeps the group's count from shrinking when entries are set out of order. For
    // example, setting entry 1 and then entry 0 in group 0 leaves ChannelCount at 2, not 1.
    doc.Data.Groups[group].ChannelCount = static_cast<int16_t>(std::max<int>(doc.Data.Groups[group].ChannelCount, entry + 1));
}

// A document with channels in a low and a high group.
void FillDocument(Codeplug& doc) {
    SetChannel(doc, 0, 0, "28500000", "28500000");
    SetChannel(doc, 0, 1, "29100000", "29000000");
    SetChannel(doc, 12, 0, "25000000", "25010000");
}

// Puts a document into the radio's memory, as a radio written earlier holds it.
void LoadRadio(sim::RadioSim& radio) {
    Codeplug doc;
    CodeplugImage image{};
    FillDocument(doc);
    // Clearing first gives every byte the encoder leaves untouched its cleared value, so the
    // radio's memory matches what a fresh encode produces.
    ClearImage(image);
    EncodeImage(doc, image);
    // Only the first kReadRangeEnd (0x3DC0) bytes are copied, the span a normal read covers;
    // memory above that, such as the RMG area at 0x3F00, keeps its own contents.
    std::copy(image.begin(), image.begin() + kReadRangeEnd, radio.memory.begin());
}



TEST(LinkRead, FullReadGivesTheDocumentTheRadioHolds) {
    LinkHarness h;
    LoadRadio(h.radio);
    // These band flags make the read switch identity.BandText to kWideBandText, which is checked
    // below.
    h.radio.SetBandFlags(true, false);
    const Codeplug expected = DocumentOf(h.radio);
    // Guards the test: if the link's document already equalled the radio's, the later equality
    // would prove nothing about the read.
    ASSERT_FALSE(SameDocument(expected, h.link.doc));
    // A saved-looking path and a titled state make the read's reset to "new.dat" and untitled
    // visible.
    h.link.document.path = "C:\\data\\old.dat";
    h.link.document.untitled = false;

    ReadFromRadio(h.link);
    h.Run();

    EXPECT_TRUE(SameDocument(h.link.doc, expected));
    EXPECT_EQ(h.Messages(), (std::vector<std::string>{h.Text(msg::ReadQuestion), h.Text(msg::ReadCompleted)}));
    EXPECT_EQ(h.link.identity.BandText, kWideBandText);  // the document follows the radio's band
    EXPECT_EQ(h.link.document.path, "new.dat");
    EXPECT_TRUE(h.link.document.untitled);
    // After a completed read the port is closed, CommMode is back to 0, and the progress window
    // has opened and closed once.
    EXPECT_FALSE(h.line.IsOpen());
    EXPECT_EQ(h.link.state.CommMode, 0);
    EXPECT_EQ(h.views.opened, 1);
    EXPECT_EQ(h.views.closed, 1);
    ASSERT_FALSE(h.views.percents.empty());
    EXPECT_EQ(h.views.percents.back(), 100);
    // Percents never go back and end at 100.
    EXPECT_TRUE(std::is_sorted(h.views.percents.begin(), h.views.percents.end()));
}

TEST(LinkRead, SendsPacketsInConversationOrder) {
    LinkHarness h;
    ReadFromRadio(h.link);
    h.Run();

    // The conversation opens with program, identify and acknowledge, then one 64-byte read at
    // 0x3F00 with its acknowledge, before the main range.
    std::vector<Bytes> expected{ProgramRequest(), IdentifyRequest(), Acknowledge(), ReadRequest(0x3F00, 64),
                                Acknowledge()};
    // Blocks of 64 from 0 while below 0x3D90: the last starts at 0x3D80 and ends at 0x3DC0, which
    // is kReadRangeEnd. That is 247 reads, each followed by an acknowledge.
    for (int address = 0; address < 0x3D90; address += 64) {
        expected.push_back(ReadRequest(static_cast<uint16_t>(address), 64));
        expected.push_back(Acknowledge());
    }
    expected.push_back(EndRequest());
    // 5 opening packets + 2 × 247 block packets + 1 end request = 500.
    EXPECT_EQ(h.line.written.size(), 5u + 2 * 247 + 1);
    EXPECT_EQ(h.line.written, expected);
}

TEST(LinkRead, CancelAtTheQuestionClosesThePortAndSendsNothing) {
    LinkHarness h;
    // Cancel at the first question: the port is not left open and no packet goes out, so the
    // question comes before anything is sent.
    h.prompter().answers = {Answer::Cancel};
    ReadFromRadio(h.link);
    h.Run();
    EXPECT_TRUE(h.line.written.empty());
    EXPECT_FALSE(h.line.IsOpen());
    EXPECT_EQ(h.link.state.CommMode, 0);
}

TEST(LinkRead, PortThatCannotOpenIsReportedAndNothingStarts) {
    LinkHarness h;
    // Port 7 is not in SimLine::present (only 1), so Open fails. One critical PortError message
    // follows and CommMode stays 0.
    h.link.settings.ComPort = 7;
    ReadFromRadio(h.link);
    h.Run();
    ASSERT_EQ(h.prompter().messages.size(), 1u);
    EXPECT_EQ(h.prompter().messages[0].text, h.Text(msg::PortError));
    EXPECT_EQ(h.prompter().messages[0].icon, Icon::Critical);
    EXPECT_EQ(h.link.state.CommMode, 0);
    EXPECT_TRUE(h.line.written.empty());
}

TEST(LinkWrite, PutsTheImageIntoTheRadio) {
    LinkHarness h;
    FillDocument(h.link.doc);
    // A marker byte at 0x0000 shows that the write leaves the block below 0x10 alone.
    h.radio.memory[0x0000] = 0xAB;  // the header block is not written by a single write
    WriteToRadio(h.link);
    h.Run();

    EXPECT_EQ(h.Messages(), (std::vector<std::string>{h.Text(msg::WriteQuestion), h.Text(msg::WriteCompleted)}));
    // 984 blocks = (0x3D90 − 0x10) / 16, the 16-byte blocks from 0x10 up to 0x3D90.
    EXPECT_EQ(h.radio.counters.blocksReceived, 984);
    EXPECT_TRUE(std::equal(h.link.image.begin() + 0x10, h.link.image.begin() + 0x3D90, h.radio.memory.begin() + 0x10));
    EXPECT_EQ(h.radio.memory[0x0000], 0xAB);
    EXPECT_EQ(h.line.written.back(), EndRequest());
    // The packet just before the end request is the 16-byte block at 0x3D80, the last one below
    // 0x3D90.
    EXPECT_EQ(DataBlock(h.link.image.data(), 0x3D80, 16), h.line.written[h.line.written.size() - 2]);
    // The radio now holds the document: reading it back gives the same channels.
    EXPECT_EQ(DocumentOf(h.radio).Channels, h.link.doc.Channels);
    EXPECT_FALSE(h.line.IsOpen());
}

TEST(LinkRmg, ReadsTheRmgAreaIntoTheImageAndOpensTheEmbeddedMessage) {
    LinkHarness h;
    // Fills 0x3F00..0x3FFF with the repeating bytes 0x20..0x6F, so no block is zero and a
    // misplaced block shows.
    for (int i = 0; i < 0x100; ++i) h.radio.memory[0x3F00 + i] = static_cast<uint8_t>(0x20 + i % 0x50);
    ReadRmgData(h.link, true);
    h.Run();

    EXPECT_TRUE(std::equal(h.radio.memory.begin() + 0x3F00, h.radio.memory.end(), h.link.image.begin() + 0x3F00));
    EXPECT_EQ(h.views.embeddedMessages, 1);
    EXPECT_TRUE(h.Messages().empty());
    ASSERT_GE(h.line.written.size(), 7u);
    // The request at 0x3F00 is sent twice: once right after identify, then again after it. Each
    // later block follows an acknowledge.
    const std::vector<Bytes> start{ProgramRequest(), IdentifyRequest(), Acknowledge(), ReadRequest(0x3F00, 16),
                                   ReadRequest(0x3F00, 16), Acknowledge(), ReadRequest(0x3F10, 16)};
    EXPECT_EQ(std::vector<Bytes>(h.line.written.begin(), h.line.written.begin() + 7), start);
    // 17 = 16 blocks of 16 bytes covering 0x100 bytes, plus the repeated first request.
    EXPECT_EQ(h.radio.counters.readRequests, 17);
    EXPECT_EQ(h.link.state.CommMode, 0);
}

// One conversation at a time: a command given while another runs (the RMG read and the radio
// information write have no window to block the menus) starts nothing and disturbs nothing.
TEST(LinkCommands, NoOtherConversationStartsWhileOneRuns) {
    struct Case {
        const char* name;
        // Captureless lambdas convert to this plain function pointer, one per command under test.
        void (*start)(const LinkContext&);
    } cases[] = {
        {"read", [](const LinkContext& c) { ReadFromRadio(c); }},
        {"write", [](const LinkContext& c) { WriteToRadio(c); }},
        {"group write", [](const LinkContext& c) { WriteToGroup(c); }},
        {"radio information write", [](const LinkContext& c) { WriteRadioInfo(c); }},
        {"embedded message", [](const LinkContext& c) { ReadRmgData(c, true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LinkHarness h;
        for (int i = 0; i < 0x100; ++i) h.radio.memory[0x3F00 + i] = static_cast<uint8_t>(0x20 + i % 0x50);
        ReadRmgData(h.link, false);
        // Replies come 1 ms after each request, so at 6 ms of virtual time the RMG read is still
        // running, which is asserted; the second command is started in the middle of it.
        h.clock.After(6, [&] {
            ASSERT_TRUE(ConversationRunning(h.link.state));
            c.start(h.link);
        });
        h.Run();
        EXPECT_TRUE(h.Messages().empty());  // no question of another conversation
        // One open, one program request, and no blocks or radio-information writes prove that the
        // second command sent nothing.
        EXPECT_EQ(h.line.opens.size(), 1u);
        EXPECT_EQ(h.radio.counters.programRequests, 1);
        EXPECT_EQ(h.radio.counters.blocksReceived, 0);
        EXPECT_EQ(h.radio.counters.radioInfoWrites, 0);
        EXPECT_EQ(h.views.embeddedMessages, 1);  // the RMG read ran to its end
        EXPECT_TRUE(std::equal(h.radio.memory.begin() + 0x3F00, h.radio.memory.end(),
                               h.link.image.begin() + 0x3F00));
        EXPECT_FALSE(ConversationRunning(h.link.state));
    }
}

// The receive handler and the timers keep the context of the first conversation: the line,
// prompter and windows the program gives afterwards are the ones a later conversation uses.
TEST(LinkWiring, LaterReplacementsOfTheOutsideWorldAreUsed) {
    LinkHarness h;
    ReadFromRadio(h.link);
    h.Run();
    ASSERT_EQ(h.Messages().size(), 2u);
    const size_t oldPackets = h.line.written.size();

    test::SimLine line{h.clock};
    // Port 1, handshaking 0 and stop bits 1 match the harness settings, so the radio answers on
    // the new line.
    line.stations.push_back({LineSettings{1, 0, 1}, &h.radio});
    ScriptedPrompter prompter;
    test::RecordingViews views;
    h.link.line = &line;
    h.link.prompter = &prompter;
    h.link.linkViews = &views;
    // The next program request goes unanswered: the reply timer sends it again.
    h.radio.faults.ignoreProgramRequests = h.radio.counters.programRequests + 1;
    ReadFromRadio(h.link);
    h.Run();

    // Two program requests on the new line are the ignored one and its resend. The old line gets
    // no packets at all.
    EXPECT_EQ(std::count(line.written.begin(), line.written.end(), ProgramRequest()), 2);
    EXPECT_EQ(h.line.written.size(), oldPackets);
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[1].text, h.Text(msg::ReadCompleted));
    // The old prompter still holds only the first read's two messages.
    EXPECT_EQ(h.Messages().size(), 2u);
    ASSERT_FALSE(views.percents.empty());
    EXPECT_EQ(views.percents.back(), 100);
    EXPECT_EQ(views.closed, 1);
    EXPECT_EQ(h.views.closed, 1);
}

TEST(LinkRadioInfo, WritesRadioInformationAndVersion) {
    LinkHarness h;
    auto& info = h.link.doc.Data.ModelInfo;
    // The (pointer, length) constructor keeps the trailing NUL byte, which a plain C-string
    // constructor would drop.
    info.ModelType.Set(std::string("ZB3\0", 4));
    info.ModelLetter = 'C';
    info.SerialNumber.Set(std::string("20250101\0", 9));
    info.VersionText.Set(std::string("V201\0", 5));
    WriteRadioInfo(h.link);
    h.Run();

    // The expected packets come from the same info through RadioInfoWrite and VersionWrite,
    // followed by exactly one end request.
    EXPECT_EQ(h.radio.radioInfo, RadioInfoWrite(info));
    EXPECT_EQ(h.radio.version, VersionWrite(info));
    EXPECT_EQ(h.radio.counters.endRequests, 1);
    EXPECT_TRUE(h.Messages().empty());
    EXPECT_EQ(h.link.state.CommMode, 0);
}

}  // namespace
}  // namespace zb
