/*
 * Builds a card that lists queued tasks, each with a priority dot, a title and, where present, a
 * context and a due date. The constructor hands its arguments to queueContent, which returns the
 * finished content for the chrome to frame. Whether a row can be pressed depends on the caller
 * passing onSelect, and overdue colours are settled once from the now it passes.
 */
#include "CardGridKit/Cards/PlanningCards.h"

#include "CardGridKit/Cards/CardFontRoles.h"
#include "CardGridKit/Cards/CardParts.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

namespace CardGridCards {

// Values outside the enum end up with the same muted colour as none.
PeloxComponents::ColorRole queuePriorityRole(TaskQueuePriority priority) {
    switch (priority) {
    case TaskQueuePriority::none: return ColorRole::tertiaryText;
    case TaskQueuePriority::low: return ColorRole::info;
    case TaskQueuePriority::medium: return ColorRole::brandPrimary;
    case TaskQueuePriority::high: return ColorRole::warning;
    case TaskQueuePriority::urgent: return ColorRole::error;
    }
    return ColorRole::tertiaryText;
}

namespace {

// Returns a widget without a parent, which the chrome then receives. An empty list gives just the
// caller's message, held at the top by a stretch.
QWidget* queueContent(const std::vector<TaskQueueItem>& items, const QString& emptyMessage,
                      const std::function<void(const std::string& id)>& onSelect, std::int64_t now) {
    const auto& layout = currentCardTheme().layout();
    auto* content = new QWidget;
    if (items.empty()) {
        auto* stack = column(layout.spacingXS());
        auto* empty = new CardText(emptyMessage, {FontRole::subheadline}, CardTint(ColorRole::secondaryText), 0);
        empty->setObjectName(QStringLiteral("taskQueueEmpty"));
        stack->addWidget(empty);
        stack->addStretch(1);
        content->setLayout(stack);
        return content;
    }
    auto* stack = column(0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        auto* line = row(layout.spacingSmall());
        line->setContentsMargins(0, static_cast<int>(layout.spacingXS()), 0, static_cast<int>(layout.spacingXS()));
        auto* dot = new CardDot(8, CardTint(queuePriorityRole(item.priority)));
        dot->setObjectName(QStringLiteral("taskQueueDot"));
        line->addWidget(dot, 0, Qt::AlignVCenter);
        auto* title = new CardText(QString::fromStdString(item.title), {CardFont::detailsText},
                                   CardTint(ColorRole::primaryText));
        // Title and context keep their width while there is room and give it
        // up (cut at the end) before the date does.
        title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        line->addWidget(title, 0, Qt::AlignVCenter);
        // An empty context adds no widget, so no extra spacing appears between the title and the
        // stretch.
        if (!item.context.empty()) {
            auto* context = new CardText(QString::fromStdString(item.context), {CardFont::metaText},
                                         CardTint(ColorRole::tertiaryText));
            context->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            line->addWidget(context, 0, Qt::AlignVCenter);
        }
        line->addStretch(1);
        // The stretch before this can shrink to nothing when the texts are long; this fixed
        // spacing still keeps them apart from the date.
        line->addSpacing(static_cast<int>(layout.spacingSmall()));
        if (item.dueDate) {
            auto* due = new CardText(shortMonthDay(*item.dueDate, QLocale()), {CardFont::metaText},
                                     CardTint(TaskQueue::isOverdue(item, now) ? ColorRole::error : ColorRole::tertiaryText));
            due->setObjectName(QStringLiteral("taskQueueDue"));
            line->addWidget(due, 0, Qt::AlignVCenter);
        }
        // The callback is tested once per row here, so the click handler can call it without a
        // check. Both branches use the same object name, so a lookup by name finds either kind of
        // row.
        if (onSelect) {
            auto* press = new CardPressArea;
            press->setObjectName(QStringLiteral("taskQueueRow"));
            press->setRow(line);
            // Takes its own copies of the callback and the id, since the references to both may be
            // gone by the time of a click.
            QObject::connect(press, &QAbstractButton::clicked, press, [onSelect, id = item.id] { onSelect(id); });
            stack->addWidget(press);
        } else {
            auto* plain = holder(line);
            plain->setObjectName(QStringLiteral("taskQueueRow"));
            stack->addWidget(plain);
        }
        // The test needs the item's position in the list, which is why the loop counts by index.
        if (TaskQueue::hasDividerAfter(items, i)) {
            stack->addWidget(new CardRule);
        }
    }
    stack->addStretch(1);
    content->setLayout(stack);
    return content;
}

} // namespace

// The size is left unnamed because nothing here depends on it. The content is built while the base
// class arguments are evaluated, before any part of the card exists, so queueContent is a free
// function that can't use the card.
TaskQueueCard::TaskQueueCard(CardGridKit::CardSize, const QString& title, const QString& icon, std::optional<QColor> tint,
                             std::vector<TaskQueueItem> items, const QString& emptyMessage,
                             std::function<void(const std::string& id)> onSelect, std::int64_t now, QWidget* parent)
    : TintedCardChrome(title, icon, tint, ColorRole::warning, queueContent(items, emptyMessage, onSelect, now), parent) {
    setObjectName(QStringLiteral("taskQueueCard"));
}

} // namespace CardGridCards
