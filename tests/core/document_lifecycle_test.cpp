// New, Open, Save and the unsaved-changes test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/context.h"
#include "app/document_lifecycle.h"
#include "app/files_wiring.h"
#include "base/file_util.h"
#include "codeplug/text_util.h"
#include "files/data_files.h"
#include "files/templates.h"
#include "support/temp_dir.h"

using namespace zb;
namespace fs = std::filesystem;

namespace {

// Stands in for the main window: it records the caption, counts child closes and the preset file
// name, and returns scripted file-dialog answers, where an empty optional means the dialog was
// cancelled.
struct FakeShell : ShellViews {
    std::string caption;
    std::optional<std::string> openChoice, saveChoice;
    std::string savePreset;
    int closes = 0;
    void SetCaption(const std::string& c) override { caption = c; }
    void CloseAllChildren() override { ++closes; }
    std::optional<std::string> ChooseFileToOpen() override { return openChoice; }
    std::optional<std::string> ChooseFileToSave(const std::string& preset) override {
        savePreset = preset;
        return saveChoice;
    }
};

// Each test gets a new context whose program folder lies in a temporary folder, so no template
// exists there and StartupInit builds the built-in document.
struct Lifecycle : ::testing::Test {
    test::TempDir dir;
    AppContext ctx;
    FakeShell shell;
    // The prompter hands out the scripted answers in order and records every message it shows, so
    // the tests can check both.
    ScriptedPrompter& prompts = ctx.defaultPrompter;
    void SetUp() override {
        // The factory-setting file for InitialSetting is looked for under this folder's Init
        // subfolder.
        ctx.folders.programFolder = dir / "V200";
        ctx.versions.Firm = {{"V200", "V200"}};
        ctx.shellViews = &shell;
        // Starts from the built-in document with matching stage, so the document begins
        // unmodified.
        StartupInit(DocumentDefaultsOf(ctx));
    }
    // Only the texts of the recorded messages, in the order they were shown.
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (auto& m : prompts.messages) texts.push_back(m.text);
        return texts;
    }
};

}  // namespace

// IsSaved compares the document with the staged copy, ignoring channel order, the shown group and
// text padding, but counting every other edit.
TEST_F(Lifecycle, IsSavedComparesEveryEditableRecordAndChannelsByNumber) {
    auto& d = ctx.Doc.Data;
    d.Groups[0].ChannelCount = 2;
    ctx.Doc.Channels[1][0] = ctx.Doc.Channels[0][0];
    ctx.Doc.Channels[1][0].ChNo = 4;
    ctx.Doc.Channels[1][0].RxFreq.Set("28400000");
    // Marks this two-channel state as the saved one.
    CopyToStage(StagedDocumentOf(ctx));
    ASSERT_TRUE(IsSaved(ctx));

    // Swapping the slots keeps the same channels; they are matched by channel number, so this
    // still counts as saved.
    std::swap(ctx.Doc.Channels[0][0], ctx.Doc.Channels[1][0]);
    EXPECT_TRUE(IsSaved(ctx)) << "another order of the same channels";

    d.CurrentGroup = 5;  // which group the table shows is no change of the document
    d.Groups[1].Name.Set(std::string("BAND2\0xx", 8));  // same after CleanText
    // Trailing blanks added to the ID code vanish after CleanText, so this is no change either.
    d.OptionSettings.DtmfSettings.IdCode.Set(std::string(CleanText(d.OptionSettings.DtmfSettings.IdCode)) + "  ");
    EXPECT_TRUE(IsSaved(ctx));

    // Each entry names one single edit, and that name is printed if the edit goes unnoticed.
    struct Change { const char* what; std::function<void(CodeplugData&, ChannelTable&)> apply; };
    const Change changes[] = {
        {"channel field", [](CodeplugData&, ChannelTable& t) { t[0][0].RbLock = 1; }},
        {"channel number", [](CodeplugData&, ChannelTable& t) { t[0][0].ChNo = 9; }},
        {"group name", [](CodeplugData& x, ChannelTable&) { x.Groups[3].Name.Set("X"); }},
        {"vfo", [](CodeplugData& x, ChannelTable&) { x.VfoB.RepShift = 1; }},
        {"model info", [](CodeplugData& x, ChannelTable&) { x.ModelInfo.SerialNumber.Set("1"); }},
        {"message", [](CodeplugData& x, ChannelTable&) {
             x.OptionSettings.EmbeddedMessage.MessageLine1.Set("HI"); }},
        {"power-on text", [](CodeplugData& x, ChannelTable&) {
             x.OptionSettings.OptionFeatures.PowerOnText.Set("ON"); }},
        {"option", [](CodeplugData& x, ChannelTable&) { x.OptionSettings.OptionFeatures.Dim = 1; }},
        {"roger beep", [](CodeplugData& x, ChannelTable&) { x.RogerBeepTones[7].InterTime = 1; }},
        {"reset select", [](CodeplugData& x, ChannelTable&) { x.OptionSettings.ResetSelect[3] = 2; }},
        // Every record a service window edits counts as well.
        {"key assignment", [](CodeplugData& x, ChannelTable&) {
             x.OptionSettings.KeyAssignment.Pf2Function += 1; }},
        {"scan information", [](CodeplugData& x, ChannelTable&) {
             x.OptionSettings.ScanInfo.TxDwellTime += 1; }},
        {"DTMF setting", [](CodeplugData& x, ChannelTable&) {
             x.OptionSettings.DtmfSettings.CallAlert += 1; }},
        {"DTMF ID code", [](CodeplugData& x, ChannelTable&) {
             x.OptionSettings.DtmfSettings.IdCode.Set("987"); }},
        {"DTMF stun code", [](CodeplugData& x, ChannelTable&) {
             x.OptionSettings.DtmfSettings.StunCode.Set("55555"); }},
        {"autodial count", [](CodeplugData& x, ChannelTable&) {
             x.OptionSettings.DtmfMemoryCount += 1; }},
        {"autodial digits", [](CodeplugData& x, ChannelTable&) {
             x.OptionSettings.DtmfMemory[2].Digits.Set("123"); }},
        {"FleetSync setting", [](CodeplugData& x, ChannelTable&) {
             x.OptionSettings.FleetSyncSettings.OwnId += 1; }},
        {"fleet list count", [](CodeplugData& x, ChannelTable&) {
             x.OptionSettings.FleetSyncStatusCount += 1; }},
        {"fleet list entry", [](CodeplugData& x, ChannelTable&) {
             x.OptionSettings.FleetSyncStatus[7].Fleet += 1; }},
        {"test frequency", [](CodeplugData& x, ChannelTable&) {
             x.OptionSettings.TestFreqList[0].RxFreq.Set("28500000"); }},
        {"extended option", [](CodeplugData& x, ChannelTable&) { x.OptionFeaturesExt.VoxLevel += 1; }},
    };
    // Every change starts again from this snapshot while the stage keeps the saved state, so each
    // case differs in exactly one place.
    const Codeplug saved = ctx.Doc;
    for (const Change& c : changes) {
        ctx.Doc = saved;
        c.apply(ctx.Doc.Data, ctx.Doc.Channels);
        EXPECT_FALSE(IsSaved(ctx)) << c.what;
    }
}

TEST_F(Lifecycle, SaveAsThenNewKeepsThePathAndSaveAsksBeforeOverwriting) {
    // An untitled document shows new.dat in the caption.
    EXPECT_EQ(CaptionText(ctx.settings, ctx.document), "ZB_347RX[Data File:new.dat]");
    shell.saveChoice = dir / "radio.dat";
    ASSERT_TRUE(SaveDocument(ctx));  // untitled: goes through Save As
    // The save dialog is offered new.dat as the file name.
    EXPECT_EQ(shell.savePreset, "new.dat");
    EXPECT_FALSE(ctx.document.untitled);
    EXPECT_EQ(shell.caption, "ZB_347RX[Data File:radio.dat]");
    EXPECT_TRUE(Shown().empty());

    // Cancel on the warning stops New. On the second call the answers are used up and New goes
    // ahead, so the same warning shows twice.
    prompts.answers = {Answer::Cancel};
    EXPECT_FALSE(NewDocument(ctx));
    ASSERT_TRUE(NewDocument(ctx));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"All data will be cleared.", "All data will be cleared."}));
    // New keeps the path of the last save.
    EXPECT_EQ(ctx.document.path, dir / "radio.dat");

    prompts.messages.clear();
    prompts.answers = {Answer::Cancel};
    // The file's write time is kept, to show that a cancelled Save writes nothing.
    const auto before = fs::last_write_time(dir / "radio.dat");
    // The document now has a name, so Save asks before overwriting the existing file; Cancel makes
    // Save fail.
    EXPECT_FALSE(SaveDocument(ctx));
    EXPECT_EQ(Shown(), std::vector<std::string>{"\"radio.dat\"file will be Overwrite,Continue?"});
    EXPECT_EQ(fs::last_write_time(dir / "radio.dat"), before);
    // With no scripted answer left, Save goes ahead.
    ASSERT_TRUE(SaveDocument(ctx));
}

TEST_F(Lifecycle, OpenAsksOnlyWhenModifiedAndCancelChangesNothing) {
    shell.saveChoice = dir / "a.dat";
    // Saving makes a.dat the document's file with the default group name BAND1.
    ASSERT_TRUE(SaveDocumentAs(ctx));
    ctx.Doc.Data.Groups[0].Name.Set("OTHER");
    // b.dat gets the name OTHER; the path is set back to a.dat on the next line.
    ASSERT_TRUE(SaveFiles(DocumentFilesOf(ctx), dir / "b.dat"));
    ctx.document.path = dir / "a.dat";

    shell.openChoice = dir / "a.dat";
    // No message is shown, so the document counted as unmodified and Open asked nothing.
    ASSERT_TRUE(OpenDocument(ctx));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(CleanText(ctx.Doc.Data.Groups[0].Name), "BAND1");

    ctx.Doc.Data.Groups[0].Name.Set("EDITED");
    prompts.answers = {Answer::Cancel};
    // With an unsaved edit Open asks first; Cancel keeps the edit in place.
    EXPECT_FALSE(OpenDocument(ctx));
    EXPECT_EQ(CleanText(ctx.Doc.Data.Groups[0].Name), "EDITED");

    prompts.answers = {Answer::No};
    shell.openChoice.reset();  // dialog cancelled
    // No drops the question of saving, but the file dialog is cancelled, so Open fails and the
    // path stays.
    EXPECT_FALSE(OpenDocument(ctx));
    EXPECT_EQ(ctx.document.path, dir / "a.dat");

    prompts.answers = {Answer::Yes};
    shell.openChoice = dir / "b.dat";
    // Yes saves the edit into a.dat before b.dat is loaded.
    ASSERT_TRUE(OpenDocument(ctx));
    EXPECT_EQ(CleanText(ctx.Doc.Data.Groups[0].Name), "OTHER");
    // A separate context loads a.dat to see what Yes wrote.
    AppContext check;
    check.versions = ctx.versions;
    ASSERT_TRUE(GuardedLoad(DocumentFilesOf(check), VersionCheckOf(check), dir / "a.dat"));
    EXPECT_EQ(CleanText(check.Doc.Data.Groups[0].Name), "EDITED") << "Yes saved the edit first";
}

TEST_F(Lifecycle, YesWhileUntitledWritesNewDatInTheCurrentFolder) {
    const fs::path old = fs::current_path();
    // The current folder is switched to the temporary one so an untitled save lands there; it is
    // restored at the end.
    fs::current_path(dir.path);
    ctx.Doc.Data.Groups[0].Name.Set("EDITED");
    prompts.answers = {Answer::Yes};
    // Yes saves the untitled document as new.dat with its new.fre channel file, even though the
    // open dialog then returns nothing.
    EXPECT_FALSE(OpenDocument(ctx));  // the dialog is then cancelled
    EXPECT_TRUE(fs::exists(dir.path / "new.dat"));
    EXPECT_TRUE(fs::exists(dir.path / "new.fre"));
    fs::current_path(old);
}

TEST_F(Lifecycle, FailedSaveBeforeOpenKeepsTheEdits) {
    // A path in folders that do not exist, so the save before Open fails.
    ctx.document.path = (dir.path / "no" / "such" / "dir.dat").string();
    ctx.Doc.Data.Groups[0].Name.Set("EDITED");
    prompts.answers = {Answer::Yes};
    shell.openChoice = dir / "whatever.dat";
    // The failed save stops Open, shows file error, keeps the edit and closes no child window.
    EXPECT_FALSE(OpenDocument(ctx));
    EXPECT_EQ(Shown().back(), "file error.");
    EXPECT_EQ(CleanText(ctx.Doc.Data.Groups[0].Name), "EDITED");
    EXPECT_EQ(shell.closes, 0);

    // The failed save left the edits unsaved: the next Open asks again instead of dropping them.
    EXPECT_FALSE(IsSaved(ctx));
    prompts.messages.clear();
    prompts.answers = {Answer::Cancel};
    EXPECT_FALSE(OpenDocument(ctx));
    // The edit still counts as unsaved, so the modified question comes again.
    EXPECT_EQ(Shown(), std::vector<std::string>{"File has been modify,save it now?"});
    EXPECT_EQ(CleanText(ctx.Doc.Data.Groups[0].Name), "EDITED");
}

TEST_F(Lifecycle, FailedOpenOrSaveAsKeepsTheDocumentPath) {
    shell.saveChoice = dir / "mine.dat";
    ASSERT_TRUE(SaveDocumentAs(ctx));
    const auto mineBefore = ReadFileBytes(dir / "mine.dat");
    // A text file that is no data file.
    ASSERT_TRUE(WriteFileAtomically(dir / "notes.dat", "shopping list: milk, eggs\n"));

    ctx.Doc.Data.Groups[0].Name.Set("EDITED");
    prompts.answers = {Answer::No};
    shell.openChoice = dir / "notes.dat";
    // No skips saving; the load then fails with the version message, and path and caption stay on
    // mine.dat.
    EXPECT_FALSE(OpenDocument(ctx));
    EXPECT_EQ(Shown().back(), "Unknown version Of DataFile!");
    EXPECT_EQ(ctx.document.path, dir / "mine.dat");
    EXPECT_EQ(shell.caption, "ZB_347RX[Data File:mine.dat]");

    // A Save As into a folder that does not exist fails and also keeps the old path.
    shell.saveChoice = (dir.path / "no" / "such" / "folder.dat").string();
    EXPECT_FALSE(SaveDocumentAs(ctx));
    EXPECT_EQ(Shown().back(), "file error.");
    EXPECT_EQ(ctx.document.path, dir / "mine.dat");

    // The next Save goes to the file the document came from, never to the one that failed.
    ASSERT_TRUE(SaveDocument(ctx));
    // The foreign file is untouched, while mine.dat is rewritten with the edit.
    EXPECT_EQ(ReadFileBytes(dir / "notes.dat"), "shopping list: milk, eggs\n");
    EXPECT_NE(ReadFileBytes(dir / "mine.dat"), mineBefore);
    // A separate context loads mine.dat back to confirm the edit reached it.
    AppContext check;
    check.versions = ctx.versions;
    ASSERT_TRUE(GuardedLoad(DocumentFilesOf(check), VersionCheckOf(check), dir / "mine.dat"));
    EXPECT_EQ(CleanText(check.Doc.Data.Groups[0].Name), "EDITED");
}

TEST_F(Lifecycle, InitialSettingAsksFirstAndCancelChangesNothing) {
    fs::create_directories(dir.path / "V200" / "Init");
    // The current document, saved as the factory file, has ResetSelect 1 in its first slot.
    ASSERT_TRUE(SaveFiles(DocumentFilesOf(ctx), dir / "V200/Init/ZB347.dat"));  // the factory setting
    // A value the factory file does not have, so restoring it shows.
    ctx.Doc.Data.OptionSettings.ResetSelect[0] = 7;
    const Codeplug before = ctx.Doc;
    prompts.answers = {Answer::Cancel};
    // A single OK/Cancel warning; Cancel leaves data, channels and child windows as they were.
    EXPECT_FALSE(InitialSetting(ctx));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "All data will be cleared.");
    EXPECT_EQ(prompts.messages[0].icon, Icon::Warning);
    EXPECT_EQ(prompts.messages[0].buttons, Buttons::OkCancel);
    EXPECT_TRUE(ctx.Doc.Data == before.Data && ctx.Doc.Channels == before.Channels);
    EXPECT_EQ(shell.closes, 0);

    // With the answers used up the warning lets it go ahead; the factory file replaces the
    // document and child windows are closed once.
    ASSERT_TRUE(InitialSetting(ctx));  // OK: the factory setting replaces the document
    EXPECT_EQ(ctx.Doc.Data.OptionSettings.ResetSelect[0], 1);
    EXPECT_EQ(shell.closes, 1);
}

TEST_F(Lifecycle, ExitAsksAboutUnsavedChangesAndRefusesDuringAConversation) {
    // An unmodified document exits without a question.
    EXPECT_TRUE(QueryExit(ctx)) << "nothing to lose";
    EXPECT_TRUE(Shown().empty());

    ctx.Doc.Data.Groups[0].Name.Set("EDITED");
    ctx.document.path = dir / "mine.dat";
    ctx.document.untitled = false;
    // Cancel stays and writes nothing, No exits without saving, Yes saves and exits. The cases run
    // in this order, so the file first appears after Yes.
    struct Case { Answer answer; bool exits; bool written; };
    for (const Case& c : {Case{Answer::Cancel, false, false}, Case{Answer::No, true, false},
                          Case{Answer::Yes, true, true}}) {
        prompts.messages.clear();
        prompts.answers = {c.answer};
        EXPECT_EQ(QueryExit(ctx), c.exits);
        ASSERT_EQ(Shown(), std::vector<std::string>{"File has been modify,save it now?"});
        EXPECT_EQ(prompts.messages[0].buttons, Buttons::YesNoCancel);
        EXPECT_EQ(fs::exists(dir / "mine.dat"), c.written);
    }
    // The Yes case saved the edit, so the document counts as saved again.
    EXPECT_TRUE(IsSaved(ctx));

    // Yes with a save that fails keeps the program open with the edits.
    ctx.Doc.Data.Groups[0].Name.Set("AGAIN");
    // A path in folders that do not exist makes the save under Yes fail.
    ctx.document.path = (dir.path / "no" / "such" / "dir.dat").string();
    prompts.answers = {Answer::Yes};
    EXPECT_FALSE(QueryExit(ctx));
    EXPECT_EQ(Shown().back(), "file error.");
    EXPECT_FALSE(IsSaved(ctx));

    // While a conversation runs the program stays, without a question.
    for (int16_t mode : {kModeRead, kModeWrite, kModeRmgRead, kModePortSearch}) {
        prompts.messages.clear();
        ctx.link.CommMode = mode;
        EXPECT_FALSE(QueryExit(ctx)) << mode;
        EXPECT_TRUE(Shown().empty()) << mode;
    }
}

// A file named on the program's command line: Open's load with its checks, no file dialog.
TEST_F(Lifecycle, OpenDocumentFileLoadsWithOpensChecks) {
    ctx.Doc.Data.Groups[0].Name.Set("GIVEN");
    // a.dat holds GIVEN, and the document is then changed to OTHER before loading it.
    ASSERT_TRUE(SaveFiles(DocumentFilesOf(ctx), dir / "a.dat"));
    ctx.Doc.Data.Groups[0].Name.Set("OTHER");
    // Loads the named file without a question, although the document is modified.
    ASSERT_TRUE(OpenDocumentFile(ctx, dir / "a.dat"));
    EXPECT_EQ(CleanText(ctx.Doc.Data.Groups[0].Name), "GIVEN");
    EXPECT_EQ(ctx.document.path, dir / "a.dat");
    EXPECT_TRUE(Shown().empty());

    std::ofstream(dir / "bad.dat") << "not a data file";
    // A file that is no data file fails with a message, and document and path stay as they were.
    EXPECT_FALSE(OpenDocumentFile(ctx, dir / "bad.dat"));
    EXPECT_FALSE(Shown().empty()) << "the same message as Open";
    EXPECT_EQ(CleanText(ctx.Doc.Data.Groups[0].Name), "GIVEN");
    EXPECT_EQ(ctx.document.path, dir / "a.dat");
}

// mine.bak has the same stem as mine.dat; the refusal names mine.fre and mine.dat, and Save As
// fails.
TEST_F(Lifecycle, SaveAsOntoAnotherDocumentsChannelFileIsRefusedInBothLanguages) {
    shell.saveChoice = dir / "mine.dat";
    ASSERT_TRUE(SaveDocumentAs(ctx));
    const auto channels = ReadFileBytes(dir / "mine.fre");
    ctx.Doc.Data.Groups[0].Name.Set("EDITED");
    // The refusal text is checked in each language setting.
    for (int language : {kEnglish, kChinese}) {
        ctx.settings.LanguageIndex = language;
        prompts.messages.clear();
        shell.saveChoice = dir / "mine.bak";
        EXPECT_FALSE(SaveDocumentAs(ctx));
        ASSERT_EQ(prompts.messages.size(), 1u);
        const Message& m = prompts.messages[0];
        EXPECT_EQ(m.icon, Icon::Critical);
        EXPECT_NE(m.text.find(language == kEnglish ? "belongs to another data file" : "属于旁边的另一个数据文件"),
                  std::string::npos) << m.text;
        EXPECT_NE(m.detail.find(dir / "mine.fre"), std::string::npos) << m.detail;
        EXPECT_NE(m.detail.find(dir / "mine.dat"), std::string::npos) << m.detail;
        EXPECT_EQ(ctx.document.path, dir / "mine.dat");
        EXPECT_FALSE(IsSaved(ctx)) << "the edit still counts as unsaved";
    }
    // Nothing is written: no mine.bak, and mine.fre keeps its bytes.
    EXPECT_FALSE(fs::exists(dir / "mine.bak"));
    EXPECT_EQ(ReadFileBytes(dir / "mine.fre"), channels);
}
