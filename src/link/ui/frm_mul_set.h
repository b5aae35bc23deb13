#pragma once
// Batch Set: the number of radios the next group write covers.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zb {
class Prompter;
struct GroupWriteState;
struct LinkState;
struct Settings;
}

namespace zb::ui {

class FrmMulSet : public QDialog {
    Q_OBJECT
public:
    // OK sets the radio count of the link's next group write.
    FrmMulSet(const Settings& settings, Prompter*& prompter, LinkState& state, GroupWriteState& groupWrite,
              QWidget* parent = nullptr);
    void ApplyLanguage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Command1_Click();

    const Settings& settings_;
    Prompter*& prompter_;
    LinkState& state_;
    GroupWriteState& groupWrite_;
    QLineEdit* text1_;
    QLabel* label1_;
    QPushButton* command1_;
    QPushButton* command2_;
};

}  // namespace zb::ui
