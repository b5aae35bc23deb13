#pragma once
// "Set for Selected": one column and one value, picked once for every selected row of the
// channel table. The lists offer the items of the table's own column lists.

#include <QDialog>
#include <QStringList>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zb {

struct Settings;

class FrmSetForSelected : public QDialog {
    Q_OBJECT

public:
    // One column the dialog offers: its field code, header and list items (none for the
    // frequency columns, which take a typed value).
    struct Column {
        int fieldCode = 0;
        QString header;
        QStringList items;
    };
    FrmSetForSelected(const Settings& settings, std::vector<Column> columns, int rowCount,
                      QWidget* parent = nullptr);

    int FieldCode() const;
    // The value as EditChannelField takes it: the typed frequency, or the list's value.
    std::string Value() const;

private:
    void ColumnChosen();
    void UpdateOk();

    std::vector<Column> columns_;
    QComboBox* column_ = nullptr;
    QLineEdit* freq_ = nullptr;
    QComboBox* list_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace zb
