/*
 * Builds the widget that shows one PDF and keeps it in step with its loader. The loader's
 * phaseChanged signal leads to showState(), which asks pdfViewerState() for the pane that fits the
 * phase and error, then points the QPdfView at the loader's document or away from it. The loader
 * owns the document, so the view has to let go before a new load releases it.
 */
#include "PeloxComponents/Kit/Navigation/PdfDocumentViewer.h"

#include "PeloxComponents/Theme/ThemeFont.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

// Depends on its arguments alone, with no widget involved. Idle counts as loading, so a viewer
// whose load was cancelled shows the opening text too; a failure with no error stored falls back
// to the unreadable sentence.
PdfViewerState pdfViewerState(PdfDocumentLoader::Phase phase, const std::optional<PdfLoadError>& error) {
    switch (phase) {
    case PdfDocumentLoader::Phase::idle:
    case PdfDocumentLoader::Phase::loading:
        return {PdfViewerPane::loading, {}};
    case PdfDocumentLoader::Phase::loaded:
        return {PdfViewerPane::document, {}};
    case PdfDocumentLoader::Phase::failed:
        return {PdfViewerPane::message, pdfLoadErrorText(error.value_or(PdfLoadError::unreadable))};
    }
    return {};
}

PdfDocumentViewer::PdfDocumentViewer(QUrl pdfUrl, std::function<void()> onDismiss, QWidget* parent,
                                     QNetworkAccessManager* network)
    : Themed<QWidget>(parent), m_url(std::move(pdfUrl)), m_onDismiss(std::move(onDismiss)),
      m_loader(new PdfDocumentLoader(network, this)) {
    setObjectName(QStringLiteral("pdfViewer"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_toolbar = new QWidget(this);
    m_toolbar->setObjectName(QStringLiteral("pdfViewer.toolbar"));
    m_toolbar->setFixedHeight(pdfViewerToolbarHeight);
    m_toolbar->setAutoFillBackground(true);
    auto* strip = new QHBoxLayout(m_toolbar);
    strip->setContentsMargins(8, 0, 8, 0);
    m_done = new QPushButton(tr("Done"), m_toolbar);
    m_done->setObjectName(QStringLiteral("pdfViewer.done"));
    m_done->setFlat(true);
    connect(m_done, &QPushButton::clicked, this, [this] {
        // An empty callback is allowed; calling an empty std::function would throw.
        if (m_onDismiss) {
            m_onDismiss();
        }
    });
    m_title = new QLabel(tr("PDF View"), m_toolbar);
    m_title->setObjectName(QStringLiteral("pdfViewer.title"));
    m_title->setFont(ThemeFont::preferred(TextStyle::headline, FontWeight::semibold).toQFont());
    m_more = new QToolButton(m_toolbar);
    m_more->setObjectName(QStringLiteral("pdfViewer.more"));
    m_more->setAutoRaise(true);
    m_more->setToolTip(tr("More"));
    m_more->setAccessibleName(tr("More"));
    strip->addWidget(m_done);
    strip->addStretch(1);
    strip->addWidget(m_title);
    strip->addStretch(1);
    strip->addWidget(m_more);
    column->addWidget(m_toolbar);

    m_panes = new QStackedWidget(this);
    m_panes->setObjectName(QStringLiteral("pdfViewer.panes"));
    m_loading = new QLabel(tr("Opening the document…"), m_panes);
    m_loading->setObjectName(QStringLiteral("pdfViewer.loading"));
    m_loading->setAlignment(Qt::AlignCenter);
    m_message = new QLabel(m_panes);
    m_message->setObjectName(QStringLiteral("pdfViewer.error"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_view = new QPdfView(m_panes);
    m_view->setObjectName(QStringLiteral("pdfViewer.document"));
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_panes->addWidget(m_loading);
    m_panes->addWidget(m_view);
    m_panes->addWidget(m_message);
    // With no margins or spacing, the panes take what the fixed strip leaves: a viewer 600 high
    // gives them 550.
    column->addWidget(m_panes, 1);

    // Connected after the panes exist and before load(), which emits phaseChanged while it runs
    // and so calls showState() on them straight away.
    connect(m_loader, &PdfDocumentLoader::phaseChanged, this, [this] { showState(); });
    themeDidChange();
    m_loader->load(m_url);
}

PdfViewerState PdfDocumentViewer::state() const { return pdfViewerState(m_loader->phase(), m_loader->error()); }

// The same address does nothing, even after a failed load. For a new one the view is cleared here,
// since load() releases the document before its phaseChanged reaches showState().
void PdfDocumentViewer::setPdfUrl(const QUrl& url) {
    if (url == m_url) {
        return;
    }
    m_url = url;
    // The loader releases the old document as the new load starts.
    m_view->setDocument(nullptr);
    m_loader->load(m_url);
}

void PdfDocumentViewer::showState() {
    const PdfViewerState shown = state();
    switch (shown.pane) {
    case PdfViewerPane::loading:
        m_view->setDocument(nullptr);
        m_panes->setCurrentWidget(m_loading);
        break;
    case PdfViewerPane::document:
        m_view->setDocument(m_loader->document());
        // Starts the new document at its first page; the current zoom factor is handed back so
        // that the jump does not ask for another.
        m_view->pageNavigator()->jump(0, {}, m_view->zoomFactor());
        m_panes->setCurrentWidget(m_view);
        break;
    case PdfViewerPane::message:
        m_view->setDocument(nullptr);
        m_message->setText(shown.message);
        m_panes->setCurrentWidget(m_message);
        break;
    }
}

void PdfDocumentViewer::themeDidChange() {
    // The icon is drawn in one fixed colour, so it has to be made again from the palette on each
    // theme change. The constructor calls this too, for the first icon.
    const QPalette palette = this->palette();
    m_more->setIcon(Symbols::icon(QString::fromLatin1("ellipsis.circle"_symbol), palette.color(QPalette::ButtonText)));
    m_more->setIconSize(QSize(18, 18));
    Themed<QWidget>::themeDidChange();
}

} // namespace PeloxComponents::Kit

#include "moc_PdfDocumentViewer.cpp"
