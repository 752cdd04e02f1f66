#include "Corvak/Persistence/BacktestRunRow.h"

#include "Corvak/Persistence/BacktestComparison.h"
#include "Corvak/Persistence/NumberFormatting.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Corvak {

std::optional<PeloxComponents::ThemeTextStyle> toneStyle(double value) {
    switch (toneOf(value)) {
    case MarketTone::bullish: return PeloxComponents::ThemeTextStyle::success;
    case MarketTone::bearish: return PeloxComponents::ThemeTextStyle::error;
    case MarketTone::neutral: return std::nullopt;
    }
    return std::nullopt;
}

namespace {

QLabel* tonedLabel(const QString& text, double value, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (const auto style = toneStyle(value)) {
        PeloxComponents::themedText(label, *style);
    }
    return label;
}

QFont captionFont(const QFont& base) {
    QFont caption = base;
    caption.setPointSizeF(base.pointSizeF() * 0.85);
    return caption;
}

} // namespace

BacktestRunRow::BacktestRunRow(const BacktestRun& run, QWidget* parent) : QWidget(parent) {
    QFont headline = font();
    headline.setBold(true);

    auto* label = new QLabel(QString::fromStdString(run.versionLabel), this);
    label->setTextFormat(Qt::PlainText);
    label->setFont(headline);
    auto* totalReturn = tonedLabel(formatSignedPercentOneDecimal(run.totalReturn), run.totalReturn, this);
    totalReturn->setObjectName(QStringLiteral("totalReturn"));
    totalReturn->setFont(headline);
    auto* title = new QHBoxLayout;
    title->addWidget(label);
    title->addSpacing(8);
    title->addStretch();
    title->addWidget(totalReturn);

    auto* symbol = new QLabel(QString::fromStdString(run.symbol), this);
    symbol->setTextFormat(Qt::PlainText);
    QFont symbolFont = captionFont(font());
    symbolFont.setWeight(QFont::Medium);
    symbol->setFont(symbolFont);
    auto* date = new QLabel(formatRunDate(run.runDate), this);
    date->setFont(captionFont(font()));
    date->setForegroundRole(QPalette::PlaceholderText);
    auto* second = new QHBoxLayout;
    second->setSpacing(8);
    second->addWidget(symbol);
    second->addWidget(date);
    second->addStretch();

    auto* summary = new QLabel(runSummaryLine(run), this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setFont(captionFont(font()));
    summary->setForegroundRole(QPalette::PlaceholderText);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(4);
    lines->addLayout(title);
    lines->addLayout(second);
    lines->addWidget(summary);

    m_delete = new QToolButton(this);
    m_delete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    m_delete->setToolTip(tr("Delete"));
    m_delete->setAccessibleName(tr("Delete"));
    m_delete->setAutoRaise(true);
    connect(m_delete, &QToolButton::clicked, this, &BacktestRunRow::deleteRequested);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->addLayout(lines, 1);
    row->addWidget(m_delete, 0, Qt::AlignVCenter);
}

BacktestRunDetails::BacktestRunDetails(const BacktestRun& run, QWidget* parent) : QWidget(parent) {
    const QFont caption = captionFont(font());
    auto* form = new QFormLayout;
    form->setVerticalSpacing(4);
    const auto add = [&](const QString& name, QLabel* value) {
        auto* key = new QLabel(name, this);
        key->setFont(caption);
        value->setFont(caption);
        form->addRow(key, value);
    };
    add(tr("Annualized return"),
        tonedLabel(formatSignedPercentOneDecimal(run.annualizedReturn), run.annualizedReturn, this));
    add(tr("Profit factor"), new QLabel(formatProfitFactor(run.profitFactor), this));
    add(tr("Final equity"), new QLabel(formatDollarsWhole(run.finalEquity), this));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 0, 4, 6);
    column->setSpacing(4);
    column->addLayout(form);
    if (!run.notes.empty()) {
        auto* notes = new QLabel(QString::fromStdString(run.notes), this);
        notes->setObjectName(QStringLiteral("notes"));
        notes->setTextFormat(Qt::PlainText);
        notes->setWordWrap(true);
        notes->setFont(caption);
        notes->setForegroundRole(QPalette::PlaceholderText);
        column->addSpacing(4);
        column->addWidget(notes);
    }
}

} // namespace Corvak

#include "moc_BacktestRunRow.cpp"
