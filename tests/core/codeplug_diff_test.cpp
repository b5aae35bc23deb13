// What differs between two documents, by record and field.
#include <gtest/gtest.h>

#include "app/context.h"
#include "app/files_wiring.h"
#include "channels/channel_edit.h"
#include "codeplug/image_codec.h"
#include "files/codeplug_diff.h"
#include "files/templates.h"

using namespace zb;

namespace {

// Builds one document from the defaults and the template, then empties group indices 4, 12 and 13.
// It fills index 4 with channels 3, 1, 2 in that slot order and index 12 with channel 1, and sets
// a few option values; base keeps this document for each case to change a copy of.
struct DiffFixture {
    AppContext ctx;
    Codeplug base;
    DiffFixture() {
        ApplyDefaults(DocumentDefaultsOf(ctx));
        MirrorTemplate(StagedDocumentOf(ctx));
        for (int g : {4, 12, 13}) ctx.Doc.Data.Groups[g].ChannelCount = 0;
        // The fourth argument is the 0-based group index, while the diff names groups from 1, so
        // index 4 is Group 5. Added in this order, slot 0 holds channel 3, slot 1 channel 1 and
        // slot 2 channel 2.
        for (int ch : {3, 1, 2}) AddChannel(ctx.Doc, ctx.identity, ch, 4, "28.500000");  // not in ChNo order
        AddChannel(ctx.Doc, ctx.identity, 1, 12, "24.500000");
        ctx.Doc.Data.Groups[0].Name.Set("BAND1");
        ctx.Doc.Data.VfoB.Scan = 1;
        ctx.Doc.Data.OptionSettings.OptionFeatures.Tot = 0;
        ctx.Doc.Data.RogerBeepTones[2].Tone[3].ToneFreq = 0;
        base = ctx.Doc;
    }
    // base is passed first and the changed copy second, which decides "only in the first" and
    // "only in the second" below.
    std::vector<std::string> DiffAfter(void (*change)(Codeplug&)) {
        Codeplug changed = base;
        change(changed);
        return DiffCodeplugs(ctx.settings, base, changed);
    }
};

}  // namespace

TEST(CodeplugDiff, NamesEachChangeByRecordAndField) {
    struct Case {
        const char* name;
        void (*change)(Codeplug&);
        std::vector<std::string> lines;
    };
    // Swapping two slots of group index 4 gives no lines, since channels are matched by number,
    // not by slot.
    const std::vector<Case> cases = {
        {"nothing", [](Codeplug&) {}, {}},
        {"channel order only",
         [](Codeplug& d) { std::swap(d.Channels[0][4], d.Channels[2][4]); }, {}},
        {"a frequency and a tone",
         [](Codeplug& d) {
             // Slot 1 holds channel 1; the eight-digit text 28510000 is shown as 28.510000.
             d.Channels[1][4].RxFreq.Set("28510000");
             d.Channels[1][4].EncTone = 52;
         },
         {"Group 5 channel 1: RxFreq 28.500000 -> 28.510000", "Group 5 channel 1: EncTone OFF -> D023N"}},
        {"a channel more and one less",
         [](Codeplug& d) {
             d.Data.Groups[4].ChannelCount = 2;  // channel 2 falls out of use
             // Slot 2 holds channel 2, so a count of 2 drops it. Slot 0 of index 12, channel 1 at
             // 24.5, is copied into index 13, so Group 14 gains a channel; each side's channel is
             // printed with every field.
             d.Channels[0][13] = d.Channels[0][12];
             d.Data.Groups[13].ChannelCount = 1;
         },
         {"Group 5 channel 2: only in the first: Valid 1, RxFreq 28.500000, TxFreq 28.500000, Scan 1, DecTone OFF, "
          "EncTone OFF, Plus10k 0, TsqFlag 0, BusyFlag 0, RbTone 0, RbLock 0, RepEnable 0, RepShift 0, Spare1 0, "
          "Spare2 0",
          "Group 14 channel 1: only in the second: Valid 1, RxFreq 24.500000, TxFreq 24.500000, Scan 1, DecTone OFF, "
          "EncTone OFF, Plus10k 0, TsqFlag 0, BusyFlag 0, RbTone 0, RbLock 0, RepEnable 0, RepShift 0, Spare1 0, "
          "Spare2 0"}},
        {"group name, VFO, option and a roger-beep tone",
         [](Codeplug& d) {
             // Here the lines come as group, VFO, roger-beep tone, then option, not in the order
             // the fields are changed. Indexes are shown from 1, so RogerBeepTones[2].Tone[3] is
             // named [3] and [4], and VfoB is VFO1.
             d.Data.Groups[0].Name.Set("HOME");
             d.Data.VfoB.Scan = 0;
             d.Data.OptionSettings.OptionFeatures.Tot = 7;
             d.Data.RogerBeepTones[2].Tone[3].ToneFreq = 99;
         },
         {"Group 1: Name \"BAND1\" -> \"HOME\"", "VFO1: Scan 1 -> 0",
          "RogerBeepTones[3].Tone[4].ToneFreq 0 -> 99", "OptionSettings.OptionFeatures.Tot 0 -> 7"}},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case keeps one case's change out of the next.
        DiffFixture f;
        auto lines = f.DiffAfter(c.change);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

// A document and the image it encodes to: nothing differs in what the image holds; one channel
// changed in the image is reported as exactly that channel and field.
TEST(CodeplugDiff, DocumentAgainstItsImage) {
    DiffFixture f;
    // Cleared before encoding, so the image holds only this document's bytes.
    ClearImage(f.ctx.Image);
    EncodeImage(f.ctx.Doc, f.ctx.Image);
    CodeplugImage image = f.ctx.Image;
    f.ctx.Doc.Channels[0][4].RepShift = 2;  // data file only: not compared with an image
    const Codeplug doc = f.ctx.Doc;
    // The document run through the image is compared with the image decoded over the document;
    // with nothing changed in what the image holds, no line appears.
    EXPECT_EQ(DiffCodeplugs(f.ctx.settings, ThroughImage(doc), DecodedOver(doc, image)),
              std::vector<std::string>{});
    // doc is a copy, so this checks that the diff calls left ctx.Doc as it was.
    EXPECT_EQ(f.ctx.Doc.Data, doc.Data) << "the context's document is left as it was";

    Codeplug changed = doc;
    changed.Channels[2][4].DecTone = 1;  // channel 2 of group 5
    // The changed document is encoded through the context, and then the context is restored, so
    // only the image carries the new tone. The one line names channel 2 of Group 5, which sits in
    // slot 2.
    f.ctx.Doc = changed;
    ClearImage(f.ctx.Image);
    EncodeImage(f.ctx.Doc, f.ctx.Image);
    image = f.ctx.Image;
    f.ctx.Doc = doc;
    EXPECT_EQ(DiffCodeplugs(f.ctx.settings, ThroughImage(doc), DecodedOver(doc, image)),
              std::vector<std::string>{"Group 5 channel 2: DecTone OFF -> 67.0"});
}
