/*
 * Shows a widget built by the caller and calls an update function for it on a schedule. A change
 * in the view model reaches modelChanged, which rebuilds the content or just restarts the count;
 * both lead to scheduleNext, which asks nextTimelineUpdate for the next date and arms a
 * single-shot timer, and tick updates the content and arms it again. The timer is armed only while
 * the view is visible, not paused and has content. These steps read m_shown, a copy of the model
 * that must be set before rebuild or restartSchedule.
 */
#include "PeloxComponents/Kit/Themed/Gauges/ThemedTimelineView.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

bool ThemedTimelineViewModel::ScheduleType::operator==(const ScheduleType& other) const {
    if (kind != other.kind) {
        return false;
    }
    // Only the data that belongs to the kind counts, so a leftover interval on an every-second
    // schedule does not make it differ from another.
    switch (kind) {
    case Kind::periodic:
        return interval == other.interval;
    case Kind::explicit_:
        return dates == other.dates;
    default:
        return true;
    }
}

namespace {

using TimelineKind = ThemedTimelineViewModel::ScheduleType::Kind;

// One animation frame.
constexpr qint64 timelineFrameMilliseconds = 16;
// Dates further out than this count as never (about 3,000 years).
constexpr double timelineHorizonMilliseconds = 1e14;

// Counts whole steps from the start instead of adding to the last update, so late ticks do not add
// up to a drift. With a step of 1000 ms and 2300 ms elapsed, floor(2.3) + 1 = 3 gives start +
// 3000.
std::optional<QDateTime> nextPeriodicUpdate(double intervalSeconds, const QDateTime& start, const QDateTime& now) {
    if (!std::isfinite(intervalSeconds) || intervalSeconds <= 0) {
        return std::nullopt;
    }
    // At least a millisecond apart, the finest step a timer keeps.
    const double step = std::max(intervalSeconds * 1000, 1.0);
    const double elapsed = static_cast<double>(start.msecsTo(now));
    // The + 1 makes the result later than now: exactly 2000 ms elapsed gives 3000, not 2000 again.
    // If the clock was set back to before the start, the start itself is the next date.
    const double steps = elapsed < 0 ? 0 : std::floor(elapsed / step) + 1;
    // Rounding up keeps a fractional step from landing before its time: a step of 1.5 ms is first
    // due at 2.
    const double offset = std::ceil(steps * step);
    // Negated so that a NaN or infinite offset, which a huge interval can give, is refused too. It
    // must come before the cast, which is undefined for such values.
    if (!(offset < timelineHorizonMilliseconds)) {
        return std::nullopt;
    }
    return start.addMSecs(static_cast<qint64>(offset));
}

} // namespace

std::optional<QDateTime> nextTimelineUpdate(const ThemedTimelineViewModel::ScheduleType& schedule,
                                            const QDateTime& start, const QDateTime& now) {
    switch (schedule.kind) {
    case TimelineKind::periodic:
        return nextPeriodicUpdate(schedule.interval, start, now);
    case TimelineKind::everyMinute:
        // Minutes run from the start, not from the wall clock: begun at 12:00:20, the first one
        // ends at 12:01:20.
        return nextPeriodicUpdate(60, start, now);
    case TimelineKind::everySecond:
        return nextPeriodicUpdate(1, start, now);
    case TimelineKind::animation:
        return now.addMSecs(timelineFrameMilliseconds);
    case TimelineKind::explicit_: {
        std::optional<QDateTime> next;
        for (const QDateTime& date : schedule.dates) {
            // The list needs no order and may hold duplicates: the scan keeps the earliest valid
            // date after now, and a date equal to now is passed over.
            if (date.isValid() && date > now && (!next || date < *next)) {
                next = date;
            }
        }
        return next;
    }
    }
    return std::nullopt;
}

namespace {

using TimelineStyle = ThemedTimelineViewTheme::TimelineStyle;

ThemedTimelineViewTheme timelinePreset(TimelineStyle style, bool showIndicator) { return {style, showIndicator}; }

} // namespace

ThemedTimelineViewTheme ThemedTimelineViewTheme::default_() {
    return preset<ThemedTimelineViewTheme>([] { return timelinePreset(TimelineStyle::standard, false); });
}
ThemedTimelineViewTheme ThemedTimelineViewTheme::standard() {
    return preset<ThemedTimelineViewTheme>([] { return timelinePreset(TimelineStyle::standard, false); });
}
ThemedTimelineViewTheme ThemedTimelineViewTheme::minimal() {
    return preset<ThemedTimelineViewTheme>([] { return timelinePreset(TimelineStyle::minimal, false); });
}
ThemedTimelineViewTheme ThemedTimelineViewTheme::prominent() {
    return preset<ThemedTimelineViewTheme>([] { return timelinePreset(TimelineStyle::prominent, false); });
}
ThemedTimelineViewTheme ThemedTimelineViewTheme::debug() {
    return preset<ThemedTimelineViewTheme>([] { return timelinePreset(TimelineStyle::debug, true); });
}
ThemedTimelineViewTheme ThemedTimelineViewTheme::withIndicator() {
    return preset<ThemedTimelineViewTheme>([] { return timelinePreset(TimelineStyle::standard, true); });
}

ThemedTimelineViewViewModel* ThemedTimelineViewViewModel::everySecond(QObject* parent) {
    return new ThemedTimelineViewViewModel(ThemedTimelineViewModel::everySecond(), parent);
}
ThemedTimelineViewViewModel* ThemedTimelineViewViewModel::everyMinute(QObject* parent) {
    return new ThemedTimelineViewViewModel(ThemedTimelineViewModel::everyMinute(), parent);
}
ThemedTimelineViewViewModel* ThemedTimelineViewViewModel::animation(QObject* parent) {
    return new ThemedTimelineViewViewModel(ThemedTimelineViewModel::animation(), parent);
}
ThemedTimelineViewViewModel* ThemedTimelineViewViewModel::periodic(double interval, QObject* parent) {
    return new ThemedTimelineViewViewModel(ThemedTimelineViewModel::periodic(interval), parent);
}

void ThemedTimelineViewViewModel::pause() {
    // A view bound to this model answers a pause by deleting its content and a resume by building
    // it anew, so state kept inside the content widget is lost.
    changeInPlace([this] { m_model.isPaused = true; });
}
void ThemedTimelineViewViewModel::resume() {
    changeInPlace([this] { m_model.isPaused = false; });
}
void ThemedTimelineViewViewModel::togglePause() {
    changeInPlace([this] { m_model.isPaused = !m_model.isPaused; });
}

QColor themedTimelineDotColor(ThemedTimelineViewTheme::TimelineStyle style, const ResolvedTheme& theme) {
    switch (style) {
    case TimelineStyle::standard:
    case TimelineStyle::minimal:
        return theme.color(ColorRole::brandPrimary);
    case TimelineStyle::prominent:
        return theme.color(ColorRole::success);
    case TimelineStyle::debug:
        return QColor(Qt::red);
    }
    return theme.color(ColorRole::brandPrimary);
}

ThemedTimelineMarkLook themedTimelineMarkLook(const ThemedTimelineViewModel& model,
                                              const ThemedTimelineViewTheme& timelineTheme, const ResolvedTheme& theme) {
    ThemedTimelineMarkLook look;
    look.showsContent = !model.isPaused;
    if (!timelineTheme.showIndicator) {
        return look;
    }
    if (model.isPaused) {
        look.kind = ThemedTimelineMarkLook::Kind::pausedSymbol;
        look.color = theme.color(ColorRole::secondaryText);
        look.symbol = QString::fromLatin1("pause.circle.fill"_symbol);
    } else {
        look.kind = ThemedTimelineMarkLook::Kind::runningDot;
        look.color = themedTimelineDotColor(timelineTheme.style, theme);
    }
    return look;
}

namespace {

// The corner mark: 8 points of padding round an 8-point dot or a 16-point
// symbol.
constexpr int timelineMarkPadding = 8;
constexpr int timelineDotSide = 8;
constexpr int timelineSymbolSide = 16;

// Lies over the content, outside the layout; the view positions and raises it. It reads the theme
// through a pointer to the view's own member, so it must not outlive that view.
class TimelineCornerMark final : public Themed<QWidget> {
public:
    TimelineCornerMark(ThemedTimelineViewViewModel* viewModel, const ThemedTimelineViewTheme* timelineTheme,
                       QWidget* parent)
        : Themed<QWidget>(parent), m_viewModel(viewModel), m_timelineTheme(timelineTheme) {
        setObjectName(QStringLiteral("themedTimeline.mark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    ThemedTimelineMarkLook look() const {
        return m_viewModel ? themedTimelineMarkLook(m_viewModel->model(), *m_timelineTheme, theme())
                           : ThemedTimelineMarkLook{};
    }

    // Padding counts on both sides, so the dot takes 8 + 16 = 24 and the paused symbol 16 + 16 =
    // 32. The side changes with the state, so placeMark has to run after each pause or resume.
    int side() const {
        switch (look().kind) {
        case ThemedTimelineMarkLook::Kind::none:
            return 0;
        case ThemedTimelineMarkLook::Kind::runningDot:
            return timelineDotSide + 2 * timelineMarkPadding;
        case ThemedTimelineMarkLook::Kind::pausedSymbol:
            return timelineSymbolSide + 2 * timelineMarkPadding;
        }
        return 0;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const ThemedTimelineMarkLook shown = look();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (shown.kind == ThemedTimelineMarkLook::Kind::runningDot) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(shown.color);
            painter.drawEllipse(QRectF(timelineMarkPadding, timelineMarkPadding, timelineDotSide, timelineDotSide));
        } else if (shown.kind == ThemedTimelineMarkLook::Kind::pausedSymbol) {
            painter.drawPixmap(timelineMarkPadding, timelineMarkPadding,
                               Symbols::pixmap(shown.symbol, timelineSymbolSide, shown.color, devicePixelRatioF()));
        }
    }

private:
    QPointer<ThemedTimelineViewViewModel> m_viewModel;
    const ThemedTimelineViewTheme* m_timelineTheme;
};

} // namespace

ThemedTimelineView::ThemedTimelineView(ThemedTimelineViewViewModel* viewModel, ThemedTimelineViewTheme timelineTheme,
                                       ThemedTimelineContent content, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_timelineTheme(timelineTheme),
      m_contentBuilder(std::move(content)), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("themedTimeline"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Made before rebuild, which raises and places it. It is a plain child and not part of the
    // column, so it can overlap the content.
    m_mark = new TimelineCornerMark(viewModel, &m_timelineTheme, this);
    // Single shot, because each wait is computed afresh from the schedule and may differ from the
    // last.
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &ThemedTimelineView::tick);
    if (m_viewModel) {
        m_shown = m_viewModel->model();
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedTimelineView::modelChanged);
    }
    rebuild();
}

ThemedTimelineView* ThemedTimelineView::everySecond(ThemedTimelineViewTheme timelineTheme, ThemedTimelineContent content,
                                                    QWidget* parent) {
    auto* view = new ThemedTimelineView(ThemedTimelineViewViewModel::everySecond(), timelineTheme, std::move(content), parent);
    // The view model is created without a parent and adopted here, so it is deleted with the view;
    // the other factories do the same.
    view->viewModel()->setParent(view);
    return view;
}

ThemedTimelineView* ThemedTimelineView::everyMinute(ThemedTimelineViewTheme timelineTheme, ThemedTimelineContent content,
                                                    QWidget* parent) {
    auto* view = new ThemedTimelineView(ThemedTimelineViewViewModel::everyMinute(), timelineTheme, std::move(content), parent);
    view->viewModel()->setParent(view);
    return view;
}

ThemedTimelineView* ThemedTimelineView::periodic(double interval, ThemedTimelineViewTheme timelineTheme,
                                                 ThemedTimelineContent content, QWidget* parent) {
    auto* view = new ThemedTimelineView(ThemedTimelineViewViewModel::periodic(interval), timelineTheme,
                                        std::move(content), parent);
    view->viewModel()->setParent(view);
    return view;
}

bool ThemedTimelineView::isTicking() const { return m_timer->isActive(); }

// The content as the layout holds it (within its own bounds), and room for
// the corner mark.
QSize ThemedTimelineView::sizeHint() const {
    const int mark = static_cast<TimelineCornerMark*>(m_mark)->side();
    const QSize content = m_content ? layout()->sizeHint() : QSize(0, 0);
    return content.expandedTo(QSize(mark, mark));
}

QSize ThemedTimelineView::minimumSizeHint() const {
    const int mark = static_cast<TimelineCornerMark*>(m_mark)->side();
    const QSize content = m_content ? layout()->minimumSize() : QSize(0, 0);
    return content.expandedTo(QSize(mark, mark));
}

void ThemedTimelineView::modelChanged() {
    const ThemedTimelineViewModel next = m_viewModel->model();
    // Pausing, resuming or another schedule case replaces the content; a new
    // interval or date list keeps it and only restarts the count.
    const bool replaces = next.isPaused != m_shown.isPaused || next.scheduleType.kind != m_shown.scheduleType.kind;
    // Stored first, because rebuild and restartSchedule read m_shown and not the view model.
    m_shown = next;
    if (replaces) {
        rebuild();
    } else {
        restartSchedule();
    }
    m_mark->update();
    updateGeometry();
}

void ThemedTimelineView::rebuild() {
    m_timer->stop();
    if (m_content) {
        delete m_content.data();
    }
    if (!m_shown.isPaused && m_contentBuilder.make) {
        m_content = m_contentBuilder.make();
        if (m_content) {
            layout()->addWidget(m_content);
        }
    }
    // A widget newly added to the layout is stacked above its siblings, so the mark has to be
    // raised again after each build.
    m_mark->raise();
    placeMark();
    restartSchedule();
}

void ThemedTimelineView::restartSchedule() {
    m_timer->stop();
    // The count begins anew here: if the interval changes 40 s into a minute, those 40 s are
    // dropped.
    m_start = QDateTime::currentDateTimeUtc();
    if (m_shown.isPaused || !m_content) {
        return;
    }
    // The content gets an update at once, even while the view is hidden; otherwise new content
    // would wait a whole interval for its first date.
    if (m_contentBuilder.update) {
        ++m_updates;
        m_contentBuilder.update(m_content, {m_start, m_shown.scheduleType.kind});
    }
    scheduleNext();
}

void ThemedTimelineView::scheduleNext() {
    if (!isVisible() || m_shown.isPaused || !m_content) {
        return;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const std::optional<QDateTime> next = nextTimelineUpdate(m_shown.scheduleType, m_start, now);
    if (!next) {
        return;
    }
    m_due = *next;
    // QTimer takes an int, which in milliseconds reaches about 24.8 days. A date 30 days away gets
    // a first wait of that length, and tick then arms the rest.
    const qint64 wait = std::clamp<qint64>(now.msecsTo(*next), 0, INT_MAX);
    m_timer->start(static_cast<int>(wait));
}

void ThemedTimelineView::tick() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A date further out than one timer can wait is reached in several waits.
    if (now < m_due.addMSecs(-1)) {
        // The due date still lies ahead, so the content is left alone and the remaining wait is
        // armed. Firing one millisecond early is accepted: with 5000 due, 4999 counts as on time
        // and 4998 does not.
        scheduleNext();
        return;
    }
    if (m_content && m_contentBuilder.update) {
        ++m_updates;
        m_contentBuilder.update(m_content, {now, m_shown.scheduleType.kind});
    }
    // Works from a fresh time, so updates missed during a long block are skipped, not replayed: at
    // one per second, a tick handled at 3400 is followed by 4000.
    scheduleNext();
}

void ThemedTimelineView::placeMark() {
    const int side = static_cast<TimelineCornerMark*>(m_mark)->side();
    // Keeps the mark in the top right corner: in a view 200 wide, a mark of 24 starts at 176. A
    // side of 0 leaves it with an empty area.
    m_mark->setGeometry(width() - side, 0, side, side);
}

void ThemedTimelineView::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    // Hiding stopped the timer, so showing starts a new count and updates the content at once to
    // make up for what it missed.
    restartSchedule();
}

void ThemedTimelineView::hideEvent(QHideEvent* event) {
    m_timer->stop();
    Themed<QWidget>::hideEvent(event);
}

void ThemedTimelineView::resizeEvent(QResizeEvent* event) {
    Themed<QWidget>::resizeEvent(event);
    // The layout does not manage the mark, so it has to be moved by hand when the width changes.
    placeMark();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedTimelineView.cpp"
