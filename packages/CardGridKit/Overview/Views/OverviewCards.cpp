/*
 * Feeds the card catalogue with sample widgets for the overview cards and builds a scrolling
 * gallery page from them. One set of id constants ties the parts together: registerOverviewCards
 * binds each id to a builder, overviewCardIds lists the same ids, and the gallery uses an id both
 * to find the catalogue definition and to ask for the sample view. Registration has to run before
 * a gallery is built, because the gallery passes over a null sample view and would show titles
 * without cards. The gallery gives each card its size from a fixed table and wraps the cards into
 * rows, and the sky sampler closes the page when the full id list is shown.
 */
#include "CardGridKit/Overview/Views/OverviewCards.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "CardGridKit/CardGridKitLibrary.h"
#include "CardGridKit/Overview/Views/AssistantCard.h"
#include "CardGridKit/Overview/Views/BusinessQuotesCard.h"
#include "CardGridKit/Overview/Views/CombinedInsightCard.h"
#include "CardGridKit/Overview/Views/CompactCalendarCard.h"
#include "CardGridKit/Overview/Views/DailyQuoteCard.h"
#include "CardGridKit/Overview/Views/GamePlanCard.h"
#include "CardGridKit/Overview/Views/IdeaSparkCard.h"
#include "CardGridKit/Overview/Views/PendingRecapCard.h"
#include "CardGridKit/Overview/Views/PhotoGalleryCard.h"
#include "CardGridKit/Overview/Views/QuickLaunchCard.h"
#include "CardGridKit/Overview/Views/SkyGradientView.h"
#include "CardGridKit/Overview/Views/StatusCard.h"
#include "CardGridKit/Overview/Views/WeatherCard.h"
#include "CardGridKit/Overview/Views/WeatherSkyCard.h"
#include "CardGridKit/Views/CardSampleViews.h"

namespace CardGridOverview {

using CardGridKit::CardSize;

namespace {

// These strings are lookup keys. Each one has to equal the id in the catalogue, since the gallery
// skips an id for which the catalogue has no definition.
constexpr const char* weatherCardId = "cardgridkit.overview.weather";
constexpr const char* weatherSkyCardId = "cardgridkit.overview.weather-sky";
constexpr const char* dailyQuoteCardId = "cardgridkit.overview.daily-quote";
constexpr const char* statusCardId = "cardgridkit.status";
constexpr const char* quickLaunchCardId = "cardgridkit.quick-launch";
constexpr const char* combinedInsightCardId = "cardgridkit.overview.combined-insight";
constexpr const char* ideaSparkCardId = "cardgridkit.overview.idea-spark";
constexpr const char* somedayCardId = "cardgridkit.overview.someday";
constexpr const char* gamePlanCardId = "cardgridkit.overview.game-plan";
constexpr const char* gamePlanFollowUpCardId = "cardgridkit.overview.game-plan-follow-up";
constexpr const char* businessQuotesCardId = "cardgridkit.crm.business-quotes";
constexpr const char* pendingRecapCardId = "cardgridkit.overview.pending-recap";
constexpr const char* calendarCardId = "cardgridkit.overview.calendar";
constexpr const char* photoGalleryCardId = "cardgridkit.overview.photo-gallery";
constexpr const char* assistantCardId = "cardgridkit.assistant";

// Gives the box a card gets in the gallery. The width is exact, while the height is a minimum for
// cards that share a row, because the gallery raises it when the content needs more.
QSize overviewCardSize(CardSize size) {
    switch (size) {
    case CardSize::tile: return {150, 120};
    case CardSize::pill: return {240, 72};
    case CardSize::small: return {240, 180};
    case CardSize::medium: return {360, 240};
    case CardSize::large: return {480, 340};
    default: break;
    }
    // Reached by the full width size. The gallery uses only the height of 90 here and leaves the
    // width to the page layout.
    return {900, 90};
}

} // namespace

// Stores one builder per id. A builder runs when a view is asked for, so each request gets a new
// widget with fresh sample data. No parent is passed to the cards, so the caller has to adopt the
// result, as the gallery does with setParent. A new card needs an entry both here and in
// overviewCardIds.
void registerOverviewCards() {
    CardGridViews::registerSampleView(weatherCardId, [](CardSize size) -> QWidget* {
        return new WeatherCard(size, WeatherCardData::sample());
    });
    // Uses the same weather sample as the plain weather card and adds the hourly points, so both
    // cards show matching data.
    CardGridViews::registerSampleView(weatherSkyCardId, [](CardSize size) -> QWidget* {
        return new WeatherSkyCard(size, WeatherCardData::sample(), SkyHourPoint::sampleHourly());
    });
    CardGridViews::registerSampleView(dailyQuoteCardId, [](CardSize size) -> QWidget* {
        return new DailyQuoteCard(size, DailyQuoteData::sample());
    });
    CardGridViews::registerSampleView(statusCardId, [](CardSize size) -> QWidget* {
        return makeStatusCard(size, QStringLiteral("System Status"), QStringLiteral("heart.fill"), std::nullopt,
                              StatusIndicator::samples(), statusSampleNotes());
    });
    CardGridViews::registerSampleView(quickLaunchCardId, [](CardSize size) -> QWidget* {
        return makeQuickLaunchCard(size, QStringLiteral("Quick Launch"), QStringLiteral("square.grid.2x2"), std::nullopt,
                                   QuickLaunchAction::samples());
    });
    CardGridViews::registerSampleView(combinedInsightCardId, [](CardSize size) -> QWidget* {
        return new CombinedInsightCard(size, CombinedInsightData::sample());
    });
    CardGridViews::registerSampleView(ideaSparkCardId, [](CardSize size) -> QWidget* {
        return new IdeaSparkCard(size, IdeaSparkData::sample());
    });
    CardGridViews::registerSampleView(somedayCardId, [](CardSize size) -> QWidget* {
        return new SomedayCard(size, SomedayData::sample());
    });
    CardGridViews::registerSampleView(gamePlanCardId, [](CardSize size) -> QWidget* {
        return new GamePlanCard(size, GamePlanData::sample());
    });
    CardGridViews::registerSampleView(gamePlanFollowUpCardId, [](CardSize size) -> QWidget* {
        return new GamePlanFollowUpCard(size, GamePlanData::sample(), CardGridCards::FollowUpItem::samples());
    });
    CardGridViews::registerSampleView(businessQuotesCardId, [](CardSize size) -> QWidget* {
        return new BusinessQuotesCard(size, BusinessQuotesData::sample());
    });
    CardGridViews::registerSampleView(pendingRecapCardId, [](CardSize size) -> QWidget* {
        return new PendingRecapCard(size, PendingRecapData::sample());
    });
    CardGridViews::registerSampleView(calendarCardId, [](CardSize size) -> QWidget* {
        return new CompactCalendarCard(size, CompactCalendarData::sample());
    });
    CardGridViews::registerSampleView(photoGalleryCardId, [](CardSize size) -> QWidget* {
        return new PhotoGalleryCard(size, PhotoTile::samples());
    });
    CardGridViews::registerSampleView(assistantCardId, [](CardSize size) -> QWidget* {
        return makeAssistantCard(size, QString::fromStdString(assistantSampleMessage()), AssistantQuickAction::samples());
    });
}

// The order matters: it is the order of the cards in the gallery, and the gallery compares its ids
// with this list, order included, to decide whether to add the sky sampler.
QStringList overviewCardIds() {
    return {QString::fromLatin1(weatherCardId), QString::fromLatin1(weatherSkyCardId),
            QString::fromLatin1(dailyQuoteCardId), QString::fromLatin1(statusCardId),
            QString::fromLatin1(quickLaunchCardId), QString::fromLatin1(combinedInsightCardId),
            QString::fromLatin1(ideaSparkCardId), QString::fromLatin1(somedayCardId),
            QString::fromLatin1(gamePlanCardId), QString::fromLatin1(gamePlanFollowUpCardId),
            QString::fromLatin1(businessQuotesCardId), QString::fromLatin1(pendingRecapCardId),
            QString::fromLatin1(calendarCardId), QString::fromLatin1(photoGalleryCardId),
            QString::fromLatin1(assistantCardId)};
}

// Builds a grid with a labelled sky per sample. The page belongs to the given parent, and the
// cells belong to the page.
QWidget* makeSkySampler(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(12);
    struct Sample {
        const char* symbol;
        double hour;
    };
    // Hours are decimal, and the label prints them that way with two places: 14.75 stays 14.75 and
    // 12 gains two zeros, with the separator of the current locale.
    const Sample samples[] = {{"sun.max.fill", 12}, {"cloud.sun.fill", 14.75}, {"cloud.rain.fill", 8},
                              {"tornado", 17.5},   {"cloud.snow.fill", 10},   {"cloud.fog.fill", 6.5},
                              {"moon.stars.fill", 23}, {"sun.horizon.fill", 19.5}};
    int index = 0;
    for (const Sample& sample : samples) {
        auto* cell = new QWidget(page);
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        auto* sky = new SkyGradientView(QString::fromLatin1(sample.symbol), sample.hour, cell);
        sky->setMinimumSize(180, 110);
        column->addWidget(sky, 1);
        column->addWidget(new QLabel(QStringLiteral("%1 at %2").arg(QString::fromLatin1(sample.symbol),
                                                                   QLocale().toString(sample.hour, 'f', 2)),
                                     cell));
        // Fills four columns from left to right. Index 5 gives row 5 / 4 = 1 and column 5 % 4 = 1,
        // so the eight samples make two full rows.
        grid->addWidget(cell, index / 4, index % 4);
        ++index;
    }
    return page;
}

namespace {

// Also drives the wrapping of the cards: rowLimit below works out as 1140 - 2 * 24 - 24 = 1068, so
// a change here moves the point where rows break.
constexpr int galleryMinimumWidth = 1140;
constexpr int galleryMargin = 24;
constexpr int cardSpacing = 24;
// The widest row of cards: the page at the gallery's least width, less its
// margins and room for the vertical scroll bar.
constexpr int rowLimit = galleryMinimumWidth - 2 * galleryMargin - 24;

} // namespace

// Builds the whole page once, from the ids passed in. An id without a definition is dropped
// together with its title, and a size without a sample view leaves no gap.
OverviewCardGallery::OverviewCardGallery(QWidget* parent, QStringList ids) : QScrollArea(parent) {
    setObjectName(QStringLiteral("overviewCardGallery"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(galleryMargin, galleryMargin, galleryMargin, galleryMargin);
    layout->setSpacing(16);
    // An exact list comparison: the same ids in another order do not count as everything.
    const bool everything = ids == overviewCardIds();
    for (const QString& id : ids) {
        const auto definition = CardGridKit::CardGridKitLibrary::card(id.toStdString());
        if (!definition) continue;
        layout->addWidget(new QLabel(QString::fromStdString(definition->displayName), page));
        // The sizes of a card side by side, in rows no wider than the gallery
        // at its least width, so no card runs past the right edge.
        QWidget* row = nullptr;
        QHBoxLayout* cards = nullptr;
        int rowWidth = 0;
        // Closes the open row, if there is one, and starts an empty one. The first call finds no
        // row and only opens one. The stretch keeps the cards packed to the left.
        const auto newRow = [&] {
            if (cards != nullptr) {
                cards->addStretch(1);
                layout->addWidget(row);
            }
            row = new QWidget(page);
            cards = new QHBoxLayout(row);
            cards->setContentsMargins(0, 0, 0, 16);
            cards->setSpacing(cardSpacing);
            rowWidth = 0;
        };
        newRow();
        for (const CardSize size : definition->allowedSizes) {
            QWidget* card = CardGridViews::sampleView(id.toStdString(), size);
            if (card == nullptr) continue;
            // A card across the grid gets a row of its own, above the others.
            if (size == CardSize::fullWidth) {
                card->setParent(page);
                card->setFixedHeight(overviewCardSize(size).height());
                // Goes into the page layout at once, whereas the open row joins only when it is
                // closed. The card therefore lands above that row even when the row already holds
                // cards.
                layout->addWidget(card);
                continue;
            }
            // A card of its own height (the intrinsic contract) takes what its content needs.
            const QSize box = overviewCardSize(size);
            // Tile, pill, small and medium in that order take 150 + 24 + 240 + 24 + 240 + 24 + 360
            // = 1062, which fits in 1068. A large card would need 24 + 480 more and starts a new
            // row. The test for a width above zero keeps a first card from leaving an empty row
            // behind.
            if (rowWidth > 0 && rowWidth + cardSpacing + box.width() > rowLimit) {
                newRow();
            }
            rowWidth += (rowWidth > 0 ? cardSpacing : 0) + box.width();
            card->setParent(row);
            // Asks for the height at the width the card will really get, since wrapped content
            // grows as it narrows. A small card that needs 210 becomes 240 by 210, and one that
            // needs 150 keeps the 180 of its box.
            const int needed = card->hasHeightForWidth() ? card->heightForWidth(box.width()) : card->sizeHint().height();
            card->setFixedSize(box.width(), std::max(box.height(), needed));
            cards->addWidget(card, 0, Qt::AlignTop);
        }
        // The last row has no later call of newRow to close it, so it is closed here.
        cards->addStretch(1);
        layout->addWidget(row);
    }
    if (everything) {
        layout->addWidget(new QLabel(tr("The sky behind the weather cards"), page));
        layout->addWidget(makeSkySampler(page));
    }
    layout->addStretch(1);
    // Comes after the page has its layout and content, as QScrollArea expects. The scroll area
    // owns the page from here on.
    setWidget(page);
    setMinimumSize(galleryMinimumWidth, 640);
}

} // namespace CardGridOverview

#include "moc_OverviewCards.cpp"
