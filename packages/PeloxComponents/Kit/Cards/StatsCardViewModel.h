// The stats card's state: the value text it shows and whether it has
// appeared. On appearance the value counts from 0 to the model's number in
// 21 steps, 0.3 s to 1.1 s after the call, timed on the view model's clock
// (the wall clock unless one is given). Only a whole number (an optional
// sign and ASCII digits within the 64-bit range) counts; any other value
// ("$12,400", "98.5%") is shown as given. The last step is always the
// parsed number itself, also near the 64-bit limits. A count is never
// cancelled: a second call while one runs starts another, and the steps of
// both land in the order of their due times. Counts end with the view model.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace Clock {
class TimeSource;
}

namespace Concurrency {
class TaskOwner;
}

namespace PeloxComponents::Kit {

struct StatsCardModel {
    QString value;
    QString label;
    std::optional<QString> trend;
    std::optional<QString> icon;
    std::optional<QString> accessibilityIdentifier;
    bool operator==(const StatsCardModel&) const = default;
};

inline constexpr int statsCountStepCount = 21;

// The model value as a whole number; none for anything else.
std::optional<qint64> statsWholeNumber(const QString& value);
// Step k (0...20) of counting up to `target`.
qint64 statsCountStep(qint64 target, int step);
// The 21 texts a count shows; none when the value is not a whole number.
std::optional<QStringList> statsCountTexts(const QString& value);
// When step k lands, in milliseconds after the call.
int statsCountDelayMilliseconds(int step);

class StatsCardViewModel final : public KitViewModel {
public:
    explicit StatsCardViewModel(StatsCardModel model, QObject* parent = nullptr);
    // Counts on `clock`, which must outlive the view model.
    StatsCardViewModel(StatsCardModel model, const Clock::TimeSource& clock, QObject* parent = nullptr);
    StatsCardViewModel(QString value, QString label, QObject* parent = nullptr);
    ~StatsCardViewModel() override;

    const StatsCardModel& model() const { return m_model; }
    const QString& animatedValue() const { return m_animatedValue; }
    bool isVisible() const { return m_isVisible; }

    // Marks the card visible and starts a count; `animated` false (reduce
    // motion) shows the final value at once instead.
    void handleAppear(bool animated = true);
    void animateValue();
    // The card shows this view model in place of one whose value differed.
    void handleValueChange() { animateValue(); }
    // Counts still under way.
    int runningCounts() const;
    // Sets the shown text (one counting step).
    void setAnimatedValue(QString text) { assign(m_animatedValue, std::move(text)); }

private:
    StatsCardModel m_model;
    const Clock::TimeSource* m_clock;
    QString m_animatedValue = QStringLiteral("0");
    bool m_isVisible = false;
    std::vector<std::unique_ptr<Concurrency::TaskOwner>> m_counts;
};

} // namespace PeloxComponents::Kit
