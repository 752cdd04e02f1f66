// Every card of this library at every size it allows, with its sample, under
// the kit's real light and dark themes: it renders, and no text of it is cut
// by the card's edge or drawn in less height than its lines need.
#include "CardGridKit/Cards/CardCatalogueView.h"
#include "CardGridKit/Cards/CardParts.h"
#include "CardGridKit/Cards/FeedCards.h"
#include "CardGridKit/Cards/WorkloadCard.h"
#include "CardGridKit/Cards/CardSamples.h"
#include "CardGridKit/CardGridKitLibrary.h"
#include "CardGridKit/Views/CardSampleViews.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "testing/TemporarySettings.h"

#include <QDBusConnection>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using CardGridKit::CardSize;

// Gives each test a fresh theme manager over its own settings and library, with the card samples
// installed. Tests switch the mode through the manager and attach it to the windows they open.
class CardRenderTest : public ::testing::Test {
protected:
    CardRenderTest() {
        // Comes before the manager is built, since the manager is handed the startup registrars in
        // its constructor.
        PeloxComponents::DesignTokenLoader::installThemeStartup();
        manager = std::make_unique<PeloxComponents::ThemeManager>(library, std::make_unique<QSettings>(), system,
                                                                  PeloxComponents::ThemeManager::startupRegistrars());
        CardGridCards::installCardSamples();
    }

    Testing::TemporarySettings temporary;
    PeloxComponents::ThemeLibrary library;
    // Names a bus connection that isn't opened here and passes a fixed palette, so the desktop's
    // own scheme has no say in the result.
    PeloxComponents::SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    // Declared last and so destroyed first, while the library and the colour scheme it was built
    // with still exist.
    std::unique_ptr<PeloxComponents::ThemeManager> manager;
};

// Texts that are cut: outside the card, or shorter than their lines.
QStringList clippedTexts(QWidget* card) {
    // The texts themselves are collected, so a failed comparison with an empty list prints which
    // ones were cut.
    QStringList clipped;
    for (auto* text : card->findChildren<CardGridCards::CardText*>()) {
        // Visibility is asked relative to the card, which skips texts the card hides itself; empty
        // texts have nothing to cut.
        if (!text->isVisibleTo(card) || text->text().isEmpty()) {
            continue;
        }
        // Moves the text's rectangle into the card's coordinates, however deeply it is nested.
        // Touching the card's edge still counts as inside.
        const QRect box(text->mapTo(card, QPoint(0, 0)), text->size());
        const bool outside = !card->rect().contains(box);
        // A text whose height depends on its width is measured at the width it really got: 30 high
        // where its lines need 45 is squeezed. Other texts are held against their minimum height.
        const bool squeezed = text->hasHeightForWidth() ? text->height() < text->heightForWidth(text->width())
                                                        : text->height() < text->minimumSizeHint().height();
        if (outside || squeezed) {
            clipped << text->text();
        }
    }
    return clipped;
}

// Runs through mode, card and size, with a new window and a new card for each combination, so no
// layout or colour is carried over from the one before.
TEST_F(CardRenderTest, EveryCardRendersAtEveryAllowedSizeInLightAndDarkWithoutCutText) {
    const auto ids = CardGridCards::sampleCardIds();
    ASSERT_FALSE(ids.empty());
    // Optional: when the variable names an existing folder, each picture is also saved there;
    // otherwise nothing is written.
    const QString folder = qEnvironmentVariable("CARD_SCREENSHOTS");
    for (const auto mode : {PeloxComponents::ThemeMode::light, PeloxComponents::ThemeMode::dark}) {
        // Set before the cards are made, so they are built in this mode rather than switched to
        // it.
        manager->setThemeMode(mode);
        for (const auto& id : ids) {
            const auto definition = CardGridKit::CardGridKitLibrary::card(id);
            ASSERT_TRUE(definition) << id;
            EXPECT_FALSE(CardGridViews::sampleIsPlaceholder(id)) << id;
            for (const CardSize size : definition->allowedSizes) {
                QWidget window;
                PeloxComponents::withThemeManager(&window, *manager);
                QWidget* card = CardGridViews::sampleView(id, size);
                ASSERT_NE(card, nullptr) << id;
                // The window owns the card from here and deletes it at the end of the pass. It
                // already carries the theme manager, so the card joins a themed window.
                card->setParent(&window);
                const QSize cell = CardGridCards::catalogueCellSize(*definition, size, card);
                window.resize(cell);
                // The window has no layout, so the card must be given its size by hand.
                card->setGeometry(QRect(QPoint(0, 0), cell));
                window.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << id;
                const QImage image = card->grab().toImage();
                ASSERT_FALSE(image.isNull()) << id;
                // The image is measured in device pixels: a cell of 300 by 150 gives 600 by 300 at
                // a ratio of 2.
                EXPECT_EQ(image.size(), cell * image.devicePixelRatio()) << id;
                EXPECT_EQ(clippedTexts(card), QStringList()) << id << " at " << CardGridKit::displayName(size);
                if (!folder.isEmpty()) {
                    // The name is made of the id, the size as a number and the mode, so no two
                    // combinations of a run share a file.
                    image.save(QDir(folder).filePath(QStringLiteral("%1-%2-%3.png")
                                                         .arg(QString::fromStdString(id))
                                                         .arg(static_cast<int>(size))
                                                         .arg(mode == PeloxComponents::ThemeMode::dark ? "dark" : "light")));
                }
            }
        }
    }
}

TEST_F(CardRenderTest, TheCatalogueShowsEveryCardAtEverySize) {
    CardGridCards::CardCatalogueView catalogue;
    PeloxComponents::withThemeManager(&catalogue, *manager);
    // Each card counts once per allowed size: one with three sizes adds 3.
    std::size_t expected = 0;
    for (const auto& card : CardGridKit::CardGridKitLibrary::allCards()) {
        expected += card.allowedSizes.size();
    }
    std::size_t shown = 0;
    for (auto* widget : catalogue.widget()->findChildren<QWidget*>()) {
        // Widgets are recognised by their cardId property; those without it return an invalid
        // value and add nothing.
        shown += widget->property("cardId").isValid() ? 1 : 0;
    }
    EXPECT_EQ(shown, expected);
}

// Puts two cards that differ only in their tint argument through the same theme switches.
TEST_F(CardRenderTest, ChromeTintsFollowTheThemeUnlessTheHostChoseOne) {
    QWidget window;
    PeloxComponents::withThemeManager(&window, *manager);
    manager->setThemeMode(PeloxComponents::ThemeMode::light);
    auto* themed = new CardGridCards::ActivityFeedCard(CardSize::medium, QStringLiteral("Activity"), QString(),
                                                       std::nullopt, {}, QStringLiteral("Nothing"), 0, &window);
    auto* fixed = new CardGridCards::ActivityFeedCard(CardSize::medium, QStringLiteral("Activity"), QString(),
                                                      QColor(1, 2, 3), {}, QStringLiteral("Nothing"), 0, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The window starts in light, so going to dark first makes both passes a real change.
    for (const auto mode : {PeloxComponents::ThemeMode::dark, PeloxComponents::ThemeMode::light}) {
        manager->setThemeMode(mode);
        // Lets events posted by the mode switch arrive before the tints are read.
        QCoreApplication::processEvents();
        const QColor brand = PeloxComponents::resolvedTheme(themed).color(PeloxComponents::ColorRole::brandPrimary);
        EXPECT_EQ(themed->header()->tint(), brand);
        EXPECT_EQ(fixed->header()->tint(), QColor(1, 2, 3));
    }
}

TEST_F(CardRenderTest, InsightAccentsFollowTheTheme) {
    QWidget window;
    PeloxComponents::withThemeManager(&window, *manager);
    auto* workload = new CardGridCards::WorkloadCard(CardSize::medium, CardGridCards::WorkloadData::sample(), &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Visiting both modes ensures at least one real change after the card was built, whichever
    // mode it started in.
    for (const auto mode : {PeloxComponents::ThemeMode::dark, PeloxComponents::ThemeMode::light}) {
        manager->setThemeMode(mode);
        QCoreApplication::processEvents();
        const auto& theme = PeloxComponents::resolvedTheme(workload);
        const auto rows = workload->findChildren<CardGridViews::InsightMetricListRow*>();
        ASSERT_EQ(rows.size(), 4);
        // The expected colours rest on the order of the sample's metrics: critical first, high
        // second, and medium third, which is checked on the tile.
        EXPECT_EQ(rows[0]->accentColor(), theme.color(PeloxComponents::ColorRole::error));
        EXPECT_EQ(rows[1]->accentColor(), theme.color(PeloxComponents::ColorRole::brandPrimary));
        EXPECT_EQ(workload->findChildren<CardGridViews::InsightMetricTile*>()[2]->accentColor(),
                  theme.color(PeloxComponents::ColorRole::success));
    }
}

} // namespace
