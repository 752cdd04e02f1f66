// The one table of preview pages: every page builds under two themes and
// stands on its own, ids are unique, and the quick input bar's pages hold
// the bars their headlines promise.
#include "PeloxComponents/Kit/Themed/Previews/QuickInputBarPreview.h"
#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviews.h"

#include "PeloxComponents/Kit/Base/KitRoleText.h"
#include "PeloxComponents/Kit/Forms/QuickInputBar.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/tests/TestThemes.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;

TEST(ThemedPreviewTable, EveryPageBuildsUnderBothThemesWithUniqueIds) {
    const ThemePointer themes[] = {
        PeloxComponentsTests::oneColorTheme(QStringLiteral("preview-light"), QColor(240, 240, 245)),
        PeloxComponentsTests::oneColorTheme(QStringLiteral("preview-dark"), QColor(30, 30, 35)),
    };
    const QRegularExpression kebab(QStringLiteral("^[a-z]+(-[a-z0-9]+)*(\\.[a-z0-9]+(-[a-z0-9]+)*)?$"));
    QSet<QString> ids;
    ThemedPreviewList everyPage = themedPreviews();
    everyPage.insert(everyPage.end(), themedPreviewPages().begin(), themedPreviewPages().end());
    for (const ThemedPreviewEntry& entry : everyPage) {
        SCOPED_TRACE(entry.id.toStdString());
        EXPECT_TRUE(kebab.match(entry.id).hasMatch());
        EXPECT_FALSE(ids.contains(entry.id)) << "ids are unique";
        ids.insert(entry.id);
        EXPECT_FALSE(entry.title.isEmpty());
        ASSERT_TRUE(entry.build);
        for (const ThemePointer& theme : themes) {
            QWidget host;
            setTheme(&host, theme);
            QWidget* page = entry.build();
            ASSERT_NE(page, nullptr);
            page->setParent(&host);
            host.resize(900, 700);
            page->resize(900, 700);
            EXPECT_FALSE(page->findChildren<QWidget*>().isEmpty()) << "a page shows samples";
        }
    }
    for (const char* id : {"quick-input-bar", "themed-list", "themed-button", "themed-hstack", "themed-alert",
                           "themed-text-field", "themed-progress-view"}) {
        EXPECT_NE(findThemedPreview(QString::fromLatin1(id)), nullptr) << id;
    }
    EXPECT_EQ(findThemedPreview(u"themed-nothing"), nullptr);
    // A further page's id names the gallery page it belongs to.
    for (const ThemedPreviewEntry& entry : themedPreviewPages()) {
        EXPECT_NE(findThemedPreview(entry.id.section(QLatin1Char('.'), 0, 0)), nullptr) << entry.id.toStdString();
    }
}

TEST(ThemedPreviewTable, QuickInputBarPagesHoldTheirBars) {
    struct Case {
        QWidget* (*build)();
        const char* headline;
        int bars;
        int labels;
    };
    const Case cases[] = {
        {&makeQuickInputBarPreview, "Quick Input Bar", 3, 0},
        {&makeQuickInputBarThemePresetsPreview, "Theme Presets", 5, 5},
        {&makeQuickInputBarWithButtonsPreview, "With Buttons", 3, 0},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.headline);
        std::unique_ptr<QWidget> page(sample.build());
        const auto texts = page->findChildren<KitRoleText*>();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.front()->text(), QString::fromLatin1(sample.headline));
        EXPECT_EQ(texts.size() - 1, sample.labels);
        const auto bars = page->findChildren<QuickInputBar*>();
        EXPECT_EQ(bars.size(), sample.bars);
        // Every bar has its own view model, so typing stays in that bar.
        QSet<const void*> models;
        for (QuickInputBar* bar : bars) models.insert(bar->viewModel());
        EXPECT_EQ(models.size(), bars.size());
    }
}

} // namespace
