#pragma once
// Set Radio Information: the model record of the document, edited, date-stamped and written
// to the radio.

#include <QDialog>
#include <optional>

#include "codeplug/calendar.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zb {
class Prompter;
class RadioCommands;
struct ModelInfoRecord;
struct Settings;
}

namespace zb::ui {

class FrmRadioInfoSet : public QDialog {
    Q_OBJECT
public:
    // Edits the document's model record; Time Sync stamps `fixedToday` when set, else today.
    FrmRadioInfoSet(const Settings& settings, Prompter*& prompter, ModelInfoRecord& info,
                    const std::optional<CalendarDate>& fixedToday, QWidget* parent = nullptr);
    void ApplyLanguage();
    // Read and Write need the radio link; without it they are disabled.
    void SetRadioCommands(RadioCommands* radio);

private:
    void ShowRecord();
    void FillBandList();
    void CommandTimeSync_Click();
    void CommandWrite_Click();
    void CommandRead_Click();

    const Settings& settings_;
    Prompter*& prompter_;
    ModelInfoRecord& info_;
    const std::optional<CalendarDate>& fixedToday_;
    RadioCommands* radio_ = nullptr;
    QLabel* labels_[4];
    QComboBox* lists_[2];
    QLineEdit* boxes_[2];
    QPushButton* read_;
    QPushButton* write_;
    QPushButton* timeSync_;
    QPushButton* close_;
    QPushButton* help_;
};

}  // namespace zb::ui
