// The themed label's and text's roles by variant, size, style and colour.
#include "PeloxComponents/Kit/Themed/Text/ThemedLabel.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedText.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedTextParts.h"
#include "ThemedTextTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;

// The look is computed from theme, variant, size and model without building a widget. The variant
// picks the two colours and the size picks the two fonts.
TEST(ThemedLabelLook, VariantsAndSizesPickTitleAndIconRoles) {
    const ResolvedTheme theme = ThemedTextTests::textTestTheme();
    using Variant = ThemedLabelTheme::Variant;
    using Size = ThemedLabelTheme::Size;
    struct Case {
        Variant variant;
        Size size;
        ColorRole title, icon;
        FontRole titleFont, iconFont;
    };
    // The brand and large row is the one where title and icon differ in both colour and font
    // (brandPrimary with headline against brandSecondary with title3), so it is the row that
    // catches the two being swapped.
    const Case cases[] = {
        {Variant::primary, Size::small, ColorRole::primaryText, ColorRole::primaryText, FontRole::caption,
         FontRole::caption},
        {Variant::secondary, Size::medium, ColorRole::secondaryText, ColorRole::secondaryText, FontRole::body,
         FontRole::body},
        {Variant::tertiary, Size::medium, ColorRole::tertiaryText, ColorRole::tertiaryText, FontRole::body,
         FontRole::body},
        {Variant::brand, Size::large, ColorRole::brandPrimary, ColorRole::brandSecondary, FontRole::headline,
         FontRole::title3},
    };
    for (const Case& sample : cases) {
        // No variant appears twice in the table, so its number is enough to identify the failing
        // row.
        SCOPED_TRACE(static_cast<int>(sample.variant));
        const ThemedLabelLook look =
            themedLabelLook(theme, {sample.variant, sample.size}, ThemedLabelModel::folder(QStringLiteral("Docs")));
        EXPECT_EQ(look.titleColor, sample.title);
        EXPECT_EQ(look.iconColor, sample.icon);
        EXPECT_EQ(look.titleFont, sample.titleFont);
        EXPECT_EQ(look.iconFont, sample.iconFont);
        EXPECT_FALSE(look.iconTrailing);
    }
    // The empty braces take the default theme values. The trailing preset changes the side of the
    // icon, which the rows above expect to be leading.
    const ThemedLabelLook trailing =
        themedLabelLook(theme, {}, ThemedLabelModel::trailing(QStringLiteral("Next"), QStringLiteral("star")));
    EXPECT_TRUE(trailing.iconTrailing);
    EXPECT_EQ(trailing.spacing, 8);  // the theme's small spacing
    EXPECT_EQ(ThemedLabelTheme::subtle().variant, Variant::secondary);
    EXPECT_EQ(ThemedLabelTheme::subtle().size, Size::small);
    EXPECT_EQ(ThemedLabelTheme::prominent().size, Size::large);
}

// The label listens to its view model, and an equal model must not signal. The inner line is
// inspected directly because it carries the text, symbol and ink that the label passes on.
TEST(ThemedLabelWidget, ShowsTheModelAndFollowsOnlyRealChanges) {
    ThemedLabelViewModel viewModel(ThemedLabelModel::tag(QStringLiteral("Urgent")));
    ThemedLabel label(&viewModel, ThemedLabelTheme::brand());
    // The child is found by its object name, so renaming it in the widget makes this lookup return
    // null. The assertion then stops the test before the pointer is used.
    auto* line = label.findChild<ThemedTextLine*>(QStringLiteral("themedLabel.line"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("Urgent"));
    EXPECT_EQ(line->symbol(), QStringLiteral("tag"));
    EXPECT_EQ(line->symbolInk().role, ColorRole::brandSecondary);
    // The spy is attached after the label is built, so it counts just the two writes below.
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    // This is a newly built model with the same content, which shows that models are compared by
    // value.
    viewModel.setModel(ThemedLabelModel::tag(QStringLiteral("Urgent")));
    EXPECT_EQ(changes.count(), 0);
    ThemedLabelModel resource{QStringLiteral("Logo"), QStringLiteral("images/logo.png"),
                              ThemedLabelModel::IconPosition::trailing, false};
    // A different model signals once, and the line already shows the new symbol and side when
    // setModel returns; no event loop runs in between.
    viewModel.setModel(resource);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(line->symbolIsImageResource());
    EXPECT_TRUE(line->symbolTrailing());
}

// A text's font comes from its style. Its colour comes from the model if one is set there, and
// otherwise from the theme variant.
TEST(ThemedTextRoles, StylesMapToTypographyAndTheModelsColourWins) {
    using Style = ThemedTextModel::TextStyle;
    using Color = ThemedTextModel::TextColor;
    using Variant = ThemedTextTheme::Variant;
    EXPECT_EQ(themedTextFont(Style::title), FontRole::title1);
    EXPECT_EQ(themedTextFont(Style::subheadline), FontRole::subheadline);
    EXPECT_EQ(themedTextFont(Style::largeTitle), FontRole::largeTitle);
    EXPECT_EQ(themedTextFont(Style::caption2), FontRole::caption2);
    // Adding or removing a style changes this number, and the new style then needs its own font
    // mapping.
    EXPECT_EQ(ThemedTextModel::allStyles().size(), 11u);
    struct Case {
        std::optional<Color> color;
        Variant variant;
        ColorRole expected;
    };
    // The first four rows pair a model colour with a variant that would give another one: error
    // with secondary must give error, not secondaryText. The last three leave the colour empty, so
    // the variant decides.
    const Case cases[] = {
        {Color::error, Variant::secondary, ColorRole::error},
        {Color::brand, Variant::tertiary, ColorRole::brandPrimary},
        {Color::success, Variant::primary, ColorRole::success},
        {Color::warning, Variant::primary, ColorRole::warning},
        {std::nullopt, Variant::secondary, ColorRole::secondaryText},
        {std::nullopt, Variant::primary, ColorRole::primaryText},
        {std::nullopt, Variant::tertiary, ColorRole::tertiaryText},
    };
    for (const Case& sample : cases) {
        EXPECT_EQ(themedTextColor(sample.color, sample.variant), sample.expected);
    }
}

// Checks that the model's settings reach the inner line as Qt values, for example center as
// Qt::AlignHCenter and middle as Qt::ElideMiddle. The error preset sets a colour, so the secondary
// theme does not show in the ink.
TEST(ThemedTextWidget, AppliesAlignmentLineLimitAndTruncation) {
    ThemedTextModel model = ThemedTextModel::error(QStringLiteral("A long message that will not fit on one line"));
    model.alignment = ThemedTextModel::Alignment::center;
    model.lineLimit = 1;
    model.truncationMode = ThemedTextModel::TruncationMode::middle;
    ThemedTextViewModel viewModel(model);
    ThemedText text(&viewModel, ThemedTextTheme::secondary());
    auto* line = text.findChild<ThemedTextLine*>(QStringLiteral("themedText.line"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ink().role, ColorRole::error);
    EXPECT_EQ(line->textAlignment(), Qt::AlignHCenter);
    EXPECT_EQ(line->lineLimit(), 1);
    EXPECT_EQ(line->elideMode(), Qt::ElideMiddle);
    // Asks for the lines at a width of 120 without showing the widget. With one line allowed and a
    // middle cut, both the opening "A " and the closing "line" must survive.
    const QStringList shown = line->shownLines(120);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("A ")));
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("line")));
}

} // namespace
