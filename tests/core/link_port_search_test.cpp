// The port search: which combinations it tries, what it keeps, and how it ends.

#include <gtest/gtest.h>

#include "base/file_util.h"
#include "codeplug/image_codec.h"
#include "link/link_engine.h"
#include "link/link_texts.h"
#include "link/packets.h"
#include "link_fixture.h"
#include "support/temp_dir.h"

namespace zb {
namespace {

using test::LinkHarness;
using test::DocumentOf;
using test::SameDocument;
using test::kReadRangeEnd;
using test::FillRadio;

struct Combination {
    int port, handshaking, stopBits;
    bool operator==(const Combination&) const = default;
};

std::vector<Combination> Opens(const LinkHarness& h) {
    std::vector<Combination> out;
    for (const auto& s : h.line.opens) out.push_back({s.port, s.handshaking, s.stopBits});
    return out;
}

// The combinations of a port whose handshaking keeps the bytes as they are (none, RTS/CTS), in
// search order: stop bits 1 then 2.
void AddPort(std::vector<Combination>& v, int port, int count = 4) {
    static constexpr Combination kOrder[] = {{0, 0, 1}, {0, 2, 1}, {0, 0, 2}, {0, 2, 2}};
    for (int i = 0; i < count; ++i) v.push_back({port, kOrder[i].handshaking, kOrder[i].stopBits});
}
// Then, after every port had those, the handshaking that alters bytes (XON/XOFF).
void AddPortAltering(std::vector<Combination>& v, int port) {
    for (Combination c : {Combination{0, 1, 1}, {0, 3, 1}, {0, 1, 2}, {0, 3, 2}}) v.push_back({port, c.handshaking, c.stopBits});
}

TEST(LinkPortSearch, FindsTheRadioOnTheThirdPortAndContinuesTheRead) {
    LinkHarness h;
    FillRadio(h.radio, 5);
    h.radio.SetBandFlags(true, false);
    h.line.present = {1, 2, 3};
    h.line.stations = {{LineSettings{3, 0, 2}, &h.radio}};
    ReadFromRadio(h.link);
    h.Run();

    std::vector<Combination> expected{{1, 0, 1}};  // the configured port
    AddPort(expected, 1);
    AddPort(expected, 2);
    AddPort(expected, 3, 3);
    EXPECT_EQ(Opens(h), expected);
    // Twice on the configured port, three probes on each of the 10 silent combinations, one
    // that is answered.
    EXPECT_EQ(h.radio.counters.programRequests, 1);
    EXPECT_EQ(static_cast<int>(std::count(h.line.written.begin(), h.line.written.end(), ProgramRequest())),
              2 + 10 * 3 + 1);
    EXPECT_EQ(h.link.settings.ComPort, 3);
    EXPECT_EQ(h.link.settings.Handshaking, 0);
    EXPECT_EQ(h.link.settings.StopBit, 2);
    EXPECT_EQ(h.views.shownPorts, std::vector<int>{3});
    EXPECT_EQ(h.views.ProgressCaption(), h.Text(msg::ReadCaption));
    EXPECT_EQ(h.Messages().back(), h.Text(msg::ReadCompleted));
    EXPECT_TRUE(SameDocument(h.link.doc, DocumentOf(h.radio)));
    EXPECT_EQ(h.link.identity.BandText, kWideBandText);  // flags read from the radio found
}

// A radio on XON/XOFF is still found, after every setting that keeps the bytes was tried on
// every port.
TEST(LinkPortSearch, TriesHandshakingThatAltersBytesLast) {
    LinkHarness h;
    FillRadio(h.radio, 3);
    h.line.present = {1, 2};
    h.line.stations = {{LineSettings{2, 1, 1}, &h.radio}};
    ReadFromRadio(h.link);
    h.Run();

    std::vector<Combination> expected{{1, 0, 1}};  // the configured port
    AddPort(expected, 1);
    AddPort(expected, 2);
    AddPortAltering(expected, 1);
    expected.push_back({2, 1, 1});
    EXPECT_EQ(Opens(h), expected);
    EXPECT_EQ(h.Messages().back(), h.Text(msg::ReadCompleted));
    EXPECT_EQ(h.link.settings.Handshaking, 1);
}

// A slow radio that answers on every setting of its port but leaves the first six program
// requests unanswered: the search ends on settings that carry the data unchanged.
TEST(LinkPortSearch, ASlowRadioIsFoundOnSettingsThatKeepTheBytes) {
    LinkHarness h;
    FillRadio(h.radio, 7);
    h.radio.faults.ignoreProgramRequests = 6;
    h.line.stations.clear();
    for (int stopBits : {1, 2})
        for (int handshaking = 0; handshaking < 4; ++handshaking)
            h.line.stations.push_back({LineSettings{1, handshaking, stopBits}, &h.radio});
    ReadFromRadio(h.link);
    h.Run();

    EXPECT_EQ(h.Messages().back(), h.Text(msg::ReadCompleted));
    EXPECT_FALSE(HandshakingAltersBytes(h.link.settings.Handshaking)) << h.link.settings.Handshaking;
    EXPECT_EQ(h.link.settings.Handshaking, 2);
    EXPECT_EQ(h.views.shownPorts, std::vector<int>{1});
}

// Settings a search found are stored only when the conversation on them succeeds: a read that
// fails after the search leaves the settings (and the settings file) as they were.
TEST(LinkPortSearch, AConversationThatFailsStoresNothing) {
    for (bool succeeds : {false, true}) {
        SCOPED_TRACE(succeeds ? "succeeds" : "fails");
        LinkHarness h;
        test::TempDir dir;
        h.link.settings.settingsPath = dir / "mysetup.ini";
        FillRadio(h.radio, 5);
        if (!succeeds) h.radio.faults.silentAfterBlocks = 10;
        h.line.present = {1, 2};
        h.line.stations = {{LineSettings{2, 2, 2}, &h.radio}};
        h.prompter().answers = {Answer::Ok, Answer::Cancel};  // continue; no retry
        ReadFromRadio(h.link);
        h.Run();

        EXPECT_EQ(h.line.opens.back().port, 2);  // found there
        EXPECT_EQ(h.link.state.CommMode, 0);
        const auto file = ReadFileBytes(dir / "mysetup.ini");
        if (succeeds) {
            EXPECT_EQ(h.Messages().back(), h.Text(msg::ReadCompleted));
            EXPECT_EQ(h.link.settings.ComPort, 2);
            EXPECT_EQ(h.link.settings.Handshaking, 2);
            EXPECT_EQ(h.link.settings.StopBit, 2);
            EXPECT_EQ(h.views.shownPorts, std::vector<int>{2});
            ASSERT_TRUE(file);
            EXPECT_NE(file->find("Handshaking=2"), std::string::npos) << *file;
        } else {
            EXPECT_EQ(h.Messages().back(), h.Text(msg::RetryQuestion));
            EXPECT_EQ(h.link.settings.ComPort, 1);
            EXPECT_EQ(h.link.settings.Handshaking, 0);
            EXPECT_EQ(h.link.settings.StopBit, 1);
            EXPECT_TRUE(h.views.shownPorts.empty());
            EXPECT_FALSE(file) << *file;
        }
    }
}

TEST(LinkPortSearch, PassesARadioOfAnotherModelAndUsesTheRightOne) {
    LinkHarness h;
    sim::RadioSim other;
    other.model = "ZB999";
    FillRadio(h.radio, 5);
    h.line.present = {1, 2, 5};
    h.link.settings.ComPort = 5;  // present, but nothing answers there
    h.line.stations = {{LineSettings{1, 0, 1}, &other}, {LineSettings{2, 0, 1}, &h.radio}};
    ReadFromRadio(h.link);
    h.Run();

    EXPECT_EQ(h.link.settings.ComPort, 2);
    EXPECT_EQ(other.counters.readRequests, 0);
    EXPECT_EQ(h.Messages().back(), h.Text(msg::ReadCompleted));
    EXPECT_TRUE(SameDocument(h.link.doc, DocumentOf(h.radio)));
}

TEST(LinkPortSearch, OnlyAnotherModelAnsweringEndsWithTheModelMessage) {
    LinkHarness h;
    sim::RadioSim other;
    other.model = "ZB999";
    h.line.present = {1, 2};
    h.line.stations = {{LineSettings{2, 1, 1}, &other}};
    const Codeplug before = h.link.doc;
    ReadFromRadio(h.link);
    h.Run();

    // The conversation restarted on the fallback and failed there: nothing is stored.
    EXPECT_EQ(h.line.opens.back().port, 2);
    EXPECT_EQ(h.line.opens.back().handshaking, 1);
    EXPECT_EQ(h.link.settings.ComPort, 1);
    EXPECT_EQ(h.link.settings.Handshaking, 0);
    EXPECT_EQ(h.Messages(), (std::vector<std::string>{h.Text(msg::ReadQuestion), h.Text(msg::ModelError)}));
    EXPECT_TRUE(SameDocument(h.link.doc, before));
    EXPECT_FALSE(h.line.IsOpen());
    EXPECT_EQ(h.link.state.CommMode, 0);
}

TEST(LinkPortSearch, NoRadioAnywhereAsksTheUserAndCancelEnds) {
    LinkHarness h;
    h.line.present = {1, 2};
    h.line.stations.clear();
    h.prompter().answers = {Answer::Ok, Answer::Cancel};
    WriteToRadio(h.link);
    h.Run();

    EXPECT_EQ(h.line.opens.size(), 1u + 16u);
    EXPECT_EQ(h.Messages(), (std::vector<std::string>{h.Text(msg::WriteQuestion), h.Text(msg::RetryQuestion)}));
    EXPECT_EQ(h.link.settings.ComPort, 1);  // nothing found, nothing stored
    EXPECT_TRUE(h.views.shownPorts.empty());
    EXPECT_EQ(h.views.ProgressCaption(), h.Text(msg::WriteCaption));
    EXPECT_FALSE(h.line.IsOpen());
    EXPECT_EQ(h.link.state.CommMode, 0);
}

TEST(LinkPortSearch, RetryAfterAFruitlessSearchTalksOnTheConfiguredPortAgain) {
    LinkHarness h;
    FillRadio(h.radio, 5);
    h.line.present = {1, 2};
    sim::RadioSim* radio = &h.radio;
    h.line.stations = {{LineSettings{1, 0, 1}, nullptr}};
    struct Attach : Prompter {  // the user plugs the cable in, then answers
        using Prompter::Ask;
        Attach(LinkHarness& h, sim::RadioSim* r) : h(h), r(r) {}
        Answer Ask(const Message& m) override {
            if (m.text == h.Text(msg::RetryQuestion)) h.line.stations[0].radio = r;
            return h.prompter().Ask(m);
        }
        LinkHarness& h;
        sim::RadioSim* r;
    } attach(h, radio);
    h.link.prompter = &attach;
    ReadFromRadio(h.link);
    h.Run();

    EXPECT_EQ(h.line.opens.back().port, 1);
    EXPECT_EQ(h.Messages().back(), h.Text(msg::ReadCompleted));
    EXPECT_TRUE(SameDocument(h.link.doc, DocumentOf(h.radio)));
}

}  // namespace
}  // namespace zb
