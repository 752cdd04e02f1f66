/*
 * Builds the activity feed card and words the ages and durations it shows. The constructor has
 * activityContent() build the finished content, one activityRow() per item, and hands it to
 * TintedCardChrome. Each row gets its numbers from relativeAge() and durationParts() and its
 * wording from relativeAgeText() and narrowDurationText(). One value of now is passed down to all
 * rows, so their ages are measured against the same instant; the texts are set while building and
 * do not advance with the clock.
 */
#include "CardGridKit/Cards/FeedCards.h"

#include "CardGridKit/Cards/CardFontRoles.h"
#include "CardGridKit/Cards/CardParts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>

namespace CardGridCards {

// With no default label, a compiler can warn when a new phase is not handled. The return after the
// switch gives a value outside the enumerators the same quiet colour as pending.
PeloxComponents::ColorRole activityPhaseRole(ActivityPhase phase) {
    switch (phase) {
    case ActivityPhase::pending:
        return ColorRole::tertiaryText;
    case ActivityPhase::running:
        return ColorRole::brandPrimary;
    case ActivityPhase::succeeded:
        return ColorRole::success;
    case ActivityPhase::failed:
        return ColorRole::error;
    case ActivityPhase::blocked:
        return ColorRole::warning;
    }
    return ColorRole::tertiaryText;
}

// Handles the two special wordings first, then picks a template by unit, number and direction and
// puts the count in the locale's digits into it. The count is a plain magnitude, as the direction
// comes from the future flag: 5 minutes in the past reads "5 minutes ago", 1 day in the future
// reads "tomorrow".
QString relativeAgeText(const RelativeAge& age) {
    using Unit = RelativeAge::Unit;
    const auto tr = [](const char* text) { return QCoreApplication::translate("CardGridCards", text); };
    if (age.unit == Unit::now) {
        return tr("now");
    }
    if (age.unit == Unit::days && age.count == 1) {
        return age.future ? tr("tomorrow") : tr("yesterday");
    }
    // One text per unit, number and direction, so each language words them
    // its own way.
    struct Words {
        const char* pastOne;
        const char* pastMany;
        const char* futureOne;
        const char* futureMany;
    };
    // The rows are indexed by the numeric value of RelativeAge::Unit, so they must stay in the
    // order of its enumerators; the blank first row holds the place of now, which has returned
    // above. QT_TRANSLATE_NOOP only marks the texts for extraction. The lookup happens in tr() at
    // each call, because a translation stored in this static table would keep the language of the
    // first call.
    static const Words words[] = {
        {"", "", "", ""},
        {QT_TRANSLATE_NOOP("CardGridCards", "%1 second ago"),
         QT_TRANSLATE_NOOP("CardGridCards", "%1 seconds ago"),
         QT_TRANSLATE_NOOP("CardGridCards", "in %1 second"),
         QT_TRANSLATE_NOOP("CardGridCards", "in %1 seconds")},
        {QT_TRANSLATE_NOOP("CardGridCards", "%1 minute ago"),
         QT_TRANSLATE_NOOP("CardGridCards", "%1 minutes ago"),
         QT_TRANSLATE_NOOP("CardGridCards", "in %1 minute"),
         QT_TRANSLATE_NOOP("CardGridCards", "in %1 minutes")},
        {QT_TRANSLATE_NOOP("CardGridCards", "%1 hour ago"),
         QT_TRANSLATE_NOOP("CardGridCards", "%1 hours ago"),
         QT_TRANSLATE_NOOP("CardGridCards", "in %1 hour"),
         QT_TRANSLATE_NOOP("CardGridCards", "in %1 hours")},
        {QT_TRANSLATE_NOOP("CardGridCards", "%1 day ago"),
         QT_TRANSLATE_NOOP("CardGridCards", "%1 days ago"),
         QT_TRANSLATE_NOOP("CardGridCards", "in %1 day"),
         QT_TRANSLATE_NOOP("CardGridCards", "in %1 days")},
        {QT_TRANSLATE_NOOP("CardGridCards", "%1 week ago"),
         QT_TRANSLATE_NOOP("CardGridCards", "%1 weeks ago"),
         QT_TRANSLATE_NOOP("CardGridCards", "in %1 week"),
         QT_TRANSLATE_NOOP("CardGridCards", "in %1 weeks")},
        {QT_TRANSLATE_NOOP("CardGridCards", "%1 month ago"),
         QT_TRANSLATE_NOOP("CardGridCards", "%1 months ago"),
         QT_TRANSLATE_NOOP("CardGridCards", "in %1 month"),
         QT_TRANSLATE_NOOP("CardGridCards", "in %1 months")},
        {QT_TRANSLATE_NOOP("CardGridCards", "%1 year ago"),
         QT_TRANSLATE_NOOP("CardGridCards", "%1 years ago"),
         QT_TRANSLATE_NOOP("CardGridCards", "in %1 year"),
         QT_TRANSLATE_NOOP("CardGridCards", "in %1 years")},
    };
    const Words& unit = words[static_cast<std::size_t>(age.unit)];
    // Only a count of exactly 1 takes the singular; 0 would take the plural text.
    const bool one = age.count == 1;
    const char* text = age.future ? (one ? unit.futureOne : unit.futureMany) : (one ? unit.pastOne : unit.pastMany);
    return tr(text).arg(QLocale().toString(static_cast<qlonglong>(age.count)));
}

// Joins the units that are above zero, largest first, and leaves out the rest: 1 hour, 0 minutes
// and 5 seconds read "1h 5s", and 2 minutes flat read "2m".
QString narrowDurationText(const DurationParts& parts) {
    QStringList units;
    const QLocale locale;
    if (parts.hours > 0) {
        units << QCoreApplication::translate("CardGridCards", "%1h").arg(locale.toString(static_cast<qlonglong>(parts.hours)));
    }
    if (parts.minutes > 0) {
        units << QCoreApplication::translate("CardGridCards", "%1m").arg(locale.toString(static_cast<qlonglong>(parts.minutes)));
    }
    // The second condition keeps the text from being empty: a duration with all parts at zero
    // reads "0s".
    if (parts.seconds > 0 || units.isEmpty()) {
        units << QCoreApplication::translate("CardGridCards", "%1s").arg(locale.toString(static_cast<qlonglong>(parts.seconds)));
    }
    return units.join(QLatin1Char(' '));
}

namespace {

// Lays out one item as a phase dot, a text column that takes the spare width and, for some items,
// a retry badge. The result has no parent yet; the caller places it by adding it to a layout.
QWidget* activityRow(const ActivityFeedItem& item, std::int64_t now) {
    const auto& theme = currentCardTheme();
    const auto& layout = theme.layout();
    auto* rowWidget = new QWidget;
    rowWidget->setObjectName(QStringLiteral("activityRow"));
    auto* line = row(layout.spacingSmall());
    line->setContentsMargins(0, static_cast<int>(layout.spacingXS()), 0, static_cast<int>(layout.spacingXS()));
    auto* dotBox = column(0);
    // The fixed gap above and the stretch below keep the dot beside the first line of the message,
    // however tall the row becomes.
    dotBox->addSpacing(5);
    auto* dot = new CardDot(8, CardTint(activityPhaseRole(item.phase)));
    dot->setObjectName(QStringLiteral("activityPhaseDot"));
    dotBox->addWidget(dot);
    dotBox->addStretch(1);
    line->addLayout(dotBox);

    auto* texts = column(2);
    auto* message = new CardText(QString::fromStdString(item.message), {CardFont::detailsText},
                                 CardTint(ColorRole::primaryText), 2);
    message->setObjectName(QStringLiteral("activityMessage"));
    texts->addWidget(message);
    auto* meta = row(layout.spacingXS());
    // An item without an actor adds no widget, so the age moves to the left edge with no empty gap
    // before it.
    if (!item.actor.empty()) {
        meta->addWidget(new CardText(QString::fromStdString(item.actor), {CardFont::metaLabel},
                                     CardTint(ColorRole::secondaryText)));
    }
    meta->addWidget(new CardText(relativeAgeText(relativeAge(item.timestamp, now)), {CardFont::metaText},
                                 CardTint(ColorRole::tertiaryText)));
    // The separator dot is part of the duration's own text, so both disappear together when the
    // item has no duration. A duration that is present but zero still shows, as "0s".
    if (item.duration) {
        auto* duration = new CardText(QStringLiteral("\u00B7 ") + narrowDurationText(durationParts(*item.duration)),
                                      {CardFont::metaText}, CardTint(ColorRole::tertiaryText));
        duration->setObjectName(QStringLiteral("activityDuration"));
        meta->addWidget(duration);
    }
    meta->addStretch(1);
    texts->addLayout(meta);
    line->addLayout(texts, 1);
    // ActivityFeed decides whether an attempt is worth a badge; this code only draws it. The top
    // alignment keeps the pill at its own height instead of stretching it to the height of the
    // row.
    if (ActivityFeed::showsRetryBadge(item)) {
        CardPillStyle look;
        look.fill = CardTint(ColorRole::warning, 0.14);
        look.text = CardTint(ColorRole::warning);
        look.radius = theme.corners().small();
        look.paddingX = layout.spacingXS();
        look.paddingY = 2;
        auto* badge = new CardPill(QCoreApplication::translate("CardGridCards", "try %1").arg(item.attempt),
                                   {CardFont::microLabel}, look);
        badge->setObjectName(QStringLiteral("activityRetryBadge"));
        line->addWidget(badge, 0, Qt::AlignTop);
    }
    // Setting the layout makes rowWidget the parent of the widgets placed in the nested layouts
    // above, so from here on they are deleted with it.
    rowWidget->setLayout(line);
    return rowWidget;
}

QWidget* activityContent(const std::vector<ActivityFeedItem>& items, const QString& emptyMessage, std::int64_t now) {
    const auto& layout = currentCardTheme().layout();
    auto* content = new QWidget;
    auto* stack = column(layout.spacingXS());
    content->setLayout(stack);
    // An empty feed shows the caller's message in place of rows, with the same stretch below to
    // hold it at the top.
    if (items.empty()) {
        auto* empty = new CardText(emptyMessage, {FontRole::subheadline}, CardTint(ColorRole::secondaryText), 0);
        empty->setObjectName(QStringLiteral("activityEmpty"));
        stack->addWidget(empty);
        stack->addStretch(1);
        return content;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        stack->addWidget(activityRow(items[i], now));
        // The rule is an entry of its own in the stack, so the stack's spacing applies both above
        // and below it.
        if (ActivityFeed::hasDividerAfter(items, i)) {
            stack->addWidget(new CardRule);
        }
    }
    stack->addStretch(1);
    return content;
}

} // namespace

// The content is built while the base's arguments are evaluated, before any part of the card
// exists. That is why activityContent() is a free function and takes its theme from
// currentCardTheme(). The size is accepted but unused, as the layout does not depend on it, and
// the items are not kept once their texts are in the rows.
ActivityFeedCard::ActivityFeedCard(CardGridKit::CardSize, const QString& title, const QString& icon,
                                   std::optional<QColor> tint, std::vector<ActivityFeedItem> items,
                                   const QString& emptyMessage, std::int64_t now, QWidget* parent)
    : TintedCardChrome(title, icon, tint, ColorRole::brandPrimary, activityContent(items, emptyMessage, now), parent) {
    setObjectName(QStringLiteral("activityFeedCard"));
}

} // namespace CardGridCards

#include "moc_FeedCards.cpp"
