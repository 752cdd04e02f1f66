// The export of the studio's last historical run, an operation of the studio's
// state holder kept apart from it.
//
// prepare() turns a format into a file:
// - The trades CSV and the JSON package come from the stored session of the
//   run and its events; the package is built on a worker thread from copies.
//   When the store is missing, can't be read, holds no session of the run, or
//   the package fails to encode, the package is built from the studio's own
//   closed positions of that run and metrics instead (a fallback that says so
//   in its notes), and a "[LiveSimStudio] Export fallback engaged: " line
//   names why (not when there is no store at all).
// - The raw-candles CSV holds only candles of the run being exported: the
//   studio's stored candles when they were fetched for this run's symbol,
//   timeframe and range, else a fresh fetch for them, which is then kept.
//
// save() writes a prepared file atomically (QSaveFile): the file at the chosen
// path is either the whole new file or, after a failure, what it was before.
#pragma once

#include "LiveSimStudioKit/HistoricalRunContext.h"
#include "LiveSimStudioKit/HistoricalTradeExport.h"
#include "signals/market/Candle.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

#include <tl/expected.hpp>

#include <vector>

namespace Corvak {

class LiveSimulationStudioViewModel;

class HistoricalRunExporter {
public:
    using File = LiveSimStudioKit::HistoricalTradeExportFile;
    using Error = LiveSimStudioKit::HistoricalTradeExportError;

    static QCoro::Task<tl::expected<File, Error>> prepare(QPointer<LiveSimulationStudioViewModel> studio,
                                                          LiveSimStudioKit::HistoricalTradeExportFormat format);

    static QCoro::Task<tl::expected<std::vector<SignalKit::Candle>, Error>> loadHistoricalRunCandles(
        QPointer<LiveSimulationStudioViewModel> studio, LiveSimStudioKit::HistoricalRunContext context);

    // An empty text on success, else the sentence for the status line.
    static QString save(const QString& path, const File& file);
};

} // namespace Corvak
