// The cable check from the Communication Port dialog: the report of the host and of the radio on
// the chosen port (a simulated radio on a pseudo-terminal), read-only, copied whole, and a window
// that stays while the radio is being asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "base/prompter.h"
#include "base/qt/qt_timer.h"
#include "base/settings.h"
#include "codeplug/identity.h"
#include "link/link_state.h"
#include "link/port_numbers.h"
#include "link/qt/qt_port_directory.h"
#include "link/qt/qt_serial_line.h"
#include "link/ui/frm_cable_check.h"
#include "link/ui/frm_com_set.h"
#include "support/pty_radio.h"
#include "support/qt_find.h"
#include "support/qt_wait.h"

using namespace zb;
using namespace zb::ui;

namespace {

// A simulated radio on a pseudo-terminal is registered as a port and chosen in the settings before
// each test. The dialogs work through the Qt serial line, port directory and timers.
struct CableCheck : ::testing::Test {
    test::PtyRadio radio;
    PortNumbers numbers;
    // The line and the directory share one PortNumbers for the numbers they give and take.
    QtSerialLine line{numbers};
    QtPortDirectory ports{numbers};
    QtTimerFactory timers;
    // What the dialogs take.
    Settings settings;
    ScriptedPrompter scripted;
    LinkState state;
    Identity identity;
    Prompter* prompter = &scripted;
    PortDirectory* portList = &ports;
    SerialLine* serialLine = &line;
    TimerFactory* timerFactory = &timers;
    // Declared after all the members it is built from, since members are initialised in
    // declaration order.
    PortDialogContext ctx{settings, prompter, portList, serialLine, timerFactory, state, identity};
    int port = 0;
    void SetUp() override {
        ASSERT_TRUE(radio.Ok());
        // AddDevice hands out the port number of the pseudo-terminal, and from then on only added
        // devices are listed.
        port = ports.AddDevice(radio.device.toStdString());
        ports.SetOnlyAddedDevices(true);
        ctx.settings.ComPort = port;
    }
};

}  // namespace

TEST_F(CableCheck, ButtonOfThePortDialogShowsTheReportOfTheChosenPort) {
    FrmComSet dialog(ctx);
    auto* button = test::FindControl<QPushButton>(&dialog, "CommandCheckCable");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Check Cable...");

    QString report;
    bool escapeRefused = false;
    // The click below blocks in the cable check window's modal loop, so this zero-delay timer runs
    // inside that loop and does the work there. If another modal window is up instead, it closes
    // it so the test cannot hang.
    QTimer::singleShot(0, [&] {
        auto* check = qobject_cast<FrmCableCheck*>(QApplication::activeModalWidget());
        if (!check) {
            ADD_FAILURE() << "no cable check window";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        // While the radio is asked, neither Escape nor Close ends the window.
        QTest::keyClick(check, Qt::Key_Escape);
        // Escape counts as refused only if the window is still visible and still asking the radio.
        escapeRefused = check->isVisible() && check->Probing();
        EXPECT_FALSE(test::FindControl<QPushButton>(check, "CommandClose")->isEnabled());
        // The report is complete only once probing has ended.
        ZB_WAIT_VERIFY(!check->Probing());
        report = check->ReportText();
        test::FindControl<QPushButton>(check, "CommandCopy")->click();
        test::FindControl<QPushButton>(check, "CommandClose")->click();
    });
    button->click();
    EXPECT_TRUE(escapeRefused);
    const QString com = QString("COM%1").arg(port);
    EXPECT_TRUE(report.contains("note: radio: " + com + " at 9600 baud")) << report.toStdString();
    EXPECT_TRUE(report.contains("ok: radio: the radio answered: model ZB347, firmware V200")) << report.toStdString();
    EXPECT_EQ(QApplication::clipboard()->text(), report);
    // The conversation with the radio is ended exactly once, and the serial line is closed
    // afterwards.
    EXPECT_EQ(radio.radio.counters.endRequests, 1);
    EXPECT_FALSE(line.IsOpen());

    ctx.settings.LanguageIndex = kChinese;
    // Switching the language relabels the dialog's button in place.
    dialog.ApplyLanguage();
    EXPECT_EQ(button->text(), QString::fromUtf8("检查数据线..."));
}

TEST_F(CableCheck, SilentRadioIsReportedAndTheTextIsReadOnly) {
    // The radio gives no answer, so the report lists a problem instead of a model.
    radio.radio.faults.silent = true;
    ctx.settings.LanguageIndex = kChinese;
    FrmCableCheck check(ctx, port);
    auto* text = test::FindControl<QPlainTextEdit>(&check, "Text1");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(check.windowTitle(), QString::fromUtf8("数据线检查"));
    ZB_WAIT_VERIFY(!check.Probing());
    EXPECT_TRUE(check.ReportText().contains(QString::fromUtf8("问题: 对讲机: 编程请求无应答")))
        << check.ReportText().toStdString();

    // Port 0 means no port is chosen: no probing starts and the report has no radio lines.
    FrmCableCheck noPort(ctx, 0);  // nothing chosen: the host report alone
    EXPECT_FALSE(noPort.Probing());
    EXPECT_FALSE(noPort.ReportText().contains(QString::fromUtf8("对讲机:")));
}
