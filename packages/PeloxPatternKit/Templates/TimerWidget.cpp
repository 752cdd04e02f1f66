/*
 * Draws a countdown as a ring with the time left in its middle and wires its buttons to the
 * owner's callbacks. The constructor lays out the parts for the width class, calls tick() once so
 * that a card that is not running shows its time too, and starts a repeating timer only for a
 * running state. tick() works everything out from the stored state, duration and clock, and keeps
 * no count of its own.
 */
#include "PeloxPatternKit/Templates/TimerWidget.h"

#include "PeloxPatternKit/Templates/TemplateLayout.h"
#include "PeloxPatternKit/Widgets/WidgetIconButton.h"

#include "PeloxDesignSystem/ButtonStyles.h"
#include "PeloxDesignSystem/WidgetGauges.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QTimer>

namespace PeloxPatternKit {

using namespace TemplateLayout;
using namespace Symbols::Literals;
using PeloxDesignSystem::DesignTheme;

TimerWidget::TimerWidget(QString label, double duration, WidgetTimerState state, std::optional<QString> detail,
                         bool isHero, std::optional<QColor> tint, WidgetBrick brick, WidgetTimerActions actions,
                         const Clock::TimeSource& clock, QWidget* parent)
    : WidgetFrame(isHero ? PeloxDesignSystem::WidgetSurface::Surface::hero
                         : PeloxDesignSystem::WidgetSurface::Surface::standard,
                  // Only the narrowest card is one button, and it toggles.
                  brick == WidgetBrick::sixth ? actions.onToggle : std::function<void()>{}, parent),
      m_label(label), m_duration(duration), m_state(state), m_clock(clock) {
    setObjectName(QStringLiteral("timerWidget"));
    m_ring = new PeloxDesignSystem::WidgetRingGauge(label, QString(), 0);
    m_ring->setObjectName(QStringLiteral("timerRing"));
    m_ring->setTint(tint);
    m_ring->setShowsKnob(true);
    m_ring->setMinimumSize(96, 96);

    if (brick == WidgetBrick::sixth) {
        row(0, body())->addWidget(m_ring, 1);
    } else {
        auto* layout = row(20, body());
        layout->addWidget(m_ring, 0, Qt::AlignVCenter);
        auto* side = column(0);
        if (detail) {
            auto* line = textLine(*detail, Role::caption, &DesignTheme::secondaryText, 2);
            line->setObjectName(QStringLiteral("timerDetail"));
            side->addWidget(line);
        }
        addFlexibleSpace(side, 8);
        auto* controls = row(8);
        if (actions.onToggle) {
            // The title is chosen once, which is enough because the card's state does not change
            // after construction.
            auto* toggle = new PeloxDesignSystem::BrandButton(
                QString::fromStdString(WidgetTimer::toggleTitle(state)),
                PeloxDesignSystem::WidgetButtonStyle::primary().treatment());
            toggle->setControlSize(PeloxDesignSystem::WidgetButtonStyle::controlSize);
            toggle->setObjectName(QStringLiteral("timerToggle"));
            toggle->setAccessibleName(toggle->text());
            // The handler keeps its own copy of the action: `actions` is a constructor parameter
            // and is gone by the time of a click.
            connect(toggle, &QAbstractButton::clicked, this, [action = actions.onToggle] { action(); });
            controls->addWidget(toggle);
        }
        if (actions.onRestart) {
            // The label is lowercased to read on within the spoken name: "Focus" gives "Restart
            // focus".
            auto* restart = new WidgetIconButton(QString::fromLatin1("arrow.counterclockwise"_symbol),
                                                 QStringLiteral("Restart ") + label.toLower());
            restart->setObjectName(QStringLiteral("timerRestart"));
            connect(restart, &QAbstractButton::clicked, this, [action = actions.onRestart] { action(); });
            controls->addWidget(restart);
        }
        if (actions.onSkip) {
            auto* skip = new WidgetIconButton(QString::fromLatin1("forward.end"_symbol), QStringLiteral("Skip to the next session"));
            skip->setObjectName(QStringLiteral("timerSkip"));
            connect(skip, &QAbstractButton::clicked, this, [action = actions.onSkip] { action(); });
            controls->addWidget(skip);
        }
        // Keeps the buttons together at the leading edge, however many of the three were added.
        controls->addStretch(1);
        side->addLayout(controls);
        // The ring has stretch 0 and this column stretch 1, so spare width goes to the text and
        // buttons.
        layout->addLayout(side, 1);
    }

    // tick() writes to m_ring, so this call has to stay below the ring's creation.
    tick();
    if (state.isRunning()) {
        m_ticker = new QTimer(this);
        // Late timeouts do not add up to an error, because each tick reads the clock afresh
        // instead of counting seconds.
        m_ticker->setInterval(1000);
        connect(m_ticker, &QTimer::timeout, this, &TimerWidget::tick);
        m_ticker->start();
    }
    setSpokenLabel(QString::fromStdString(
        WidgetTimer::accessibilityLabel(label.toStdString(), state, duration, toUtf8(detail), clock.now())));
}

void TimerWidget::tick() {
    const auto now = m_clock.now();
    const auto ring = WidgetTimer::ring(m_state, m_duration, now);
    const QString clockText = QString::fromStdString(WidgetTimer::clockText(WidgetTimer::timeLeft(m_state, m_duration, now)));
    // The ring's value and its text come from the same `now`, so they cannot fall on different
    // sides of a second.
    m_ring->setValue(ring.value, 0, ring.total, clockText);
    m_ring->setValueStyle(PeloxDesignSystem::DesignTypographyRole::display, -1,
                          m_state.kind() == WidgetTimerState::Kind::idle, std::nullopt);
}

} // namespace PeloxPatternKit

#include "moc_TimerWidget.cpp"
