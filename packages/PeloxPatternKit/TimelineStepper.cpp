/*
 * Shows steps as a vertical list of rows, each with a state marker, a rail to the next row, a
 * title, a status and an optional detail block. The stepper matches new steps to existing rows by
 * id, so a row that stays can animate its change while others are created or deleted. Within a
 * row, one geometry calculation serves size hints, label placement and painting, which keeps the
 * three in agreement. Animations write blend, appearance and pulse values that the next paint
 * reads.
 */
#include "PeloxPatternKit/TimelineStepper.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxDesignSystem/MotionAware.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

namespace {

constexpr double columnSpacing = 12;
constexpr double markerRailGap = 4;
constexpr double railLineWidth = 2;
constexpr double textSpacing = 2;
constexpr double detailPadding = 8;
constexpr double detailTopGap = 4;
// Part of the height of each row but the last, not layout spacing, so the rail can be painted
// through the gap.
constexpr double rowGap = 16;
// Width of the marker column at text scale 1. At scale 1.5 it is 36, and the text then starts at
// 36 + 12 = 48.
constexpr double railBase = 24;
constexpr double appearOffset = 10;

// The spring every change of the timeline moves with.
PeloxComponents::ThemeAnimation timelineSpring() {
    return PeloxComponents::ThemeAnimation::spring(0.5, 0.85);
}

QColor colour(const DesignTheme& theme, TimelineColor role) {
    switch (role) {
    case TimelineColor::text: return theme.text;
    case TimelineColor::secondaryText: return theme.secondaryText;
    case TimelineColor::tertiaryText: return theme.tertiaryText;
    case TimelineColor::accent: return theme.accent;
    case TimelineColor::success: return theme.success;
    case TimelineColor::danger: return theme.danger;
    case TimelineColor::separator: return theme.separator;
    }
    // Reached just for a value outside the cases above.
    return theme.text;
}

// The stepper follows the application's contrast setting alone, not the
// design system's preview override.
bool systemIncreasedContrast(const QWidget* widget) {
    return PeloxComponents::themeManager(widget).increaseContrast();
}

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// Height of the text wrapped to `width`. The box is tall enough not to limit the lines, and an
// empty text still counts as one line, so a step without a status keeps the same spacing.
double wrappedHeight(const QFont& font, const QString& text, double width) {
    const QFontMetricsF metrics(font);
    if (text.isEmpty()) {
        return metrics.height();
    }
    return metrics.boundingRect(QRectF(0, 0, std::max(width, 1.0), 1e6), Qt::TextWordWrap, text).height();
}

QFont titleFont(const DesignTheme& theme, bool semibold) {
    QFont font = theme.font(DesignTypographyRole::body);
    font.setWeight(semibold ? QFont::DemiBold : QFont::Normal);
    return font;
}

QFont detailFont(const DesignTheme& theme) {
    // The system caption size, in the fixed-pitch face.
    QFont font = PeloxComponents::monospacedFont();
    font.setPointSizeF(PeloxDesignSystem::defaultPointSize(PeloxDesignSystem::DesignTextStyle::caption) *
                       theme.typography.textScale() * 0.75);
    return font;
}

} // namespace

TimelineStepper::TimelineStepper(std::vector<TimelineStep> steps, QWidget* parent)
    : DesignThemed<QWidget>(parent), m_layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("timelineStepper"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The stretch stays behind the rows and takes surplus height, so the rows keep to the top at
    // their own heights.
    m_layout->addStretch();
    setSteps(std::move(steps));
}

TimelineStepRow* TimelineStepper::row(const QString& id) const {
    for (TimelineStepRow* row : m_rows) {
        if (qText(row->step().id) == id) {
            return row;
        }
    }
    return nullptr;
}

// Reuses rows by id. With rows A, B, C and new steps B, D, the row of B is kept and updated, D
// gets a new row, and A and C are deleted. Pointers obtained from row() therefore stay valid only
// while their step's id stays in the list.
void TimelineStepper::setSteps(std::vector<TimelineStep> steps) {
    std::vector<TimelineStepRow*> rows;
    std::vector<TimelineStepRow*> old = m_rows;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const bool last = i + 1 == steps.size();
        const auto kept = std::find_if(old.begin(), old.end(),
                                       [&](TimelineStepRow* row) { return row->step().id == steps[i].id; });
        if (kept != old.end()) {
            (*kept)->setStep(steps[i], last);
            rows.push_back(*kept);
            // A matched row leaves `old`, so a second step with the same id cannot claim it again,
            // and what remains at the end is exactly the set to delete.
            old.erase(kept);
        } else {
            auto* row = new TimelineStepRow(steps[i], last, this);
            // The first rows appear with the stepper; later ones fade in.
            if (!m_steps.empty() || isVisible()) {
                row->appear();
            }
            rows.push_back(row);
        }
    }
    for (TimelineStepRow* gone : old) {
        // Deleting a widget also takes it out of its layout, so no separate removal is needed.
        delete gone;
    }
    // The kept rows are taken out first and then all are inserted from index 0 in the new order.
    // This pushes the stretch back to the end: after two rows it is item 2.
    for (TimelineStepRow* row : rows) {
        m_layout->removeWidget(row);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        m_layout->insertWidget(static_cast<int>(i), rows[i]);
    }
    m_rows = std::move(rows);
    // Stored last, because the fade-in test above needs the previous steps to tell the first
    // filling from a later change.
    m_steps = std::move(steps);
    updateGeometry();
}

// Measurements of a row for one width, in the row's own coordinates with the marker's top at 0.
// They are computed afresh on each call, so there is no cache to invalidate.
struct TimelineStepRow::Geometry {
    double railWidth = 0;
    double markerSize = 0;
    double textX = 0;
    double textWidth = 0;
    QFont title;
    QFont status;
    double titleHeight = 0;
    double statusHeight = 0;
    QRectF detail;  // the filled block, empty when none
    double height = 0;
};

TimelineStepRow::TimelineStepRow(TimelineStep step, bool isLast, QWidget* parent)
    : DesignThemed<QWidget>(parent), m_step(std::move(step)), m_previousState(m_step.state), m_isLast(isLast),
      m_detail(new QLabel(this)), m_pulseAnimation(new QVariantAnimation(this)),
      m_stateMotion(new PeloxDesignSystem::MotionAware(this, timelineSpring(), 1,
                                                       [this](double value) {
                                                           m_stateBlend = value;
                                                           update();
                                                       })),
      m_appearMotion(new PeloxDesignSystem::MotionAware(this, timelineSpring(), 1, [this](double value) {
          m_appearance = value;
          // The effect exists just during the fade. Opacity is clamped because it must lie between
          // 0 and 1, while m_appearance keeps the raw value for the slide.
          if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect())) {
              effect->setOpacity(std::clamp(value, 0.0, 1.0));
          }
          if (value >= 1) {
              // This deletes the effect, so `effect` must not be used past this point. Later calls
              // find none and skip the opacity.
              setGraphicsEffect(nullptr);
          }
          update();
      })) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_detail->setTextFormat(Qt::PlainText);
    m_detail->setWordWrap(true);
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_detail->setObjectName(QStringLiteral("timelineStepDetail"));
    // The row is read as one element; the detail block is not part of it.
    m_detail->setAccessibleName(QString());
    // The pulse falls from 1 to 0.35 at 700 ms and is back at 1 at 1400 ms; 350 ms in, it is at
    // 0.675. Equal start and end values let the endless loop run without a jump.
    m_pulseAnimation->setStartValue(1.0);
    m_pulseAnimation->setKeyValueAt(0.5, 0.35);
    m_pulseAnimation->setEndValue(1.0);
    m_pulseAnimation->setDuration(1400);
    m_pulseAnimation->setLoopCount(-1);
    connect(m_pulseAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_pulse = value.toDouble();
        update();
    });
    applyStep();
    // Called directly so that the detail label has its font and colours before the row is first
    // measured.
    designThemeDidChange();
}

void TimelineStepRow::setStep(TimelineStep step, bool isLast) {
    const TimelineStepState before = m_step.state;
    // Compared before the members are overwritten. A change of `isLast` alone matters too: when a
    // step is appended after this row, the row gains its rail and the gap below.
    const bool changed = step != m_step || isLast != m_isLast;
    m_step = std::move(step);
    m_isLast = isLast;
    if (m_step.state != before) {
        // Cross-fade from the old marker to the new one.
        m_previousState = before;
        m_stateBlend = 0;
        m_stateMotion->setValue(0);
        m_stateMotion->setValue(1);
    }
    if (changed) {
        applyStep();
    }
}

// With reduced motion it returns before installing an effect, so the row joins without a fade or
// slide.
void TimelineStepRow::appear() {
    if (PeloxDesignSystem::MotionPolicy::isMotionReduced(this)) {
        return;
    }
    setGraphicsEffect(new QGraphicsOpacityEffect(this));
    m_appearance = 0;
    m_appearMotion->setValue(0);
    m_appearMotion->setValue(1);
}

bool TimelineStepRow::isPulsing() const {
    return m_pulseAnimation->state() == QAbstractAnimation::Running;
}

// Passes the step on to what lies outside painting: names, detail label and pulse. The text may
// wrap differently now, so the layout is asked to measure again; title, status and marker are
// painted, hence the repaint.
void TimelineStepRow::applyStep() {
    setObjectName(QStringLiteral("timeline-step-") + qText(m_step.id));
    setAccessibleName(qText(timelineAccessibilityLabel(m_step)));
    m_detail->setVisible(m_step.showsDetail());
    // showsDetail() guards the dereference of the optional detail.
    m_detail->setText(m_step.showsDetail() ? qText(*m_step.detail) : QString());
    updatePulse();
    updateGeometry();
    update();
}

// Brings the pulse in line with state, visibility and motion setting. It may be called at any
// time: a running pulse is not restarted, and an idle one is left alone.
void TimelineStepRow::updatePulse() {
    const bool pulse = m_step.state == TimelineStepState::active && isVisible() &&
                       !PeloxDesignSystem::MotionPolicy::isMotionReduced(this);
    if (pulse && !isPulsing()) {
        m_pulseAnimation->start();
    } else if (!pulse && isPulsing()) {
        m_pulseAnimation->stop();
        // Without this the marker would stay at whatever opacity the pulse had when it stopped,
        // perhaps 0.35.
        m_pulse = 1;
    }
}

void TimelineStepRow::designThemeDidChange() {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    m_detail->setFont(detailFont(theme));
    QPalette palette = m_detail->palette();
    palette.setColor(QPalette::WindowText, theme.text);
    palette.setColor(QPalette::Text, theme.text);
    m_detail->setPalette(palette);
    updatePulse();
    DesignThemed<QWidget>::designThemeDidChange();
}

// Stacks the texts from the top. With title 20, status 16 and a detail label 14 high, the texts
// end at 20 + 2 + 16 = 38, the detail block starts at 44 and ends at 44 + 14 + 16 = 74, and the
// gap of 16 makes the row 90 high, or 74 if it is the last.
TimelineStepRow::Geometry TimelineStepRow::geometryFor(int width) const {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    const TimelineStepLook look = timelineStepLook(m_step.state, systemIncreasedContrast(this));
    Geometry g;
    g.railWidth = railBase * theme.typography.textScale();
    // The marker is a symbol in the headline font: about as tall as its line.
    g.markerSize = std::round(QFontMetricsF(theme.font(DesignTypographyRole::headline)).height());
    g.textX = g.railWidth + columnSpacing;
    // Kept at 1 or more, so a row narrower than its rail column still gives a usable width for
    // wrapping.
    g.textWidth = std::max(1.0, width - g.textX);
    g.title = titleFont(theme, look.titleSemibold);
    g.status = theme.font(DesignTypographyRole::caption);
    g.titleHeight = wrappedHeight(g.title, qText(m_step.title), g.textWidth);
    g.statusHeight = wrappedHeight(g.status, qText(m_step.status), g.textWidth);
    double text = g.titleHeight + textSpacing + g.statusHeight;
    if (m_step.showsDetail()) {
        const double inner = std::max(1.0, g.textWidth - 2 * detailPadding);
        // The label itself measures its text, so its text and font must be up to date before this
        // is called.
        const double detailHeight = m_detail->heightForWidth(static_cast<int>(inner));
        const double top = text + textSpacing + detailTopGap;
        g.detail = QRectF(g.textX, top, g.textWidth, detailHeight + 2 * detailPadding);
        text = g.detail.bottom();
    }
    // A row is at least as tall as its marker, and rounding up keeps the last text line from being
    // cut.
    g.height = std::ceil(std::max(g.markerSize, text + (m_isLast ? 0 : rowGap)));
    return g;
}

int TimelineStepRow::heightForWidth(int width) const {
    return static_cast<int>(geometryFor(width).height);
}

QSize TimelineStepRow::sizeHint() const {
    // Measures at the current width, but never below 320. The width changes after this is asked,
    // so resizeEvent() requests another round when the height no longer fits.
    const int width = std::max(320, this->width());
    return {width, heightForWidth(width)};
}

QSize TimelineStepRow::minimumSizeHint() const {
    // Measures down to 120 wide: a row 280 wide is measured at 280 here but at 320 in sizeHint(),
    // so extra wrapped lines count towards the minimum height.
    return {120, heightForWidth(std::max(120, width()))};
}

void TimelineStepRow::resizeEvent(QResizeEvent* event) {
    const Geometry g = geometryFor(width());
    if (!g.detail.isEmpty()) {
        m_detail->setGeometry(g.detail.adjusted(detailPadding, detailPadding, -detailPadding, -detailPadding).toRect());
    }
    // Asks for a new layout only on a mismatch, so the exchange with the layout ends once the
    // height fits.
    if (height() != static_cast<int>(g.height)) {
        updateGeometry();
    }
    DesignThemed<QWidget>::resizeEvent(event);
}

bool TimelineStepRow::event(QEvent* event) {
    // The design system's reduce-motion override stops and restarts the pulse.
    if (event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType() &&
        static_cast<const SharedInterfaces::EnvironmentChangeEvent*>(event)
            ->concerns<PeloxDesignSystem::DesignSystemReduceMotionKey>()) {
        updatePulse();
    }
    return DesignThemed<QWidget>::event(event);
}

void TimelineStepRow::showEvent(QShowEvent* event) {
    // Qt has already updated isVisible() when show and hide events arrive, so updatePulse() sees
    // the new visibility in both handlers.
    updatePulse();
    DesignThemed<QWidget>::showEvent(event);
}

void TimelineStepRow::hideEvent(QHideEvent* event) {
    updatePulse();
    DesignThemed<QWidget>::hideEvent(event);
}

void TimelineStepRow::paintEvent(QPaintEvent*) {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    const bool increased = systemIncreasedContrast(this);
    const TimelineStepLook look = timelineStepLook(m_step.state, increased);
    const Geometry g = geometryFor(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A row that is joining the list slides down from the top edge as it fades in.
    painter.translate(0, -(1 - m_appearance) * appearOffset);

    const QRectF marker((g.railWidth - g.markerSize) / 2, 0, g.markerSize, g.markerSize);
    // Looks up symbol and colour for the state it is given, so the outgoing marker keeps its own
    // look while it fades.
    const auto drawMarker = [&](TimelineStepState state, double opacity) {
        const TimelineStepLook stateLook = timelineStepLook(state, increased);
        painter.setOpacity(opacity);
        painter.drawPixmap(marker.topLeft(), Symbols::pixmap(QString::fromLatin1(symbolName(state)),
                                                             static_cast<int>(g.markerSize),
                                                             colour(theme, stateLook.marker), devicePixelRatioF()));
    };
    const double pulse = m_step.state == TimelineStepState::active ? m_pulse : 1.0;
    if (m_stateBlend < 1) {
        drawMarker(m_previousState, 1 - m_stateBlend);
    }
    // Blend and pulse multiply: at blend 0.5 and pulse 0.8 the old marker is drawn at 0.5 and the
    // new one at 0.4.
    drawMarker(m_step.state, std::clamp(m_stateBlend, 0.0, 1.0) * pulse);
    // Opacity persists on the painter, so the rail and texts would otherwise fade with the marker.
    painter.setOpacity(1);

    if (!m_isLast) {
        // Runs from 4 points below the marker to the row's bottom edge. Rows adjoin without layout
        // spacing, so the line ends where the next row's marker begins.
        const double top = marker.bottom() + markerRailGap;
        const QRectF rail(g.railWidth / 2 - railLineWidth / 2, top, railLineWidth, std::max(0.0, height() - top));
        painter.setPen(Qt::NoPen);
        painter.setBrush(PeloxDesignSystem::withOpacity(colour(theme, look.rail), look.railOpacity));
        painter.drawRoundedRect(rail, railLineWidth / 2, railLineWidth / 2);
    }

    // The texts' colours, each moved as far towards the text as it needs to read on the window.
    const QColor window = palette().color(QPalette::Window);
    // Used for title and status; marker and rail keep their role's colour unadjusted.
    const auto ink = [&](TimelineColor role) {
        return PeloxComponents::readableOnGrounds(colour(theme, role), theme.text, window, {window}, 4.6);
    };
    painter.setFont(g.title);
    painter.setPen(ink(look.title));
    painter.drawText(QRectF(g.textX, 0, g.textWidth, g.titleHeight), Qt::TextWordWrap | Qt::AlignLeft,
                     qText(m_step.title));
    painter.setFont(g.status);
    painter.setPen(ink(look.status));
    painter.drawText(QRectF(g.textX, g.titleHeight + textSpacing, g.textWidth, g.statusHeight),
                     Qt::TextWordWrap | Qt::AlignLeft, qText(m_step.status));
    // Paints just the background. The text belongs to the child label, which Qt draws after its
    // parent and so on top.
    if (!g.detail.isEmpty()) {
        const double radius = theme.controlRadius / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.fill);
        painter.drawRoundedRect(g.detail, radius, radius);
    }
}

} // namespace PeloxPatternKit

#include "moc_TimelineStepper.cpp"
