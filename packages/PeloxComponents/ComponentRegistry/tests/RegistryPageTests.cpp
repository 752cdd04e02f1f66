// The registry page: what it lists for a filter, the selected record's
// preview or the note that it has none, and the export shown.
#include "PeloxComponents/ComponentRegistry/ComponentRegistration.h"
#include "PeloxComponents/ComponentRegistry/ComponentRegistry.h"
#include "PeloxComponents/ComponentRegistry/ComponentRegistryPage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;


QStringList pageIds(const QList<ComponentMetadata>& records) {
    QStringList ids;
    for (const auto& record : records) ids.append(record.id);
    return ids;
}

TEST(RegistryPageRecords, CombinesTextCategoryAndPlatform) {
    // The second argument is a function that takes a text. These tests have no use for what it
    // receives, so it does nothing.
    ComponentRegistry registry([](ComponentRegistry& self) { ComponentRegistration::registerAll(self, [](const QString&) {}); });
    struct Case {
        RegistryPageFilter filter;
        QStringList ids;
    };
    // The conditions combine: "glass" alone finds six records, and adding the modals category
    // leaves two of them. The ids are compared in order, so the listing order is tested too.
    const Case cases[] = {
        {{"glass", std::nullopt, std::nullopt}, {"card", "hero-header", "popover", "search-bar", "sheet", "sidebar"}},
        {{"glass", ComponentCategory::modals, std::nullopt}, {"popover", "sheet"}},
        {{"", ComponentCategory::images, QStringLiteral("visionOS")}, {"timeout-async-image"}},
        {{"", std::nullopt, QStringLiteral("tvOS")}, {}},
        {{"artwork", ComponentCategory::views, QStringLiteral("macOS")},
         {"analytics-artwork", "artwork-view", "safari-analytics-artwork"}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(pageIds(registryPageRecords(registry, testCase.filter)), testCase.ids)
            << testCase.filter.query.toStdString();
    }
    // Index 6 is a position in registration order, so adding a catalogue record ahead of it breaks
    // this line. The queries above have already run the catalogue, without which the list would be
    // empty.
    EXPECT_EQ(registryRecordSummary(registry.components()[6]), "image-picker · Images · iOS 16.0 · macOS 13.0");
    EXPECT_EQ(registryNoPreviewText("sheet"), "No preview is available for “sheet” yet.");
}

TEST(RegistryPage, ShowsThePreviewOrSaysThereIsNoneAndExportsOnRequest) {
    // The catalogue, and one more record (a copy of the message view's
    // under another id) that has no preview builder.
    ComponentRegistry registry([](ComponentRegistry& self) {
        // The catalogue goes first because the extra record is copied from one of its entries.
        ComponentRegistration::registerAll(self, [](const QString&) {});
        for (const ComponentMetadata& record : self.components()) {
            if (record.id != u"message-view") continue;
            ComponentMetadata bare = record;
            bare.id = QStringLiteral("bare-message-view");
            self.register_([bare] { return bare; });
            // Leaving at once matters: the registration has just changed the registry, and the
            // loop must not step on through the list it was walking.
            break;
        }
    });
    ComponentRegistryPage page(registry);
    page.resize(1100, 700);
    page.show();
    // The count includes the extra record.
    EXPECT_EQ(page.listedIds().size(), 19);
    page.findChild<QLineEdit*>("registryQuery")->setText("glass");
    EXPECT_EQ(page.listedIds(), (QStringList{"card", "hero-header", "popover", "search-bar", "sheet", "sidebar"}));
    page.selectId("card");
    EXPECT_EQ(page.selectedId(), "card");
    EXPECT_NE(page.currentPreview(), nullptr);
    page.selectId("sheet");
    EXPECT_NE(page.currentPreview(), nullptr);
    // The filter is cleared first because the record selected next is not among the "glass" hits.
    page.findChild<QLineEdit*>("registryQuery")->clear();
    page.selectId("bare-message-view");
    EXPECT_EQ(page.currentPreview(), nullptr);
    EXPECT_NE(page.findChild<QWidget*>("registryNoPreview"), nullptr);
    // Adding the builder must refresh the open page by itself: the preview appears without the
    // record being selected again.
    registry.registerPreviewBuilder("bare-message-view", [](QWidget* parent) -> QWidget* { return new QWidget(parent); });
    EXPECT_EQ(page.selectedId(), "bare-message-view") << "the selection survives the registry's change";
    EXPECT_NE(page.currentPreview(), nullptr);
    // Nothing is exported until the button is clicked, so the text starts out empty.
    EXPECT_TRUE(page.exportedText().isEmpty());
    QTest::mouseClick(page.findChild<QPushButton*>("registryExport"), Qt::LeftButton);
    EXPECT_TRUE(page.exportedText().startsWith("{"));
    EXPECT_TRUE(page.exportedText().contains("\"Pelox Components Registry\""));
}

TEST(GenericTableDemoPage, ClickingARowNamesItBelowTheTable) {
    // A fixed date and time keeps the demo rows independent of the day the test runs.
    GenericTableDemoPage page(QDateTime(QDate(2026, 3, 4), QTime(10, 30)));
    page.resize(1000, 500);
    page.show();
    const auto rows = page.findChildren<QWidget*>("genericTableRow");
    // Asserted, not just expected, because the click below uses the second entry.
    ASSERT_EQ(rows.size(), 5);
    QTest::mouseClick(rows[1], Qt::LeftButton);
    EXPECT_EQ(page.selectionText(), "Selected: Reconcile closed positions with the broker statement");
}

} // namespace
