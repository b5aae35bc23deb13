#pragma once
// The test frequencies of the document, shown read-only: the channel number and the receive
// and transmit frequency of each test frequency in use. The window has no actions of its own.
//
// Control names (objectName): MSFlexGrid1, CommandClose, CommandHelp (hidden).

#include <QWidget>

class QTableWidget;

namespace zb {
class Prompter;
struct Codeplug;
struct Settings;
}

namespace zb::ui {

class FrmTestFre : public QWidget {
    Q_OBJECT
public:
    // Shows the document's test frequencies; the prompter reports a failure to show them.
    FrmTestFre(const Settings& settings, Prompter& prompter, const Codeplug& doc,
               QWidget* parent = nullptr);

    QTableWidget* Grid() const { return grid_; }

private:
    void ShowData(const Codeplug& doc);

    QTableWidget* grid_ = nullptr;
};

}  // namespace zb::ui
