// The themed timeline view: the caller's content redrawn on a schedule
// (every second, every minute, at an interval, at explicit dates, or every
// animation frame), with a pause. While paused the content is gone; resuming
// builds it anew. The component theme adds a status mark in the top trailing
// corner: a dot while the timeline runs (brand, success or a fixed red by
// style), a pause symbol while it is paused.
//
// The content is a pair of closures: one builds the content widget, the other
// brings it up to date for each update's context. The schedule is counted
// from the moment the view starts showing (or its schedule is set); a timer
// runs only while the view is visible. A periodic interval of 0 or less (or
// not a number) and an empty or past date list draw the content once and
// schedule nothing more.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QTimer;

namespace PeloxComponents::Kit {

struct ThemedTimelineViewModel {
    struct ScheduleType {
        enum class Kind { periodic, explicit_, everyMinute, everySecond, animation };

        Kind kind = Kind::everySecond;
        // Seconds, for `periodic`.
        double interval = 1;
        // The update dates, for `explicit_`, in the caller's order.
        std::vector<QDateTime> dates;

        static ScheduleType periodic(double interval) { return {Kind::periodic, interval, {}}; }
        static ScheduleType explicit_(std::vector<QDateTime> dates) { return {Kind::explicit_, 0, std::move(dates)}; }
        static ScheduleType everyMinute() { return {Kind::everyMinute, 0, {}}; }
        static ScheduleType everySecond() { return {Kind::everySecond, 0, {}}; }
        static ScheduleType animation() { return {Kind::animation, 0, {}}; }
        // Same case and equal associated values (dates in order).
        bool operator==(const ScheduleType& other) const;
    };

    ScheduleType scheduleType;
    bool isPaused = false;

    static ThemedTimelineViewModel everySecond() { return {ScheduleType::everySecond(), false}; }
    static ThemedTimelineViewModel everyMinute() { return {ScheduleType::everyMinute(), false}; }
    static ThemedTimelineViewModel periodic(double interval) { return {ScheduleType::periodic(interval), false}; }
    static ThemedTimelineViewModel animation() { return {ScheduleType::animation(), false}; }
    static ThemedTimelineViewModel paused() { return {ScheduleType::everySecond(), true}; }
    bool operator==(const ThemedTimelineViewModel&) const = default;
};

// The next update after `now` of a schedule counted from `start`; absent
// when the schedule has no further update. An animation schedule updates
// every frame (about 16 ms).
std::optional<QDateTime> nextTimelineUpdate(const ThemedTimelineViewModel::ScheduleType& schedule,
                                            const QDateTime& start, const QDateTime& now);

struct ThemedTimelineViewTheme {
    enum class TimelineStyle { standard, minimal, prominent, debug };

    TimelineStyle style = TimelineStyle::standard;
    bool showIndicator = false;

    static ThemedTimelineViewTheme default_();
    static ThemedTimelineViewTheme standard();
    static ThemedTimelineViewTheme minimal();
    static ThemedTimelineViewTheme prominent();
    static ThemedTimelineViewTheme debug();
    static ThemedTimelineViewTheme withIndicator();
    bool operator==(const ThemedTimelineViewTheme&) const = default;
};

class ThemedTimelineViewViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedTimelineViewViewModel(ThemedTimelineViewModel model, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    static ThemedTimelineViewViewModel* everySecond(QObject* parent = nullptr);
    static ThemedTimelineViewViewModel* everyMinute(QObject* parent = nullptr);
    static ThemedTimelineViewViewModel* animation(QObject* parent = nullptr);
    static ThemedTimelineViewViewModel* periodic(double interval, QObject* parent = nullptr);

    const ThemedTimelineViewModel& model() const { return m_model; }
    void setModel(ThemedTimelineViewModel model) { assign(m_model, std::move(model)); }
    // Each sets the one field in place and signals once, every time.
    void pause();
    void resume();
    void togglePause();

private:
    ThemedTimelineViewModel m_model;
};

// What the corner mark shows.
struct ThemedTimelineMarkLook {
    enum class Kind { none, runningDot, pausedSymbol };
    Kind kind = Kind::none;
    QColor color;
    // The symbol's name for the paused mark.
    QString symbol;
    bool showsContent = true;
};

QColor themedTimelineDotColor(ThemedTimelineViewTheme::TimelineStyle style, const ResolvedTheme& theme);
ThemedTimelineMarkLook themedTimelineMarkLook(const ThemedTimelineViewModel& model,
                                              const ThemedTimelineViewTheme& timelineTheme, const ResolvedTheme& theme);

// The context of one update.
struct ThemedTimelineContext {
    QDateTime date;
    ThemedTimelineViewModel::ScheduleType::Kind cadence = ThemedTimelineViewModel::ScheduleType::Kind::everySecond;
};

struct ThemedTimelineContent {
    std::function<QWidget*()> make;
    std::function<void(QWidget*, const ThemedTimelineContext&)> update;
};

class ThemedTimelineView final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedTimelineView(ThemedTimelineViewViewModel* viewModel, ThemedTimelineViewTheme timelineTheme,
                       ThemedTimelineContent content, QWidget* parent = nullptr);
    static ThemedTimelineView* everySecond(ThemedTimelineViewTheme timelineTheme, ThemedTimelineContent content,
                                           QWidget* parent = nullptr);
    static ThemedTimelineView* everyMinute(ThemedTimelineViewTheme timelineTheme, ThemedTimelineContent content,
                                           QWidget* parent = nullptr);
    static ThemedTimelineView* periodic(double interval, ThemedTimelineViewTheme timelineTheme,
                                        ThemedTimelineContent content, QWidget* parent = nullptr);

    ThemedTimelineViewViewModel* viewModel() const { return m_viewModel; }
    // The content widget while running; null while paused.
    QWidget* content() const { return m_content; }
    // Whether an update is scheduled now (only while visible and running).
    bool isTicking() const;
    int updateCount() const { return m_updates; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void modelChanged();
    void rebuild();
    void restartSchedule();
    void scheduleNext();
    void tick();
    void placeMark();

    QPointer<ThemedTimelineViewViewModel> m_viewModel;
    ThemedTimelineViewTheme m_timelineTheme;
    ThemedTimelineContent m_contentBuilder;
    QPointer<QWidget> m_content;
    QWidget* m_mark;
    QTimer* m_timer;
    ThemedTimelineViewModel m_shown;
    QDateTime m_start;
    QDateTime m_due;
    int m_updates = 0;
};

} // namespace PeloxComponents::Kit
