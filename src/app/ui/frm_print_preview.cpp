/*
 * A Print Channels preview dialog. Two combos choose the layout and the paper, a
 * QPrintPreviewWidget shows the result, and the Print and PDF buttons pass the same choice to
 * PrintDocumentOnPrinter or SaveDocumentPdf. Refresh rebuilds document_ from the context for the
 * chosen layout, sets the printer's page to the chosen paper and asks the preview to repaint. The
 * preview's paintRequested handler then renders document_ onto the printer it is given. Refresh
 * runs once at the end of the constructor and again on each combo change, so the preview paints
 * the latest build.
 */
#include "app/ui/frm_print_preview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/context.h"
#include "app/print_texts.h"
#include "app/qt/print_render.h"
#include "app/system_paper.h"
#include "app/ui/print_actions.h"
#include "base/messages.h"
#include "base/ui/ui_layout.h"
#include "base/ui/ui_text.h"

namespace zb::ui {

FrmPrintPreview::FrmPrintPreview(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName("FrmPrintPreview");
    setWindowTitle(Tr(ctx_, printtext::WindowCaption));

    layout_ = new QComboBox(this);
    layout_->setObjectName("cboLayout");
    // The item order is what Layout() reads: index 0 is the card and index 1 is the full listing.
    layout_->addItems({Tr(ctx_, printtext::CardLayout), Tr(ctx_, printtext::FullLayout)});
    paper_ = new QComboBox(this);
    paper_->setObjectName("cboPaper");
    // The item order is what Paper() reads: index 1 is Letter and anything else is A4.
    paper_->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
    // Starts on Letter only when the detected system paper is Letter, and on A4 otherwise.
    paper_->setCurrentIndex(DetectSystemPaper() == PaperSize::Letter ? 1 : 0);
    auto* layoutLabel = new QLabel(Tr(ctx_, printtext::LayoutLabel), this);
    layoutLabel->setBuddy(layout_);
    auto* paperLabel = new QLabel(Tr(ctx_, printtext::PaperLabel), this);
    paperLabel->setBuddy(paper_);

    auto* print = new QPushButton(Tr(ctx_, printtext::PrintButton), this);
    print->setObjectName("cmdPrint");
    auto* pdf = new QPushButton(Tr(ctx_, printtext::PdfButton), this);
    pdf->setObjectName("cmdPdf");
    auto* close = new QPushButton(Tr(ctx_, msg::CloseButton), this);
    close->setObjectName("CommandClose");

    preview_ = new QPrintPreviewWidget(printer_.get(), this);
    preview_->setObjectName("Preview");
    preview_->setMinimumSize(520, 560);

    auto* choices = new QHBoxLayout;
    choices->addWidget(layoutLabel);
    choices->addWidget(layout_);
    choices->addSpacing(12);
    choices->addWidget(paperLabel);
    choices->addWidget(paper_);
    choices->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(choices);
    column->addWidget(preview_, 1);
    column->addLayout(RightButtonRow({print, pdf, close}));

    // Renders the document_ built by the last Refresh; nothing is rebuilt while painting, so a
    // repaint without a Refresh shows the same pages.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        QPainter painter(printer);
        RenderPrintDocument(document_, *printer, painter);
    });
    connect(layout_, &QComboBox::currentIndexChanged, this, &FrmPrintPreview::Refresh);
    connect(paper_, &QComboBox::currentIndexChanged, this, &FrmPrintPreview::Refresh);
    connect(print, &QPushButton::clicked, this,
            [this] { PrintDocumentOnPrinter(ctx_, this, Layout(), Paper()); });
    connect(pdf, &QPushButton::clicked, this, [this] { SaveDocumentPdf(ctx_, this, Layout(), Paper()); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    Refresh();
}

FrmPrintPreview::~FrmPrintPreview() = default;

// For example, choosing "full listing" (index 1) gives Full. Index 0, and also -1 when nothing is
// selected, gives Card.
PrintLayout FrmPrintPreview::Layout() const {
    return layout_->currentIndex() == 1 ? PrintLayout::Full : PrintLayout::Card;
}

PaperSize FrmPrintPreview::Paper() const {
    return paper_->currentIndex() == 1 ? PaperSize::Letter : PaperSize::A4;
}

// The document and the page as chosen; the preview paints them again.
void FrmPrintPreview::Refresh() {
    document_ = BuildPrintDocument(ctx_, Layout());
    SetPrintPage(*printer_, Paper());
    preview_->updatePreview();
}

}  // namespace zb::ui
