#pragma once
// Radio Information: the model type, band and serial number of the document's model record,
// shown only.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zb {
class Prompter;
struct ModelInfoRecord;
struct Settings;
}

namespace zb::ui {

class FrmRadioInfo : public QDialog {
    Q_OBJECT
public:
    // Shows the document's model record; the prompter reports a failure to show it.
    FrmRadioInfo(const Settings& settings, Prompter& prompter, const ModelInfoRecord& info,
                 QWidget* parent = nullptr);
    void ApplyLanguage();

private:
    void ShowRecord(Prompter& prompter, const ModelInfoRecord& info);

    const Settings& settings_;
    QLabel* labels_[3];
    QLineEdit* boxes_[3];
    QPushButton* close_;
    QPushButton* help_;
};

}  // namespace zb::ui
