// The state holder of the open-contracts tab: for one underlying it loads the
// whole chain (calls and puts, every strike) of the expirations inside a two,
// four or six week window, sums open interest and volume per expiration and
// keeps one display row per expiration with the totals. The section's root
// view creates it once, keeps it in the feature state store and forwards the
// picker's symbol to it.
//
// One load is current at a time: a reload, a new range and a new symbol each
// cancel the load under way, and a load that was cancelled writes nothing, so
// a late chain of an earlier symbol or range never replaces the current one.
// Main thread.
#pragma once

#include "Corvak/FeatureState/FeatureTask.h"
#include "Corvak/OptionsPicker/OpenInterestDisplay.h"

#include "SchwabKit/SchwabOptionChain.h"
#include "platform/Clock/TimeSource.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Corvak {

class SchwabOptionChainService;

class OpenInterestViewModel : public QObject {
    Q_OBJECT
public:
    // Stores the symbol as given; the request upper-cases it. Starts nothing.
    // Without a clock the system clock is used.
    explicit OpenInterestViewModel(QString symbol = {},
                                   std::shared_ptr<SchwabOptionChainService> optionChains = nullptr,
                                   const Clock::TimeSource* clock = nullptr, QObject* parent = nullptr);
    ~OpenInterestViewModel() override;

    const QString& symbol() const { return m_symbol; }
    OpenInterestRange range() const { return m_range; }
    // Stores the range without loading.
    void setRange(OpenInterestRange range);
    const std::vector<SchwabKit::ExpirationOpenInterestSummary>& summaries() const { return m_summaries; }
    const std::vector<OpenInterestRowDisplay>& rows() const { return m_rows; }
    const std::optional<OpenInterestTotals>& totals() const { return m_totals; }
    std::optional<double> underlyingPrice() const { return m_underlyingPrice; }
    bool isLoading() const { return m_isLoading; }
    const std::optional<QString>& loadError() const { return m_loadError; }
    const std::optional<QDateTime>& lastUpdated() const { return m_lastUpdated; }

    // Upper-cased and trimmed; an empty or unchanged symbol does nothing.
    // Otherwise the rows, the error and the time are cleared and a load under
    // way is cancelled; the caller reloads when the tab is showing.
    void updateSymbol(const QString& symbol);
    // A different range is stored and loaded.
    void selectRange(OpenInterestRange range);
    // Cancels the load under way and starts a new one.
    void reload();

signals:
    void changed();

private:
    QCoro::Task<> load(Concurrency::CancellationToken token);
    void setSummaries(std::vector<SchwabKit::ExpirationOpenInterestSummary> summaries);
    void cancelLoad();

    QString m_symbol;
    OpenInterestRange m_range = OpenInterestRange::twoWeeks;
    std::vector<SchwabKit::ExpirationOpenInterestSummary> m_summaries;
    std::vector<OpenInterestRowDisplay> m_rows;
    std::optional<OpenInterestTotals> m_totals;
    std::optional<double> m_underlyingPrice;
    bool m_isLoading = false;
    std::optional<QString> m_loadError;
    std::optional<QDateTime> m_lastUpdated;
    std::shared_ptr<SchwabOptionChainService> m_optionChains;
    const Clock::TimeSource* m_clock;
    std::optional<FeatureTask> m_loadTask;
};

} // namespace Corvak
