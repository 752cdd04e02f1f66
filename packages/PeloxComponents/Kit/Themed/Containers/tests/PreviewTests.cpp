// The container preview pages: each builds under two themes with its sample
// views, the table of pages has unique ids and titles, and the sample lists
// keep their ids from one build to the next.
#include "PeloxComponents/Kit/Themed/Containers/ContainerPreviews.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include "PeloxComponents/Kit/Themed/Containers/ThemedContentUnavailableView.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedDisclosureGroup.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedForEach.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedForm.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedGrid.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedGroupBox.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedList.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedOutlineGroup.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedSection.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedViewThatFits.h"
#include "PeloxComponents/Kit/Themed/Containers/tests/ThemedTestThemes.h"
#include "PeloxComponents/Kit/Themed/Gauges/ThemedTimelineView.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeFont.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;

// The search is recursive and matches the object name alone, so chips nested inside containers
// count too.
int previewChips(const QWidget& page) {
    return static_cast<int>(page.findChildren<QWidget*>(QStringLiteral("preview.chip")).size());
}

// Matches by type, subclasses included, at any depth, so a page's count also takes in widgets
// nested within one another. Each instantiation serves as a plain function in the table of cases
// below.
template <typename Widget>
int previewCount(const QWidget& page) {
    return static_cast<int>(page.findChildren<Widget*>().size());
}

// Walks the page table and the expected table side by side by index. Each page is built afresh for
// each theme, and its samples are counted with the function its case supplies.
TEST(ThemedContainerPreviews, EveryPageBuildsUnderBothThemesWithItsSamples) {
    struct Case {
        const char* id;
        // Pages are measured in different ways: by named chips, by widgets of one type, or by
        // model rows where an item view draws its rows without a child widget for each.
        std::function<int(const QWidget&)> count;
        int expected;
    };
    // The order is part of the check: entry n here is compared with entry n of
    // themedContainerPreviews(), so a page added or moved there needs the same change here.
    const Case cases[] = {
        {"themed-for-each", previewChips, 5},
        {"themed-lazy-h-grid", previewChips, 20},
        {"themed-lazy-h-stack", previewChips, 50},
        {"themed-lazy-v-grid", previewChips, 20},
        {"themed-lazy-v-stack", previewChips, 50},
        {"themed-list", [](const QWidget& page) { return page.findChild<QListView*>()->model()->rowCount(); }, 5},
        {"themed-outline-group", [](const QWidget& page) { return page.findChild<QTreeView*>()->model()->rowCount(); }, 3},
        {"themed-scroll-view", previewChips, 20},
        {"themed-table", [](const QWidget& page) { return page.findChild<QTableView*>()->model()->rowCount(); }, 8},
        {"themed-content-unavailable-view", previewCount<ThemedContentUnavailableView>, 1},
        {"themed-disclosure-group", previewCount<ThemedDisclosureGroup>, 3},
        {"themed-form", previewCount<ThemedSection>, 2},
        {"themed-grid", previewChips, 6},
        {"themed-group-box", previewCount<ThemedGroupBox>, 2},
        {"themed-section", previewCount<ThemedSection>, 2},
        {"themed-timeline-view", previewCount<ThemedTimelineView>, 1},
        {"themed-view-that-fits", previewCount<ThemedViewThatFits>, 1},
    };
    const ThemedPreviewList& previews = themedContainerPreviews();
    // This has to be fatal, because the loop below uses an index from previews to read cases; a
    // longer page list would run past the end of the array.
    ASSERT_EQ(previews.size(), std::size(cases));
    const ThemePointer light = ThemedWrapperTests::distinctTheme(QStringLiteral("preview-light"), 8, 12, 16, {4, 8, 12, 20});
    const ThemePointer dark =
        ThemedWrapperTests::distinctTheme(QStringLiteral("preview-dark"), 6, 10, 20, {3, 6, 10, 20}, 200);
    // A set drops duplicates, so after the loop each set is as large as the page list only if no
    // id or title occurred twice.
    QSet<QString> ids;
    QSet<QString> titles;
    for (std::size_t index = 0; index < previews.size(); ++index) {
        const ThemedPreviewEntry& entry = previews[index];
        const Case& sample = cases[index];
        SCOPED_TRACE(entry.id.toStdString());
        EXPECT_EQ(entry.id, QString::fromLatin1(sample.id));
        EXPECT_TRUE(entry.title.startsWith(QStringLiteral("Themed ")));
        ids.insert(entry.id);
        titles.insert(entry.title);
        for (const ThemePointer& theme : {light, dark}) {
            // The built page has no other owner here. It is destroyed at the end of each pass, so
            // the dark page never shares widgets with the light one.
            std::unique_ptr<QWidget> page(entry.build());
            ASSERT_NE(page, nullptr);
            // The theme is set before the page is sized and shown, so both the count and the grab
            // see the page under that theme.
            setTheme(page.get(), theme);
            page->resize(900, 700);
            page->show();
            EXPECT_EQ(sample.count(*page), sample.expected);
            // Grabbing renders the whole page, which runs the painting code under this theme. Only
            // a null pixmap fails; no pixels are compared.
            EXPECT_FALSE(page->grab().isNull());
        }
    }
    EXPECT_EQ(ids.size(), static_cast<qsizetype>(previews.size()));
    EXPECT_EQ(titles.size(), static_cast<qsizetype>(previews.size()));
}

// Reads the ids through the list's model from two separate builds and compares them as ordered
// lists, so the same ids in another order would fail as well.
TEST(ThemedContainerPreviews, SampleListsKeepTheirIdsAcrossBuilds) {
    const auto firstIds = [](const QWidget& page) {
        const QAbstractItemModel* rows = page.findChild<QListView*>()->model();
        QStringList ids;
        for (int row = 0; row < rows->rowCount(); ++row) {
            // The row's id is read from the user role, not from its display text.
            ids.append(rows->index(row, 0).data(Qt::UserRole).toString());
        }
        return ids;
    };
    // Both pages stay alive to the end of the test. Were the first destroyed early, the second
    // model could land at the same address and the pointer comparison would mean nothing.
    std::unique_ptr<QWidget> first(makeThemedListPreview());
    std::unique_ptr<QWidget> second(makeThemedListPreview());
    const QStringList ids = firstIds(*first);
    EXPECT_EQ(ids.size(), 5);
    EXPECT_FALSE(ids.first().isEmpty());
    EXPECT_EQ(ids, firstIds(*second));
    // Each build has view models of its own.
    EXPECT_NE(first->findChild<QListView*>()->model(), second->findChild<QListView*>()->model());
}

// Resizes one live page from wide to narrow, so the view must change its choice after it has
// already settled on one: index 0 at 1100 pixels, index 1 at 220.
TEST(ThemedContainerPreviews, TheViewThatFitsPageNarrowsToItsColumn) {
    std::unique_ptr<QWidget> page(makeThemedViewThatFitsPreview());
    page->show();
    auto* fits = page->findChild<ThemedViewThatFits*>();
    ASSERT_NE(fits, nullptr);
    page->resize(1100, 400);
    // Layout work after a resize can wait in posted events, so they are run before the choice is
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(fits->chosen(), 0);
    page->resize(220, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(fits->chosen(), 1);
}

} // namespace

namespace {

using namespace PeloxComponents::Kit;

// Building times in UTC from a millisecond count lets the cases use small round numbers and keeps
// the machine's time zone out of the results.
QDateTime previewTestAt(qint64 milliseconds) { return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC); }

TEST(ThemedTimelinePreviews, CountdownProgressAndRelativeTexts) {
    struct CountdownCase {
        qint64 left;
        TimelinePreviewCountdown shown;
    };
    // Seconds left are rounded down, and the flag turns true only when no time is left. So 59,900
    // ms shows 59, and 1 ms shows 0 while still running; at 0 ms the flag is set, and 5 seconds
    // past the end the number stays at 0 instead of going negative.
    const CountdownCase countdowns[] = {
        {60'000, {false, 60}}, {59'900, {false, 59}}, {500, {false, 0}}, {1, {false, 0}}, {0, {true, 0}}, {-5'000, {true, 0}},
    };
    for (const CountdownCase& sample : countdowns) {
        SCOPED_TRACE(sample.left);
        // The end time comes first and the current time second. With 59,900 ms left they are
        // 1,059,900 and 1,000,000.
        EXPECT_EQ(timelinePreviewCountdown(previewTestAt(1'000'000 + sample.left), previewTestAt(1'000'000)), sample.shown);
    }
    EXPECT_DOUBLE_EQ(timelinePreviewProgress(previewTestAt(0)), 0.5);
    // A quarter turn of a sine wave in seconds is pi/2, cut here to 1570 ms. For a sine scaled to
    // 0..1, which also gives the 0.5 at time zero, that falls about 0.00000016 short of the peak,
    // hence the tolerance.
    EXPECT_NEAR(timelinePreviewProgress(previewTestAt(static_cast<qint64>(std::acos(-1.0) / 2 * 1000))), 1.0, 1e-6);
    struct PercentCase {
        double progress;
        const char* text;
    };
    // Percentages are cut, not rounded: 0.999 gives 99%, so 100% appears only when the progress is
    // complete.
    const PercentCase percents[] = {{0.734, "73%"}, {0.999, "99%"}, {1.0, "100%"}, {0, "0%"}};
    for (const PercentCase& sample : percents) {
        EXPECT_EQ(timelinePreviewPercentText(sample.progress), QString::fromLatin1(sample.text));
    }
    // Ten thousand seconds after the epoch, which leaves room to step back 7300 seconds and stay
    // above zero.
    const QDateTime now = previewTestAt(10'000'000);
    EXPECT_EQ(timelinePreviewRelativeText(now.addSecs(-3600), now), QStringLiteral("Posted 1 hour ago"));
    // 7300 seconds is two hours and 100 seconds; the remainder is dropped.
    EXPECT_EQ(timelinePreviewRelativeText(now.addSecs(-7300), now), QStringLiteral("Posted 2 hours ago"));
    EXPECT_EQ(timelinePreviewRelativeText(now.addSecs(-30), now), QStringLiteral("Posted 30 seconds ago"));
    // A post time in the future reads as 0 seconds, not as a negative age.
    EXPECT_EQ(timelinePreviewRelativeText(now.addSecs(30), now), QStringLiteral("Posted 0 seconds ago"));
}

// The countdown's texts: the number is 60 points, bold and rounded in plain
// digits; "Time's Up!" is in the title font, bold and red; the update rates'
// third row is an orange card.
TEST(ThemedTimelinePreviews, CountdownFontsAndRateTints) {
    // Four digits are where a locale's grouping would first show, as in "1,234".
    EXPECT_EQ(timelinePreviewSecondsText({false, 1234}), QStringLiteral("1234"));
    EXPECT_EQ(timelinePreviewPercentText(0.734), QStringLiteral("73%"));
    const QFont number = timelinePreviewCountdownFont();
    // The expected size goes through the same toQFont conversion instead of being the literal 60,
    // so the check doesn't depend on how that conversion sets sizes.
    EXPECT_EQ(number.pointSizeF(), ThemeFont::system(60).toQFont().pointSizeF());
    EXPECT_EQ(number.weight(), QFont::Bold);

    std::unique_ptr<QWidget> countdown(makeThemedTimelineViewCountdownPreview());
    countdown->show();
    const QFont body = QLabel().font();
    // Qt reports a negative point size for a font set in pixels, and 10 then stands in. With a
    // 10-point body the cases below expect 18 and 8.5 points.
    const double bodySize = body.pointSizeF() > 0 ? body.pointSizeF() : 10;
    struct Case {
        const char* name;
        double pointSize;
        QFont::Weight weight;
    };
    const Case cases[] = {
        {"preview.seconds", number.pointSizeF(), QFont::Bold},
        {"preview.timeUp", bodySize * 1.8, QFont::Bold},
        {"preview.secondsCaption", bodySize * 0.85, QFont::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = countdown->findChild<QLabel*>(QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr);
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), c.pointSize);
        EXPECT_EQ(label->font().weight(), c.weight);
    }
    // The accent texts keep their hue and read on the theme's ground and the
    // panel's grey wash.
    for (const char* name : {"preview.timeUp", "preview.seconds"}) {
        // Used without a null check because the loop above has already asserted that both names
        // exist.
        auto* label = countdown->findChild<QLabel*>(QString::fromLatin1(name));
        // The time-up label is hidden while the countdown runs, and Qt may put off polishing a
        // widget until it is first shown. Polishing it here settles its palette before the ink is
        // read.
        label->ensurePolished();
        const QColor ink = label->palette().color(QPalette::WindowText);
        const QColor ground = resolvedTheme(label).color(ColorRole::primaryBackground);
        // The wash is mid grey at alpha 26 of 255, about a tenth; over a white ground it would
        // come to roughly 242 grey. 4.5 is the WCAG AA minimum contrast for normal text.
        EXPECT_GE(contrastRatio(ink, opaqueOver(QColor(128, 128, 128, 26), ground)), 4.5) << name;
        EXPECT_GE(contrastRatio(ink, ground), 4.5) << name;
    }
    const QColor timeUp =
        countdown->findChild<QLabel*>(QStringLiteral("preview.timeUp"))->palette().color(QPalette::WindowText);
    // The margin leaves room for a shade adjusted for contrast, while a grey, with red and green
    // equal, would fail.
    EXPECT_GT(timeUp.red(), timeUp.green() + 60);

    const auto rows = timelinePreviewRateRows();
    ASSERT_EQ(rows.size(), 3u);
    const QColor tints[] = {QColor(Qt::blue), QColor(Qt::green), QColor(255, 149, 0)};
    std::unique_ptr<QWidget> rates(makeThemedTimelineViewUpdateRatesPreview());
    rates->show();
    QList<QColor> fills;
    for (QWidget* panel : rates->findChildren<QWidget*>(QStringLiteral("preview.panel"))) {
        // Panels without a rate label are skipped. The fill is read from a property on the panel
        // rather than from painted pixels, and the fills are gathered in child order, which has to
        // match the order of the rows.
        if (panel->findChild<QLabel*>(QStringLiteral("preview.rate"))) fills << panel->property("previewFill").value<QColor>();
    }
    // Fatal, since the loop below indexes the fills by row.
    ASSERT_EQ(fills.size(), 3);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(rows[row].tint, tints[row]);
        QColor expected = tints[row];
        // Color equality includes alpha, so a panel with the right hue but another opacity fails.
        expected.setAlphaF(0.1f);
        EXPECT_EQ(fills[row], expected);
    }
    EXPECT_STREQ(rows[2].key, "Every 5s: %1");
}

// Formats one instant for several zone and locale pairs, so a difference between the texts can
// come only from the zone or the locale.
TEST(ThemedTimelinePreviews, TimesFollowTheLocaleAndTheZone) {
    // 19:05:09 UTC on March 5, 2026: 2:05:09 PM in New York, 00:35:09 on
    // March 6 in Kolkata.
    const QDateTime tick(QDate(2026, 3, 5), QTime(19, 5, 9), QTimeZone::utc());
    // A named zone brings its daylight saving rules. On this date New York is still on standard
    // time, five hours behind UTC, which turns 19:05 into 2:05 PM.
    const QTimeZone newYork(QByteArrayLiteral("America/New_York"));
    const QTimeZone kolkata(QByteArrayLiteral("Asia/Kolkata"));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        const char* name;
        QTimeZone zone;
        QLocale locale;
        TimelinePreviewTimes shown;
    };
    const Case cases[] = {
        {"English", newYork, english, {"2:05 PM", "2:05:09 PM", "Mar 5, 2026"}},
        {"the C locale reads as English", newYork, QLocale::c(), {"2:05 PM", "2:05:09 PM", "Mar 5, 2026"}},
        {"German in another zone", kolkata, german, {"00:35", "00:35:09", QStringLiteral("6. M\u00e4rz 2026")}},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        const TimelinePreviewTimes shown = timelinePreviewTimes(tick, sample.zone, sample.locale);
        // The texts must match exactly, including the plain space before "PM"; locale data that
        // puts a narrow no-break space there would fail.
        EXPECT_EQ(shown.time, sample.shown.time);
        EXPECT_EQ(shown.clock, sample.shown.clock);
        EXPECT_EQ(shown.day, sample.shown.day);
    }
}

// First builds, shows and paints each further page, then looks at a fresh countdown in its running
// state, and last counts the views on the rates page.
TEST(ThemedTimelinePreviews, TheFurtherTimelinePagesBuildAndTheCountdownRuns) {
    for (const auto& build : {makeThemedTimelineViewDigitalClockPreview, makeThemedTimelineViewCountdownPreview,
                              makeThemedTimelineViewAnimatedProgressPreview, makeThemedTimelineViewUpdateIndicatorPreview,
                              makeThemedTimelineViewUpdateRatesPreview, makeThemedTimelineViewRelativeTimePreview}) {
        std::unique_ptr<QWidget> page(build());
        page->show();
        EXPECT_FALSE(page->findChildren<ThemedTimelineView*>().isEmpty());
        EXPECT_FALSE(page->grab().isNull());
    }
    std::unique_ptr<QWidget> countdown(makeThemedTimelineViewCountdownPreview());
    countdown->show();
    auto* seconds = countdown->findChild<QLabel*>(QStringLiteral("preview.seconds"));
    ASSERT_NE(seconds, nullptr);
    // isHidden reports the label's own hidden state, so the pair of checks shows which of the two
    // texts the countdown has switched on.
    EXPECT_FALSE(seconds->isHidden());
    EXPECT_TRUE(countdown->findChild<QLabel*>(QStringLiteral("preview.timeUp"))->isHidden());
    // Text that isn't a number converts to 0 and so fails the lower bound. The range allows for
    // time passing between build and read: with seconds rounded down, a 60-second countdown reads
    // 59 after its first millisecond.
    const int shown = seconds->text().toInt();
    EXPECT_GE(shown, 58);
    EXPECT_LE(shown, 60);
    EXPECT_NE(countdown->findChild<QPushButton*>(QStringLiteral("preview.reset")), nullptr);
    std::unique_ptr<QWidget> rates(makeThemedTimelineViewUpdateRatesPreview());
    // Counted without showing the page, so the three views, one for each rate row, must exist as
    // soon as it is built.
    EXPECT_EQ(rates->findChildren<ThemedTimelineView*>().size(), 3);
}

} // namespace
