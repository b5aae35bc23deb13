#pragma once
// Embedded Message: the radio's production and sales record, display only.

#include <QDialog>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QLineEdit;
class QPushButton;

namespace zb {
class Prompter;
struct LinkState;
struct RmgDataRecord;
struct Settings;
}

namespace zb::ui {

class FrmEMG : public QDialog {
    Q_OBJECT
public:
    // The record of the last RMG-data read and the band the radio reported in it.
    FrmEMG(const Settings& settings, Prompter*& prompter, const RmgDataRecord& record,
           const LinkState& state, QWidget* parent = nullptr);
    void ApplyLanguage();
    // Shows the current record again.
    void ShowByData();

private:
    const Settings& settings_;
    Prompter*& prompter_;
    const RmgDataRecord& record_;
    const LinkState& state_;
    std::vector<QLabel*> rowLabels_;  // in row order
    QComboBox* lists_[2];
    QLineEdit* boxes_[12] = {};       // Text1(0..11); Text1(4) is the reason box
    QPlainTextEdit* reason_;
    QGroupBox* dealer_;
    QPushButton* close_;
    QPushButton* help_;
};

}  // namespace zb::ui
