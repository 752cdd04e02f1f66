#include "CardGridKit/Views/CardDataHost.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <cmath>

namespace CardGridViews {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

namespace {

void styleLabel(QLabel* label, const PeloxComponents::ResolvedTheme& theme, FontRole font, ColorRole color) {
    label->setFont(theme.font(font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, theme.color(color));
    label->setPalette(palette);
}

} // namespace

CardLoadingState::CardLoadingState(QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("cardLoadingState"));
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    auto* spinner = new QProgressBar(this);
    spinner->setObjectName(QStringLiteral("loadingIndicator"));
    spinner->setRange(0, 0); // indeterminate
    spinner->setTextVisible(false);
    spinner->setFixedSize(48, 6);
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    auto* label = new QLabel(tr("Loading..."), this);
    label->setObjectName(QStringLiteral("loadingText"));
    column->addWidget(label, 0, Qt::AlignHCenter);
    themeDidChange();
}

void CardLoadingState::themeDidChange() {
    Themed<QWidget>::themeDidChange();
    layout()->setSpacing(static_cast<int>(std::lround(theme().layout().spacingMedium())));
    if (auto* label = findChild<QLabel*>(QStringLiteral("loadingText"))) {
        styleLabel(label, theme(), FontRole::caption, ColorRole::tertiaryText);
    }
}

CardErrorState::CardErrorState(CardLoadError error, std::function<void()> onRetry, QWidget* parent)
    : Themed<QWidget>(parent), m_error(std::move(error)) {
    setObjectName(QStringLiteral("cardErrorState"));
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    auto* symbol = new QLabel(this);
    symbol->setObjectName(QStringLiteral("errorSymbol"));
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    auto* label = new QLabel(tr("Unable to load"), this);
    label->setObjectName(QStringLiteral("errorText"));
    column->addWidget(label, 0, Qt::AlignHCenter);
    auto* retry = new QPushButton(tr("Retry"), this);
    retry->setObjectName(QStringLiteral("retryButton"));
    connect(retry, &QPushButton::clicked, this, [onRetry = std::move(onRetry)] {
        if (onRetry) {
            onRetry();
        }
    });
    column->addWidget(retry, 0, Qt::AlignHCenter);
    themeDidChange();
}

void CardErrorState::themeDidChange() {
    Themed<QWidget>::themeDidChange();
    const auto& palette = theme();
    layout()->setSpacing(static_cast<int>(std::lround(palette.layout().spacingSmall())));
    if (auto* symbol = findChild<QLabel*>(QStringLiteral("errorSymbol"))) {
        const int side = static_cast<int>(std::lround(QFontMetricsF(palette.font(FontRole::title2)).height()));
        symbol->setPixmap(Symbols::pixmap("exclamationmark.triangle"_symbol, side, palette.color(ColorRole::warning),
                                          devicePixelRatioF()));
    }
    if (auto* label = findChild<QLabel*>(QStringLiteral("errorText"))) {
        styleLabel(label, palette, FontRole::caption, ColorRole::secondaryText);
    }
}

CardDataHost::CardDataHost(QString cardID, std::shared_ptr<CardGridKit::CardGridStore> store, Loader load,
                           Content content, QWidget* parent)
    : QWidget(parent),
      m_cardID(std::move(cardID)),
      m_store(std::move(store)),
      m_load(std::move(load)),
      m_content(std::move(content)),
      m_stack(new QStackedLayout(this)) {
    setObjectName(QStringLiteral("cardDataHost"));
    m_stack->setContentsMargins(0, 0, 0, 0);
    // The first render shows the loading view before any load has started.
    showView(new CardLoadingState);
    m_observer = m_store->addObserver([this](CardGridKit::CardGridStore::Property property) {
        if (property == CardGridKit::CardGridStore::Property::refreshToken ||
            property == CardGridKit::CardGridStore::Property::perCardRefresh) {
            tokenMayHaveChanged();
        }
    });
}

CardDataHost::~CardDataHost() {
    m_store->removeObserver(m_observer);
}

void CardDataHost::showView(QWidget* view) {
    QWidget* previous = m_current;
    m_current = view;
    m_stack->addWidget(view);
    m_stack->setCurrentWidget(view);
    if (previous != nullptr) {
        m_stack->removeWidget(previous);
        previous->deleteLater();
    }
}

void CardDataHost::setPhase(CardLoadPhase phase, std::optional<CardLoadError> error) {
    m_phase = phase;
    m_error = std::move(error);
    switch (phase) {
    case CardLoadPhase::loading: showView(new CardLoadingState); break;
    case CardLoadPhase::failed: showView(new CardErrorState(*m_error, [this] { reload(); })); break;
    case CardLoadPhase::loaded: {
        QWidget* content = m_content ? m_content() : nullptr;
        showView(content != nullptr ? content : new QWidget);
        break;
    }
    }
}

void CardDataHost::reload() {
    const std::uint64_t generation = ++m_generation;
    m_loadedToken = m_store->refreshToken(m_cardID.toStdString());
    setPhase(CardLoadPhase::loading, std::nullopt);
    if (!m_load) {
        setPhase(CardLoadPhase::loaded, std::nullopt);
        return;
    }
    QPointer<CardDataHost> self(this);
    m_task.start([self, generation, load = m_load](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const CardLoadResult result = co_await load(token);
        // A newer load owns the phase; a cancelled load's failure is silent.
        if (!self || self->m_generation != generation) {
            co_return;
        }
        if (result) {
            self->setPhase(CardLoadPhase::loaded, std::nullopt);
        } else if (!token.isCancelled()) {
            self->setPhase(CardLoadPhase::failed, result.error());
        }
    });
}

void CardDataHost::tokenMayHaveChanged() {
    if (!isVisible()) {
        return;
    }
    if (m_store->refreshToken(m_cardID.toStdString()) != m_loadedToken) {
        reload();
    }
}

void CardDataHost::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    reload();
}

void CardDataHost::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Leaving the screen ends the running load; it restarts when shown again.
    ++m_generation;
    m_task.cancel();
}

} // namespace CardGridViews

#include "moc_CardDataHost.cpp"
