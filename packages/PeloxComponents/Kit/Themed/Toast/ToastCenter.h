// Toasts: short notifications stacked at the top or bottom edge of a view.
//
// ToastMessage describes one (identity, title, optional body, style,
// optional symbol, optional duration in seconds, optional action label);
// ToastCenter is the queue of the toasts on screen, oldest first, and the
// one dismissal timer of each toast that has a duration.
//
// show() appends a toast, then removes the oldest ones while more than
// `maxStack` (3) are on screen, cancelling their timers; a toast whose id is
// already on screen is replaced in place and its old timer cancelled. A
// toast with a duration then gets a timer against the centre's clock: after
// the duration it dismisses itself (a duration of zero or less: on the next
// turn of the event loop). dismiss() removes one toast and cancels its
// timer; dismissAll() removes every toast and cancels every timer. Setting
// `messages`, `maxStack` or `position` directly runs none of these rules
// (a lower maxStack applies at the next show). Each change signals once;
// equal writes are silent.
//
// The process has one shared centre (shared(), against the wall clock);
// others take any clock (a ManualClock in tests). Timers hold the centre
// weakly, so one that fires after its centre is gone ends quietly. Main
// thread only.
#pragma once

#include "platform/Clock/Instant.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <map>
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

enum class ToastStyle { success, error, warning, info };
enum class ToastPosition { top, bottom };

const std::vector<ToastStyle>& allToastStyles();
// The style's own symbol: "checkmark.circle.fill", "xmark.octagon.fill",
// "exclamationmark.triangle.fill", "info.circle.fill".
QString toastIconName(ToastStyle style);
// "Success", "Error", "Warning", "Info", for the user.
QString toastStyleWord(ToastStyle style);

struct ToastMessage {
    QUuid id;
    QString title;
    std::optional<QString> body;
    ToastStyle style = ToastStyle::info;
    std::optional<QString> icon;
    std::optional<double> duration;
    std::optional<QString> actionLabel;

    // A fresh id, the style, no symbol and no action.
    static ToastMessage success(QString title, std::optional<QString> body = std::nullopt,
                                std::optional<double> duration = std::nullopt);
    static ToastMessage error(QString title, std::optional<QString> body = std::nullopt,
                              std::optional<double> duration = std::nullopt);
    static ToastMessage warning(QString title, std::optional<QString> body = std::nullopt,
                                std::optional<double> duration = std::nullopt);
    static ToastMessage info(QString title, std::optional<QString> body = std::nullopt,
                             std::optional<double> duration = std::nullopt);
    static ToastMessage make(QString title, std::optional<QString> body, ToastStyle style,
                             std::optional<double> duration);
    bool operator==(const ToastMessage&) const = default;
};

class ToastCenter final : public QObject {
    Q_OBJECT

public:
    static constexpr int defaultMaxStack = 3;

    // `clock` must outlive the centre and its timers.
    explicit ToastCenter(const Clock::TimeSource& clock, QObject* parent = nullptr);
    // Against the wall clock.
    explicit ToastCenter(QObject* parent = nullptr);
    ~ToastCenter() override;

    // The process-wide centre, made on first use.
    static ToastCenter& shared();

    const QList<ToastMessage>& messages() const { return m_messages; }
    void setMessages(QList<ToastMessage> messages);
    int maxStack() const { return m_maxStack; }
    void setMaxStack(int maxStack);
    ToastPosition position() const { return m_position; }
    void setPosition(ToastPosition position);

    // The ids with a pending dismissal timer.
    std::vector<QUuid> timedIds() const;
    bool hasTimer(const QUuid& id) const { return m_timers.count(id) > 0; }
    // Timer tasks still running, cancelled ones that have not yet returned
    // included (what a burst may leave behind).
    int runningTimerTasks() const { return *m_running; }

    void show(const ToastMessage& message);
    void dismiss(const QUuid& id);
    void dismissAll();
    void show(QString title, std::optional<QString> body, ToastStyle style, double duration);
    // 3.5, 3.5, 4 and 5 seconds.
    void success(QString title, std::optional<QString> body = std::nullopt);
    void info(QString title, std::optional<QString> body = std::nullopt);
    void warning(QString title, std::optional<QString> body = std::nullopt);
    void error(QString title, std::optional<QString> body = std::nullopt);

signals:
    void messagesChanged();
    void maxStackChanged();
    void positionChanged();
    void timersChanged();

private:
    void startTimer(const QUuid& id, double seconds);
    // Removes and cancels the timer of `id`; true when there was one.
    bool cancelTimer(const QUuid& id);

    const Clock::TimeSource* m_clock;
    QList<ToastMessage> m_messages;
    int m_maxStack = defaultMaxStack;
    ToastPosition m_position = ToastPosition::bottom;
    std::map<QUuid, std::unique_ptr<Concurrency::TaskOwner>> m_timers;
    std::shared_ptr<int> m_running = std::make_shared<int>(0);
};

} // namespace PeloxComponents::Kit
