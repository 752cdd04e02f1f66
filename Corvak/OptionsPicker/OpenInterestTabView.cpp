#include "Corvak/OptionsPicker/OpenInterestTabView.h"

#include "Corvak/FeatureState/OpenInterestViewModel.h"
#include "Corvak/OptionsPicker/OptionsPickerFormat.h"

#include "ChartKit/Chart.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Corvak {

using ChartKit::ChartColor;
using PeloxComponents::ColorRole;

OpenInterestTabView::OpenInterestTabView(OpenInterestViewModel* model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("optionsPickerOpenContracts"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    m_totals = new QLabel(this);
    m_totals->setObjectName(QStringLiteral("openInterestTotals"));
    m_totals->setTextFormat(Qt::PlainText);
    header->addWidget(m_totals, 1);
    m_ranges = new QButtonGroup(this);
    for (const auto range : allOpenInterestRanges) {
        auto* button = new QPushButton(openInterestRangeLabel(range), this);
        button->setObjectName(QStringLiteral("openInterestRange") + openInterestRangeLabel(range));
        button->setCheckable(true);
        m_ranges->addButton(button, static_cast<int>(range));
        header->addWidget(button);
    }
    connect(m_ranges, &QButtonGroup::idClicked, this, [this](int weeks) {
        if (const auto range = openInterestRangeFromWeeks(weeks))
            m_model->selectRange(*range);
    });
    layout->addLayout(header);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("openInterestStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    m_chart = new ChartKit::Chart(this);
    m_chart->setObjectName(QStringLiteral("openInterestChart"));
    m_chart->setValueAxis({.format = [](double value) { return compactCountText(static_cast<std::int64_t>(value)); }});
    m_chart->setLegend(ChartKit::LegendPlacement::topLeading);
    m_calls = &m_chart->addBars(tr("Calls"), {.colors = {ChartColor::role(ColorRole::success)}});
    m_puts = &m_chart->addBars(tr("Puts"), {.colors = {ChartColor::role(ColorRole::error)}});
    m_chart->setBarMode(ChartKit::BarMode::grouped);
    layout->addWidget(m_chart, 3);

    m_table = new QTableWidget(0, 6, this);
    m_table->setObjectName(QStringLiteral("openInterestTable"));
    m_table->setHorizontalHeaderLabels(
        {tr("Expiration"), tr("DTE"), tr("Call OI"), tr("Put OI"), tr("Put/Call"), tr("Volume")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The volume line is the longest text: its column takes what it needs, the others share the rest.
    m_table->horizontalHeader()->setSectionResizeMode(5, QHeaderView::ResizeToContents);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_table, 2);
    connect(m_model, &OpenInterestViewModel::changed, this, &OpenInterestTabView::refresh);
    refresh();
}

void OpenInterestTabView::refresh() {
    if (auto* button = m_ranges->button(static_cast<int>(m_model->range())))
        button->setChecked(true);
    const auto& rows = m_model->rows();
    if (const auto& totals = m_model->totals())
        m_totals->setText(tr("%1 open over %2 expirations").arg(totals->totalText).arg(totals->expirationCount)
                          + valueSeparator + tr("Calls %1").arg(totals->callText) + valueSeparator
                          + tr("Puts %1").arg(totals->putText) + valueSeparator
                          + tr("Put/Call %1").arg(totals->ratioText.value_or(missingValueText)) + valueSeparator
                          + totals->leanText);
    else
        m_totals->setText(m_model->symbol());
    if (m_model->loadError())
        m_status->setText(*m_model->loadError());
    else if (m_model->isLoading() && rows.empty())
        m_status->setText(tr("Loading open interest…"));
    else if (rows.empty())
        m_status->setText(tr("No open interest loaded yet."));
    else if (const auto& today = m_model->totals()->expiringToday)
        m_status->setText(tr("Expiring today: %1 (%2)").arg(today->totalText, today->detailText));
    else
        m_status->clear();
    m_status->setVisible(!m_status->text().isEmpty());

    QStringList labels;
    std::vector<double> keys, calls, puts;
    for (const auto& row : rows) {
        keys.push_back(static_cast<double>(labels.size()));
        labels << row.chartLabel;
        calls.push_back(static_cast<double>(row.callOpenInterest));
        puts.push_back(static_cast<double>(row.putOpenInterest));
    }
    m_chart->setCategoryKeys({.labels = labels});
    m_calls->setData(keys, calls);
    m_puts->setData(keys, puts);

    m_table->setRowCount(static_cast<int>(rows.size()));
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        const auto& row = rows[static_cast<std::size_t>(index)];
        const QStringList cells = {row.dateText, QString::number(row.daysToExpiration), row.callText, row.putText,
                                   row.ratioText, row.volumeText};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(row.accessibilityLabel);
            m_table->setItem(index, column, item);
        }
    }
}

} // namespace Corvak

#include "moc_OpenInterestTabView.cpp"
