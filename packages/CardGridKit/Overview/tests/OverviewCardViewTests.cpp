// The overview cards' wiring: the catalogue's sample of each registered card
// is the card itself, and every card and the sky render offscreen under the
// light and the dark theme.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "CardGridKit/CardGridKitLibrary.h"
#include "CardGridKit/Overview/Views/OverviewCards.h"
#include "CardGridKit/Overview/Views/SkyGradientView.h"
#include "CardGridKit/Overview/Views/WeatherCard.h"
#include "CardGridKit/Views/CardSampleViews.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ThemeNotifications.h"

namespace CardGridOverview {
namespace {

TEST(OverviewCardViews, CatalogueSamplesAreTheCards) {
    registerOverviewCards();
    for (const QString& id : overviewCardIds()) {
        EXPECT_FALSE(CardGridViews::sampleIsPlaceholder(id.toStdString()));
        std::unique_ptr<QWidget> card(CardGridViews::sampleView(id.toStdString(), CardGridKit::CardSize::pill));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->property("cardId").toString(), id);
    }
    std::unique_ptr<QWidget> weather(CardGridViews::sampleView("cardgridkit.overview.weather", CardGridKit::CardSize::small));
    auto* card = dynamic_cast<WeatherCard*>(weather.get());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->accessibleName(), QStringLiteral("Weather, in San Francisco, 72°, Partly Cloudy, high 78°, low 61°"));
    EXPECT_EQ(card->conditionTint(), card->theme().color(PeloxComponents::ColorRole::warning));
}

TEST(OverviewCardViews, CardsAndSkyRenderUnderBothThemes) {
    registerOverviewCards();
    auto& manager = PeloxComponents::ThemeManager::shared();
    const auto modeBefore = manager.selectedThemeMode();
    for (const auto mode : {PeloxComponents::ThemeMode::light, PeloxComponents::ThemeMode::dark}) {
        PeloxComponents::ThemeNotifications::instance().postThemeDidChange(mode);
        QCoreApplication::sendPostedEvents();
        OverviewCardGallery gallery;
        gallery.resize(1100, 800);
        gallery.show();
        QCoreApplication::processEvents();
        const QImage image = gallery.grab().toImage();
        ASSERT_FALSE(image.isNull());
        for (const CardGridKit::CardSize size : {CardGridKit::CardSize::tile, CardGridKit::CardSize::pill,
                                                 CardGridKit::CardSize::small, CardGridKit::CardSize::medium}) {
            WeatherCard weather(size, WeatherCardData::sample());
            weather.resize(300, 180);
            const QImage drawn = weather.grab().toImage();
            int differing = 0;
            const QColor corner = drawn.pixelColor(drawn.width() / 2, drawn.height() - 3);
            for (int y = 0; y < drawn.height(); y += 3)
                for (int x = 0; x < drawn.width(); x += 3) differing += drawn.pixelColor(x, y) != corner;
            EXPECT_GT(differing, 40) << static_cast<int>(size);
        }
    }
    PeloxComponents::ThemeNotifications::instance().postThemeDidChange(modeBefore);
    QCoreApplication::sendPostedEvents();

    // Noon under a clear sky: the top centre is the noon palette's.
    SkyGradientView sky(QStringLiteral("sun.max.fill"), 12);
    sky.resize(99, 99);
    const QImage image = sky.grab().toImage();
    const QColor top = image.pixelColor(49, 0);
    EXPECT_NEAR(top.redF(), 0.12, 0.02);
    EXPECT_NEAR(top.greenF(), 0.48, 0.02);
    EXPECT_NEAR(top.blueF(), 0.84, 0.02);
    EXPECT_EQ(sky.condition(), SkyCondition::clear);
}

} // namespace
} // namespace CardGridOverview

#include "CardGridKit/Overview/Views/WeatherSkyCard.h"

namespace CardGridOverview {
namespace {

TEST(OverviewCardViews, WeatherSkyStripSharesItsWidth) {
    WeatherSkyCard card(CardGridKit::CardSize::medium, WeatherCardData::sample(), SkyHourPoint::sampleHourly(), 12.0);
    card.resize(420, 260);
    (void)card.grab();
    ASSERT_EQ(card.hourCells().size(), 6u);
    EXPECT_NEAR(card.hourCells()[0].width(), card.hourCells()[5].width(), 1e-9);
    WeatherSkyCard noHours(CardGridKit::CardSize::large, WeatherCardData::sample(), {}, 12.0);
    noHours.resize(420, 260);
    (void)noHours.grab();
    EXPECT_TRUE(noHours.hourCells().empty());
    EXPECT_EQ(noHours.accessibleName(), QStringLiteral("Weather, in San Francisco, 72°, Partly Cloudy"));
}

} // namespace
} // namespace CardGridOverview

#include <QLabel>
#include <QPushButton>

#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Overview/Views/DailyQuoteCard.h"

#include <QFontMetricsF>

namespace CardGridOverview {
namespace {

TEST(OverviewCardViews, DailyQuoteLayoutsAndLibraryButton) {
    int opened = 0;
    DailyQuoteCard card(CardGridKit::CardSize::medium, DailyQuoteData::sample(), [&] { ++opened; });
    auto* button = card.findChild<QPushButton*>(QStringLiteral("quoteLibraryButton"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("quoteLibraryCount"))->text(), QStringLiteral("24"));
    DailyQuoteCard sample(CardGridKit::CardSize::small, DailyQuoteData::sample());
    EXPECT_EQ(sample.findChild<QPushButton*>(QStringLiteral("quoteLibraryButton")), nullptr) << "no callback, no button";
    DailyQuoteData anonymous = DailyQuoteData::sample();
    anonymous.author.clear();
    DailyQuoteCard strip(CardGridKit::CardSize::fullWidth, anonymous);
    EXPECT_EQ(strip.findChild<QLabel*>(QStringLiteral("quoteAuthor")), nullptr);
    EXPECT_EQ(strip.findChild<QLabel*>(QStringLiteral("quoteFooter")), nullptr) << "the strip has no footer";

    // The quotation shrinks before it is cut: two lines down to 85 % in the
    // strip, five lines down to 70 % in the stacked card.
    struct Case {
        CardGridKit::CardSize size;
        int maxLines;
        double minimumScale;
    };
    for (const Case& c : {Case{CardGridKit::CardSize::fullWidth, 2, 0.85}, Case{CardGridKit::CardSize::small, 5, 0.7},
                          Case{CardGridKit::CardSize::medium, 5, 0.7}}) {
        DailyQuoteCard quote(c.size, DailyQuoteData::sample());
        auto* text = quote.findChild<CardGridCards::CardText*>(QStringLiteral("quoteText"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->minimumScale(), c.minimumScale);
        const QFontMetricsF metrics(text->resolvedFont());
        const QString longQuote = QString(QStringLiteral("word ")).repeated(200);
        text->setText(longQuote);
        const auto fit = text->fitAt(300);
        EXPECT_EQ(fit.lines.size(), c.maxLines);
        EXPECT_NEAR(fit.scale, c.minimumScale, 1e-9) << "a long quotation shrinks all the way, then is cut";
        EXPECT_TRUE(fit.lines.back().endsWith(QChar(0x2026)));
    }
}

} // namespace
} // namespace CardGridOverview

#include "CardGridKit/Overview/Views/StatusCard.h"
#include "CardGridKit/Views/CardChrome.h"

namespace CardGridOverview {
namespace {

TEST(OverviewCardViews, StatusDotsSpreadAcrossTheRow) {
    StatusBody body(StatusIndicator::samples(), statusSampleNotes());
    body.resize(320, 120);
    (void)body.grab();
    ASSERT_EQ(body.dots().size(), 4u);
    EXPECT_DOUBLE_EQ(body.dots().front().left(), 0);
    EXPECT_GT(body.dots().back().left(), 200) << "the last indicator sits towards the trailing edge";
    EXPECT_EQ(body.levelColor(StatusLevel::green), body.theme().color(PeloxComponents::ColorRole::success));
    std::unique_ptr<QWidget> card(makeStatusCard(CardGridKit::CardSize::small, QStringLiteral("System Status"),
                                                 QStringLiteral("heart.fill"), std::nullopt, {}, {}));
    EXPECT_EQ(static_cast<CardGridViews::CardChrome*>(card.get())->title(), QStringLiteral("System Status"));
}

} // namespace
} // namespace CardGridOverview

#include <QTest>

#include "CardGridKit/Overview/Views/QuickLaunchCard.h"

namespace CardGridOverview {
namespace {

TEST(OverviewCardViews, QuickLaunchTilesRunTheirActions) {
    int runs = 0;
    std::vector<QuickLaunchAction> actions = QuickLaunchAction::samples();
    actions[2].action = [&] { ++runs; };
    QuickLaunchGrid grid(std::move(actions));
    grid.resize(480, 200);
    grid.show();
    EXPECT_GE(grid.columnCount(), 2);
    QuickLaunchTile* calendar = grid.tiles()[2];
    // A click on the tile's padding, away from its symbol and texts.
    QTest::mouseClick(calendar, Qt::LeftButton, {}, QPoint(calendar->width() - 3, calendar->height() - 3));
    EXPECT_EQ(runs, 1);
    grid.resize(200, 300);
    EXPECT_EQ(grid.columnCount(), 1);
    EXPECT_EQ(grid.tiles()[1]->y(), grid.tiles()[0]->y() + grid.tiles()[0]->height() +
                                        static_cast<int>(grid.theme().layout().spacingSmall()));
}

} // namespace
} // namespace CardGridOverview

#include "CardGridKit/Overview/Views/CombinedInsightCard.h"

namespace CardGridOverview {
namespace {

TEST(OverviewCardViews, CombinedInsightShowsHoursOnlyWhenLarge) {
    CombinedInsightCard large(CardGridKit::CardSize::large, CombinedInsightData::sample(), 14.0);
    large.resize(480, 300);
    (void)large.grab();
    EXPECT_EQ(large.drawnHours(), 4);
    CombinedInsightCard medium(CardGridKit::CardSize::medium, CombinedInsightData::sample(), 14.0);
    medium.resize(360, 240);
    (void)medium.grab();
    EXPECT_EQ(medium.drawnHours(), 0);
    EXPECT_EQ(medium.accessibleName().toStdString(), combinedInsightSummary(CombinedInsightData::sample()));
}

} // namespace
} // namespace CardGridOverview

#include "CardGridKit/Overview/Views/IdeaSparkCard.h"

namespace CardGridOverview {
namespace {

TEST(OverviewCardViews, IdeaSparkButtonsFollowTheCallbacks) {
    int opened = 0, shuffled = 0;
    IdeaSparkCard card(CardGridKit::CardSize::medium, IdeaSparkData::sample(), [&] { ++opened; }, [&] { ++shuffled; });
    card.findChild<QPushButton*>(QStringLiteral("ideaShuffle"))->click();
    card.findChild<QPushButton*>(QStringLiteral("ideaOpen"))->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(shuffled, 1);
    EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("ideaPosition"))->text(), QStringLiteral("Spark 1 of 12"));
    IdeaSparkCard sample(CardGridKit::CardSize::medium, IdeaSparkData::sample());
    EXPECT_EQ(sample.findChild<QPushButton*>(QStringLiteral("ideaOpen")), nullptr);
    EXPECT_EQ(sample.findChild<QPushButton*>(QStringLiteral("ideaShuffle")), nullptr);
    IdeaSparkData none = IdeaSparkData::sample();
    none.sparkCount = 0;
    none.note.reset();
    IdeaSparkCard quiet(CardGridKit::CardSize::large, none, [] {});
    EXPECT_EQ(quiet.findChild<QLabel*>(QStringLiteral("ideaPosition")), nullptr) << "no footer without sparks";
    EXPECT_EQ(quiet.findChild<QLabel*>(QStringLiteral("ideaSparkCount")), nullptr);
    EXPECT_EQ(quiet.findChild<QLabel*>(QStringLiteral("ideaNote")), nullptr);
    IdeaChipRow chips(IdeaSparkData::sample().chips);
    chips.resize(120, chips.heightForWidth(120));
    (void)chips.grab();
    EXPECT_TRUE(chips.isStacked()) << "too narrow for one row";
    EXPECT_GT(chips.heightForWidth(120), chips.heightForWidth(2000));
}

} // namespace
} // namespace CardGridOverview

#include <QProgressBar>

#include "CardGridKit/Overview/Views/GamePlanCard.h"

namespace CardGridOverview {
namespace {

TEST(OverviewCardViews, GamePlanStatesAndRefresh) {
    int refreshed = 0;
    GamePlanCard card(CardGridKit::CardSize::small, GamePlanData::sample(), false, [&] { ++refreshed; });
    card.findChild<QPushButton*>(QStringLiteral("gamePlanRefresh"))->click();
    EXPECT_EQ(refreshed, 1);
    EXPECT_NE(card.findChild<QLabel*>(QStringLiteral("gamePlanPreMeeting")), nullptr);
    EXPECT_TRUE(card.findChild<QLabel*>(QStringLiteral("gamePlanMeetingDetails"))->text().endsWith(QStringLiteral("5 attendees")));
    GamePlanCard empty(CardGridKit::CardSize::small, GamePlanData{});
    EXPECT_NE(empty.findChild<QLabel*>(QStringLiteral("gamePlanEmpty")), nullptr);
    EXPECT_EQ(empty.findChild<QPushButton*>(QStringLiteral("gamePlanRefresh")), nullptr) << "no callback, no button";
    GamePlanData loading;
    loading.isLoading = true;
    GamePlanCard busy(CardGridKit::CardSize::small, loading, false, [] {});
    EXPECT_NE(busy.findChild<QProgressBar*>(QStringLiteral("gamePlanSpinner")), nullptr);
    EXPECT_EQ(busy.findChild<QPushButton*>(QStringLiteral("gamePlanRefresh")), nullptr);
    EXPECT_EQ(busy.findChild<QLabel*>(QStringLiteral("gamePlanEmpty")), nullptr) << "only the spinner while loading";
    GamePlanCard embedded(CardGridKit::CardSize::small, GamePlanData::sample(), true);
    EXPECT_TRUE(embedded.isTransparent());
}

} // namespace
} // namespace CardGridOverview

#include "CardGridKit/Overview/Views/PendingRecapCard.h"

namespace CardGridOverview {
namespace {

TEST(OverviewCardViews, PendingRecapBySize) {
    PendingRecapCard small(CardGridKit::CardSize::small, PendingRecapData::sample());
    EXPECT_EQ(small.findChild<QLabel*>(QStringLiteral("pendingMore"))->text(), QStringLiteral("2 more to review"));
    EXPECT_EQ(small.findChild<QLabel*>(QStringLiteral("pendingRowTitle0")), nullptr);
    PendingRecapCard medium(CardGridKit::CardSize::medium, PendingRecapData::sample());
    EXPECT_EQ(medium.findChild<QLabel*>(QStringLiteral("pendingRowTitle1"))->text(), QStringLiteral("Confirm venue hold"));
    EXPECT_EQ(medium.findChild<QLabel*>(QStringLiteral("pendingMore")), nullptr);
    PendingRecapCard empty(CardGridKit::CardSize::small, PendingRecapData{});
    EXPECT_NE(empty.findChild<QLabel*>(QStringLiteral("pendingEmpty")), nullptr);
    EXPECT_EQ(empty.findChild<QLabel*>(QStringLiteral("pendingSummary")), nullptr);
}

} // namespace
} // namespace CardGridOverview

#include "CardGridKit/Overview/Views/CompactCalendarCard.h"

namespace CardGridOverview {
namespace {

TEST(OverviewCardViews, CalendarDaysReportTheirIds) {
    std::string chosen;
    CompactCalendarCard card(CardGridKit::CardSize::small, CompactCalendarData::sample(),
                             [&](const std::string& id) { chosen = id; });
    card.findChild<CalendarDayCell*>(QStringLiteral("calendarDay2"))->click();
    EXPECT_EQ(chosen, "2");
    EXPECT_EQ(card.findChild<QLabel*>(QStringLiteral("calendarEventCount"))->text(), QStringLiteral("7 events"));
    CompactCalendarCard quiet(CardGridKit::CardSize::small, CompactCalendarData{"July", {{"0", "M", 1, false, 0}}});
    EXPECT_EQ(quiet.findChild<QLabel*>(QStringLiteral("calendarEventCount")), nullptr);
    quiet.findChild<CalendarDayCell*>(QStringLiteral("calendarDay0"))->click();  // no callback: nothing happens
}

} // namespace
} // namespace CardGridOverview

#include "CardGridKit/Overview/Views/PhotoGalleryCard.h"

namespace CardGridOverview {
namespace {

TEST(OverviewCardViews, PhotoAddButtonOnlyOnHoverWithCallback) {
    int added = 0;
    PhotoGalleryCard card(CardGridKit::CardSize::small, PhotoTile::samples(), [&] { ++added; });
    EXPECT_FALSE(card.addButtonShown());
    card.setHovered(true);
    EXPECT_TRUE(card.addButtonShown());
    card.findChild<QPushButton*>(QStringLiteral("photoAdd"))->click();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(card.accessibleName(), QStringLiteral("Photo gallery, showing 4 photos"));
    PhotoGalleryCard tile(CardGridKit::CardSize::tile, PhotoTile::samples(), [] {});
    tile.setHovered(true);
    EXPECT_FALSE(tile.addButtonShown()) << "never on the smallest size";
    PhotoGalleryCard empty(CardGridKit::CardSize::medium, {}, [] {});
    empty.setHovered(true);
    EXPECT_FALSE(empty.addButtonShown());
    PhotoGalleryCard sample(CardGridKit::CardSize::medium, PhotoTile::samples());
    sample.setHovered(true);
    EXPECT_FALSE(sample.addButtonShown()) << "no callback, no button";
}

} // namespace
} // namespace CardGridOverview

#include "CardGridKit/Overview/Views/AssistantCard.h"

namespace CardGridOverview {
namespace {

TEST(OverviewCardViews, AssistantTypesWholeCharacters) {
    // A family emoji (one grapheme of several code points) and a flag.
    const QString message = QStringLiteral("A\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F1E9\U0001F1EA!");
    AssistantBody body(message, AssistantQuickAction::samples());
    EXPECT_EQ(body.displayedText(), QString());
    EXPECT_TRUE(body.typeNext());
    EXPECT_EQ(body.displayedText(), QStringLiteral("A"));
    EXPECT_TRUE(body.typeNext());
    EXPECT_EQ(body.displayedText(), QStringLiteral("A\U0001F468\u200D\U0001F469\u200D\U0001F467"));
    EXPECT_TRUE(body.typeNext());
    EXPECT_TRUE(body.displayedText().endsWith(QStringLiteral("\U0001F1E9\U0001F1EA")));
    EXPECT_FALSE(body.typeNext());
    EXPECT_EQ(body.displayedText(), message);
    EXPECT_FALSE(body.typeNext()) << "nothing more to type";
    EXPECT_TRUE(body.shownText().endsWith(QChar(0x258B)));
    body.toggleCursor();
    EXPECT_TRUE(body.shownText().endsWith(QLatin1Char(' ')));
    body.setMessage(QStringLiteral("New"));
    EXPECT_EQ(body.displayedText(), QString()) << "a new message types from the start";
    EXPECT_FALSE(body.cursorVisible()) << "the blink keeps its phase";
    EXPECT_NE(body.findChild<QPushButton*>(QStringLiteral("assistantChip-Mail")), nullptr);
    auto* line = body.findChild<CardGridCards::CardText*>(QStringLiteral("assistantMessage"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->lineSpacing(), 4);
    line->setText(QString(QStringLiteral("wrap ")).repeated(60));
    const auto tall = line->heightForWidth(200);
    line->setLineSpacing(0);
    EXPECT_GT(tall, line->heightForWidth(200)) << "four points between the message's lines";
}

TEST(OverviewCardViews, AssistantChipsKeepTheirLabelOnOneLine) {
    const QFont font;
    const QFontMetrics metrics(font);
    const QString label = QStringLiteral("Calendar");
    struct Case {
        int width;
        bool whole;
    };
    for (const Case& c : {Case{metrics.horizontalAdvance(label) + 2, true}, Case{metrics.horizontalAdvance(label) / 2, false},
                          Case{0, false}}) {
        const QString shown = assistantChipLabel(label, font, c.width);
        EXPECT_EQ(shown == label, c.whole) << c.width;
        EXPECT_LE(metrics.horizontalAdvance(shown), std::max(c.width, metrics.horizontalAdvance(QChar(0x2026))));
        EXPECT_FALSE(shown.contains(QLatin1Char('\n')));
    }
    AssistantBody body(QStringLiteral("Hi"), {{"1", "calendar", "A very long quick action label indeed"}});
    body.resize(160, 200);
    body.show();
    QCoreApplication::processEvents();
    auto* chip = body.findChild<QPushButton*>(QStringLiteral("assistantChip-A very long quick action label indeed"));
    ASSERT_NE(chip, nullptr);
    EXPECT_LE(chip->width(), 160);
    EXPECT_TRUE(chip->text().endsWith(QChar(0x2026))) << chip->text().toStdString();
}

} // namespace
TEST(GamePlanCardTexts, TheMeetingStartIsATimeOfDayInTheLocaleAndZone) {
    // 1,781,020,000 s is 15:46:40 UTC on June 9, 2026: 11:46 AM in New York.
    const MeetingSummary meeting{"Design review", 1'781'020'000, 5, true};
    const QTimeZone newYork(QByteArrayLiteral("America/New_York"));
    const QTimeZone kolkata(QByteArrayLiteral("Asia/Kolkata"));
    struct Case {
        const char* name;
        MeetingSummary meeting;
        QTimeZone zone;
        QLocale locale;
        const char* expected;
    };
    const Case cases[] = {
        {"English, 12 hours", meeting, newYork, QLocale(QLocale::English, QLocale::UnitedStates), "11:46 AM   5 attendees"},
        {"the C locale reads as English", meeting, QTimeZone::utc(), QLocale::c(), "3:46 PM   5 attendees"},
        {"German in another zone", meeting, kolkata, QLocale(QLocale::German, QLocale::Germany), "21:16   5 attendees"},
        {"no start time", MeetingSummary{"Stand-up", std::nullopt, 1, false}, newYork, QLocale::c(), "1 attendee"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(meetingDetailsText(test.meeting, test.zone, test.locale), QString::fromLatin1(test.expected)) << test.name;
    }
}

} // namespace CardGridOverview
