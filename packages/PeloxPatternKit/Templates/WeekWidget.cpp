/*
 * Sums up a week of days, either as a single due count or as a full card with totals, a day strip
 * and the next item. WeekWidget is a plain host whose outer column holds one inner card: a
 * MetricWidget in the narrowest class, a WidgetFrame otherwise. The constructor builds the content
 * once from its arguments and stores none of them as members, apart from the copy of the callback
 * held by the button's handler. In both cases the inner card's spoken text is also set on the
 * host.
 */
#include "PeloxPatternKit/Templates/WeekWidget.h"

#include "PeloxPatternKit/Data/WidgetDaysGrid.h"
#include "PeloxPatternKit/Templates/MetricWidget.h"
#include "PeloxPatternKit/Templates/TemplateLayout.h"
#include "PeloxPatternKit/Widgets/WidgetAvatar.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"
#include "PeloxPatternKit/Widgets/WidgetIconButton.h"
#include "PeloxPatternKit/Widgets/WidgetWeekStrip.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QPainter>

namespace PeloxPatternKit {

using namespace TemplateLayout;
using namespace Symbols::Literals;
using PeloxDesignSystem::DesignTheme;

namespace {

// "<done> done" on a success capsule, in a colour readable on it.
class DoneChip : public PeloxComponents::Themed<QWidget> {
public:
    explicit DoneChip(QString text) : m_text(std::move(text)) { setObjectName(QStringLiteral("weekDone")); }

    QSize sizeHint() const override {
        const QFontMetricsF metrics(PeloxDesignSystem::designTheme(this).font(PeloxDesignSystem::DesignTypographyRole::caption));
        // Leaves 10 at each side of the text and 4 above and below: text measuring 40 by 16 asks
        // for 60 by 24. The font must be the one paintEvent draws with, or the text would not
        // match its capsule.
        return QSizeF(metrics.horizontalAdvance(m_text) + 20, metrics.height() + 8).toSize();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const auto theme = PeloxDesignSystem::designTheme(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.success);
        const QRectF r(rect());
        // A radius of half the height makes the ends full half circles, 12 for a chip 24 high.
        painter.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        painter.setFont(theme.font(PeloxDesignSystem::DesignTypographyRole::caption));
        painter.setPen(PeloxDesignSystem::readableForeground(theme.success));
        painter.drawText(r, Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
};

} // namespace

// Counts days that are due today or overdue and leaves out every other state: one overdue day, one
// today and five others give 2.
int WeekWidget::dueCount(const std::vector<WidgetDay>& days) {
    return static_cast<int>(std::count_if(days.begin(), days.end(), [](const WidgetDay& day) {
        return day.state == WidgetDay::State::today || day.state == WidgetDay::State::overdue;
    }));
}

WeekWidget::WeekWidget(int total, int done, QString unit, std::vector<WidgetDay> days,
                       std::optional<QString> nextTitle, std::optional<QString> nextDetail,
                       std::optional<WidgetAvatarItem> nextPerson, WidgetBrick brick, std::function<void()> onComplete,
                       QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("weekWidget"));
    auto* outer = column(0, this);
    if (brick == WidgetBrick::sixth) {
        const int due = dueCount(days);
        const bool overdue = std::any_of(days.begin(), days.end(),
                                         [](const WidgetDay& day) { return day.state == WidgetDay::State::overdue; });
        // The function of this name is given the next item's title; the constructor's own
        // `nextDetail` is not used in this class.
        const auto next = WidgetWeekText::nextDetail(toUtf8(nextTitle));
        auto* metric = new MetricWidget(QString::number(due), fromUtf8(WidgetWeekText::dueUnit(due)),
                                        overdue ? std::optional(QStringLiteral("Overdue")) : std::nullopt,
                                        next ? std::optional(fromUtf8(*next)) : std::nullopt, nextPerson, {});
        outer->addWidget(metric);
        // Has to follow the metric's construction, since the name is copied from it once.
        setAccessibleName(metric->accessibleName());
        // The inner card is complete here; total, done, unit and onComplete play no part in the
        // narrowest class.
        return;
    }

    auto* frame = new WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, {});
    outer->addWidget(frame);
    auto* stack = column(0, frame->body());
    auto* header = row(8);
    header->addWidget(headline(QString::number(total), unit + QStringLiteral(" this week")), 0, Qt::AlignBottom);
    addFlexibleSpace(header, 8);
    // With nothing done the chip is left out, so the header does not read "0 done".
    if (done >= 1) {
        header->addWidget(new DoneChip(QStringLiteral("%1 done").arg(done)), 0, Qt::AlignBottom);
    }
    stack->addLayout(header);
    addFlexibleSpace(stack, 6);
    // `days` is given away here, so anything that needs to read it must come earlier.
    stack->addWidget(new WidgetWeekStrip(std::move(days)));
    addFlexibleSpace(stack, 6);
    // The title decides whether there is a next item: without it the person, the detail and the
    // complete button are left out even when they are given.
    if (nextTitle) {
        auto* next = row(10);
        if (nextPerson) {
            // The avatar's size is worked out once, from the parent's density at construction: 28
            // when compact, 36 otherwise.
            const bool compact =
                PeloxDesignSystem::designTheme(parent).density == PeloxDesignSystem::DesignDensity::compact;
            auto* avatar = new WidgetAvatar(nextPerson->image, nextPerson->initials, compact ? 28.0 : 36.0);
            avatar->setObjectName(QStringLiteral("weekPerson"));
            next->addWidget(avatar, 0, Qt::AlignVCenter);
        }
        auto* names = column(0);
        names->addWidget(textLine(*nextTitle, Role::body, &DesignTheme::text));
        if (nextDetail) {
            names->addWidget(textLine(*nextDetail, Role::caption, &DesignTheme::secondaryText));
        }
        next->addLayout(names, 1);
        addFlexibleSpace(next, 8);
        if (onComplete) {
            auto* check = new WidgetIconButton(QString::fromLatin1("checkmark"_symbol),
                                               fromUtf8(WidgetWeekText::completeAccessibilityLabel(nextTitle->toStdString())));
            check->setObjectName(QStringLiteral("weekComplete"));
            // Captured by value, because the constructor's parameter no longer exists when the
            // button is clicked.
            connect(check, &QAbstractButton::clicked, this, [onComplete] { onComplete(); });
            next->addWidget(check, 0, Qt::AlignVCenter);
        }
        stack->addLayout(next);
    } else {
        // The total is passed so that the wording can depend on it.
        auto* none = textLine(fromUtf8(WidgetWeekText::noNextItemText(total)), Role::body, &DesignTheme::secondaryText);
        none->setObjectName(QStringLiteral("weekNothingNext"));
        stack->addWidget(none);
    }
    // Takes the next item's title but not its detail, so the detail is only seen on the card.
    const QString spoken =
        fromUtf8(WidgetWeekText::accessibilityLabel(total, unit.toStdString(), done, toUtf8(nextTitle)));
    frame->setSpokenLabel(spoken);
    setAccessibleName(spoken);
}

} // namespace PeloxPatternKit

#include "moc_WeekWidget.cpp"
