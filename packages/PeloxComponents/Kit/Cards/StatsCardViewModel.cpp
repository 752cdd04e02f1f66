/*
 * Turns the value text of a stats card into a timed count. Parsing decides whether there is a
 * count at all: a whole number is expanded into its 21 texts up front, and other text is shown as
 * it stands. A coroutine then waits for the due time of each step on the view model's clock and
 * makes that step's text the shown one. The view model owns the tasks, and a finished one stays in
 * its list until a later count starts.
 */
#include "PeloxComponents/Kit/Cards/StatsCardViewModel.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QPointer>

#include <algorithm>
#include <chrono>

#include <cmath>
#include <limits>

namespace PeloxComponents::Kit {

// Empty text and a lone sign give none. "+7" and "007" both give 7, so a count ends on "7" for
// either.
std::optional<qint64> statsWholeNumber(const QString& value) {
    qsizetype index = 0;
    bool negative = false;
    if (index < value.size() && (value[index] == u'+' || value[index] == u'-')) {
        negative = value[index] == u'-';
        ++index;
    }
    if (index == value.size()) {
        return std::nullopt;
    }
    // Accumulated as a negative number, whose range reaches the minimum.
    qint64 accumulated = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (; index < value.size(); ++index) {
        const char16_t character = value[index].unicode();
        if (character < u'0' || character > u'9') {
            return std::nullopt;
        }
        const int digit = character - u'0';
        // Tests before multiplying, since signed overflow is undefined. With -922337203685477580
        // accumulated, a further 8 lands exactly on the minimum and passes, while a 9 is refused.
        if (accumulated < (lowest + digit) / 10) {
            return std::nullopt;
        }
        accumulated = accumulated * 10 - digit;
    }
    if (negative) {
        return accumulated;
    }
    // The minimum has no positive counterpart in 64 bits, so 9223372036854775808 counts only with
    // a minus sign.
    if (accumulated == lowest) {
        return std::nullopt;
    }
    return -accumulated;
}

qint64 statsCountStep(qint64 target, int step) {
    // Returned without arithmetic: a double cannot hold every integer beyond 2^53, so a product
    // could miss the target.
    if (step >= statsCountStepCount - 1) {
        return target;
    }
    if (step <= 0) {
        return 0;
    }
    // Truncates toward zero: for 1234, step 7 gives 431 (from 431.9) and step 10 gives 617; for
    // -15, step 10 gives -7.
    const double value = std::trunc(static_cast<double>(target) * (static_cast<double>(step) / 20.0));
    // Below the last step the product stays inside the range, but a double
    // rounded up to 2^63 must not be converted.
    if (value >= 9.2233720368547758e18) {
        return std::numeric_limits<qint64>::max();
    }
    if (value <= -9.2233720368547758e18) {
        return std::numeric_limits<qint64>::min();
    }
    return static_cast<qint64>(value);
}

std::optional<QStringList> statsCountTexts(const QString& value) {
    const std::optional<qint64> target = statsWholeNumber(value);
    if (!target) {
        return std::nullopt;
    }
    QStringList texts;
    for (int step = 0; step < statsCountStepCount; ++step) {
        texts.append(QString::number(statsCountStep(*target, step)));
    }
    return texts;
}

int statsCountDelayMilliseconds(int step) { return 300 + 40 * step; }

StatsCardViewModel::StatsCardViewModel(StatsCardModel model, QObject* parent)
    : StatsCardViewModel(std::move(model), Clock::SystemClock::shared(), parent) {}

StatsCardViewModel::StatsCardViewModel(StatsCardModel model, const Clock::TimeSource& clock, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_clock(&clock) {
    // Replaces the member's default "0", so the full value is what shows until a count sets its
    // first step.
    m_animatedValue = m_model.value;
}

// Defined here because destroying the list of unique_ptr needs TaskOwner as a complete type, and
// the header only declares it.
StatsCardViewModel::~StatsCardViewModel() = default;

int StatsCardViewModel::runningCounts() const {
    return static_cast<int>(std::count_if(m_counts.begin(), m_counts.end(),
                                          [](const auto& count) { return count->isRunning(); }));
}

StatsCardViewModel::StatsCardViewModel(QString value, QString label, QObject* parent)
    : StatsCardViewModel(StatsCardModel{std::move(value), std::move(label)}, parent) {}

void StatsCardViewModel::handleAppear(bool animated) {
    assign(m_isVisible, true);
    if (!animated) {
        setAnimatedValue(m_model.value);
        return;
    }
    animateValue();
}

void StatsCardViewModel::animateValue() {
    const std::optional<QStringList> texts = statsCountTexts(m_model.value);
    if (!texts) {
        // Not a whole number: shown as given, never counted to 0.
        setAnimatedValue(m_model.value);
        return;
    }
    std::erase_if(m_counts, [](const auto& count) { return !count->isRunning(); });
    // One start serves all steps. Due times are absolute, so a step that lands late does not push
    // back the ones after it.
    const Clock::Instant start = m_clock->now();
    auto count = std::make_unique<Concurrency::TaskOwner>();
    count->start([self = QPointer<StatsCardViewModel>(this), clock = m_clock, start,
                  texts = *texts](Concurrency::CancellationToken token) -> QCoro::Task<> {
        for (int step = 0; step < texts.size(); ++step) {
            const Clock::Instant due = start + std::chrono::milliseconds(statsCountDelayMilliseconds(step));
            const bool slept = co_await Concurrency::sleepUntil(*clock, due, token);
            // The view model can be destroyed during the wait, so self must be checked again
            // before each use.
            if (!slept || token.isCancelled() || !self) {
                co_return;
            }
            self->setAnimatedValue(texts.at(step));
        }
    });
    m_counts.push_back(std::move(count));
}

} // namespace PeloxComponents::Kit
