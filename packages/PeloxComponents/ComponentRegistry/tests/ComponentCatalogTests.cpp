// The built-in catalogue: eighteen records in order with their count line,
// what the queries give over them, the export's values, and the previews.
#include "PeloxComponents/ComponentRegistry/ComponentRegistration.h"
#include "PeloxComponents/ComponentRegistry/ComponentRegistry.h"
#include "PeloxComponents/ComponentRegistry/PreviewMockups.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include "PeloxComponents/Kit/Navigation/Sheet.h"
#include "PeloxComponents/Kit/Navigation/Sidebar.h"

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;

struct CatalogRegistry {
    QStringList lines;
    ComponentRegistry registry{[this](ComponentRegistry& self) {
        ComponentRegistration::registerAll(self, [this](const QString& line) { lines.append(line); });
    }};
};

QStringList catalogField(const QList<ComponentMetadata>& records, bool names) {
    QStringList values;
    for (const auto& record : records) values.append(names ? record.name : record.id);
    return values;
}

const QStringList catalogIds{"sheet",          "sidebar",           "popover",
                             "hero-header",    "card",              "form-components",
                             "image-picker",   "timeout-async-image", "search-bar",
                             "message-view",   "pelox-helpkit",     "analytics-artwork",
                             "safari-analytics-artwork", "artwork-view", "themed-picker",
                             "themed-slider",  "themed-progressview", "themed-datepicker"};

TEST(ComponentCatalog, RegistersEighteenRecordsInOrderAndPrintsTheCount) {
    CatalogRegistry catalog;
    EXPECT_EQ(catalogField(catalog.registry.allComponents(), true),
              (QStringList{"Analytics Artwork", "Artwork View", "Card", "Form Components", "Hero Header",
                           "Image Picker", "Message View", "Pelox HelpKit", "Popover", "Safari Analytics Artwork",
                           "Search Bar", "Sheet", "Sidebar", "Themed Date Picker", "Themed Picker",
                           "Themed Progress View", "Themed Slider", "Timeout Async Image"}));
    EXPECT_EQ(catalogField(catalog.registry.components(), false), catalogIds);
    EXPECT_EQ(catalog.lines, QStringList{"ComponentRegistration: Registered 18 components"});
    catalog.registry.search("card");
    EXPECT_EQ(catalog.lines.size(), 1);
}

TEST(ComponentCatalog, AnExplicitRecordRegisteredFirstKeepsItsPlace) {
    CatalogRegistry same;
    same.registry.register_([] { return ComponentMetadata::make("card", "My Card", ComponentCategory::custom, "", "", "", {}); });
    EXPECT_EQ(same.registry.allComponents().size(), 18);
    EXPECT_EQ(same.lines, QStringList{"ComponentRegistration: Registered 18 components"});
    EXPECT_EQ(same.registry.components().front().name, "My Card");

    CatalogRegistry extra;
    extra.registry.register_([] { return ComponentMetadata::make("mine", "Mine", ComponentCategory::custom, "", "", "", {}); });
    extra.registry.registerIfNeeded();
    EXPECT_EQ(extra.lines, QStringList{"ComponentRegistration: Registered 19 components"});
}

TEST(ComponentCatalog, QueriesOverTheCatalogue) {
    CatalogRegistry catalog;
    ComponentRegistry& registry = catalog.registry;
    EXPECT_EQ(catalogField(registry.iOS26Components(), false),
              (QStringList{"sheet", "sidebar", "popover", "hero-header", "card", "pelox-helpkit"}));
    QStringList withoutPicker = catalogIds;
    withoutPicker.removeAll("image-picker");
    EXPECT_EQ(catalogField(registry.componentsForPlatform("visionOS"), false), withoutPicker);
    EXPECT_TRUE(registry.componentsForPlatform("watchOS").isEmpty());
    EXPECT_EQ(catalogField(registry.componentsIn(ComponentCategory::forms), true),
              (QStringList{"Form Components", "Search Bar", "Themed Date Picker", "Themed Picker", "Themed Slider"}));
    EXPECT_TRUE(registry.componentsIn(ComponentCategory::buttons).isEmpty());
    EXPECT_EQ(catalogField(registry.search("glass"), true),
              (QStringList{"Card", "Hero Header", "Popover", "Search Bar", "Sheet", "Sidebar"}));
    EXPECT_EQ(catalogField(registry.search("form"), true), (QStringList{"Card", "Form Components", "Themed Picker"}));
}

TEST(ComponentCatalog, TheExportCarriesTheCataloguesValues) {
    CatalogRegistry catalog;
    const auto text = catalog.registry.exportJSONData();
    ASSERT_TRUE(text) << text.error().toStdString();
    const QJsonArray components = QJsonDocument::fromJson(*text).object().value("components").toArray();
    ASSERT_EQ(components.size(), 18);
    for (const auto& value : components) {
        const QJsonObject component = value.toObject();
        const QString id = component.value("id").toString();
        const QJsonObject access = component.value("accessibility").toObject();
        if (id.contains("artwork")) {
            EXPECT_EQ(access.value("minHitSizePts").toDouble(), 0) << id.toStdString();
            EXPECT_TRUE(access.value("supportsReduceMotion").toBool());
            EXPECT_FALSE(access.value("providesLabels").toBool());
            EXPECT_FALSE(access.value("supportsVoiceOver").toBool());
            EXPECT_FALSE(access.value("supportsDynamicType").toBool());
        }
        if (id == "image-picker") {
            EXPECT_EQ(component.value("platforms").toObject().keys(), (QStringList{"iOS", "macOS"}));
        }
        if (id == "form-components") { EXPECT_EQ(component.value("fileName").toString(), "Components/Forms/"); }
        if (id == "card") { EXPECT_EQ(component.value("fileName").toString(), "Components/Cards/Card/Card.cpp"); }
        if (id == "pelox-helpkit") { EXPECT_EQ(access.value("minHitSizePts").toDouble(), 20); }
        if (id == "timeout-async-image") { EXPECT_FALSE(access.value("supportsDynamicType").toBool()); }
    }
    EXPECT_EQ(components[16].toObject().value("category").toString(), "Animations");
    EXPECT_TRUE(text->contains(R"("fileName": "Components\/Forms\/")"));
}

TEST(ComponentCatalog, EveryRecordHasARealPreview) {
    CatalogRegistry catalog;
    catalog.registry.registerIfNeeded();
    QWidget host;
    for (const QString& id : catalogIds) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_TRUE(catalog.registry.hasPreviewBuilder(id));
        QWidget* preview = catalog.registry.preview(id, &host);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->parent(), &host);
    }
    // The sheet previews share the process's one default sheet view model.
    auto* first = qobject_cast<Kit::Sheet*>(catalog.registry.preview(QStringLiteral("sheet"), &host));
    auto* second = qobject_cast<Kit::Sheet*>(catalog.registry.preview(QStringLiteral("sheet"), &host));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->viewModel(), second->viewModel());
    EXPECT_EQ(first->viewModel(), Kit::SheetViewModel::default_());
    // The sidebars each have their own, titled "Sidebar".
    auto* sidebar = qobject_cast<Kit::Sidebar*>(catalog.registry.preview(QStringLiteral("sidebar"), &host));
    ASSERT_NE(sidebar, nullptr);
    EXPECT_EQ(sidebar->viewModel()->model().title, QStringLiteral("Sidebar"));
}

TEST(ComponentCatalog, ArtworkBarsAndMockupWidths) {
    CatalogRegistry catalog;
    QWidget host;
    const auto mockup = [&](const char* id) { return qobject_cast<ComponentMockup*>(catalog.registry.preview(id, &host)); };
    ASSERT_NE(mockup("analytics-artwork"), nullptr);
    EXPECT_EQ(mockup("analytics-artwork")->barHeights(), (QList<double>{40, 60, 80, 100}));
    ComponentMockup* first = mockup("safari-analytics-artwork");
    ASSERT_NE(first, nullptr);
    const QList<double> bars = first->barHeights();
    ASSERT_EQ(bars.size(), 5);
    for (const double height : bars) {
        EXPECT_GE(height, 20);
        EXPECT_LE(height, 60);
    }
    first->resize(first->sizeHint());
    first->grab();
    first->grab();
    EXPECT_EQ(first->barHeights(), bars) << "the bars are drawn once per widget";
    bool differs = false;
    for (int build = 0; build < 8 && !differs; ++build) differs = mockup("safari-analytics-artwork")->barHeights() != bars;
    EXPECT_TRUE(differs);
    EXPECT_EQ(mockup("form-components")->maximumWidth(), 300);
    EXPECT_EQ(mockup("search-bar")->maximumWidth(), 320);
    EXPECT_EQ(mockup("message-view")->maximumWidth(), 320);
}

} // namespace
