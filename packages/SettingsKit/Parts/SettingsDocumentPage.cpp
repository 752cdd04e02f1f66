/*
 * Builds one of two layouts in the constructor, a web view with a floating spinner or a centred
 * empty state, and never switches between them. The pointers of the layout not built stay null, so
 * setUrl(), themeDidChange() and placeSpinner() test them first. Loading changes and resizes both
 * end in placeSpinner().
 */
#include "SettingsKit/Parts/SettingsDocumentPage.h"

#include "SettingsKit/Parts/InAppWebView.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "PeloxDesignSystem/ProgressStyles.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

DocumentPageContent documentPageContent(const std::optional<QUrl>& url, const std::optional<QString>& html) {
    return url || html ? DocumentPageContent::document : DocumentPageContent::empty;
}

SettingsDocumentPage::SettingsDocumentPage(std::optional<QUrl> url, std::optional<QString> html,
                                           const QString& emptyTitle, const QString& emptyMessage, QWidget* parent)
    : Themed<QWidget>(parent), m_content(documentPageContent(url, html)) {
    setObjectName(QStringLiteral("settingsDocumentPage"));
    // A document fills the page it is shown on.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_content == DocumentPageContent::document) {
        // Moving from url and html is possible only now: the initialiser list has already read
        // both to work out m_content.
        m_document = new InAppWebView(std::move(url), std::move(html), this);
        layout->addWidget(m_document);
        // A child of the page but not part of its layout, so it floats over the document instead
        // of taking a row of its own.
        m_spinner = new PeloxDesignSystem::BrandProgressView(QString(), std::nullopt, false, this);
        m_spinner->setObjectName(QStringLiteral("documentLoading"));
        m_spinner->hide();
        connect(m_document, &InAppWebView::isLoadingChanged, this, [this](bool loading) {
            m_spinner->setVisible(loading);
            m_spinner->raise();
            placeSpinner();
        });
    } else {
        m_empty = new QWidget(this);
        m_empty->setObjectName(QStringLiteral("documentEmptyState"));
        auto* column = new QVBoxLayout(m_empty);
        auto* symbol = new SettingsSymbol(QString::fromLatin1("doc.text"_symbol), 48, ColorRole::tertiaryText, m_empty);
        auto* title = new SettingsText(emptyTitle, FontRole::headline, ColorRole::secondaryText, m_empty);
        title->setObjectName(QStringLiteral("documentEmptyTitle"));
        title->setAlignment(Qt::AlignHCenter);
        auto* message = new SettingsText(emptyMessage, FontRole::subheadline, ColorRole::tertiaryText, m_empty);
        message->setObjectName(QStringLiteral("documentEmptyMessage"));
        message->setAlignment(Qt::AlignHCenter);
        message->setWordWrap(true);
        // Equal stretches here and at the end keep the column vertically centred.
        column->addStretch(1);
        column->addWidget(symbol, 0, Qt::AlignHCenter);
        column->addWidget(title);
        column->addWidget(message);
        column->addStretch(1);
        layout->addWidget(m_empty);
    }
    // Spacing and margins of the empty state are set only there, so it has to run once after the
    // children exist.
    themeDidChange();
}

// Does nothing in the empty state, which has no web view to load into.
void SettingsDocumentPage::setUrl(const QUrl& url) {
    if (m_document) {
        m_document->load(url);
    }
}

void SettingsDocumentPage::themeDidChange() {
    if (m_empty) {
        // The cast holds because the constructor gives m_empty a QVBoxLayout. The theme's sizes
        // are rounded to whole pixels, so 12.5 would become 13.
        auto* column = static_cast<QVBoxLayout*>(m_empty->layout());
        column->setSpacing(static_cast<int>(std::lround(theme().layout().spacingMedium())));
        const int padding = static_cast<int>(std::lround(theme().layout().spacingXL()));
        column->setContentsMargins(padding, 0, padding, 0);
    }
    Themed<QWidget>::themeDidChange();
}

void SettingsDocumentPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), theme().color(ColorRole::primaryBackground));
}

void SettingsDocumentPage::resizeEvent(QResizeEvent* event) {
    Themed<QWidget>::resizeEvent(event);
    placeSpinner();
}

void SettingsDocumentPage::placeSpinner() {
    if (!m_spinner) {
        return;
    }
    // At least 32 by 32, even if the size hint is smaller or invalid. On a page of 400 by 300 a
    // spinner of that size lands at (184, 134).
    const QSize size = m_spinner->sizeHint().expandedTo({32, 32});
    m_spinner->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

} // namespace SettingsKit

#include "moc_SettingsDocumentPage.cpp"
