#include "Corvak/OptionsPicker/ScannerTabView.h"

#include "Corvak/FeatureState/OptionsPickerViewModel.h"
#include "Corvak/OptionsPicker/OptionsPickerFormat.h"
#include "Corvak/Schwab/QuoteTime.h"
#include "PeloxComponents/Theme/ThemeFont.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Corvak {

using OptionsExpressionKit::PutCallSide;

namespace {

QLabel* plainLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Broker texts are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget* centered(QWidget* parent, const QString& name, std::initializer_list<QWidget*> widgets) {
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    for (auto* widget : widgets) {
        widget->setParent(page);
        layout->addWidget(widget, 0, Qt::AlignHCenter);
    }
    layout->addStretch();
    return page;
}

} // namespace

QString ScannerTabView::pageName(bool hasDisplay, bool isAnalyzing, bool hasError) {
    if (hasDisplay)
        return QStringLiteral("pick");
    if (isAnalyzing)
        return QStringLiteral("analyzing");
    if (hasError)
        return QStringLiteral("error");
    return QStringLiteral("empty");
}

ScannerTabView::ScannerTabView(OptionsPickerViewModel* model, QWidget* parent) : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("optionsPickerScanner"));
    auto* layout = new QVBoxLayout(this);

    m_side = new QComboBox(this);
    m_side->setObjectName(QStringLiteral("scannerSide"));
    m_side->addItem(tr("Calls"), QVariant::fromValue(static_cast<int>(PutCallSide::call)));
    m_side->addItem(tr("Puts"), QVariant::fromValue(static_cast<int>(PutCallSide::put)));
    layout->addWidget(m_side, 0, Qt::AlignLeft);
    connect(m_side, &QComboBox::activated, this, [this](int index) {
        m_model->selectSide(static_cast<PutCallSide>(m_side->itemData(index).toInt()));
    });

    m_pages = new QStackedWidget(this);
    auto* pick = new QWidget(m_pages);
    pick->setObjectName(QStringLiteral("pick"));
    auto* pickLayout = new QVBoxLayout(pick);
    m_contract = plainLabel(pick, QStringLiteral("scannerContract"));
    auto font = m_contract->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    m_contract->setFont(font);
    m_details = plainLabel(pick, QStringLiteral("scannerDetails"));
    m_score = plainLabel(pick, QStringLiteral("scannerScore"));
    m_alternates = plainLabel(pick, QStringLiteral("scannerAlternates"));
    m_rationale = plainLabel(pick, QStringLiteral("scannerRationale"));
    for (auto* label : {m_contract, m_details, m_score, m_alternates})
        pickLayout->addWidget(label);
    // "Why This Pick" is a disclosure, collapsed at first, over the rationale.
    m_whyThisPick = new QToolButton(pick);
    m_whyThisPick->setObjectName(QStringLiteral("scannerWhyThisPick"));
    m_whyThisPick->setText(tr("Why This Pick"));
    m_whyThisPick->setCheckable(true);
    m_whyThisPick->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_whyThisPick->setArrowType(Qt::RightArrow);
    m_whyThisPick->setAutoRaise(true);
    pickLayout->addWidget(m_whyThisPick);
    pickLayout->addWidget(m_rationale);
    m_rationale->setVisible(false);
    connect(m_whyThisPick, &QToolButton::toggled, this, [this](bool open) {
        m_whyThisPick->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        m_rationale->setVisible(open);
    });
    // The diagnostics are for looking into a load, not for reading every
    // time: a box under the result with a disclosure, collapsed at first,
    // shown only when there is something to say.
    m_diagnosticsBox = new QGroupBox(pick);
    m_diagnosticsBox->setObjectName(QStringLiteral("scannerDiagnosticsBox"));
    auto* diagnosticsLayout = new QVBoxLayout(m_diagnosticsBox);
    m_diagnosticsToggle = new QToolButton(m_diagnosticsBox);
    m_diagnosticsToggle->setObjectName(QStringLiteral("scannerDiagnosticsToggle"));
    m_diagnosticsToggle->setText(tr("Diagnostics"));
    m_diagnosticsToggle->setCheckable(true);
    m_diagnosticsToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_diagnosticsToggle->setArrowType(Qt::RightArrow);
    m_diagnosticsToggle->setAutoRaise(true);
    diagnosticsLayout->addWidget(m_diagnosticsToggle);
    m_diagnostics = plainLabel(m_diagnosticsBox, QStringLiteral("scannerDiagnostics"));
    m_diagnostics->setFont(PeloxComponents::monospacedFont());
    m_diagnostics->setContentsMargins(0, 4, 0, 0);
    m_diagnostics->setVisible(false);
    diagnosticsLayout->addWidget(m_diagnostics);
    connect(m_diagnosticsToggle, &QToolButton::toggled, this, [this](bool open) {
        m_diagnosticsToggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        m_diagnostics->setVisible(open);
    });
    pickLayout->addWidget(m_diagnosticsBox);
    pickLayout->addStretch();
    m_pages->addWidget(pick);

    auto* progress = new QProgressBar;
    progress->setRange(0, 0);
    progress->setMaximumWidth(240);
    m_pages->addWidget(centered(m_pages, QStringLiteral("analyzing"), {new QLabel(tr("Analyzing\u2026")), progress}));

    m_error = plainLabel(nullptr, QStringLiteral("scannerError"));
    auto* retry = new QPushButton(tr("Try Again"));
    retry->setObjectName(QStringLiteral("scannerTryAgain"));
    connect(retry, &QPushButton::clicked, this, [this] { m_model->analyze(m_model->selectedSymbol()); });
    m_pages->addWidget(centered(m_pages, QStringLiteral("error"), {m_error, retry}));

    auto* prompt = new QLabel(tr("Choose a symbol to find the best contract."));
    m_pages->addWidget(centered(m_pages, QStringLiteral("empty"), {prompt}));
    layout->addWidget(m_pages, 1);

    connect(m_model, &OptionsPickerViewModel::changed, this, &ScannerTabView::refresh);
    refresh();
}

void ScannerTabView::refresh() {
    m_side->setCurrentIndex(m_model->side() == PutCallSide::call ? 0 : 1);
    const auto& display = m_model->recommendationDisplay();
    const QString page = pageName(display.has_value(), m_model->isAnalyzing(), m_model->analysisError().has_value());
    for (int index = 0; index < m_pages->count(); ++index)
        if (m_pages->widget(index)->objectName() == page)
            m_pages->setCurrentIndex(index);
    m_error->setText(m_model->analysisError().value_or(QString()));
    if (display) {
        const auto& best = display->best;
        m_contract->setText(display->hasPick ? best.parsed.contractLabel() : tr("No contract passed the filters"));
        m_details->setText(display->hasPick
                               ? best.expiryText + valueSeparator + tr("Bid %1").arg(best.bidText) + valueSeparator
                                     + tr("Ask %1").arg(best.askText) + valueSeparator + tr("Mid %1").arg(best.midText)
                                     + valueSeparator
                                     + quoteStatusText(m_model->quoteTime(QString::fromStdString(best.candidate.symbol)))
                                     + QLatin1Char('\n') + title(best.spreadQuality) + QStringLiteral(" (")
                                     + best.spreadText + QStringLiteral(")") + valueSeparator
                                     + tr("Delta %1").arg(best.deltaText) + valueSeparator
                                     + tr("Volume %1").arg(best.volumeText) + valueSeparator
                                     + tr("Open interest %1").arg(best.openInterestText)
                               : QString());
        m_score->setText(display->score ? tr("Score %1 \u00B7 %2")
                                              .arg(QLocale().toString(*display->score, 'f', 0), title(*display->scoreTier))
                                        : QString());
        // Each alternate's quote says whether it is live, or its time.
        QStringList rows;
        for (std::size_t i = 0; i < display->alternateRows.size(); ++i) {
            const auto& row = display->alternateRows[i];
            const QString time = i < display->alternates.size()
                                     ? valueSeparator
                                           + quoteTimeCell(m_model->quoteTime(
                                               QString::fromStdString(display->alternates[i].candidate.symbol)))
                                     : QString();
            rows << row.title + valueSeparator + row.detail.value_or(QString()) + valueSeparator
                    + row.trailing.value_or(QString()) + time;
        }
        m_alternates->setText(rows.isEmpty() ? QString() : tr("Alternates") + QLatin1Char('\n') + rows.join('\n'));
        m_rationale->setText(display->rationale);
        // Without a pick there is nothing to explain.
        m_whyThisPick->setVisible(display->hasPick);
        m_rationale->setVisible(display->hasPick && m_whyThisPick->isChecked());
    }
    m_diagnostics->setText(m_model->diagnostics());
    m_diagnosticsBox->setVisible(!m_model->diagnostics().isEmpty());
}

} // namespace Corvak

#include "moc_ScannerTabView.cpp"
