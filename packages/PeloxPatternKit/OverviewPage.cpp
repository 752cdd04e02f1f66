/*
 * Builds a vertically scrolling page whose header, optional hero and optional content are stacked
 * in one centred column of limited width. The constructor assembles the widgets once;
 * applyMetrics() then sets spacing, margins and maximum width, and runs again on theme,
 * environment and parent changes. The page itself paints the theme's canvas colour on the
 * viewport.
 */
#include "PeloxPatternKit/OverviewPage.h"

#include "PeloxPatternKit/PageHeader.h"

#include "PeloxDesignSystem/DesignTheme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace PeloxPatternKit {

OverviewPage::OverviewPage(const QString& title, const std::optional<QString>& subtitle, QWidget* content,
                           QWidget* hero, QWidget* parent)
    : Themed<QScrollArea>(parent) {
    setObjectName(QStringLiteral("overviewPage"));
    setWindowTitle(title);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The canvas is painted by the page, so the viewport and the centring
    // band stay transparent over it.
    viewport()->setAutoFillBackground(false);
    auto* band = new QWidget;
    band->setAutoFillBackground(false);
    auto* centring = new QHBoxLayout(band);
    centring->setContentsMargins(0, 0, 0, 0);
    m_column = new QWidget(band);
    m_column->setObjectName(QStringLiteral("overviewPageColumn"));
    m_stack = new QVBoxLayout(m_column);
    m_header = new PageHeader(title, subtitle, nullptr, m_column);
    m_stack->addWidget(m_header);
    // Hero and content may each be null. Adding one to the stack makes the column its parent,
    // which then deletes it.
    if (hero != nullptr) {
        m_stack->addWidget(hero);
    }
    if (content != nullptr) {
        m_stack->addWidget(content);
    }
    // Takes up spare height, so the sections stay together at the top of a tall window.
    m_stack->addStretch(1);
    // The column takes all the width up to its maximum; past it the two
    // spacers share what is left, so the column sits in the middle.
    centring->addStretch(1);
    centring->addWidget(m_column, 1000);
    centring->addStretch(1);
    setWidget(band);
    // Needs m_stack and m_column, so it can run only after both are built.
    applyMetrics();
}

void OverviewPage::themeDidChange() {
    applyMetrics();
    Themed<QScrollArea>::themeDidChange();
    // A scroll area paints on its viewport, so that is the widget to repaint.
    viewport()->update();
}

bool OverviewPage::event(QEvent* event) {
    // The design theme is looked up through this widget, so a new parent can mean new metrics.
    if (event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType() || event->type() == QEvent::ParentChange) {
        applyMetrics();
    }
    return Themed<QScrollArea>::event(event);
}

void OverviewPage::applyMetrics() {
    const auto layout = PeloxDesignSystem::designTheme(this).layout();
    const int margin = static_cast<int>(layout.pageMargin);
    m_stack->setSpacing(static_cast<int>(layout.sectionSpacing));
    m_stack->setContentsMargins(margin, margin, margin, margin);
    // The margins lie inside the column, so they are added to the limit: with a content width of
    // 960 and a margin of 24 the column may grow to 1008.
    m_column->setMaximumWidth(static_cast<int>(layout.contentMaxWidth) + 2 * margin);
}

void OverviewPage::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), PeloxDesignSystem::designTheme(this).canvas);
    Themed<QScrollArea>::paintEvent(event);
}

} // namespace PeloxPatternKit

#include "moc_OverviewPage.cpp"
