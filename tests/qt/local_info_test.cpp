// Local Information (the two embedded message lines) and Embedded Message (the radio's record).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/context.h"
#include "app/features_wiring.h"
#include "base/prompter.h"
#include "base/settings.h"
#include "codeplug/records.h"
#include "features/ui/frm_emb_msg.h"
#include "link/link_state.h"
#include "link/ui/frm_emg.h"

using namespace zb;
using namespace zb::ui;

namespace {

// Fixture with an application context whose document's two embedded message lines are reached
// through references, plus the Local Information window opened on that context; box holds the
// window's two line edits, found by object name.
struct LocalInfo : ::testing::Test {
    AppContext ctx;
    std::unique_ptr<FrmEmbMsg> window;
    QLineEdit* box[2] = {};
    // A reference into the document itself: what the window stores shows up here at once, and what
    // a test sets here is what the window loads.
    FixedText<32>& line1 = ctx.Doc.Data.OptionSettings.EmbeddedMessage.MessageLine1;
    FixedText<32>& line2 = ctx.Doc.Data.OptionSettings.EmbeddedMessage.MessageLine2;

    void SetUp() override {
        // A new document's lines: empty, stored as a NUL and blanks.
        line1.Set(std::string(1, '\0'));
        line2.Set(std::string(1, '\0'));
    }
    void Open() {
        // Built from the feature window context of ctx, so the window reads and stores the lines
        // of this very document.
        window = std::make_unique<FrmEmbMsg>(FeatureWindowContextOf(ctx));
        window->show();
        window->activateWindow();
        // The window must be active before any typing, because a box stores its line when it loses
        // focus inside the window, and these tests rely on those focus changes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // findChild returns null if no child has that name, and the tests use both boxes without
        // checking.
        box[0] = window->findChild<QLineEdit*>("Text1_0");
        box[1] = window->findChild<QLineEdit*>("Text1_1");
        box[0]->setFocus();
    }
};

}  // namespace

TEST_F(LocalInfo, TypedLineIsStoredWhenTheBoxLosesFocusAndShownAgain) {
    line2.Set(std::string(32, 'Z'));
    Open();
    EXPECT_EQ(box[0]->text(), "");
    EXPECT_EQ(box[1]->text(), QString(32, 'Z'));  // a full line has no NUL and shows whole
    QTest::keyClicks(box[0], "HELLO");
    // The raw line is 32 bytes, and its first byte is still the NUL that SetUp stored.
    EXPECT_EQ(line1.Raw()[0], '\0');  // not stored while typing
    QTest::keyClick(box[0], Qt::Key_Return);  // Enter moves on, and leaving stores
    EXPECT_TRUE(box[1]->hasFocus());
    // Stored as 32 bytes: the five typed letters, a NUL ending, then 26 blanks, since 5 + 1 + 26 =
    // 32.
    EXPECT_EQ(line1.Raw(), std::string("HELLO") + '\0' + std::string(26, ' '));
    EXPECT_EQ(box[0]->text(), "HELLO");  // Enter itself typed nothing

    // The window is destroyed and opened again, so what the box shows now can only come from the
    // stored line.
    window.reset();
    Open();
    EXPECT_EQ(box[0]->text(), "HELLO");
    // The box takes at most 32 characters, the size of the stored line.
    EXPECT_EQ(box[0]->maxLength(), 32);
    EXPECT_EQ(window->windowTitle(), "Local Information");
    EXPECT_TRUE(window->findChild<QWidget*>("CommandHelp")->isHidden());
}

TEST_F(LocalInfo, NothingCanBePastedOrTypedBeyondSevenBits) {
    Open();
    // The clipboard holds text that must never reach the box.
    QApplication::clipboard()->setText("PASTED");
    QTest::keyClicks(box[0], "AB");
    // Ctrl+V, Ctrl+A with Ctrl+X, and Shift+Insert are each tried; the box still reading AB shows
    // that paste and cut are both refused.
    QTest::keyClick(box[0], Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box[0], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box[0], Qt::Key_X, Qt::ControlModifier);  // no cut
    QTest::keyClick(box[0], Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box[0]->text(), "AB");
    // A key press carrying é, code 0xE9, one of the characters above the seven-bit range.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)));
    QApplication::sendEvent(box[0], &accented);  // above 127
    // An input method commits text without any key press, so this route is tried on its own.
    QInputMethodEvent chinese;
    chinese.setCommitString(QString::fromUtf8("中"));
    QApplication::sendEvent(box[0], &chinese);
    EXPECT_EQ(box[0]->text(), "AB");
    // Without a context menu, its paste entry cannot be reached either.
    EXPECT_EQ(box[0]->contextMenuPolicy(), Qt::NoContextMenu);
    // CommitPendingEdits stores the box being edited without a focus change; the line then begins
    // with AB and its NUL.
    window->CommitPendingEdits();
    EXPECT_EQ(line1.Raw().substr(0, 3), std::string("AB") + '\0');
}

TEST_F(LocalInfo, ClosingStoresTheBoxBeingEdited) {
    Open();
    QTest::keyClicks(box[0], "73 DE");
    // close stores the box that has focus: the five characters of "73 DE" and the NUL after them,
    // which is why substr takes six bytes.
    window->close();
    EXPECT_EQ(line1.Raw().substr(0, 6), std::string("73 DE") + '\0');
}

// A line in the Chinese code page shows as its characters and keeps its bytes through focus
// changes and the commit before Write to Radio; only an edited line is stored again.
TEST_F(LocalInfo, AGbkLineKeepsItsBytesUntilTheUserEditsIt) {
    // Four bytes the box is expected to show as two characters, then the NUL and 27 blanks: 4 + 1
    // + 27 = 32 bytes.
    const std::string gbk = std::string("\xB2\xE2\xCA\xD4") + '\0' + std::string(27, ' ');
    line1.Set(gbk);
    line2.Set(gbk);
    Open();
    EXPECT_EQ(box[0]->text(), QString::fromUtf8("测试"));
    box[1]->setFocus();
    // Focus leaves the box and comes back, and a commit follows, yet neither line is written again
    // because neither was edited.
    box[0]->setFocus();
    window->CommitPendingEdits();
    EXPECT_EQ(line1.Raw(), gbk);
    EXPECT_EQ(line2.Raw(), gbk);

    // Moves the cursor to the end without selecting, so the X is appended.
    box[0]->end(false);
    QTest::keyClicks(box[0], "X");
    box[1]->setFocus();
    // Only the edited line is stored again: its four original bytes, then X, a NUL and 26 blanks;
    // the other line keeps its loaded bytes.
    EXPECT_EQ(line1.Raw(), std::string("\xB2\xE2\xCA\xD4X") + '\0' + std::string(26, ' '));
    EXPECT_EQ(line2.Raw(), gbk);
    // Sixteen Chinese characters fill the 32 bytes: nothing more goes in.
    box[1]->setText(QString(16, QChar(0x6D4B)));
    box[1]->end(false);
    QTest::keyClicks(box[1], "X");
    // The X is refused and the text is left as set.
    EXPECT_EQ(box[1]->text(), QString(16, QChar(0x6D4B)));
}

// Switching to another program stores nothing; the next focus change inside it does.
TEST_F(LocalInfo, SwitchingToAnotherProgramStoresNothing) {
    Open();
    QTest::keyClicks(box[0], "AB");
    // With no active window, as after a switch to another program, the focus-out the box receives
    // must not store.
    QApplication::setActiveWindow(nullptr);
    // A short wait, so a store that was only delayed would have happened by now.
    QTest::qWait(30);
    EXPECT_EQ(line1.Raw()[0], '\0');
    QApplication::setActiveWindow(window.get());  // back in the program
    // Reactivation gives focus back to the box that had it.
    EXPECT_TRUE(box[0]->hasFocus());
    box[1]->setFocus();
    // The first focus change inside the window stores the line.
    EXPECT_EQ(line1.Raw().substr(0, 3), std::string("AB") + '\0');
}

TEST_F(LocalInfo, MiddleClickPastesNothing) {
    // A middle-click paste uses the selection clipboard, which only some platforms provide.
    if (!QApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "no X11 selection here";
    Open();
    QApplication::clipboard()->setText("PASTED", QClipboard::Selection);
    QTest::keyClicks(box[0], "AB");
    QTest::mouseClick(box[0], Qt::MiddleButton);
    EXPECT_EQ(box[0]->text(), "AB");
}

// What the Embedded Message window shows: the record and the band of the link's last read.
struct EmbeddedMessageParts {
    Settings settings;
    ScriptedPrompter scripted;
    // The window receives the scripted prompter through this pointer.
    Prompter* prompter = &scripted;
    RmgDataRecord record;
    // BandFlagB in the link state picks the band range the window shows.
    LinkState state;
};

TEST(EmbeddedMessage, ShowsTheRecordCleanedAndDisabled) {
    EmbeddedMessageParts ctx;
    ctx.record.AreaCode = "086123";
    ctx.record.SerialNo = "1234567890ABCDEF";
    ctx.record.ProducedDate = "2026/12/10      ";
    ctx.record.Seller = std::string("WANG  ") + '\0' + "xx";
    ctx.record.MaintainedReason = "none";
    ctx.state.BandFlagB = 1;
    FrmEMG window(ctx.settings, ctx.prompter, ctx.record, ctx.state);
    auto text = [&](int i) { return window.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i)); };
    // The six-character area code shows only its first four characters.
    EXPECT_EQ(text(0)->text(), "0861");
    EXPECT_EQ(text(1)->text(), "1234567890ABCDEF");
    // Trailing blanks are removed from what is shown.
    EXPECT_EQ(text(2)->text(), "2026/12/10");
    // The seller is cut at its NUL and the blanks before it are removed, so "WANG  " with a NUL
    // and "xx" shows as WANG.
    EXPECT_EQ(text(11)->text(), "WANG");
    EXPECT_EQ(window.findChild<QPlainTextEdit*>("Text1_4")->toPlainText(), "none");
    auto* model = window.findChild<QComboBox*>("Combo1_0");
    auto* band = window.findChild<QComboBox*>("Combo1_1");
    EXPECT_EQ(model->count(), 1);
    EXPECT_EQ(model->currentText(), "ZB_347RX");
    // BandFlagB 1 gives this range; BandFlagB 0 gives 28.000000 - 29.700000 MHz, as checked below.
    EXPECT_EQ(band->currentText(), "24.000000 - 30.105000 MHz");
    for (QWidget* w : {static_cast<QWidget*>(text(0)), static_cast<QWidget*>(model),
                       static_cast<QWidget*>(band)})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(window.windowTitle(), "Embedded Message");

    ctx.state.BandFlagB = 0;
    ctx.record.Seller = "LI";
    // ShowByData reads the record and the state again, so changes made after construction appear
    // only once it has run.
    window.ShowByData();
    EXPECT_EQ(band->currentText(), "28.000000 - 29.700000 MHz");
    EXPECT_EQ(text(11)->text(), "LI");
}

TEST(EmbeddedMessage, ChineseForEveryLanguageButEnglish) {
    EmbeddedMessageParts ctx;
    ctx.settings.LanguageIndex = 0;  // possible only through the language dialog
    FrmEMG window(ctx.settings, ctx.prompter, ctx.record, ctx.state);
    // Index 0 is not English, so the title and labels are in Chinese.
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("嵌入信息"));
    EXPECT_EQ(window.findChild<QLabel*>("Label1_0")->text(), QString::fromUtf8("销售区号"));
}
