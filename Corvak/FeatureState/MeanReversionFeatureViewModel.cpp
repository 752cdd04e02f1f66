#include "Corvak/FeatureState/MeanReversionFeatureViewModel.h"

#include "Corvak/Persistence/BacktestRun.h"
#include "Corvak/Persistence/SaveRecord.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"
#include "platform/Clock/TimeSource.h"
#include "platform/Coding/Encoder.h"

namespace Corvak {

namespace {

template <typename T>
ObjectStore::Bytes jsonBytes(const T& value) {
    const auto text = Coding::encode(value);
    return text ? ObjectStore::Bytes(std::string_view(*text)) : ObjectStore::Bytes();
}

} // namespace

MeanReversionFeatureViewModel::MeanReversionFeatureViewModel(QObject* parent, const Clock::TimeSource* clock)
    : QObject(parent), m_clock(clock) {
}

void MeanReversionFeatureViewModel::setShowSaveSheet(bool show) {
    if (show != m_showSaveSheet) {
        m_showSaveSheet = show;
        emit changed();
    }
}

void MeanReversionFeatureViewModel::setPendingSaveLabel(const QString& label) {
    if (label != m_pendingSaveLabel) {
        m_pendingSaveLabel = label;
        emit changed();
    }
}

void MeanReversionFeatureViewModel::setPendingSaveNotes(const QString& notes) {
    if (notes != m_pendingSaveNotes) {
        m_pendingSaveNotes = notes;
        emit changed();
    }
}

void MeanReversionFeatureViewModel::prepareSave() {
    if (!mriViewModel || !mriViewModel->backtestResults()) {
        return;
    }
    ++m_savedRunCount;
    const QString symbol = mriViewModel->symbol().isEmpty() ? QStringLiteral("SPY") : mriViewModel->symbol();
    m_pendingSaveLabel = QStringLiteral("Run #%1 — %2").arg(m_savedRunCount).arg(symbol);
    m_pendingSaveNotes.clear();
    m_saveError.reset();
    m_showSaveSheet = true;
    emit changed();
}

bool MeanReversionFeatureViewModel::saveRun(const ObjectStore::Container& store) {
    if (!mriViewModel || !mriViewModel->backtestResults()) {
        return false;
    }
    const auto& results = *mriViewModel->backtestResults();
    const auto& metrics = results.metrics;
    BacktestRun run;
    run.symbol = results.symbol;
    if (m_clock) {
        run.runDate = m_clock->now();
    }
    run.versionLabel = m_pendingSaveLabel.toStdString();
    run.notes = m_pendingSaveNotes.toStdString();
    // The settings the back-test ran with, kept with its result, so the record
    // describes it even after the settings changed.
    run.mriConfigData = jsonBytes(results.mriConfiguration);
    run.backtestConfigData = jsonBytes(results.configuration);
    run.totalReturn = metrics.totalReturn;
    run.annualizedReturn = metrics.annualizedReturn;
    run.sharpeRatio = metrics.sharpeRatio;
    run.maxDrawdown = metrics.maxDrawdown;
    run.winRate = metrics.winRate;
    run.totalTrades = metrics.totalTrades;
    run.profitFactor = metrics.profitFactor;
    run.finalEquity = metrics.finalEquity;

    if (auto failure = saveNewRun(store, std::move(run))) {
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

#include "moc_MeanReversionFeatureViewModel.cpp"
