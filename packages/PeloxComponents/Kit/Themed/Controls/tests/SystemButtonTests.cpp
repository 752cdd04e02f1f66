// The edit, paste and rename buttons: tint by variant, what a paste hands
// on, and the buttons clicked.
#include "ControlTestSupport.h"

#include "PeloxComponents/Kit/Themed/Controls/ThemedSystemButtons.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace ControlTests;
using namespace PeloxComponents::Kit;

// Derives looks straight from a resolved theme, without building a button.
TEST(ThemedSystemButtonLook, VariantsTintAndADisabledButtonDims) {
    const ResolvedTheme theme = resolvedControlTheme();
    const std::pair<SystemButtonVariant, QColor> cases[] = {
        {SystemButtonVariant::primary, controlBrand},
        {SystemButtonVariant::secondary, controlSecondaryText},
        {SystemButtonVariant::accent, controlBrandSecondary},
    };
    for (const auto& [variant, tint] : cases) {
        const KitLabelLook look =
            themedSystemButtonLook(theme, variant, ControlSize::medium, QStringLiteral("pencil"), QStringLiteral("Rename"), false);
        EXPECT_EQ(look.foreground.resolved(ColorScheme::light), tint);
        // rgb() leaves out the alpha, so the border may be a translucent form of the tint and
        // still match. Reading through borderColor needs it to be set, which holds for the three
        // variants here.
        EXPECT_EQ(look.background.borderColor->resolved(ColorScheme::light).rgb(), tint.rgb());
        EXPECT_EQ(look.opacity, 1.0);
    }
    const KitLabelLook disabled = themedSystemButtonLook(theme, SystemButtonVariant::primary, ControlSize::large,
                                                         QStringLiteral("pencil"), QStringLiteral("Rename"), true);
    // The disabled look is dimmed by the same 0.4 that the radio circle uses.
    EXPECT_EQ(disabled.opacity, 0.4);
    // Compares the heights instead of fixing numbers: large has to be taller than small, whatever
    // the exact values are.
    EXPECT_GT(disabled.minHeight,
              themedSystemButtonLook(theme, SystemButtonVariant::primary, ControlSize::small, {}, {}, false).minHeight);
    EXPECT_EQ(systemButtonVariant(ThemedRenameButtonTheme::prominent()), SystemButtonVariant::accent);
    EXPECT_EQ(ThemedPasteButtonTheme::subtle().size, ControlSize::small);
}

// The clipboard data holds text, a URL and an image at once, so the list of supported types alone
// decides which items come out.
TEST(ThemedPasteButton, PasteItemsFollowTheSupportedTypesInOrder) {
    QMimeData data;
    data.setText(QStringLiteral("hello"));
    data.setUrls({QUrl(QStringLiteral("https://example.com"))});
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    data.setImageData(image);
    const auto text = pasteItems(&data, ThemedPasteButtonModel::text().supportedContentTypes);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(std::get<QString>(text.front()), QStringLiteral("hello"));
    // The items follow the order of the requested types, so both[0] is the URL and both[1] the
    // image. The text is left out because it was not asked for.
    const auto both = pasteItems(&data, {PasteContentType::url, PasteContentType::image});
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(std::get<QUrl>(both[0]), QUrl(QStringLiteral("https://example.com")));
    EXPECT_EQ(std::get<QImage>(both[1]).size(), QSize(4, 4));
    QMimeData empty;
    EXPECT_TRUE(pasteItems(&empty, ThemedPasteButtonModel::image().supportedContentTypes).empty());
    // Missing data counts as nothing to paste and gives an empty list, like data without a
    // matching type.
    EXPECT_TRUE(pasteItems(nullptr, ThemedPasteButtonModel::url().supportedContentTypes).empty());
}

// Follows one button through an empty clipboard, a supported text and a disabled model.
TEST(ThemedPasteButton, IsEnabledOnlyWhileTheClipboardHoldsASupportedTypeAndAClickHandsItOn) {
    // The clipboard belongs to the whole application, so text left by another test would enable
    // the button before the first check.
    QGuiApplication::clipboard()->clear();
    std::vector<std::vector<PasteItem>> pastes;
    ControlWindow host;
    auto* button = host.add(new ThemedPasteButton(ThemedPasteButtonTheme::defaultTheme(),
                                                  [&](std::vector<PasteItem> items) { pastes.push_back(std::move(items)); },
                                                  &host.window));
    host.show();
    EXPECT_FALSE(button->isEnabled());
    // The text arrives while the button is already on screen, so the button has to watch the
    // clipboard: a state read once at construction would stay disabled.
    QGuiApplication::clipboard()->setText(QStringLiteral("SPY 500C"));
    EXPECT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // Stops here when nothing was pasted, since front() on an empty list is undefined.
    ASSERT_EQ(pastes.size(), 1u);
    EXPECT_EQ(std::get<QString>(pastes.front().front()), QStringLiteral("SPY 500C"));

    // The second field disables the model. The clipboard still holds supported text, so the
    // disabled flag has to win over the content.
    button->viewModel()->setModel({{PasteContentType::plainText}, true});
    EXPECT_FALSE(button->isEnabled());
    // Goes past the disabled widget to the view model, which has to refuse the paste itself. The
    // count stays at the one paste from the click.
    button->viewModel()->paste(QGuiApplication::clipboard()->mimeData());
    EXPECT_EQ(pastes.size(), 1u);
}

// Checks that a click reaches the view model, and that the title follows its editing state.
TEST(ThemedEditButton, AClickSwitchesEditingAndADisabledButtonDoesNot) {
    std::vector<bool> reports;
    ControlWindow host;
    // The view model gets the host window as its parent, so the test holds plain pointers and
    // deletes nothing.
    auto* viewModel = ThemedEditButtonViewModel::enabled(&host.window);
    viewModel->setOnEditingChange([&](bool editing) { reports.push_back(editing); });
    auto* button = host.add(new ThemedEditButton(viewModel, ThemedEditButtonTheme::defaultTheme(), &host.window));
    host.show();
    EXPECT_EQ(button->look().title, QStringLiteral("Edit"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(viewModel->isEditing());
    EXPECT_EQ(button->look().title, QStringLiteral("Done"));
    // Disabling happens in the middle of editing. The direct toggle below must then neither flip
    // the state nor add a second report.
    viewModel->setModel({true});
    EXPECT_FALSE(button->isEnabled());
    viewModel->toggleEditing();
    EXPECT_EQ(reports, std::vector<bool>{true});
}

// The button has to follow its view model's disabled flag in both directions while it is on
// screen.
TEST(ThemedRenameButton, ADisabledViewModelDisablesAndEnablingItNeedsNoNewViewModel) {
    ControlWindow host;
    auto* viewModel = ThemedRenameButtonViewModel::disabled(&host.window);
    auto* button = host.add(new ThemedRenameButton(viewModel, ThemedRenameButtonTheme::accent(), &host.window));
    // Watches the button's own signal, which shows whether a click got through: Qt gives mouse
    // clicks to enabled widgets, so the first one must leave the count at 0.
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    host.show();
    EXPECT_FALSE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    // Replaces the model inside the same view model. The button has to pick this up without being
    // given a new one.
    viewModel->setModel({false});
    EXPECT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
