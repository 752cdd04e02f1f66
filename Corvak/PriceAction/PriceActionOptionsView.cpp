#include "Corvak/PriceAction/PriceActionOptionsView.h"

#include "Corvak/OptionsPicker/RecommendationDisplay.h"
#include "Corvak/PriceAction/PriceActionComponents.h"
#include "Corvak/PriceAction/PriceActionTexts.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "PeloxPatternKit/Templates/RankedListWidget.h"
#include "PeloxPatternKit/Templates/ScoreRingWidget.h"
#include "PeloxPatternKit/Widgets/SummaryWidget.h"
#include "PeloxPatternKit/Widgets/WidgetBoard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Corvak {

namespace {

using PeloxPatternKit::WidgetBrick;
using PeloxPatternKit::WidgetStatItem;

WidgetStatItem stat(const QString& label, const QString& value) {
    return WidgetStatItem{label.toStdString(), value.toStdString()};
}

QString tierCaption(const RecommendationDisplay& display) {
    return display.scoreTier ? title(*display.scoreTier) : QStringLiteral("Not scored");
}

// A collapsible group: a header button that shows or hides the body.
QGroupBox* disclosure(const QString& title, QWidget* body, QWidget* parent, const char* name) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    auto* column = new QVBoxLayout(box);
    auto* toggle = new QToolButton(box);
    toggle->setText(title);
    toggle->setCheckable(true);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setArrowType(Qt::RightArrow);
    toggle->setAutoRaise(true);
    column->addWidget(toggle);
    column->addWidget(body);
    body->hide();
    QObject::connect(toggle, &QToolButton::toggled, box, [toggle, body](bool open) {
        toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        body->setVisible(open);
    });
    return box;
}

QWidget* breakdownGrid(const OptionsExpressionKit::ScoreBreakdown& breakdown, QWidget* parent) {
    auto* grid = new QWidget(parent);
    auto* rows = new QVBoxLayout(grid);
    for (const auto& component : breakdown.components()) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(QString::fromUtf8(component.label.data(), static_cast<int>(component.label.size())), grid);
        label->setMinimumWidth(120);
        auto* bar = new QProgressBar(grid);
        bar->setRange(0, 100);
        bar->setTextVisible(false);
        bar->setValue(static_cast<int>(std::round(
            100 * std::min(std::fabs(component.value) / std::max(std::fabs(component.weight), 0.01), 1.0))));
        const double value = component.value;
        const QString sign = value > 0 ? QStringLiteral("+") : QString();
        auto* number = new QLabel(sign + QLocale().toString(value, 'f', 2), grid);
        number->setAccessibleName(number->text() + QStringLiteral(", ")
                                  + (value > 0   ? QObject::tr("adds to the score")
                                     : value < 0 ? QObject::tr("lowers the score")
                                                 : QObject::tr("no effect")));
        row->addWidget(label);
        row->addWidget(bar, 1);
        row->addWidget(number);
        rows->addLayout(row);
    }
    return grid;
}

} // namespace

PriceActionOptionsView::PriceActionOptionsView(PriceActionViewModel* model, SchwabStreamingService* streaming,
                                               QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("priceActionOptions"));
    auto* column = scrollingColumn(this);
    auto* content = column->parentWidget();
    column->setSpacing(16);

    m_priceBar = new PriceActionPriceBar(streaming, content);
    column->addWidget(m_priceBar);

    auto* controls = new QHBoxLayout;
    controls->setSpacing(12);
    m_fetch = new QPushButton(tr("Fetch Options"), content);
    m_fetch->setObjectName(QStringLiteral("priceActionFetchOptions"));
    m_fetch->setDefault(true);
    m_refresh = new QPushButton(tr("Refresh"), content);
    m_refresh->setObjectName(QStringLiteral("priceActionOptionsRefresh"));
    controls->addWidget(m_fetch);
    controls->addWidget(m_refresh);
    controls->addStretch();
    column->addLayout(controls);

    m_pages = new QStackedWidget(content);
    m_noSignal = new PeloxPatternKit::EmptyStateView(
        tr("No Signal"), QStringLiteral("chart.line.uptrend.xyaxis"),
        tr("Generate a signal in the Live tab to get an options recommendation."), nullptr, m_pages);
    m_noSignal->setObjectName(QStringLiteral("priceActionOptionsNoSignal"));
    m_loading = new QWidget(m_pages);
    auto* loadingColumn = new QVBoxLayout(m_loading);
    loadingColumn->setContentsMargins(0, 24, 0, 24);
    auto* spinner = new QProgressBar(m_loading);
    spinner->setRange(0, 0);
    loadingColumn->addWidget(spinner);
    loadingColumn->addWidget(new QLabel(tr("Fetching options…"), m_loading), 0, Qt::AlignCenter);
    loadingColumn->addStretch();
    auto* fetchAgain = new QPushButton(tr("Fetch Options"));
    fetchAgain->setObjectName(QStringLiteral("priceActionFetchOptionsEmpty"));
    m_noRecommendation = new PeloxPatternKit::EmptyStateView(tr("No Recommendation Yet"), QStringLiteral("bolt"),
                                                             tr("Fetch options to score contracts for the latest signal."),
                                                             fetchAgain, m_pages);
    m_recommendation = new QWidget(m_pages);
    m_recommendation->setObjectName(QStringLiteral("priceActionRecommendation"));
    m_recommendationLayout = new QVBoxLayout(m_recommendation);
    m_recommendationLayout->setContentsMargins(0, 0, 0, 0);
    m_recommendationLayout->setSpacing(16);
    for (auto* page : {m_noSignal, m_loading, m_noRecommendation, m_recommendation}) {
        m_pages->addWidget(page);
    }
    column->addWidget(m_pages);

    m_diagnostics = new QLabel(content);
    m_diagnostics->setObjectName(QStringLiteral("priceActionOptionsDiagnostics"));
    m_diagnostics->setTextFormat(Qt::PlainText);
    m_diagnostics->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_diagnostics->setFont(PeloxComponents::monospacedFont());
    m_diagnostics->setForegroundRole(QPalette::PlaceholderText);
    m_diagnostics->setWordWrap(true);
    m_diagnosticsBox = disclosure(tr("Diagnostics"), m_diagnostics, content, "priceActionDiagnosticsBox");
    column->addWidget(m_diagnosticsBox);
    column->addStretch();

    connect(m_fetch, &QPushButton::clicked, this, [this] { m_model->fetchOptions(true); });
    connect(fetchAgain, &QPushButton::clicked, this, [this] { m_model->fetchOptions(true); });
    connect(m_refresh, &QPushButton::clicked, this, [this] { m_model->reloadOptions(); });
    connect(m_model, &PriceActionViewModel::changed, this, &PriceActionOptionsView::refresh);
    // A shown contract that stops (or starts) streaming says so at once.
    if (streaming) {
        connect(streaming, &SchwabStreamingService::stateChanged, this, &PriceActionOptionsView::refresh);
        connect(streaming, &SchwabStreamingService::keysChanged, this, &PriceActionOptionsView::refresh);
        // The shown prices follow the stream; the board is built again only
        // when a shown figure or age changed.
        connect(streaming, &SchwabStreamingService::snapshotChanged, this, [this, model = QPointer(m_model)] {
            if (model && m_pages->currentWidget() == m_recommendation && model->optionsRecommendation()) {
                showRecommendation();
            }
        });
    }
    refresh();
}

QString PriceActionOptionsView::pageName() const {
    QWidget* current = m_pages->currentWidget();
    if (current == m_noSignal) {
        return QStringLiteral("noSignal");
    }
    if (current == m_loading) {
        return QStringLiteral("loading");
    }
    return current == m_noRecommendation ? QStringLiteral("noRecommendation") : QStringLiteral("recommendation");
}

void PriceActionOptionsView::refresh() {
    // The stream still reports while the holder goes (it drops the holder's contracts).
    if (!m_model) {
        return;
    }
    m_priceBar->setSymbol(m_model->selectedSymbol());
    m_fetch->setEnabled(!m_model->isOptionsLoading());
    m_refresh->setEnabled(!m_model->isOptionsLoading());
    if (!m_model->liveSessionSignal()) {
        m_pages->setCurrentWidget(m_noSignal);
    } else if (m_model->isOptionsLoading()) {
        m_pages->setCurrentWidget(m_loading);
    } else if (!m_model->optionsRecommendation()) {
        m_pages->setCurrentWidget(m_noRecommendation);
    } else {
        showRecommendation();
        m_pages->setCurrentWidget(m_recommendation);
    }
    m_diagnostics->setText(m_model->optionsDiagnostics());
    m_diagnosticsBox->setVisible(!m_model->optionsDiagnostics().isEmpty());
}

void PriceActionOptionsView::showRecommendation() {
    // The prices as the stream has moved them since scoring.
    const auto following = m_model->shownOptionsRecommendation();
    const auto& recommendation = *following;
    const auto shown = m_recommendation->property("shownRecommendation").toString();
    const auto ageOf = [this](const std::string& symbol) { return pickQuoteAgeText(m_model->pickQuoteTime(symbol)); };
    const auto pricesOf = [](const OptionsExpressionKit::OptionContractCandidate& candidate) {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(candidate.bid)
            .arg(candidate.ask)
            .arg(candidate.mid)
            .arg(candidate.volume);
    };
    QString key = QString::fromStdString(recommendation.best.symbol) + pricesOf(recommendation.best)
        + QString::number(recommendation.alternates.size()) + ageOf(recommendation.best.symbol);
    for (const auto& alternate : recommendation.alternates) {
        key += QLatin1Char('|') + QString::fromStdString(alternate.symbol) + pricesOf(alternate) + ageOf(alternate.symbol);
    }
    if (shown == key && m_recommendationLayout->count() > 0) {
        return;
    }
    m_recommendation->setProperty("shownRecommendation", key);
    while (auto* item = m_recommendationLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const RecommendationDisplay display(recommendation);
    const auto& best = display.best;

    auto* board = new PeloxPatternKit::WidgetBoard(m_recommendation);
    board->setObjectName(QStringLiteral("priceActionBestPick"));
    const QString detail = best.parsed.contractLabel() + QLatin1Char('\n') + best.expiryText;
    auto* score = new PeloxPatternKit::ScoreRingWidget(
        display.score, {0, 100}, std::nullopt, tr("Score"), tierCaption(display), detail,
        {stat(tr("Bid"), best.bidText), stat(tr("Ask"), best.askText), stat(tr("Mid"), best.midText)}, std::nullopt,
        false, WidgetBrick::medium, nullptr);
    score->setToolTip(display.rationale);
    board->addWidget(score, WidgetBrick::medium);
    const QString spreadLine = title(best.spreadQuality) + QStringLiteral(" · Delta ") + best.deltaText;
    auto* liquidity = new PeloxPatternKit::SummaryWidget(
        {stat(tr("Spread"), best.spreadText), stat(tr("Volume"), best.volumeText),
         stat(tr("Open interest"), best.openInterestText)},
        std::nullopt, std::nullopt, spreadLine, WidgetBrick::regular);
    board->addWidget(liquidity, WidgetBrick::regular);
    m_recommendationLayout->addWidget(board);
    // Prices that do not stream say how old they are.
    if (const QString age = ageOf(best.candidate.symbol); !age.isEmpty()) {
        auto* line = new QLabel(age, m_recommendation);
        line->setObjectName(QStringLiteral("priceActionBestPickQuoteAge"));
        line->setForegroundRole(QPalette::PlaceholderText);
        m_recommendationLayout->addWidget(line);
    }

    if (!display.alternates.empty()) {
        auto* header = new QLabel(tr("Alternates"), m_recommendation);
        QFont bold;
        bold.setBold(true);
        header->setFont(bold);
        m_recommendationLayout->addWidget(header);
        for (std::size_t i = 0; i < display.alternates.size(); ++i) {
            const auto& pick = display.alternates[i];
            auto* card = new QLabel(m_recommendation);
            card->setObjectName(QStringLiteral("priceActionAlternate"));
            card->setTextFormat(Qt::PlainText);
            const QString age = ageOf(pick.candidate.symbol);
            card->setText(QStringLiteral("%1. %2 · %3\nBid %4 · Ask %5 · Mid %6 · Delta %7 · %8")
                              .arg(i + 2)
                              .arg(pick.parsed.contractLabel(), pick.expiryText, pick.bidText, pick.askText,
                                   pick.midText, pick.deltaText, title(pick.spreadQuality) + QLatin1Char(' ')
                                                                    + pick.spreadText)
                          + (age.isEmpty() ? QString() : QStringLiteral(" · ") + age));
            card->setAccessibleName(tr("Alternate %1. %2").arg(i + 2).arg(pick.accessibilitySummary())
                                    + (age.isEmpty() ? QString() : QStringLiteral(", ") + age));
            m_recommendationLayout->addWidget(card);
        }
    }
    if (display.breakdown) {
        m_recommendationLayout->addWidget(
            disclosure(tr("Score Breakdown"), breakdownGrid(*display.breakdown, m_recommendation), m_recommendation,
                       "priceActionScoreBreakdown"));
    }
}

} // namespace Corvak

#include "moc_PriceActionOptionsView.cpp"
