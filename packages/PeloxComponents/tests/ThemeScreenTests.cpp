// What the theme screens compute (the generator screen's prompt rules, the
// marketplace browser's filter and apply outcome, the preview's layout
// rules) as tables, and the wiring of the generator, marketplace and detail
// sheet widgets, found by object name, over a library, registry, manager and
// themes folder of the test's own.
#include "PeloxComponents/DesignTokens/TokenBasedTheme.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/ThemeMarketplace/ThemeExporter.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"
#include "PeloxComponents/ThemeScreens/AIThemeGeneratorView.h"
#include "PeloxComponents/ThemeScreens/MarketplaceParts.h"
#include "PeloxComponents/ThemeScreens/ThemeApplying.h"
#include "PeloxComponents/ThemeScreens/ThemeDetailSheet.h"
#include "PeloxComponents/ThemeScreens/ThemeEntryPoints.h"
#include "PeloxComponents/ThemeScreens/ThemeMarketplaceView.h"
#include "PeloxComponents/ThemeScreens/ThemePreviewRenderer.h"

#include "TokenDocuments.h"

#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponentsTests;
using namespace std::chrono_literals;

// Most widget cases share a fixture whose three themes stand in both the library and the
// marketplace; they click buttons or call the view, then read the result back from the manager,
// the themes folder or the settings. The table and state cases need none of that. Theme files come
// from a minimal document with its id, name, category and brand colours replaced, so two files
// made here have the same brandPrimary. Generation finishes later than the call that starts it, so
// a case must wait for the success phase before it reads the generated file.
DesignTokenFile screenFile(const char* id, const char* name, const char* category) {
    auto document = minimalDocument();
    document["id"] = id;
    document["name"] = name;
    document["category"] = category;
    document["colors"]["brandPrimary"] = Json{{"light", "#C41E3A"}, {"dark", "#FF4444"}};
    return decoded(document);
}

// The order of the members matters: the themes folder and the settings file take their paths from
// the temporary folder, so it is declared first. Destruction runs backwards, so the manager goes
// before the scheme source and the library it was built with, and the folder goes last.
class ThemeScreenTest : public ::testing::Test {
protected:
    Testing::TemporaryFolder folder;
    ThemeLibrary library;
    ThemeMarketplaceRegistry marketplace;
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    ThemePersistenceManager persistence{folder.filePath(QStringLiteral("Themes"))};
    // The generator's own settings, kept in a different file from the manager.ini that SetUp gives
    // the manager, so neither sees the other's keys.
    QSettings settings{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    std::unique_ptr<ThemeManager> manager;

    // registerThemeFile puts a theme in both the library and the marketplace. Cases that need a
    // theme the library lacks call marketplace.registerTokenFile alone. The manager is made last,
    // when the three themes are already there.
    void SetUp() override {
        registerThemeFile(DesignTokenFile::universalDefault(), library, marketplace, QStringLiteral("Default"));
        registerThemeFile(screenFile("midnight", "Midnight", "dark"), library, marketplace, QStringLiteral("Pack"));
        registerThemeFile(screenFile("ledger", "Ledger", "corporate"), library, marketplace, QStringLiteral("Pack"));
        manager = std::make_unique<ThemeManager>(
            library, std::make_unique<QSettings>(folder.filePath(QStringLiteral("manager.ini")), QSettings::IniFormat),
            system, ThemeManager::Registrars{});
    }

    // Hands out pointers to the fixture's members, so a view built from them must not outlive the
    // test body. The manager pointer is valid only once SetUp has run.
    ThemeGeneratorServices services() { return {&library, &marketplace, &persistence, manager.get(), &settings}; }
};

TEST(ThemeGeneratorScreenState, PromptRules) {
    // Spaces and tabs are trimmed from both ends but line breaks are kept. In "\tA\n " the tab and
    // the last space go, the line break stops the trimming, and "A\n" remains. For the same reason
    // a lone "\n" counts as a prompt while " \t " does not.
    const struct {
        const char* prompt;
        const char* trimmed;
        bool canGenerate;
    } cases[] = {
        {"", "", false}, {" \t ", "", false}, {"\n", "\n", true}, {"  Ocean calm\t", "Ocean calm", true},
        {"\tA\n ", "A\n", true},
    };
    for (const auto& c : cases) {
        ThemeGeneratorScreenState state;
        state.userPrompt = QString::fromUtf8(c.prompt);
        EXPECT_EQ(ThemeGeneratorScreenState::trimmedPrompt(state.userPrompt), QString::fromUtf8(c.trimmed)) << c.prompt;
        EXPECT_EQ(state.canGenerate(), c.canGenerate) << c.prompt;
    }
}

TEST(ThemeGeneratorScreenState, SuggestionsSavedIdsAndReset) {
    // The order counts as well as the words: the generator test below clicks suggestion 0 and
    // expects "Christmas".
    EXPECT_EQ(ThemeGeneratorScreenState::quickSuggestions().join(u','),
              QStringLiteral("Christmas,Dark Corporate,Ocean Calm,Neon Cyberpunk,Minimalist,Warm Earth Tones"));
    ThemeGeneratorScreenState state;
    state.userPrompt = QStringLiteral("typed");
    state.chooseSuggestion(QStringLiteral("Ocean Calm"));
    EXPECT_EQ(state.userPrompt, QStringLiteral("Ocean Calm"));
    EXPECT_EQ(state.selectedSuggestion, QStringLiteral("Ocean Calm"));
    // The return value says whether the id was new. The repeated "ai-1" is refused and leaves the
    // list as it was, so two ids remain at the end.
    EXPECT_TRUE(state.recordSaved(QStringLiteral("ai-1")));
    EXPECT_FALSE(state.recordSaved(QStringLiteral("ai-1")));
    EXPECT_TRUE(state.recordSaved(QStringLiteral("ai-2")));
    // Starting again clears the prompt and the chosen suggestion but keeps the ids already saved.
    state.reset();
    EXPECT_TRUE(state.userPrompt.isEmpty());
    EXPECT_FALSE(state.selectedSuggestion.has_value());
    EXPECT_EQ(state.generatedThemes, (QStringList{QStringLiteral("ai-1"), QStringLiteral("ai-2")}));
}

TEST_F(ThemeScreenTest, ApplyingSucceedsOnlyForAThemeTheCatalogueKnows) {
    MarketplaceBrowser browser(marketplace, *manager);
    // apply() returns the reason for a failure, so an empty optional means that the theme was
    // applied.
    EXPECT_FALSE(browser.apply(marketplace.entry(QStringLiteral("midnight")).value()).has_value());
    EXPECT_EQ(browser.activeThemeId(), QStringLiteral("midnight"));

    // In the marketplace but not the catalogue: refused, nothing changes.
    marketplace.registerTokenFile(screenFile("stray", "Stray", "creative"));
    const auto failure = browser.apply(marketplace.entry(QStringLiteral("stray")).value());
    ASSERT_TRUE(failure.has_value());
    // The comparison is case-sensitive, so the message must carry the theme's name "Stray"; its id
    // "stray" would not do.
    EXPECT_TRUE(failure->contains(QStringLiteral("Stray")));
    EXPECT_EQ(browser.activeThemeId(), QStringLiteral("midnight"));

    // visibleEntries() works from the browser's current category, so setting the field is enough;
    // "ledger" is the one corporate entry among the four now registered.
    browser.category = ThemeMarketplaceCategory::corporate;
    ASSERT_EQ(browser.visibleEntries().size(), 1);
    EXPECT_EQ(browser.visibleEntries().first().id, QStringLiteral("ledger"));
}

TEST_F(ThemeScreenTest, PreviewLayoutFollowsTheThemesMetrics) {
    auto widget = std::make_unique<QWidget>();
    withThemeManager(widget.get(), *manager);
    // The layout is worked out from the resolved theme and a width of 400 alone, so the widget is
    // never shown and serves just to carry the manager.
    const auto layout = previewLayout(resolvedTheme(widget.get()), 400);
    const EdgeInsets card = resolvedTheme(widget.get()).layout().cardPadding();
    EXPECT_DOUBLE_EQ(layout.cardBody.top() - layout.cardHeading.bottom(), card.top);
    EXPECT_DOUBLE_EQ(layout.primaryButton.width(), layout.secondaryButton.width());
    // Both buttons are as wide as the card, so they are placed one above the other and not side by
    // side.
    EXPECT_DOUBLE_EQ(layout.primaryButton.width(), layout.card.width());
    ASSERT_EQ(layout.tags.size(), 2);
    EXPECT_DOUBLE_EQ(layout.tags.first().left(), layout.cardHeading.left());
    ASSERT_EQ(layout.statusDots.size(), 4);
    // The dots run in a row to the right, so the last one is the first to leave the 400 wide
    // preview if the spacing grows.
    EXPECT_LT(layout.statusDots.last().right(), 400);
    EXPECT_GT(layout.height, layout.statusDots.last().bottom());
}

TEST_F(ThemeScreenTest, PreviewCardIsCentredInItsFixedHeightAndEachGalleryCardHasItsEntrysTheme) {
    auto widget = std::make_unique<QWidget>();
    withThemeManager(widget.get(), *manager);
    const ResolvedTheme& resolved = resolvedTheme(widget.get());
    const EdgeInsets container = resolved.layout().containerPadding();
    for (const double width : {180.0, 320.0}) {
        const auto place = previewCardLayout(resolved, width);
        // The block is centred by its middle, so its top moves when its own height changes while
        // the card's height stays fixed.
        EXPECT_DOUBLE_EQ(place.stack.center().y(), themePreviewCardHeight / 2);
        EXPECT_DOUBLE_EQ(place.stack.width(), width);
        EXPECT_DOUBLE_EQ(place.header.top(), place.stack.top());
        EXPECT_DOUBLE_EQ(place.action.bottom() + container.bottom, place.stack.bottom());
        EXPECT_DOUBLE_EQ(place.title.left(), container.leading);
        EXPECT_DOUBLE_EQ(place.cardBody.top() - place.cardHeading.bottom(), 4);
        // The mini card gives up the container's padding on both sides: with 16 on each, a width
        // of 180 would leave 148.
        EXPECT_DOUBLE_EQ(place.miniCard.width(), width - container.leading - container.trailing);
        ASSERT_EQ(place.statusDots.size(), 3);
        // The dots share a line with the action button, starting one small spacing after it. With
        // dots 6 wide and a gap of 4, the second starts 10 after the first.
        EXPECT_DOUBLE_EQ(place.statusDots[0].left(), place.action.right() + resolved.layout().spacingSmall());
        EXPECT_DOUBLE_EQ(place.statusDots[1].left() - place.statusDots[0].right(), 4);
        EXPECT_DOUBLE_EQ(place.statusDots[2].width(), 6);
    }

    ThemePreviewCardGallery gallery(marketplace);
    withThemeManager(&gallery, *manager);
    QMap<QString, QString> brands;
    // The cards share one object name, so they are told apart by their themeId property, which
    // leads back to the marketplace entry.
    const auto cards = gallery.findChildren<ThemePreviewCard*>(QStringLiteral("themePreviewCard"));
    ASSERT_EQ(cards.size(), marketplace.entries().size());
    for (auto* card : cards) {
        EXPECT_EQ(card->height(), 250);
        const auto entry = marketplace.entry(card->property("themeId").toString());
        ASSERT_TRUE(entry.has_value());
        // A fresh widget given the entry's theme directly supplies the expected colour, resolved
        // through the same manager as the card, so no colour value has to be written down here.
        QWidget probe;
        withThemeManager(&probe, *manager);
        setTheme(&probe, TokenBasedTheme::make(entry->tokenFile));
        EXPECT_EQ(resolvedTheme(card).color(ColorRole::brandPrimary), resolvedTheme(&probe).color(ColorRole::brandPrimary))
            << entry->id.toStdString();
        brands.insert(entry->id, resolvedTheme(card).color(ColorRole::brandPrimary).name());
    }
    // Guards against cards that all fall back to the manager's current theme. "midnight" is
    // compared with the default because "ledger" has the same brand colours as "midnight".
    EXPECT_NE(brands.value(QStringLiteral("midnight")), brands.value(DesignTokenFile::universalDefault().id));
}

// Stacked above empty space, as a page places it, the generator asks for its
// whole page: the result's preview and the fields below it show where the
// host has room for them.
TEST_F(ThemeScreenTest, GeneratorAsksItsHostForItsWholePage) {
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    auto* view = new AIThemeGeneratorView(
        {{QStringLiteral("Mock"), [] { return std::make_shared<MockBackend>(1ms, [] { return 1; }); }}}, services(), &host);
    column->addWidget(view);
    // The stretch takes the height left over, so the view gets what it asks for and is not simply
    // spread over the 1600 pixels.
    column->addStretch();
    withThemeManager(&host, *manager);
    host.resize(1240, 1600);
    host.show();
    view->setPrompt(QStringLiteral("Christmas"));
    view->startGeneration();
    ASSERT_TRUE(Testing::waitUntil([&] { return view->generator().state().phase == AIThemeGenerator::Phase::success; }));
    auto* another = view->findChild<QPushButton*>(QStringLiteral("generatorCreateAnother"));
    ASSERT_NE(another, nullptr);
    // The new height reaches the host through posted layout events, which may take more than one
    // round, so the check is repeated while events are processed. The button's bottom edge is
    // mapped into the view's coordinates and must not lie below the view's end.
    ASSERT_TRUE(Testing::waitUntil([&] {
        QCoreApplication::processEvents();
        return another->mapTo(view, QPoint(0, another->height())).y() <= view->height();
    })) << "the last button ends at " << another->mapTo(view, QPoint(0, another->height())).y() << " of "
        << view->height();
}

TEST_F(ThemeScreenTest, GeneratorRunsToAResultAppliesAndSavesOnce) {
    AIThemeGeneratorView view({{QStringLiteral("Mock"), [] { return std::make_shared<MockBackend>(1ms, [] { return 1; }); }}},
                              services());
    withThemeManager(&view, *manager);
    auto* stack = view.findChild<QStackedWidget*>(QStringLiteral("generatorStack"));
    auto* generate = view.findChild<QPushButton*>(QStringLiteral("generatorGenerate"));
    ASSERT_TRUE(stack && generate);
    // With no prompt yet, canGenerate() is false, and the button has to show it; the suggestion
    // clicked next fills the field and enables it.
    EXPECT_FALSE(generate->isEnabled());
    view.findChild<QPushButton*>(QStringLiteral("generatorSuggestion-0"))->click();
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("generatorPrompt"))->text(), QStringLiteral("Christmas"));
    ASSERT_TRUE(generate->isEnabled());
    generate->click();
    // The stack's pages are 0 for the prompt, 1 while generating, 2 for a failure and 3 for the
    // result. Page 1 is checked straight after the click, before any waiting lets the reply
    // through.
    EXPECT_EQ(stack->currentIndex(), 1);
    ASSERT_TRUE(Testing::waitUntil([&] { return view.generator().state().phase == AIThemeGenerator::Phase::success; }));
    EXPECT_EQ(stack->currentIndex(), 3);
    // The id is chosen during generation, so it is read from the result and used for the lookups
    // that follow.
    const QString id = view.generator().state().file->id;
    EXPECT_EQ(view.findChild<QLineEdit*>(QStringLiteral("generatorThemeName"))->text(), QStringLiteral("Holiday Festive"));

    view.findChild<QPushButton*>(QStringLiteral("generatorApply"))->click();
    // Applying comes before saving here: the theme has to enter the library and the marketplace
    // and become current without having been written to the themes folder first.
    EXPECT_EQ(manager->currentTheme()->id(), id);
    EXPECT_EQ(library.entry(id)->category, ThemeLibrary::ThemeCategory::specialty);
    EXPECT_TRUE(marketplace.entry(id)->isAIGenerated);

    auto* save = view.findChild<QPushButton*>(QStringLiteral("generatorSave"));
    save->click();
    // The second click must not add the id again: the state keeps a list of one, and the settings
    // hold the bare id with nothing joined to it.
    save->click();
    EXPECT_TRUE(persistence.themeExists(id));
    EXPECT_EQ(view.screenState().generatedThemes, QStringList{id});
    EXPECT_EQ(settings.value(QStringLiteral("generatedThemeIds")).toString(), id);
    // The view is never shown, so isVisible() would be false whatever the section's state;
    // isVisibleTo() asks whether it would appear if the view did.
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("generatorSavedThemes"))->isVisibleTo(&view));

    view.findChild<QPushButton*>(QStringLiteral("generatorCreateAnother"))->click();
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_TRUE(view.findChild<QLineEdit*>(QStringLiteral("generatorPrompt"))->text().isEmpty());
    // Create Another follows the same rule as the state's reset(): the prompt goes and the saved
    // ids stay.
    EXPECT_EQ(view.screenState().generatedThemes, QStringList{id});
}

TEST_F(ThemeScreenTest, AFailedSaveIsShownAndRegistersNothing) {
    // An ordinary file at that path means no theme file can be created beneath it, which makes the
    // save fail on every platform without touching permissions.
    ASSERT_TRUE(folder.writeFile(QStringLiteral("blocked"), "a file where the folder should be"));
    ThemePersistenceManager blocked(folder.filePath(QStringLiteral("blocked")));
    auto bad = services();
    bad.persistence = &blocked;
    AIThemeGeneratorView view({{QStringLiteral("Mock"), [] { return std::make_shared<MockBackend>(1ms); }}}, bad);
    // Feeds a parsed reply straight to the view, so there is a theme to save without running a
    // backend or waiting.
    view.showOutcome(view.generator().parseTokenFile(MockBackend::financeReply()));
    // Counted after the outcome is shown and just before saving, so that the comparison covers the
    // save alone.
    const int before = static_cast<int>(library.entries().size());
    EXPECT_FALSE(view.saveTheme());
    // Only the start of the message is compared, since the rest is the reason given for the failed
    // write.
    EXPECT_TRUE(view.statusText().startsWith(QStringLiteral("Failed to save theme: "))) << view.statusText().toStdString();
    EXPECT_EQ(static_cast<int>(library.entries().size()), before);
    EXPECT_TRUE(view.screenState().generatedThemes.isEmpty());
}

TEST_F(ThemeScreenTest, AFailureShowsItsReasonAndCancelStartsAgain) {
    AIThemeGeneratorView view({{QStringLiteral("Mock"), [] { return std::make_shared<MockBackend>(1ms); }}}, services());
    view.showOutcome(tl::unexpected(ThemeGenerationError::networkError(QStringLiteral("HTTP 401: denied"))));
    auto* stack = view.findChild<QStackedWidget*>(QStringLiteral("generatorStack"));
    EXPECT_EQ(stack->currentIndex(), 2);
    // Three parts are joined: the view's own prefix, the error's kind and the detail passed in.
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("generatorErrorMessage"))->text(),
              QStringLiteral("Theme generation failed: Network Error: HTTP 401: denied"));
    view.findChild<QPushButton*>(QStringLiteral("generatorCancel"))->click();
    EXPECT_EQ(stack->currentIndex(), 0);
}

TEST(ThemeGeneratorKeys, OnlyAMissingKeyOfAModelThatKnowsWhereKeysAreKeptOffersToOpenThem) {
    // The third field is left empty here so that the fourth, the function that opens the place
    // where keys are kept, can be given. Having that function is what sets this option apart from
    // the plain one.
    const ThemeGeneratorBackendOption keyed{QStringLiteral("Keyed"), [] { return std::make_shared<MockBackend>(); }, {},
                                            [](QWidget*) {}};
    const ThemeGeneratorBackendOption plain{QStringLiteral("Plain"), [] { return std::make_shared<MockBackend>(); }};
    const struct {
        const char* name;
        std::optional<ThemeGenerationError> error;
        // A reference, so the options must be declared before the table and live as long as it
        // does.
        const ThemeGeneratorBackendOption& option;
        bool offered;
    } cases[] = {
        {"missing key, keyed model", ThemeGenerationError::missingKey(QStringLiteral("none")), keyed, true},
        {"missing key, model without a key place", ThemeGenerationError::missingKey(QStringLiteral("none")), plain, false},
        {"refused key", ThemeGenerationError::networkError(QStringLiteral("HTTP 401: denied")), keyed, false},
        {"bad reply", ThemeGenerationError::parsingError(QStringLiteral("x")), keyed, false},
        {"no error", std::nullopt, keyed, false},
    };
    for (const auto& c : cases) {
        // Both conditions must hold, a missing key and an option with an opener. A rejected key
        // arrives as a network error with HTTP 401 and so brings no offer, even for the keyed
        // option.
        EXPECT_EQ(offersKeySettings(c.error, c.option), c.offered) << c.name;
    }
    EXPECT_EQ(ThemeGenerationError::missingKey(QStringLiteral("No OpenAI API key is stored.")).description(),
              QStringLiteral("Missing API Key: No OpenAI API key is stored."));
}

TEST_F(ThemeScreenTest, AMissingKeyOffersOpenAPIKeysWhichOpensTheModelsKeyPlace) {
    // Declared before the view because the opener stored in the view's option writes to it by
    // reference.
    std::vector<QWidget*> opened;
    AIThemeGeneratorView view({{QStringLiteral("Keyed"), [] { return std::make_shared<MockBackend>(1ms); }, {},
                                [&opened](QWidget* owner) { opened.push_back(owner); }}},
                              services());
    auto* openKeys = view.findChild<QPushButton*>(QStringLiteral("generatorOpenKeys"));
    ASSERT_NE(openKeys, nullptr);
    view.showOutcome(tl::unexpected(ThemeGenerationError::missingKey(QStringLiteral("No OpenAI API key is stored."))));
    // isHidden() reports the button's own hidden state, which can be read although the view is
    // never shown.
    EXPECT_FALSE(openKeys->isHidden());
    openKeys->click();
    ASSERT_EQ(opened.size(), 1u);
    // The opener receives the generator view as owner, not the button that was clicked.
    EXPECT_EQ(opened.front(), &view);

    // A second outcome on the same view must take the offer back, so the button's state has to be
    // worked out again for each outcome and not just switched on.
    view.showOutcome(tl::unexpected(ThemeGenerationError::networkError(QStringLiteral("HTTP 401: denied"))));
    EXPECT_TRUE(openKeys->isHidden());
}

TEST_F(ThemeScreenTest, AModelThatCannotBeUsedIsListedGreyedWithItsReason) {
    AIThemeGeneratorView view({{QStringLiteral("Mock"), [] { return std::make_shared<MockBackend>(1ms); }},
                               {QStringLiteral("On-device model"), [] { return std::make_shared<OnDeviceModelBackend>(); },
                                QStringLiteral("No model here")}},
                              services());
    auto* choice = view.findChild<QComboBox*>(QStringLiteral("generatorBackend"));
    auto* note = view.findChild<QLabel*>(QStringLiteral("generatorBackendNote"));
    ASSERT_TRUE(choice && note);
    // The unusable model still counts as an entry; it is disabled in the list, not left out.
    ASSERT_EQ(choice->count(), 2);
    // The enabled flag belongs to the item and not to the combo box, so it is read through the
    // box's standard item model.
    auto* items = qobject_cast<QStandardItemModel*>(choice->model());
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->item(0)->isEnabled());
    EXPECT_FALSE(items->item(1)->isEnabled());
    EXPECT_EQ(note->text(), QStringLiteral("On-device model is unavailable: No model here"));
    // Without such a model there is no note.
    AIThemeGeneratorView plain({{QStringLiteral("Mock"), [] { return std::make_shared<MockBackend>(1ms); }}}, services());
    EXPECT_EQ(plain.findChild<QLabel*>(QStringLiteral("generatorBackendNote")), nullptr);
}

TEST_F(ThemeScreenTest, MarketplaceFiltersOpensTheSheetAndApplies) {
    ThemeMarketplaceView view(marketplace, manager.get());
    withThemeManager(&view, *manager);
    EXPECT_EQ(view.cards().size(), 3);
    // The view's cards are asked for again after every filter change, because the list follows the
    // category and the query.
    view.findChild<CategoryPill*>(QStringLiteral("categoryPill-dark"))->click();
    ASSERT_EQ(view.cards().size(), 1);
    EXPECT_EQ(view.cards().first()->objectName(), QStringLiteral("themeCard-midnight"));
    view.setQuery(QStringLiteral("no such theme"));
    EXPECT_TRUE(view.cards().isEmpty());
    // Clearing the query brings "midnight" back, since the dark category still applies. It must
    // happen before first() is called below, which needs a list that is not empty.
    view.setQuery({});

    view.cards().first()->click();
    ThemeDetailSheet* sheet = view.detailSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->entry().id, QStringLiteral("midnight"));
    sheet->findChild<QPushButton*>(QStringLiteral("themeDetailApply"))->click();
    EXPECT_EQ(manager->currentTheme()->id(), QStringLiteral("midnight"));
    // The sheet may be gone or merely hidden once it has closed, so both count, and the view is
    // asked again because the earlier pointer may no longer be valid.
    ASSERT_TRUE(Testing::waitUntil([&] { return view.detailSheet() == nullptr || !view.detailSheet()->isVisible(); }));
    EXPECT_TRUE(view.cards().first()->isActive());

    // A registration while the screen is open shows at once.
    marketplace.registerTokenFile(screenFile("night-owl", "Night Owl", "dark"));
    // Two and not four, because the dark category is still chosen: "midnight" and the new
    // "night-owl".
    EXPECT_EQ(view.cards().size(), 2);
}

TEST_F(ThemeScreenTest, AnApplyTheCatalogueRefusesKeepsTheSheetOpenWithTheReason) {
    marketplace.registerTokenFile(screenFile("stray", "Stray", "creative"));
    ThemeMarketplaceView view(marketplace, manager.get());
    // Opens the sheet directly, without a card click; the entry is one the marketplace has and the
    // library lacks.
    view.openDetails(marketplace.entry(QStringLiteral("stray")).value());
    ASSERT_NE(view.detailSheet(), nullptr);
    view.detailSheet()->findChild<QPushButton*>(QStringLiteral("themeDetailApply"))->click();
    // The sheet is fetched again after the click, so this also relies on the view still having
    // one, unlike a successful apply, which closes it.
    EXPECT_TRUE(view.detailSheet()->statusText().contains(QStringLiteral("Stray")));
    EXPECT_NE(manager->currentTheme()->id(), QStringLiteral("stray"));
}

TEST_F(ThemeScreenTest, TheSheetShowsTheEntryAndExportsItsJson) {
    const auto entry = marketplace.entry(QStringLiteral("ledger")).value();
    // The second argument says that the theme is the current one, which turns the apply button
    // into a disabled label.
    ThemeDetailSheet active(entry, true);
    auto* apply = active.findChild<QPushButton*>(QStringLiteral("themeDetailApply"));
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_EQ(apply->text(), QStringLiteral("Currently Applied"));

    ThemeDetailSheet sheet(entry, false);
    EXPECT_EQ(sheet.findChild<QLabel*>(QStringLiteral("themeDetailCategory"))->text(), QStringLiteral("Corporate"));
    EXPECT_NE(sheet.findChild<QWidget*>(QStringLiteral("themeDetailTags")), nullptr);
    int applied = 0;
    // The sheet does not apply anything itself here: it emits the chosen entry, and whoever is
    // connected decides what to do with it.
    QObject::connect(&sheet, &ThemeDetailSheet::applyRequested, [&](const MarketplaceThemeEntry& chosen) {
        EXPECT_EQ(chosen.id, QStringLiteral("ledger"));
        ++applied;
    });
    sheet.findChild<QPushButton*>(QStringLiteral("themeDetailApply"))->click();
    EXPECT_EQ(applied, 1);
    sheet.findChild<QPushButton*>(QStringLiteral("themeDetailExport"))->click();
    // Compared with the exporter's own output for the same token file, so the test does not depend
    // on how the JSON is laid out.
    EXPECT_EQ(QApplication::clipboard()->text(), *ThemeExporter::exportString(entry.tokenFile));

    auto bare = entry;
    bare.tags.clear();
    ThemeDetailSheet untagged(bare, false);
    // Without tags the widget is not created at all, so a lookup by name must cope with null.
    EXPECT_EQ(untagged.findChild<QWidget*>(QStringLiteral("themeDetailTags")), nullptr);
}

TEST_F(ThemeScreenTest, TheSettingsSectionLeadsToBothScreensAndTheIndicatorNamesTheTheme) {
    QStringList opened;
    // Keeps the screens the section hands over, which would otherwise have no owner here; they are
    // deleted at the end of the test body, while the fixture's library and manager still exist.
    std::vector<std::unique_ptr<QWidget>> screens;
    // The section does not show screens itself. It passes each one with its title to the first
    // function, and it gets the generator from the second, because that screen needs services the
    // section does not have.
    ThemeSettingsSection section(
        [&](QWidget* screen, const QString& title) {
            // Object name and title are recorded together, so one comparison covers which screen
            // was opened, its title and the order of the clicks.
            opened << screen->objectName() + u'=' + title;
            screens.emplace_back(screen);
        },
        [this](QWidget* parent) -> QWidget* {
            return new AIThemeGeneratorView({{QStringLiteral("Mock"), [] { return std::make_shared<MockBackend>(); }}}, services(),
                                            parent);
        });
    section.findChild<QAbstractButton*>(QStringLiteral("browseThemesButton"))->click();
    section.findChild<QAbstractButton*>(QStringLiteral("aiThemeButton"))->click();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("themeMarketplace=Theme Marketplace"),
                                   QStringLiteral("aiThemeGenerator=AI Theme Generator")}));

    QWidget root;
    withThemeManager(&root, *manager);
    auto* indicator = new CurrentThemeIndicator(&root);
    // The theme is set on the root after the indicator was created, and the manager is not
    // switched to it, so the name must come from the theme in force at the widget and follow a
    // later change.
    setTheme(&root, TokenBasedTheme::make(screenFile("ledger", "Ledger", "corporate")));
    EXPECT_EQ(indicator->themeName(), QStringLiteral("Ledger"));
}

} // namespace
