#include "Corvak/OptionsPicker/OpenInterestTabView.h"

#include "Corvak/FeatureState/OptionsPickerViewModel.h"
#include "Corvak/OptionsPicker/OptionsPickerFormat.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Corvak {

QString OpenInterestTabView::totalsText(const std::vector<SchwabKit::ExpirationOpenInterestSummary>& rows) {
    std::int64_t calls = 0;
    std::int64_t puts = 0;
    for (const auto& row : rows) {
        calls += row.callOpenInterest;
        puts += row.putOpenInterest;
    }
    const QString ratio = calls > 0 ? QLocale().toString(static_cast<double>(puts) / static_cast<double>(calls), 'f', 2)
                                    : missingValueText;
    return tr("Calls %1").arg(compactCountText(calls)) + valueSeparator + tr("Puts %1").arg(compactCountText(puts))
        + valueSeparator + tr("Put/Call %1").arg(ratio);
}

OpenInterestTabView::OpenInterestTabView(OptionsPickerViewModel* model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("optionsPickerOpenContracts"));
    auto* layout = new QVBoxLayout(this);
    m_totals = new QLabel(this);
    m_totals->setObjectName(QStringLiteral("openInterestTotals"));
    layout->addWidget(m_totals);
    m_table = new QTableWidget(0, 6, this);
    m_table->setObjectName(QStringLiteral("openInterestTable"));
    m_table->setHorizontalHeaderLabels(
        {tr("Expiration"), tr("DTE"), tr("Call OI"), tr("Put OI"), tr("Call Volume"), tr("Put Volume")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_table, 1);
    connect(m_model, &OptionsPickerViewModel::changed, this, &OpenInterestTabView::refresh);
    refresh();
}

void OpenInterestTabView::refresh() {
    if (m_model->chainGeneration() == m_shownGeneration)
        return;
    m_shownGeneration = m_model->chainGeneration();
    const auto rows = m_model->optionChainResponse() ? SchwabKit::summarizeByExpiration(*m_model->optionChainResponse())
                                                     : std::vector<SchwabKit::ExpirationOpenInterestSummary>{};
    m_totals->setText(rows.empty() ? tr("No open interest loaded yet.") : totalsText(rows));
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        const auto& row = rows[static_cast<std::size_t>(index)];
        const auto day = parseISODay(QString::fromStdString(row.expirationDate));
        const QStringList cells = {day ? weekdayMonthDayText(*day) : QString::fromStdString(row.expirationDate),
                                   QString::number(row.daysToExpiration),
                                   compactCountText(row.callOpenInterest),
                                   compactCountText(row.putOpenInterest),
                                   compactCountText(row.callVolume),
                                   compactCountText(row.putVolume)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(index, column, item);
        }
    }
}

} // namespace Corvak
