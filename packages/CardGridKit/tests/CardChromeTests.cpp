// Card chrome, metrics, gradient wash and surfaces: metric values and their
// thread rule, the wash's geometry and when it drifts, what a card-owned and a
// host-owned surface draw, and the chrome's layout and header.
#include "CardGridKit/Views/CardChrome.h"
#include "CardGridKit/Views/CardChromeMetrics.h"
#include "CardGridKit/Views/CardGradientWash.h"
#include "CardGridKit/Views/CardGridSurface.h"
#include "CardGridKit/Views/CardSampleViews.h"
#include "CardGridKit/Views/CardSurfaceOwnershipKey.h"
#include "CardGridKit/Views/InsightCardChrome.h"
#include "CardGridKit/Views/SampleDashboard.h"
#include "CardGridKit/Views/CardGridView.h"
#include "CardGridKit/Views/CardPickerSheet.h"
#include "CardGridKit/Views/QtNumberLocale.h"
#include "ViewTestSupport.h"

#include "CardGridKit/CardGridKitLibrary.h"
#include "CardGridKit/CardValueFormat.h"
#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "testing/WaitUntil.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <thread>

namespace CardGridViewsTests {
namespace {

using CardGridViews::CardGradientEnhancement;
using CardGridViews::CardGradientWash;
namespace Metrics = CardGridViews::CardChromeMetrics;
using namespace Symbols::Literals;

TEST(CardChromeMetrics, OffTheUiThreadTheyAreTheBuiltInTokens) {
    std::vector<double> values;
    CardGradientEnhancement subtle;
    // A thread of its own: a pool task may be run by the waiting thread itself.
    std::thread([&] {
        // The order matches the expected list below: padding 16, dense padding 12, stack 8, corner
        // radius 10, edge 0.5, key shadow radius 4 and ambient shadow offset 2. Tests further down
        // build on the 16, 12 and 8.
        values = {Metrics::contentPadding(), Metrics::contentPaddingDense(), Metrics::stack(), Metrics::cornerRadius(),
                  Metrics::edgeWidth(), Metrics::keyShadowRadius(), Metrics::ambientShadowY()};
        subtle = CardGradientEnhancement::subtle();
    }).join();
    // The join above makes the thread's writes visible here, so the values can be compared without
    // a lock.
    EXPECT_EQ(values, (std::vector<double>{16, 12, 8, 10, 0.5, 4, 2}));
    EXPECT_EQ(subtle, (CardGradientEnhancement{0.1, 14, true}));
}

// The inner radius is the outer one less the inset: 12 less 4 is 8, while 10 less 16 is held at 0.
// std::nullopt falls back to the card's radius, read at run time so the case holds under any token
// value.
TEST(CardChromeMetrics, InnerRadiusStaysConcentricAndNeverNegative) {
    EXPECT_DOUBLE_EQ(Metrics::innerCornerRadius(12.0, 4), 8);
    EXPECT_DOUBLE_EQ(Metrics::innerCornerRadius(std::nullopt, 4), Metrics::cornerRadius() - 4);
    EXPECT_DOUBLE_EQ(Metrics::innerCornerRadius(10.0, 16), 0);
    // NaN compares false with everything, so a clamp with its arguments the wrong way round would
    // let it through.
    EXPECT_DOUBLE_EQ(Metrics::innerCornerRadius(std::nan(""), 2), 0);
}

// For a card of 300 by 200 the first centre lies at 18 % of the width and 12 % of the height, the
// second at 86 % and 88 %. The diameter of 540 is larger than the card, so the glows reach past
// its edges.
TEST(CardGradientWash, GlowsStandWhereTheCardSizeSays) {
    const auto rest = CardGradientWash::geometry({300, 200}, 0);
    EXPECT_DOUBLE_EQ(rest.diameter, 540);
    EXPECT_DOUBLE_EQ(rest.radius, 270);
    EXPECT_EQ(rest.primaryCentre, QPointF(54, 24));
    EXPECT_EQ(rest.secondaryCentre, QPointF(258, 176));
    EXPECT_EQ(rest.offset, QPointF(-9, -6.75));
    EXPECT_DOUBLE_EQ(rest.scale, 1);
    // The second argument runs the drift from 0 to 1: the offset crosses from negative to positive
    // on both axes while the scale grows from 1 to 1.04.
    const auto drifted = CardGradientWash::geometry({300, 200}, 1);
    EXPECT_EQ(drifted.offset, QPointF(13.5, 9));
    EXPECT_DOUBLE_EQ(drifted.scale, 1.04);
    // A card without a size still gets a radius of 1 rather than 0, and no offset.
    const auto empty = CardGradientWash::geometry({0, 0}, 0);
    EXPECT_DOUBLE_EQ(empty.radius, 1);
    EXPECT_EQ(empty.offset, QPointF(0, 0));
}

// The argument says whether reduced motion is on, and the last field whether the wash gives way to
// it. Intensity 0 stops the drift even when motion is allowed; with the field false the drift goes
// on in spite of reduced motion.
TEST(CardGradientEnhancement, DriftNeedsIntensityAndMotion) {
    EXPECT_FALSE((CardGradientEnhancement{0, 14, true}).drifts(false));
    EXPECT_TRUE((CardGradientEnhancement{0.2, 14, true}).drifts(false));
    EXPECT_FALSE((CardGradientEnhancement{0.2, 14, true}).drifts(true));
    EXPECT_TRUE((CardGradientEnhancement{0.2, 14, false}).drifts(true));
}

class CardSurfaceTest : public ThemedWindowFixture {
protected:
    // What the widget itself paints, without the window background behind it.
    QColor centrePixel(QWidget* widget) {
        QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; clearing it makes alpha 0 at the centre mean that
        // nothing was painted there.
        image.fill(Qt::transparent);
        widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }
};

TEST_F(CardSurfaceTest, ACardOwnedSurfaceFillsAndAHostOwnedOneDrawsNothing) {
    auto* owned = new CardGridViews::CardGridSurface;
    auto* hostPanel = new QWidget;
    auto* hosted = new CardGridViews::CardGridSurface(hostPanel);
    // Set on the parent after the surface was created, so this also shows that a surface learns
    // its ownership from its surroundings and not from its constructor.
    SharedInterfaces::setEnvironment<CardGridViews::CardSurfaceOwnershipKey>(hostPanel, CardSurfaceOwnership::hostOwned);
    owned->setMinimumSize(120, 80);
    // The host panel has no layout, so the child has to be given its size by hand.
    hosted->setGeometry(0, 0, 120, 80);
    hostPanel->setMinimumSize(120, 80);
    window->layout()->addWidget(owned);
    window->layout()->addWidget(hostPanel);
    showWindow({300, 300});
    EXPECT_TRUE(owned->drawsSurface());
    EXPECT_FALSE(hosted->drawsSurface());
    EXPECT_EQ(centrePixel(owned), paper);
    EXPECT_EQ(centrePixel(hosted).alpha(), 0);
    ASSERT_NE(owned->findChild<QWidget*>(QStringLiteral("cardEdge")), nullptr);
    EXPECT_TRUE(owned->findChild<QWidget*>(QStringLiteral("cardEdge"))->isVisible());
    EXPECT_FALSE(hosted->findChild<QWidget*>(QStringLiteral("cardEdge"))->isVisible());
    // The shadow lives beside the card, with room around it.
    QWidget* shadow = owned->elevationLayer();
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->isVisible());
    // The two rectangles can be compared because card and shadow share a parent; a child's
    // geometry would be in other coordinates.
    EXPECT_TRUE(shadow->geometry().contains(owned->geometry()));
    owned->setTransparent(true);
    // The shadow is a widget of its own, so it has to be hidden explicitly when the card turns
    // transparent.
    EXPECT_FALSE(shadow->isVisible());
}

TEST_F(CardSurfaceTest, TheWashDriftsOnlyWhileVisibleActiveAndMotionIsAllowed) {
    auto* card = new CardGridViews::CardGridSurface;
    card->setMinimumSize(200, 120);
    window->layout()->addWidget(card);
    showWindow({300, 300});
    // Before an enhancement is set the wash is still, although the window is showing.
    EXPECT_FALSE(card->wash()->isDrifting());
    CardGridViews::setCardGradientEnhancement(window.get(), CardGradientEnhancement{0.3, 2, true});
    // Polls, because the start of the drift may need a turn of the event loop; the second wait
    // shows that the phase really advances and is not just flagged as running.
    ASSERT_TRUE(Testing::waitUntil([&] { return card->wash()->isDrifting(); }));
    // The count covers all washes in the process, so 1 also shows that no earlier test left one
    // running.
    EXPECT_EQ(CardGradientWash::driftingCount(), 1);
    ASSERT_TRUE(Testing::waitUntil([&] { return card->wash()->drift() > 0; }));

    manager->setReduceMotion(true);
    // The checks from here on do not wait: the wash has to stop and start within the call that
    // changes the setting or the visibility.
    EXPECT_FALSE(card->wash()->isDrifting());
    manager->setReduceMotion(false);
    EXPECT_TRUE(card->wash()->isDrifting());

    card->hide();
    EXPECT_FALSE(card->wash()->isDrifting());
    card->show();
    EXPECT_TRUE(card->wash()->isDrifting());
    // Here the card itself is not hidden, just the window around it, which has to still the wash
    // as well.
    window->hide();
    EXPECT_FALSE(card->wash()->isDrifting());
    EXPECT_EQ(CardGradientWash::driftingCount(), 0);

    // An override wins over the environment: intensity 0 stills it.
    window->show();
    // The window is shown again first. Otherwise the wash would be still for being hidden, and the
    // override would prove nothing.
    card->wash()->setOverride(CardGradientEnhancement{0, 2, true});
    EXPECT_FALSE(card->wash()->isDrifting());
}

TEST_F(CardSurfaceTest, ChromePadsItsContentAndUpperCasesItsTitle) {
    auto* content = new QLabel(QStringLiteral("body"));
    auto* chrome = new CardGridViews::CardChrome(QStringLiteral("Open tasks"), "checklist"_symbol, std::nullopt,
                                                 false, false, content);
    auto* dense = new CardGridViews::CardChrome(QStringLiteral("Dense"), QString(), QColor(Qt::red), true, true,
                                                new QLabel(QStringLiteral("x")));
    window->layout()->addWidget(chrome);
    window->layout()->addWidget(dense);
    showWindow({300, 300});
    const auto* header = chrome->findChild<CardGridViews::CardChromeHeader*>();
    ASSERT_NE(header, nullptr);
    // The capitals come from the font and not from the text, so the accessible name below keeps
    // its normal spelling.
    EXPECT_EQ(header->headerFont().capitalization(), QFont::AllUppercase);
    EXPECT_EQ(chrome->accessibleName(), "Open tasks");
    EXPECT_EQ(header->geometry().topLeft(), QPoint(16, 16));
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height. The 1
    // steps past it and the 8 is the stack between header and content.
    EXPECT_EQ(content->geometry().top(), header->geometry().bottom() + 1 + 8);
    // The dense card moves its header from 16 to 12, the dense padding.
    EXPECT_EQ(dense->findChild<CardGridViews::CardChromeHeader*>()->geometry().topLeft(), QPoint(12, 12));
    EXPECT_FALSE(dense->drawsSurface());
}

TEST_F(CardSurfaceTest, InsightChromeShowsBadgeAndFooterOnlyWhenGiven) {
    // Neither a badge nor a footer: the badge is std::nullopt, the footer an empty string.
    auto* plain = new CardGridViews::InsightCardChrome(QStringLiteral("Workload"), "chart.pie.fill"_symbol,
                                                       std::nullopt, QString(), new QWidget);
    // The third argument is an empty QString, which still fills the optional and so makes a badge.
    // The footer is one space, which is enough to count as not empty.
    auto* full = new CardGridViews::InsightCardChrome(QStringLiteral("Tasks"), QString(), QString(), QStringLiteral(" "),
                                                      new CardGridViews::InsightMetricTile(
                                                          QStringLiteral("Open"), 1234567, "circle"_symbol,
                                                          Qt::blue, QStringLiteral("Open: 1,234,567")));
    window->layout()->addWidget(plain);
    window->layout()->addWidget(full);
    showWindow({400, 500});
    EXPECT_EQ(plain->findChild<QWidget*>(QStringLiteral("insightBadge")), nullptr);
    EXPECT_EQ(plain->findChild<QWidget*>(QStringLiteral("insightFooter")), nullptr);
    EXPECT_NE(full->findChild<QWidget*>(QStringLiteral("insightBadge")), nullptr);
    EXPECT_NE(full->findChild<QWidget*>(QStringLiteral("insightFooter")), nullptr);
    auto* tile = full->findChild<CardGridViews::InsightMetricTile*>();
    EXPECT_GE(tile->height(), 36);
    // The tile passes its label on as given and does not build one from title and value.
    EXPECT_EQ(tile->accessibleName(), "Open: 1,234,567");
    EXPECT_DOUBLE_EQ(CardGridViews::InsightMetricTile::cornerRadius(), Metrics::cornerRadius() - Metrics::stack());
    // Compared with QLocale's own output rather than a fixed text, so the test passes whatever
    // locale the machine uses.
    EXPECT_EQ(CardGridViews::formatCount(-1234567), QLocale().toString(-1234567));
}

TEST(CardSampleViews, EveryCatalogCardHasASampleAndOtherIdsHaveNone) {
    for (const auto& card : CardGridKit::CardGridKitLibrary::allCards()) {
        // The sample has no parent, so the test has to own it.
        std::unique_ptr<QWidget> view(CardGridViews::sampleView(card.id, CardSize::large));
        // Asserted because the next line reads from the view.
        ASSERT_NE(view, nullptr) << card.id;
        EXPECT_EQ(view->property("cardId").toString().toStdString(), card.id);
    }
    // The second id differs from "cardgridkit.news" below by one capital letter, so it shows that
    // ids are matched by case.
    for (const char* id : {"", "cardgridkit.News", "elsewhere"}) {
        EXPECT_EQ(CardGridViews::sampleView(id, CardSize::small), nullptr) << id;
    }
    // A card may have a sample that is just a placeholder; these two lines hold one card of each
    // kind.
    EXPECT_FALSE(CardGridViews::sampleIsPlaceholder("cardgridkit.finance.budget-gauge"));
    EXPECT_TRUE(CardGridViews::sampleIsPlaceholder("cardgridkit.news"));
}

// The grid's own names are marked in the source and checked by the symbol
// table's test; the catalog's names reach the views as data, so every card's
// symbol is looked up here, where an unmarked or misspelled one would
// otherwise draw the placeholder unnoticed.
TEST(CardSymbols, EveryCatalogCardsSymbolIsInTheSymbolTable) {
    for (const auto& card : CardGridKit::CardGridKitLibrary::allCards()) {
        // Expected rather than asserted, so one run names every card whose symbol is missing.
        EXPECT_TRUE(Symbols::isKnown(QString::fromStdString(card.icon))) << card.id << ": " << card.icon;
    }
    // The counter-check: without it, a lookup that accepts any name would pass the loop.
    EXPECT_FALSE(Symbols::isKnown(QStringLiteral("no.such.symbol")));
}

TEST(QtNumberLocale, TakesSeparatorsAndSymbolPlacementFromTheLocale) {
    // In German the symbol follows the digits. The probe amount in numberLocale reads "1", a
    // no-break space and the marker, so the digit is at 0 and the marker at 2, and the one
    // character between them becomes the gap.
    const auto german = CardGridViews::numberLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(CardGridKit::CardValueFormat::currency("EUR").format(-1234567, german), "-1.234.567\u00A0€");
    const auto english = CardGridViews::numberLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // In US English the marker comes first with nothing between it and the digit, so the gap is
    // empty and the amount reads "$48,200".
    EXPECT_EQ(CardGridKit::CardValueFormat::usd().format(48200, english), "$48,200");
    // 1500 shortens to 1.5 thousand; the decimal comma comes from the locale, while the K stays
    // the same.
    EXPECT_EQ(CardGridKit::CardValueFormat::compact().format(1500, german), "1,5K");
}

class SampleDashboardTest : public ThemedWindowFixture {
protected:
    SampleDashboardTest() {
        // The kit's real themes, so the pictures look like the application.
        PeloxComponents::DesignTokenLoader::installThemeStartup();
        // Replaces the base fixture's manager, and the tests below hand it to each top-level
        // widget themselves.
        manager = std::make_unique<PeloxComponents::ThemeManager>(realLibrary, std::make_unique<QSettings>(), system,
                                                                  PeloxComponents::ThemeManager::startupRegistrars());
    }
    PeloxComponents::ThemeLibrary realLibrary;
};

// Stacked above empty space in a host, as a page places it, the grid asks
// for, and gets, the height of all its cards at its width.
TEST_F(SampleDashboardTest, AsksItsHostForTheHeightOfAllItsCards) {
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    auto dashboard = CardGridViews::buildSampleDashboard(&host, false);
    column->addWidget(dashboard.widget);
    // The stretch takes the spare height, so the grid gets what it asks for and not simply all
    // there is.
    column->addStretch();
    PeloxComponents::withThemeManager(&host, *manager);
    host.resize(1240, 1400);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    CardGridViews::CardGridView& grid = *dashboard.grid;
    // Worked out again at each poll, because the height depends on the viewport's width, which can
    // change while the layout settles.
    const auto needed = [&] { return grid.canvas()->heightForWidth(grid.viewport()->width()); };
    ASSERT_TRUE(Testing::waitUntil([&] {
        // Qt posts its layout requests as events, so they have to be processed before the new
        // height shows.
        QCoreApplication::processEvents();
        // A viewport as high as its canvas needs has nothing to scroll.
        return grid.viewport()->height() >= needed();
    })) << "shown " << grid.viewport()->height() << " of " << needed();
    EXPECT_GE(grid.sizeHint().height(), needed());
}

TEST_F(SampleDashboardTest, RendersInEditModeAndNotInLightAndDark) {
    for (const bool editing : {false, true}) {
        for (const auto mode : {PeloxComponents::ThemeMode::light, PeloxComponents::ThemeMode::dark}) {
            // Built without a parent, so the unique_ptr on the next line owns it and each of the
            // four rounds starts with a new store and window.
            auto dashboard = CardGridViews::buildSampleDashboard(nullptr, editing);
            std::unique_ptr<QWidget> root(dashboard.widget);
            PeloxComponents::withThemeManager(root.get(), *manager);
            manager->setThemeMode(mode);
            root->resize(1100, 900);
            root->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(root.get()));
            const auto cells = dashboard.grid->cells();
            // One cell for each placement, including the retired card, which gets the placeholder
            // checked next instead of being dropped.
            EXPECT_EQ(cells.size(), 11);
            EXPECT_NE(dashboard.grid->cell("cardgridkit.retired.market-pulse")->findChild<QWidget*>(QStringLiteral("unavailableCard")),
                      nullptr);
            // Compares two booleans, so an overlay that is missing in edit mode and one left over
            // outside it both fail.
            EXPECT_EQ(cells.front()->editOverlay() != nullptr, editing);
            const QImage image = root->grab().toImage();
            EXPECT_FALSE(image.isNull());
            // The picker over the same store, with the catalog's samples as previews.
            CardGridViews::CardPickerSheet picker(dashboard.store, [](const CardPlacement& placement) {
                return CardGridViews::sampleView(placement.id, placement.size);
            });
            // The picker is a window without a parent, so it cannot take the theme from the
            // dashboard and needs the manager itself.
            PeloxComponents::withThemeManager(&picker, *manager);
            picker.resize(560, 900);
            picker.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
            // The catalogue has 37 cards. Of the 11 placed, the retired one is not among them, so
            // 10 are taken and the picker lists the other 27.
            EXPECT_EQ(picker.findChildren<QWidget*>(QStringLiteral("catalogRow")).size(), 37 - 10);
            const QImage sheet = picker.grab().toImage();
            // Written out for a person to look at when asked.
            const QString folder = qEnvironmentVariable("CARDGRID_SCREENSHOTS");
            // An unset variable reads as an empty string, so an ordinary run writes no files.
            if (!folder.isEmpty()) {
                QDir().mkpath(folder);
                const QString scheme = mode == PeloxComponents::ThemeMode::dark ? "dark" : "light";
                // Mode and scheme both go into the name, so the four rounds give four files, such
                // as sample-dashboard-edit-dark.png.
                image.save(QDir(folder).filePath(
                    QStringLiteral("sample-dashboard-%1-%2.png").arg(editing ? "edit" : "view", scheme)));
                sheet.save(QDir(folder).filePath(QStringLiteral("card-picker-%1.png").arg(scheme)));
            }
        }
    }
}

} // namespace
} // namespace CardGridViewsTests
