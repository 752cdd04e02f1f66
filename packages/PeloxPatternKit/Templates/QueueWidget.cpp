/*
 * Builds the card for a queue of people in one constructor pass. An empty queue gets the all-clear
 * block and ends there; otherwise a header with count, alert and avatars stands above a filled row
 * for the person at the front. The caller's order is kept, so the front of the vector decides who
 * is shown and who the button hands to the callback.
 */
#include "PeloxPatternKit/Templates/QueueWidget.h"

#include "PeloxPatternKit/Data/WidgetListText.h"
#include "PeloxPatternKit/Templates/TemplateLayout.h"
#include "PeloxPatternKit/Widgets/WidgetAllClear.h"
#include "PeloxPatternKit/Widgets/WidgetAvatar.h"
#include "PeloxPatternKit/Widgets/WidgetAvatarStack.h"

#include "PeloxDesignSystem/ButtonStyles.h"

#include <QPainter>

namespace PeloxPatternKit {

using namespace TemplateLayout;
using PeloxDesignSystem::DesignTheme;

namespace {

// The first person's row sits on the neutral fill with the widget's inner
// corner radius.
class FilledRow : public PeloxComponents::Themed<QWidget> {
public:
    FilledRow() { setObjectName(QStringLiteral("queueFirst")); }

protected:
    void paintEvent(QPaintEvent*) override {
        const auto theme = PeloxDesignSystem::designTheme(this);
        // The inner corner is the card's radius less its inset, so that the two curves run
        // parallel, but never under 4. A radius of 20 with an inset of 14 gives 6; 12 with 14
        // would be negative and gives 4.
        const double radius = std::max(theme.widgetRadius - theme.widgetInset, 4.0);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.fill);
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
};

} // namespace

QueueWidget::QueueWidget(std::vector<WidgetQueuePerson> people, QString unit, std::optional<QString> alert,
                         QString actionTitle, QString allClearDetail,
                         std::function<void(const WidgetQueuePerson&)> onAction, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, {}, parent) {
    setObjectName(QStringLiteral("queueWidget"));
    auto* stack = column(0, body());
    // Must return before the code below, because `front()` on an empty vector is undefined. The
    // alert and the action are not used in this state.
    if (people.empty()) {
        auto* clear = new WidgetAllClear(QStringLiteral("All caught up"), allClearDetail);
        clear->setObjectName(QStringLiteral("queueAllClear"));
        stack->addWidget(clear);
        setSpokenLabel(fromUtf8(WidgetQueueText::accessibilityLabel(0, unit.toStdString(), std::nullopt, std::nullopt)));
        return;
    }

    auto* header = row(10);
    header->addWidget(headline(QString::number(people.size()), unit), 0, Qt::AlignVCenter);
    addFlexibleSpace(header, 8);
    if (alert) {
        auto* line = textLine(*alert, Role::caption, &DesignTheme::danger);
        line->setObjectName(QStringLiteral("queueAlert"));
        header->addWidget(line, 0, Qt::AlignVCenter);
    }
    // The whole queue is passed on, with the cap of 4 given to the stack rather than applied here.
    std::vector<WidgetAvatarItem> items;
    for (const auto& person : people) {
        items.push_back({person.id, person.photo, person.initials});
    }
    header->addWidget(new WidgetAvatarStack(std::move(items), std::nullopt, 4), 0, Qt::AlignVCenter);
    stack->addLayout(header);
    addFlexibleSpace(stack, 8);

    // A copy, because the click handler needs this person after the `people` argument is
    // destroyed.
    const auto first = people.front();
    auto* firstRow = new FilledRow;
    auto* layout = row(12, firstRow);
    layout->setContentsMargins(10, 10, 10, 10);
    // Chosen once from the theme of the parent at construction: a 32 point avatar in compact
    // density, 44 otherwise.
    const bool compact = PeloxDesignSystem::designTheme(parent).density == PeloxDesignSystem::DesignDensity::compact;
    layout->addWidget(new WidgetAvatar(first.photo, first.initials, compact ? 32.0 : 44.0), 0, Qt::AlignVCenter);
    auto* names = column(0);
    for (auto* line : {textLine(first.name, Role::body, &DesignTheme::text),
                       textLine(first.reason, Role::caption, &DesignTheme::secondaryText)}) {
        // FilledRow paints `fill` behind these lines, so they are told that ground.
        line->setGround(&DesignTheme::fill);
        names->addWidget(line);
    }
    layout->addLayout(names, 1);
    addFlexibleSpace(layout, 8);
    auto* action = new PeloxDesignSystem::BrandButton(actionTitle, PeloxDesignSystem::WidgetButtonStyle::primary().treatment());
    action->setControlSize(PeloxDesignSystem::WidgetButtonStyle::controlSize);
    action->setObjectName(QStringLiteral("queueAction"));
    // Adds the person to the spoken name, since the title alone doesn't say whom it acts on:
    // "Call" and "Ana" become "Call, Ana".
    action->setAccessibleName(actionTitle + QStringLiteral(", ") + first.name);
    // The callback is checked at the click, so without one the button stays enabled and a click
    // does nothing.
    connect(action, &QAbstractButton::clicked, this, [onAction, first] {
        if (onAction) {
            onAction(first);
        }
    });
    layout->addWidget(action, 0, Qt::AlignVCenter);
    stack->addWidget(firstRow);

    // Speaks the full count but only the first person's name and reason, matching the row drawn.
    setSpokenLabel(fromUtf8(WidgetQueueText::accessibilityLabel(people.size(), unit.toStdString(), first.name.toStdString(),
                                                           first.reason.toStdString())));
}

} // namespace PeloxPatternKit

#include "moc_QueueWidget.cpp"
