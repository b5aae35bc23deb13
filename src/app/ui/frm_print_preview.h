#pragma once
// Print Channels: a preview of the open document's printout with the choice of layout
// (channel card or full listing) and paper, and the buttons that print it or save it as PDF.
//
// Control names (objectName): cboLayout, cboPaper, Preview, cmdPrint, cmdPdf, CommandClose.

#include <QDialog>
#include <memory>

#include "app/print_layout.h"

class QComboBox;
class QPrinter;
class QPrintPreviewWidget;

namespace zb {
struct AppContext;
}

namespace zb::ui {

class FrmPrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrintPreview(AppContext& ctx, QWidget* parent = nullptr);
    ~FrmPrintPreview() override;

    PrintLayout Layout() const;
    PaperSize Paper() const;
    QPrintPreviewWidget* Preview() const { return preview_; }

private:
    void Refresh();

    AppContext& ctx_;
    std::unique_ptr<QPrinter> printer_;
    PrintDocument document_;
    QComboBox* layout_ = nullptr;
    QComboBox* paper_ = nullptr;
    QPrintPreviewWidget* preview_ = nullptr;
};

}  // namespace zb::ui
