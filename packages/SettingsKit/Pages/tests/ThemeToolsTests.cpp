// The developer page's theme tools: what the desktop token inspector shows for
// the built-in file, a broken file and a missing one, the variations of a
// token file, and the widgets' wiring (loading, applying a variant).
#include "SettingsKit/Pages/ThemeToolsPages.h"

#include "PeloxComponents/MacOSDesignTokens/MacOSTokenLoader.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"

#include <QFile>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QPushButton>

#include <gtest/gtest.h>

namespace SettingsKit {
namespace {

// Returns the first value under the label. An absent label gives a null string, so an isEmpty
// check on the result covers both a missing entry and a blank one.
QString valueOf(const TokenFileInspection& inspection, const QString& label) {
    for (const auto& [name, value] : inspection.values) {
        if (name == label) {
            return value;
        }
    }
    return {};
}

TEST(ThemeTools, TheInspectorShowsWhatATokenFileResolvesToAndWhyOneIsRefused) {
    const auto builtIn = inspectTokenFile(PeloxComponents::MacOSTokenLoader::systemDefaultTokenFile(), "Built-in");
    EXPECT_TRUE(builtIn.loaded);
    EXPECT_EQ(valueOf(builtIn, "Name"), QStringLiteral("macOS System Default"));
    EXPECT_FALSE(valueOf(builtIn, "Body font").isEmpty());
    // Only the separator between the parts of the value is checked, so the test holds whatever
    // colours the built-in file carries.
    EXPECT_TRUE(valueOf(builtIn, "Brand primary").contains(QStringLiteral(" / ")));
    EXPECT_TRUE(builtIn.messages.isEmpty()) << builtIn.messages.join("; ").toStdString();

    Testing::TemporaryFolder folder;
    const auto broken = folder.filePath(QStringLiteral("broken-tokens.json"));
    QFile file(broken);
    // Stops here on failure, since an unwritten file would be refused for being unreadable and not
    // for its contents.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This is well-formed JSON with a number under "windowSizing", so the refusal has to come from
    // decoding the tokens, not from parsing or reading.
    file.write(R"({"id": "x", "name": "Broken", "windowSizing": 3})");
    // Closing flushes the buffered text to disk before the inspector opens the same path.
    file.close();
    // A file that cannot be read is refused with the platform's read error,
    // which names the file.
    const QString missing = folder.filePath(QStringLiteral("missing-tokens.json"));
    // Each row pairs a path with just the start of its message, because the rest is the detail of
    // the particular failure.
    const struct {
        QString path;
        QString messageStart;
    } refusals[] = {{broken, QStringLiteral("Failed to decode macOS token file")}, {missing, missing + QStringLiteral(": ")}};
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.path.toStdString());
        const auto inspection = inspectTokenFileAt(refusal.path);
        EXPECT_FALSE(inspection.loaded);
        EXPECT_TRUE(inspection.values.isEmpty());
        // An assertion, since the next check indexes the first message and would run past the end
        // of an empty list.
        ASSERT_EQ(inspection.messages.size(), 1);
        EXPECT_TRUE(inspection.messages[0].startsWith(refusal.messageStart))
            << inspection.messages[0].toStdString();
    }
}

// The id of a variation is the base id, a hyphen and the title in lower case with hyphens for
// spaces: "ocean" and "High Contrast" give "ocean-high-contrast". The name stays that of the base.
TEST(ThemeTools, EveryVariationKeepsItsBaseAndHasAnIdOfItsOwn) {
    auto base = PeloxComponents::DesignTokenFile::universalDefault();
    base.id = QStringLiteral("ocean");
    base.name = QStringLiteral("Ocean");
    const auto variations = themeVariations(base);
    const QStringList titles{"Dark", "Light", "High Contrast", "Spring", "Summer", "Autumn", "Winter"};
    const QStringList ids{"ocean-dark",   "ocean-light",  "ocean-high-contrast", "ocean-spring",
                          "ocean-summer", "ocean-autumn", "ocean-winter"};
    // The loop indexes titles and ids by position, so a differing count has to end the test first.
    ASSERT_EQ(variations.size(), static_cast<std::size_t>(titles.size()));
    for (std::size_t i = 0; i < variations.size(); ++i) {
        const auto index = static_cast<qsizetype>(i);
        EXPECT_EQ(variations[i].title, titles[index]);
        EXPECT_EQ(variations[i].file.id, ids[index]);
        EXPECT_EQ(variations[i].file.name, base.name);
    }
}

TEST(ThemeTools, TheInspectorWrapsALongMessageAtItsWidth) {
    Testing::TemporaryFolder folder;
    const auto missing = folder.filePath(QStringLiteral("a-token-file-with-a-rather-long-name-that-is-not-there.json"));
    // The function answers the load button with a fixed path, so no user has to choose a file. It
    // captures the path by reference, which works because the path is declared before the
    // inspector and outlives it.
    DesktopTokenInspector inspector(nullptr, [&](QWidget*) { return missing; });
    inspector.resize(360, 600);
    inspector.show();
    inspector.findChild<QPushButton*>(QStringLiteral("tokenInspectorLoad"))->click();
    auto* messages = inspector.findChild<QPlainTextEdit*>(QStringLiteral("tokenInspectorMessages"));
    ASSERT_NE(messages, nullptr);
    ASSERT_TRUE(messages->toPlainText().startsWith(missing));
    // Lets pending layout and resize events run, so that the scroll range and line count below
    // reflect the final width.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages->horizontalScrollBar()->maximum(), 0) << "no sideways scrolling";
    // A wrapped message is still a single text block. The visual lines are counted by the block's
    // layout, so the block count could not show wrapping.
    const QTextLayout* lines = messages->document()->firstBlock().layout();
    ASSERT_NE(lines, nullptr);
    EXPECT_GT(lines->lineCount(), 1) << "the message wraps onto more lines";
}

TEST(ThemeTools, TheWidgetsLoadAFileAndApplyAVariant) {
    Testing::TemporarySettings settings;
    Testing::TemporaryFolder folder;
    const auto missing = folder.filePath(QStringLiteral("gone-tokens.json"));
    DesktopTokenInspector inspector(nullptr, [&](QWidget*) { return missing; });
    EXPECT_TRUE(inspector.inspection().loaded) << "it opens on the built-in file";
    inspector.findChild<QPushButton*>(QStringLiteral("tokenInspectorLoad"))->click();
    EXPECT_FALSE(inspector.inspection().loaded);
    auto* messages = inspector.findChild<QPlainTextEdit*>(QStringLiteral("tokenInspectorMessages"));
    ASSERT_NE(messages, nullptr);
    // Each block is one paragraph, so this counts messages however many lines they wrap onto.
    EXPECT_EQ(messages->document()->blockCount(), 1) << "one message";
    EXPECT_TRUE(messages->toPlainText().startsWith(missing + QStringLiteral(": "))) << messages->toPlainText().toStdString();
    inspector.findChild<QPushButton*>(QStringLiteral("tokenInspectorDefault"))->click();
    EXPECT_TRUE(inspector.inspection().loaded);

    // The manager is shared by the whole process, so the current theme's id is kept to be put back
    // after the variant is applied. An empty id means that no theme was current.
    auto& manager = PeloxComponents::ThemeManager::shared();
    const auto before = manager.currentTheme() ? manager.currentTheme()->id() : QString();
    auto base = PeloxComponents::DesignTokenFile::universalDefault();
    base.id = QStringLiteral("variation-test");
    base.name = QStringLiteral("Variation Test");
    ThemeVariationsPage page([base] { return std::optional(base); });
    const auto buttons = page.findChildren<QPushButton*>(QStringLiteral("themeVariationApply"));
    // One button for each variation. The count is asserted because the first button is used next,
    // and it is expected to apply the dark one.
    ASSERT_EQ(buttons.size(), 7);
    buttons[0]->click();
    ASSERT_NE(manager.currentTheme(), nullptr);
    EXPECT_EQ(manager.currentTheme()->id(), QStringLiteral("variation-test-dark"));
    if (!before.isEmpty()) {
        manager.setThemeById(before);
    }

    // Without a base file there is nothing to vary, so the page holds neither variations nor
    // buttons.
    ThemeVariationsPage none([] { return std::optional<PeloxComponents::DesignTokenFile>(); });
    EXPECT_TRUE(none.variations().empty());
    EXPECT_TRUE(none.findChildren<QPushButton*>().isEmpty());
}

} // namespace
} // namespace SettingsKit
