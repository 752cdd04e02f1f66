/*
 * Holds the list of current toasts, oldest first, and a map from toast id to the task that will
 * dismiss that toast when its time is up. show() puts a toast in the list and starts a timer if it
 * has a duration; the timer ends in dismiss(), the same path a user's click takes. Changes to the
 * list and to the timers are announced by separate signals, sent after the change, so a listener
 * reads the new state.
 */
#include "PeloxComponents/Kit/Themed/Toast/ToastCenter.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/Sleep.h"
#include "platform/Concurrency/TaskOwner.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

const std::vector<ToastStyle>& allToastStyles() {
    static const std::vector<ToastStyle> styles{ToastStyle::success, ToastStyle::error, ToastStyle::warning,
                                                ToastStyle::info};
    return styles;
}

QString toastIconName(ToastStyle style) {
    switch (style) {
    case ToastStyle::success:
        return QString::fromLatin1("checkmark.circle.fill"_symbol);
    case ToastStyle::error:
        return QString::fromLatin1("xmark.octagon.fill"_symbol);
    case ToastStyle::warning:
        return QString::fromLatin1("exclamationmark.triangle.fill"_symbol);
    case ToastStyle::info:
        return QString::fromLatin1("info.circle.fill"_symbol);
    }
    // Reached only by a value outside the enumerators; toastStyleWord() falls back to info in the
    // same way.
    return QString::fromLatin1("info.circle.fill"_symbol);
}

QString toastStyleWord(ToastStyle style) {
    switch (style) {
    case ToastStyle::success:
        return QObject::tr("Success");
    case ToastStyle::error:
        return QObject::tr("Error");
    case ToastStyle::warning:
        return QObject::tr("Warning");
    case ToastStyle::info:
        return QObject::tr("Info");
    }
    return QObject::tr("Info");
}

// Each call draws a fresh id, so two messages made from the same text stack as two toasts; to
// replace a toast, show() needs a message that keeps its id.
ToastMessage ToastMessage::make(QString title, std::optional<QString> body, ToastStyle style,
                                std::optional<double> duration) {
    return {QUuid::createUuid(), std::move(title), std::move(body), style, std::nullopt, duration, std::nullopt};
}

ToastMessage ToastMessage::success(QString title, std::optional<QString> body, std::optional<double> duration) {
    return make(std::move(title), std::move(body), ToastStyle::success, duration);
}

ToastMessage ToastMessage::error(QString title, std::optional<QString> body, std::optional<double> duration) {
    return make(std::move(title), std::move(body), ToastStyle::error, duration);
}

ToastMessage ToastMessage::warning(QString title, std::optional<QString> body, std::optional<double> duration) {
    return make(std::move(title), std::move(body), ToastStyle::warning, duration);
}

ToastMessage ToastMessage::info(QString title, std::optional<QString> body, std::optional<double> duration) {
    return make(std::move(title), std::move(body), ToastStyle::info, duration);
}

// The clock is kept by address, here and in running timers, so it must outlive both.
ToastCenter::ToastCenter(const Clock::TimeSource& clock, QObject* parent) : QObject(parent), m_clock(&clock) {}

ToastCenter::ToastCenter(QObject* parent) : ToastCenter(Clock::SystemClock::shared(), parent) {}

// Defined here because destroying the task owners in m_timers needs TaskOwner to be a complete
// type.
ToastCenter::~ToastCenter() = default;

ToastCenter& ToastCenter::shared() {
    // Made once, on first use, and kept for the life of the process.
    static ToastCenter* const centre = new ToastCenter();
    return *centre;
}

void ToastCenter::setMessages(QList<ToastMessage> messages) {
    if (messages == m_messages) {
        return;
    }
    m_messages = std::move(messages);
    emit messagesChanged();
}

// Only stores the limit. Toasts already over a lowered limit stay until the next show() trims the
// list.
void ToastCenter::setMaxStack(int maxStack) {
    if (maxStack == m_maxStack) {
        return;
    }
    m_maxStack = maxStack;
    emit maxStackChanged();
}

void ToastCenter::setPosition(ToastPosition position) {
    if (position == m_position) {
        return;
    }
    m_position = position;
    emit positionChanged();
}

// The ids come in the map's sorted order, not in the order the toasts were shown.
std::vector<QUuid> ToastCenter::timedIds() const {
    std::vector<QUuid> ids;
    ids.reserve(m_timers.size());
    for (const auto& entry : m_timers) {
        ids.push_back(entry.first);
    }
    return ids;
}

// Returns whether there was a timer and sends no signal itself; callers collect the answer and
// emit timersChanged once, when their own work is done.
bool ToastCenter::cancelTimer(const QUuid& id) {
    const auto found = m_timers.find(id);
    if (found == m_timers.end()) {
        return false;
    }
    // Taken out of the map first: cancelling resumes the task at once.
    std::unique_ptr<Concurrency::TaskOwner> owner = std::move(found->second);
    m_timers.erase(found);
    owner->cancel();
    return true;
}

// The order is replace or append, trim, announce the list, then start the timer. With a limit of 3
// and A, B, C shown, adding D drops A and leaves B, C, D.
void ToastCenter::show(const ToastMessage& message) {
    bool timersMoved = false;
    const auto same = std::find_if(m_messages.begin(), m_messages.end(),
                                   [&](const ToastMessage& shown) { return shown.id == message.id; });
    if (same != m_messages.end()) {
        // The same toast again: it takes the old one's place and timer.
        *same = message;
        timersMoved = cancelTimer(message.id) || timersMoved;
    } else {
        m_messages.append(message);
    }
    // A negative limit keeps nothing, like zero.
    const int limit = std::max(m_maxStack, 0);
    while (m_messages.size() > limit) {
        const QUuid oldest = m_messages.takeFirst().id;
        // cancelTimer() must stand on the left: once timersMoved is true, the other order would
        // skip the call and leave the dropped toast's timer running.
        timersMoved = cancelTimer(oldest) || timersMoved;
    }
    emit messagesChanged();
    if (message.duration) {
        startTimer(message.id, *message.duration);
        timersMoved = true;
    }
    if (timersMoved) {
        emit timersChanged();
    }
}

// Keeps at most one timer per id by cancelling an earlier one first.
void ToastCenter::startTimer(const QUuid& id, double seconds) {
    cancelTimer(id);
    // Makes any double usable: -2, NaN and minus infinity become 0, and plus infinity becomes 1e9.
    // The upper bound also protects the conversion below; in 64-bit nanoseconds it is 1e18, under
    // the limit of about 9.2e18.
    const double clamped = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 1.0e9) : (seconds > 0 ? 1.0e9 : 0.0);
    // A fixed point in time, taken before the task starts, so a delay in starting it does not
    // lengthen the toast's stay.
    const Clock::Instant deadline =
        m_clock->now() + std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(clamped));
    auto owner = std::make_unique<Concurrency::TaskOwner>();
    // The task may outlast the centre, so it holds a QPointer to it and shares ownership of the
    // running count instead of reaching either through this.
    owner->start([self = QPointer<ToastCenter>(this), clock = m_clock, running = m_running, id, deadline,
                  immediate = clamped <= 0](Concurrency::CancellationToken token) -> QCoro::Task<> {
        ++*running;
        // Takes the task off the count however it ends, be it by dismissal, cancellation or an
        // exception.
        struct Ended {
            std::shared_ptr<int> running;
            ~Ended() { --*running; }
        } ended{running};
        // The wait also lets startTimer() store the owner in m_timers before dismiss() looks for
        // it there.
        if (immediate) {
            // Zero: the toast goes on the next turn of the event loop.
            co_await Concurrency::nextTurn();
        }
        const bool slept = co_await Concurrency::sleepUntil(*clock, deadline, token);
        // A cancelled timer must not dismiss: show() cancels the old timer when a toast is
        // replaced under the same id, and going on here would remove the new toast.
        if (!slept || token.isCancelled() || !self) {
            co_return;
        }
        self->dismiss(id);
    });
    m_timers[id] = std::move(owner);
}

// Works for toasts with or without a timer and sends only the signals that apply; an unknown id
// changes nothing and sends none.
void ToastCenter::dismiss(const QUuid& id) {
    const bool hadTimer = cancelTimer(id);
    const auto removed = m_messages.removeIf([&](const ToastMessage& message) { return message.id == id; });
    if (removed > 0) {
        emit messagesChanged();
    }
    if (hadTimer) {
        emit timersChanged();
    }
}

void ToastCenter::dismissAll() {
    const bool hadTimers = !m_timers.empty();
    // The timers move to a local map because cancelling resumes tasks at once, and they must not
    // find m_timers in the middle of a loop. hadTimers is read before the move, which empties the
    // member.
    std::map<QUuid, std::unique_ptr<Concurrency::TaskOwner>> timers = std::move(m_timers);
    m_timers.clear();
    for (auto& entry : timers) {
        entry.second->cancel();
    }
    if (!m_messages.isEmpty()) {
        m_messages.clear();
        emit messagesChanged();
    }
    if (hadTimers) {
        emit timersChanged();
    }
}

// Takes a plain number, so these toasts are always timed; 0 removes the toast on the next turn of
// the event loop. A toast that stays needs a message without a duration.
void ToastCenter::show(QString title, std::optional<QString> body, ToastStyle style, double duration) {
    show(ToastMessage::make(std::move(title), std::move(body), style, duration));
}

void ToastCenter::success(QString title, std::optional<QString> body) {
    show(std::move(title), std::move(body), ToastStyle::success, 3.5);
}

void ToastCenter::info(QString title, std::optional<QString> body) {
    show(std::move(title), std::move(body), ToastStyle::info, 3.5);
}

void ToastCenter::warning(QString title, std::optional<QString> body) {
    show(std::move(title), std::move(body), ToastStyle::warning, 4.0);
}

void ToastCenter::error(QString title, std::optional<QString> body) {
    show(std::move(title), std::move(body), ToastStyle::error, 5.0);
}

} // namespace PeloxComponents::Kit

#include "moc_ToastCenter.cpp"
