// The shell's dialogs: language, communication port, radio information, model information,
// progress, splash, About, and the message boxes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "app/context.h"
#include "app/link_wiring.h"
#include "app/ui/frm_about.h"
#include "app/ui/frm_model_info.h"
#include "app/ui/frm_set_language.h"
#include "app/ui/frm_splash.h"
#include "app/ui/gui_prompter.h"
#include "base/ini_file.h"
#include "link/serial_line.h"
#include "link/ui/frm_com_set.h"
#include "link/ui/frm_emg.h"
#include "link/ui/frm_mul_set.h"
#include "link/ui/frm_progress.h"
#include "link/ui/frm_radio_info_set.h"
#include "main_window_fixture.h"
#include "support/qt_find.h"
#include "support/temp_dir.h"

using namespace zb;
using namespace zb::ui;

namespace {

// Each test gets a fresh temporary folder and context; SetUp points the settings file into that
// folder, so whatever an OK button writes lands in a file that Written can read back.
struct Dialogs : ::testing::Test {
    test::TempDir dir;
    AppContext ctx;
    void SetUp() override { ctx.settings.settingsPath = dir / "mysetup.ini"; }
    // Reads one key of the "language" section from the settings file on disk; nullopt means the
    // dialog never wrote that key, which is how the Cancel cases tell "left alone" from "written".
    std::optional<std::string> Written(const char* key) {
        return IniFile::Load(ctx.settings.settingsPath).Get("language", key);
    }
    // Looks up a child control by object name through test::FindControl; T defaults to QWidget, so
    // a test can omit the type when any widget will do.
    template <typename T = QWidget>
    static T* Find(QWidget& w, const char* name) {
        return test::FindControl<T>(&w, name);
    }
};

// Collects every entry of a combo box in order, so a whole list is compared in one EXPECT_EQ; an
// empty combo gives an empty list.
QStringList Items(QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

// Port directory whose list is whatever vector the test sets; reassigning ports between rescans
// acts like plugging a device in or out. The order is returned as given, which the port test
// relies on.
struct FakePorts : PortDirectory {
    std::vector<int> ports;
    std::vector<int> ListPorts() override { return ports; }
};

}  // namespace

// With default settings only one language is offered. Once both the system and interface languages
// are kChinese, two entries appear and the current one follows LanguageIndex.
TEST_F(Dialogs, LanguageDialogOffersOnlyEnglishOnAnEnglishSystem) {
    FrmSetLanguage english(ctx);
    EXPECT_EQ(Items(Find<QComboBox>(english, "Combo1")), QStringList{"English"});
    EXPECT_EQ(english.windowTitle(), "Language Setup");
    EXPECT_EQ(Find<QPushButton>(english, "Command1")->text(), "&OK");

    ctx.settings.SystemLanguage = kChinese;
    ctx.settings.LanguageIndex = kChinese;
    FrmSetLanguage chinese(ctx);
    auto* list = Find<QComboBox>(chinese, "Combo1");
    EXPECT_EQ(Items(list), (QStringList{QString::fromUtf8("英语"), QString::fromUtf8("中文")}));
    EXPECT_EQ(list->currentText(), QString::fromUtf8("中文"));
    EXPECT_EQ(Find<QLabel>(chinese, "Label1")->text(), QString::fromUtf8("语言模式"));

    // The window must really be active for the key to reach the combo; without show, activate and
    // the wait, keyClick could go nowhere and the focus check would pass for the wrong reason.
    chinese.show();
    chinese.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chinese));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);  // Enter moves on instead of closing the dialog
    // Focus leaving the list while the dialog stays visible shows that Return moved to the next
    // control instead of pressing a default button.
    EXPECT_FALSE(list->hasFocus());
    EXPECT_TRUE(chinese.isVisible());
}

// Cancel (Command2) keeps LanguageIndex at its default kEnglish and writes nothing, even though
// the combo was changed first.
TEST_F(Dialogs, LanguageDialogOkAndCancel) {
    ctx.settings.SystemLanguage = kChinese;
    {
        FrmSetLanguage dialog(ctx);
        Find<QComboBox>(dialog, "Combo1")->setCurrentText("Chinese");
        Find<QPushButton>(dialog, "Command2")->click();
    }
    EXPECT_EQ(ctx.settings.LanguageIndex, kEnglish);
    EXPECT_EQ(Written("CurrentLanguage"), std::nullopt);
    {
        FrmSetLanguage dialog(ctx);  // the same language: written, previous language kept
        // Set after construction but before OK: because the chosen language equals the current
        // one, OK leaves PreviousLanguage at 7 while still writing "1" as CurrentLanguage.
        ctx.settings.PreviousLanguage = 7;
        Find<QPushButton>(dialog, "Command1")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ctx.settings.PreviousLanguage, 7);
    EXPECT_EQ(Written("CurrentLanguage"), "1");
    {
        // Choosing the other language: LanguageIndex becomes kChinese, PreviousLanguage takes the
        // old kEnglish, and the file then holds "2".
        FrmSetLanguage dialog(ctx);
        Find<QComboBox>(dialog, "Combo1")->setCurrentText("Chinese");
        Find<QPushButton>(dialog, "Command1")->click();
    }
    EXPECT_EQ(ctx.settings.LanguageIndex, kChinese);
    EXPECT_EQ(ctx.settings.PreviousLanguage, kEnglish);
    EXPECT_EQ(Written("CurrentLanguage"), "2");
}

// Ports are listed in the directory's order, not sorted ({10, 2, 3} gives COM10, COM2, COM3); the
// configured ComPort 3 is preselected and PortID follows it.
TEST_F(Dialogs, PortDialogListsPortsFollowsChangesAndStoresOk) {
    FakePorts ports;
    ports.ports = {10, 2, 3};
    ctx.settings.ComPort = 3;
    ctx.ports = &ports;
    FrmComSet dialog(PortDialogContextOf(ctx));
    auto* list = Find<QComboBox>(dialog, "Combo1");
    EXPECT_EQ(Items(list), (QStringList{"COM10", "COM2", "COM3"}));
    EXPECT_EQ(list->currentText(), "COM3");
    EXPECT_EQ(dialog.PortID, 3);

    // Changing the combo updates PortID at once, before any OK.
    list->setCurrentText("COM2");
    EXPECT_EQ(dialog.PortID, 2);
    ports.ports = {10, 2, 5};
    dialog.ReShowComPort();  // keeps the chosen port, not the configured one
    EXPECT_EQ(Items(list), (QStringList{"COM10", "COM2", "COM5"}));
    EXPECT_EQ(list->currentText(), "COM2");
    // Once the chosen port 2 disappears, the selection falls back to the first entry, COM10, and
    // PortID follows it.
    ports.ports = {10, 5};
    dialog.ReShowComPort();
    EXPECT_EQ(list->currentText(), "COM10");
    EXPECT_EQ(dialog.PortID, 10);
    // The rescan timer runs while the dialog is open; OK below must both store the port and stop
    // it.
    EXPECT_TRUE(dialog.findChild<QTimer*>("ReShowComPortTimer")->isActive());

    // OK copies PortID into ComPort and writes it as "comPort" in the settings file.
    Find<QPushButton>(dialog, "CommandOK")->click();
    EXPECT_EQ(ctx.settings.ComPort, 10);
    EXPECT_EQ(Written("comPort"), "10");
    EXPECT_FALSE(dialog.findChild<QTimer*>("ReShowComPortTimer")->isActive());
}

// Without ctx.ports the list is empty and PortID is 0; Cancel keeps the configured ComPort of 3.
TEST_F(Dialogs, PortDialogWithoutPortsAndCancel) {
    ctx.settings.ComPort = 3;
    {
        FrmComSet dialog(PortDialogContextOf(ctx));  // no port list at all
        EXPECT_EQ(Find<QComboBox>(dialog, "Combo1")->count(), 0);
        EXPECT_EQ(dialog.PortID, 0);
        Find<QPushButton>(dialog, "CommandCancel")->click();
    }
    EXPECT_EQ(ctx.settings.ComPort, 3);
    ctx.settings.LanguageIndex = kChinese;
    // Again no ports, now in Chinese: the title follows LanguageIndex, and OK stores PortID 0 into
    // ComPort yet writes no comPort key.
    FrmComSet dialog(PortDialogContextOf(ctx));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("通信端口"));
    Find<QPushButton>(dialog, "CommandOK")->click();
    EXPECT_EQ(ctx.settings.ComPort, 0);
    EXPECT_EQ(Written("comPort"), std::nullopt);
}

TEST_F(Dialogs, RadioInformationShowsEditsStampsAndWrites) {
    ModelInfoRecord& m = ctx.Doc.Data.ModelInfo;
    m.ModelType.Set(std::string("ZB347") + '\0');
    m.RadioBandCode = 1;
    m.SerialNumber.Set("20240315");
    m.VersionText.Set(std::string("V1.00"));
    // A fixed day makes Time Sync produce a known serial number, checked below.
    ctx.fixedToday = CalendarDate{2025, 1, 1};
    FrmRadioInfoSet dialog(ctx.settings, ctx.prompter, ctx.Doc.Data.ModelInfo, ctx.fixedToday);
    auto* type = Find<QComboBox>(dialog, "Combo1_0");
    auto* band = Find<QComboBox>(dialog, "Combo1_1");
    auto* serial = Find<QLineEdit>(dialog, "Text1_0");
    auto* version = Find<QLineEdit>(dialog, "Text1_1");
    EXPECT_EQ(type->currentText(), "ZB3");
    EXPECT_EQ(band->currentText(), "24.000000 - 30.105000 MHz");
    EXPECT_EQ(serial->text(), "20240315");
    EXPECT_EQ(version->text(), "V1.00");
    // Typing is capped at 10 characters for the serial number and 5 for the version.
    EXPECT_EQ(serial->maxLength(), 10);
    EXPECT_EQ(version->maxLength(), 5);
    EXPECT_FALSE(Find<QPushButton>(dialog, "CommandWrite")->isEnabled());  // no radio link
    EXPECT_FALSE(Find<QPushButton>(dialog, "CommandRead")->isEnabled());

    // editingFinished normalises the version: a leading V is added and only five characters are
    // kept, so "201" becomes "V201" and "200AB" becomes "V200A".
    for (const auto& [typed, fixed] : {std::pair{"201", "V201"}, std::pair{"200AB", "V200A"}}) {
        version->setText(typed);
        emit version->editingFinished();
        EXPECT_EQ(version->text(), fixed);
    }
    // Time Sync fills only the serial box from the fixed day; the record keeps its old serial
    // until Write.
    Find<QPushButton>(dialog, "CommandTimeSync")->click();
    EXPECT_EQ(serial->text(), "20250101");
    EXPECT_EQ(m.SerialNumber.Raw(), "20240315");  // only Write stores it

    // Write and Read stay disabled until radio commands are set; the FakeRadio records every
    // command it receives.
    test::FakeRadio radio;
    dialog.SetRadioCommands(&radio);
    // After choosing the other band, Write stores the boxes' serial and version into the record,
    // band code 0 instead of 1, and ModelLetter 67.
    band->setCurrentText("28.000000 - 29.700000 MHz");
    Find<QPushButton>(dialog, "CommandWrite")->click();
    EXPECT_EQ(m.SerialNumber.Raw(), "20250101");
    EXPECT_EQ(m.VersionText.Raw(), std::string("V200A"));
    EXPECT_EQ(m.RadioBandCode, 0);
    EXPECT_EQ(m.ModelLetter, 67);
    // Read sends exactly two commands, "radioinfo" and then "rmg", in that order.
    Find<QPushButton>(dialog, "CommandRead")->click();
    EXPECT_EQ(radio.calls, (std::vector<std::string>{"radioinfo", "rmg"}));
}

// CommMode 2 gives the write caption; onLoaded runs only on the first show, so hiding and showing
// again leaves started at 1.
TEST_F(Dialogs, ProgressWindowCaptionPercentAndStart) {
    int started = 0;
    ctx.link.CommMode = 2;
    FrmProgress write(ctx.settings, ctx.prompter, ctx.link);
    write.onLoaded = [&] { ++started; };
    EXPECT_EQ(write.windowTitle(), "Write data to radio");
    EXPECT_EQ(Find<QLabel>(write, "Label2")->text(), "0%");
    write.show();
    write.hide();
    write.show();
    EXPECT_EQ(started, 1);  // once, when the window first comes up
    // ShowPercent moves the bar and rewrites the label together; 37 gives value 37 and "37%".
    write.ShowPercent(37);
    EXPECT_EQ(Find<QProgressBar>(write, "ProgressBar1")->value(), 37);
    EXPECT_EQ(Find<QLabel>(write, "Label2")->text(), "37%");

    ctx.link.CommMode = 3;  // not a whole-radio read or write: nothing started
    ctx.settings.LanguageIndex = kChinese;
    FrmProgress other(ctx.settings, ctx.prompter, ctx.link);
    other.onLoaded = [&] { ++started; };
    other.show();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Find<QLabel>(other, "Label1")->text(), QString::fromUtf8("完成进度:"));

    ctx.link.CommMode = 1;  // a failure while starting is reported by its trace name
    FrmProgress failing(ctx.settings, ctx.prompter, ctx.link);
    // An exception thrown by onLoaded does not escape show(); it becomes a message recorded by
    // defaultPrompter under the text "ProgressForm_LoadError".
    failing.onLoaded = [] { throw std::runtime_error("port gone"); };
    failing.show();
    ASSERT_FALSE(ctx.defaultPrompter.messages.empty());
    EXPECT_EQ(ctx.defaultPrompter.messages.back().text, "ProgressForm_LoadError");
}

TEST_F(Dialogs, SplashFinishesOnceOnClickOrTimer) {
    ctx.folders.programFolder = dir / "none";  // no picture: a plain window
    frmSplash splash(ctx);
    // The spy counts Finished. A click on the logo emits it once, hides the window and stops the
    // timer; a later Finish call emits nothing more.
    QSignalSpy finished(&splash, &frmSplash::Finished);
    splash.show();
    EXPECT_TRUE(splash.findChild<QTimer*>("Timer1")->isActive());
    QTest::mouseClick(Find<QLabel>(splash, "picLogo"), Qt::LeftButton);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.findChild<QTimer*>("Timer1")->isActive());
    splash.Finish();
    EXPECT_EQ(finished.count(), 1);

    // This splash is never shown or clicked: its 2000 ms timer alone must emit Finished within the
    // 3000 ms wait.
    frmSplash timed(ctx);
    QSignalSpy timedOut(&timed, &frmSplash::Finished);
    EXPECT_EQ(timed.findChild<QTimer*>("Timer1")->interval(), 2000);
    EXPECT_TRUE(timedOut.wait(3000));
}

// English builds a window named FrmAbout2 without the system information button; Chinese builds
// frmAbout with cmdSysInfo, whose click reports through the prompter.
TEST_F(Dialogs, AboutWindowPerLanguage) {
    FrmAbout english(ctx);
    EXPECT_EQ(english.objectName(), "FrmAbout2");
    EXPECT_EQ(english.findChild<QPushButton*>("cmdSysInfo"), nullptr);
    EXPECT_EQ(Find<QLabel>(english, "lblVersion")->text().left(8), "Version ");
    ctx.settings.LanguageIndex = kChinese;
    FrmAbout chinese(ctx);
    EXPECT_EQ(chinese.objectName(), "frmAbout");
    Find<QPushButton>(chinese, "cmdSysInfo")->click();
    EXPECT_EQ(ctx.defaultPrompter.messages.back().text, "此时系统信息不可用");
}

// Ask blocks in the box's own event loop, so press schedules a zero-delay timer that runs inside
// that loop, finds the box as the active modal widget and clicks the requested button; NoButton
// sends Escape instead.
TEST(GuiPrompter, ButtonsMapToAnswers) {
    AppContext ctx;
    GuiPrompter prompter(ctx);
    auto press = [](QMessageBox::StandardButton which) {
        QTimer::singleShot(0, [which] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            if (which == QMessageBox::NoButton) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                box->button(which)->click();
            }
        });
    };
    press(QMessageBox::No);
    EXPECT_EQ(prompter.Ask("save?", Icon::Warning, Buttons::YesNoCancel), Answer::No);
    press(QMessageBox::Retry);
    EXPECT_EQ(prompter.Ask("again?", Icon::Question, Buttons::RetryCancel), Answer::Retry);
    press(QMessageBox::NoButton);
    // Escape on an OK/Cancel box answers Cancel.
    EXPECT_EQ(prompter.Ask("go on?", Icon::Question, Buttons::OkCancel), Answer::Cancel);
    // Checked while the box is open: with LanguageIndex already kChinese when Ask builds it, OK
    // carries the Chinese caption and the title is the program caption.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->button(QMessageBox::Ok)->text(), QString::fromUtf8("确定(&O)"));
        EXPECT_EQ(box->windowTitle(), "ZB_347RX");
        box->button(QMessageBox::Ok)->click();
    });
    ctx.settings.LanguageIndex = kChinese;
    EXPECT_EQ(prompter.Ask("x", Icon::None, Buttons::OkCancel), Answer::Ok);

    // A question may make No its default: Enter answers No.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        QTest::keyClick(box, Qt::Key_Return);
    });
    // A Message with defaultAnswer No makes No the default button, so Return in the box answers
    // No.
    Message risky;
    risky.text = "erase?";
    risky.buttons = Buttons::YesNo;
    risky.defaultAnswer = Answer::No;
    EXPECT_EQ(prompter.Ask(risky), Answer::No);
}

// The serial number is a radio text: shown and written back in the code page, and no paste.
TEST_F(Dialogs, RadioInformationKeepsCodePageBytesAndRefusesPaste) {
    // The serial is set from raw code-page bytes; the box must show them as the expected Chinese
    // text, and Write must give back the same bytes.
    ModelInfoRecord& m = ctx.Doc.Data.ModelInfo;
    m.SerialNumber.Set("\xB2\xE2\xCA\xD4" "01");
    FrmRadioInfoSet dialog(ctx.settings, ctx.prompter, ctx.Doc.Data.ModelInfo, ctx.fixedToday);
    auto* serial = Find<QLineEdit>(dialog, "Text1_0");
    EXPECT_EQ(serial->text(), QString::fromUtf8("测试01"));
    // "99" is on the clipboard and the cursor at the end, then both paste shortcuts, Ctrl+V and
    // Shift+Insert, are sent; unchanged text shows that each was refused.
    QApplication::clipboard()->setText("99");
    serial->end(false);
    QTest::keyClick(serial, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(serial, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(serial->text(), QString::fromUtf8("测试01"));
    test::FakeRadio radio;
    dialog.SetRadioCommands(&radio);
    Find<QPushButton>(dialog, "CommandWrite")->click();
    // Only the first six bytes, the four code-page bytes and "01", are compared.
    EXPECT_EQ(m.SerialNumber.Raw().substr(0, 6), "\xB2\xE2\xCA\xD4" "01");
}

// Every button of a message box and of the number-of-radios dialog speaks the interface's
// language; Qt's own captions are English only.
TEST(GuiPrompter, ButtonsInTheCurrentLanguage) {
    // Each case schedules a checker and then calls Ask; the checker verifies every caption and
    // clicks the last listed button so Ask returns. Capturing c by reference holds because Ask
    // blocks until the timer has fired.
    AppContext ctx;
    ctx.settings.LanguageIndex = kChinese;
    GuiPrompter prompter(ctx);
    struct Case {
        Buttons buttons;
        std::vector<std::pair<QMessageBox::StandardButton, const char*>> captions;
    };
    const Case cases[] = {
        {Buttons::YesNoCancel,
         {{QMessageBox::Yes, "是(&Y)"}, {QMessageBox::No, "否(&N)"}, {QMessageBox::Cancel, "取消(&C)"}}},
        {Buttons::RetryCancel, {{QMessageBox::Retry, "重试(&R)"}, {QMessageBox::Cancel, "取消(&C)"}}},
        {Buttons::Ok, {{QMessageBox::Ok, "确定(&O)"}}},
    };
    for (const Case& c : cases) {
        QTimer::singleShot(0, [&c] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (const auto& [which, caption] : c.captions) {
                ASSERT_NE(box->button(which), nullptr);
                EXPECT_EQ(box->button(which)->text(), QString::fromUtf8(caption));
            }
            box->button(c.captions.back().first)->click();
        });
        prompter.Ask("x", Icon::Question, c.buttons);
    }

    // The number-of-radios dialog's OK and Cancel use the same Chinese captions as the message
    // boxes.
    FrmMulSet dialog(ctx.settings, ctx.prompter, ctx.link, ctx.groupWrite);
    EXPECT_EQ(test::FindControl<QPushButton>(&dialog, "Command1")->text(), QString::fromUtf8("确定(&O)"));
    EXPECT_EQ(test::FindControl<QPushButton>(&dialog, "Command2")->text(), QString::fromUtf8("取消(&C)"));
}

// Changing the band and pressing OK asks first with the title "Warning"; answering Cancel keeps
// BandText at kStandardBandText and asks exactly once.
TEST_F(Dialogs, ModelInformationAsksBeforeANewBand) {
    FrmModelInfo dialog(ctx);
    auto* band = Find<QComboBox>(dialog, "Combo1_1");
    EXPECT_EQ(Find<QComboBox>(dialog, "Combo1_0")->currentText(), "ZB347");
    EXPECT_EQ(band->currentText(), "28.000000 - 29.700000 MHz");
    band->setCurrentText("24.000000 - 30.105000 MHz");
    ctx.defaultPrompter.answers = {Answer::Cancel};
    Find<QPushButton>(dialog, "Command1")->click();
    EXPECT_EQ(ctx.identity.BandText, kStandardBandText);
    ASSERT_EQ(ctx.defaultPrompter.messages.size(), 1u);
    EXPECT_EQ(ctx.defaultPrompter.messages[0].title, "Warning");

    // A second dialog with the band changed again: this time OK applies kWideBandText, and the
    // band limits are recomputed from the band texts.
    FrmModelInfo again(ctx);
    Find<QComboBox>(again, "Combo1_1")->setCurrentText("24.000000 - 30.105000 MHz");
    Find<QPushButton>(again, "Command1")->click();
    EXPECT_EQ(ctx.identity.BandText, kWideBandText);
    EXPECT_DOUBLE_EQ(ctx.identity.BandHigh[0], 29.7);  // limits recomputed from the band texts
}

// Layout at a larger font (as at a display scale of 150 %), in both languages: every small
// dialog is wide enough for its title in a title bar (title text in bold, icon and three
// buttons), a message box too, and the production record's reason box shows three lines.
TEST_F(Dialogs, TitlesAndTheReasonBoxFitAtScale1And15) {
    // For each scale and language the application font is scaled and each dialog is shown; its
    // width must cover the bold title plus three title-bar heights of room for the icon and
    // buttons. The font is restored at the end.
    const QFont normal = QApplication::font();
    for (double scale : {1.0, 1.5}) {
        QFont font = normal;
        font.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(font);
        for (int language : {kEnglish, kChinese}) {
            // SCOPED_TRACE names the scale and language in any failure inside this pass.
            SCOPED_TRACE(std::to_string(scale) + (language == kEnglish ? " en" : " zh"));
            ctx.settings.LanguageIndex = static_cast<int16_t>(language);
            auto titleFits = [](QWidget& w) {
                w.show();
                QFont bold = QApplication::font();
                bold.setBold(true);
                const int buttons = 3 * w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w);
                EXPECT_GE(w.width(), QFontMetrics(bold).horizontalAdvance(w.windowTitle()) + buttons)
                        << ui::Std(w.windowTitle());
            };
            FrmSetLanguage languageDialog(ctx);
            titleFits(languageDialog);
            FrmMulSet batch(ctx.settings, ctx.prompter, ctx.link, ctx.groupWrite);
            titleFits(batch);
            FrmModelInfo model(ctx);
            titleFits(model);
            GuiPrompter prompter(ctx);
            // The message box exists only while Show blocks, so it is measured and closed from a
            // zero-delay timer.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                titleFits(*box);
                box->button(QMessageBox::Ok)->click();
            });
            prompter.Show("OK");

            FrmEMG record(ctx.settings, ctx.prompter, ctx.Rmg, ctx.link);
            record.show();
            auto* reason = record.findChild<QPlainTextEdit*>("Text1_4");
            ASSERT_NE(reason, nullptr);
            // The reason box's viewport must be at least three line spacings tall at the current
            // font.
            EXPECT_GE(reason->viewport()->height(), 3 * reason->fontMetrics().lineSpacing());
        }
    }
    QApplication::setFont(normal);
}
