#pragma once
// The print list: the used channels of every group of the document, read-only, in a modal
// dialog. It has no actions of its own; the shell may give it a Print and a PDF button
// (with the service menus), which then run what the shell asks.
//
// Control names (objectName): MSFlexGrid1, cmdPrint, cmdPdf (hidden until given),
// CommandClose, CommandHelp (hidden).

#include <QDialog>
#include <QString>
#include <functional>

class QPushButton;
class QTableWidget;

namespace zb {
class Prompter;
struct Codeplug;
struct Settings;
}

namespace zb::ui {

class FrmPrintList : public QDialog {
    Q_OBJECT
public:
    FrmPrintList(const Codeplug& doc, const Settings& settings, Prompter& prompter,
                 QWidget* parent = nullptr);

    QTableWidget* Grid() const { return grid_; }

    // A button's caption and what it runs (the dialog is the parent of what it opens).
    struct Action {
        QString caption;
        std::function<void(QWidget* parent)> run;
    };
    // Shows the Print and PDF buttons with these actions.
    void SetPrintActions(Action print, Action pdf);

private:
    void ShowData();

    const Codeplug& doc_;
    QTableWidget* grid_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* pdf_ = nullptr;
    Action printAction_;
    Action pdfAction_;
};

}  // namespace zb::ui
