/*
 * Builds the news card: a numbered list of stories inside the tinted chrome. The constructor hands
 * the stories to newsContent, which moves them into a row factory and gives that factory, with the
 * row count, to the lazy column. The factory calls newsRow for a position and adds the divider
 * where one is due. The factory owns the stories, so a row can be built from them after the
 * constructor has returned.
 */
#include "CardGridKit/Cards/FeedCards.h"

#include "CardGridKit/Cards/CardParts.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Symbols::Literals;

namespace CardGridCards {

namespace {

QWidget* newsRow(const NewsItem& item, std::size_t position) {
    const auto& layout = currentCardTheme().layout();
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("newsRow"));
    auto* line = row(layout.spacingSmall());
    line->setContentsMargins(0, static_cast<int>(layout.spacingXS()), 0, static_cast<int>(layout.spacingXS()));
    // Positions count from 0, so the first story reads "1.".
    auto* number = new CardText(QCoreApplication::translate("CardGridCards", "%1.").arg(position + 1), {FontRole::caption},
                                CardTint(ColorRole::tertiaryText));
    number->setObjectName(QStringLiteral("newsNumber"));
    // The fixed width with right alignment lets the titles of all rows start at the same x,
    // whatever the number's digits.
    number->setFixedWidth(22);
    number->setAlignment(Qt::AlignRight | Qt::AlignTop);
    line->addWidget(number, 0, Qt::AlignTop);
    auto* texts = column(layout.spacingXS());
    auto* title = new CardText(QString::fromStdString(item.title), {FontRole::subheadline}, CardTint(ColorRole::primaryText), 2);
    texts->addWidget(title);
    auto* source = new CardText(QString::fromStdString(item.source), {FontRole::caption2}, CardTint(ColorRole::tertiaryText));
    // Eliding in the middle keeps both the start and the end of a long source readable.
    source->setElideMode(Qt::ElideMiddle);
    // An ignored horizontal policy stops a long source from widening the row; it takes the width
    // it is given.
    source->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    texts->addWidget(source);
    auto* meta = row(layout.spacingSmall());
    meta->setContentsMargins(0, 1, 0, 0);
    // Captures by reference, which holds because it is called only within newsRow, while `meta` is
    // in scope.
    const auto label = [&](const char* symbol, std::int64_t value) {
        auto* pair = row(2);
        pair->addWidget(new CardSymbol(QString::fromLatin1(symbol), {FontRole::caption2}, CardTint(ColorRole::tertiaryText)),
                        0, Qt::AlignVCenter);
        pair->addWidget(new CardText(QString::number(value), {FontRole::caption2}, CardTint(ColorRole::tertiaryText)));
        meta->addLayout(pair);
    };
    label("arrow.up"_symbol, item.points);
    meta->addWidget(new CardText(QString::fromStdString(item.timeAgo), {FontRole::caption2}, CardTint(ColorRole::tertiaryText)));
    label("bubble.right"_symbol, item.commentCount);
    meta->addStretch(1);
    texts->addLayout(meta);
    line->addLayout(texts, 1);
    widget->setLayout(line);
    return widget;
}

QWidget* newsContent(std::vector<NewsItem> items) {
    // Read before the move below, after which `items` can no longer be relied on for its size.
    const std::size_t count = items.size();
    // Each row carries the divider below it, except the last.
    auto makeRow = [items = std::move(items)](std::size_t position) -> QWidget* {
        QWidget* story = newsRow(items[position], position);
        if (position + 1 == items.size()) {
            return story;
        }
        // Story and divider share one widget, so the column still has exactly one entry per story
        // and positions match indexes.
        auto* entry = new QWidget;
        auto* stack = column(2);
        stack->addWidget(story);
        stack->addWidget(new CardRule);
        entry->setLayout(stack);
        return entry;
    };
    auto* list = new CardLazyColumn(count, std::move(makeRow), 2);
    list->setObjectName(QStringLiteral("newsList"));
    return list;
}

} // namespace

// The content is built while the base class's arguments are evaluated, before the card exists, so
// newsContent must not need the card. The size is ignored.
NewsCard::NewsCard(CardGridKit::CardSize, const QString& title, const QString& icon, std::optional<QColor> tint,
                   std::vector<NewsItem> items, QWidget* parent)
    : TintedCardChrome(title, icon, tint, ColorRole::warning, newsContent(std::move(items)), parent) {
    setObjectName(QStringLiteral("newsCard"));
}

} // namespace CardGridCards
