// The Mean Reversion section's state holder, kept in a FeatureStateStore slot
// so the symbol, the analysis, the last back-test and the pending save survive
// switching sections. The store only drops it when a window goes away.
//
// Saving a back-test takes two steps: prepareSave proposes the label
// "Run #<n> — <symbol>" (n counts the preparations of this holder, cancelled
// ones included; the symbol is the analysis's) with empty notes and opens the
// sheet; saveRun writes one BacktestRun into the main store with the
// configurations the back-test ran with and closes the sheet. Both do nothing
// without a back-test result. Main thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace Clock {
class TimeSource;
}

namespace MeanReversionCore {
class MeanReversionViewModel;
}

namespace ObjectStore {
class Container;
}

namespace Corvak {

class MeanReversionFeatureViewModel : public QObject {
    Q_OBJECT
public:
    explicit MeanReversionFeatureViewModel(QObject* parent = nullptr, const Clock::TimeSource* clock = nullptr);

    // The core's analysis state holder the section's views share; a child of
    // this holder, so it lives as long as the slot does. Null until the
    // section could build one (it needs the broker's market data).
    QPointer<MeanReversionCore::MeanReversionViewModel> mriViewModel;

    bool showSaveSheet() const { return m_showSaveSheet; }
    const QString& pendingSaveLabel() const { return m_pendingSaveLabel; }
    const QString& pendingSaveNotes() const { return m_pendingSaveNotes; }
    int savedRunCount() const { return m_savedRunCount; }
    const std::optional<QString>& saveError() const { return m_saveError; }

    void setShowSaveSheet(bool show);
    void setPendingSaveLabel(const QString& label);
    void setPendingSaveNotes(const QString& notes);

    void prepareSave();
    // False without a result, and (with saveError) when the store refused it.
    bool saveRun(const ObjectStore::Container& store);

signals:
    // Any of the save values changed.
    void changed();

private:
    const Clock::TimeSource* m_clock;
    bool m_showSaveSheet = false;
    QString m_pendingSaveLabel;
    QString m_pendingSaveNotes;
    int m_savedRunCount = 0;
    std::optional<QString> m_saveError;
};

} // namespace Corvak
