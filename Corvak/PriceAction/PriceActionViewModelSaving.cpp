// The Price Action state holder's saved back-test runs: the save sheet's
// label and notes, and the run stored with the configuration it was made with.
#include "Corvak/PriceAction/PriceActionViewModel.h"

#include "Corvak/PriceAction/PriceActionExitTexts.h"
#include "Corvak/Persistence/PriceActionBacktestRun.h"
#include "Corvak/Persistence/SaveRecord.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Enumeration.h"

#include <algorithm>

namespace Corvak {

bool PriceActionViewModel::canSaveBacktest() const {
    return m_backtestRun && !m_backtestRun->trades.empty();
}

void PriceActionViewModel::prepareSave() {
    // A run without trades has nothing to compare later; it is not offered
    // for saving.
    if (!canSaveBacktest()) {
        return;
    }
    ++m_savedRunCount;
    // The label names the run's own symbol, which the selection may have
    // left since.
    m_pendingSaveLabel =
        QStringLiteral("Run #%1 - %2").arg(m_savedRunCount).arg(QString::fromStdString(m_backtestRun->symbol));
    m_pendingSaveNotes.clear();
    m_saveError.reset();
    m_showSaveSheet = true;
    emit changed();
}

bool PriceActionViewModel::saveRun(const ObjectStore::Container& store) {
    if (!canSaveBacktest()) {
        return false;
    }
    const auto& run = *m_backtestRun;
    PriceActionBacktestRun record;
    record.symbol = run.symbol;
    if (m_services.clock) {
        record.runDate = m_services.clock->now();
    }
    record.versionLabel = m_pendingSaveLabel.toStdString();
    record.notes = m_pendingSaveNotes.toStdString();
    // The configuration the run was made with, so the record describes it
    // even when the form changed since.
    if (auto config = Coding::encode(run.config)) {
        record.configData = ObjectStore::Bytes(std::string_view(*config));
    }
    record.timeframeRaw = std::string(Coding::toString(run.timeframe));
    record.strategySelectionRaw = std::string(rawValue(m_backtestSelection));
    record.totalTrades = run.metrics.totalTrades;
    record.winRate = run.metrics.winRate;
    record.profitFactor = run.metrics.profitFactor;
    record.maxDrawdown = run.metrics.maxDrawdown;
    record.averageR = run.metrics.averageR;
    record.medianR = run.metrics.medianR;
    record.endingEquity = run.endingEquity;
    record.openTrades = run.metrics.openTrades;
    record.sizeCappedTrades = std::count_if(run.trades.begin(), run.trades.end(),
                                            [](const auto& trade) { return trade.sizeCappedByBuyingPower; });
    record.exitCountsRaw = exitCountsRaw(run.metrics.exitsByReason);

    if (auto failure = saveNewRun(store, std::move(record))) {
        m_saveError = std::move(failure);
        emit changed();
        return false;
    }
    m_saveError.reset();
    m_showSaveSheet = false;
    emit changed();
    return true;
}

} // namespace Corvak
