// The looks of the form pieces: field style, call to action, caption,
// section, text field and secure field, computed from their themes and view
// models.
#include "KitTestSupport.h"

#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Kit/Forms/FormLayout.h"
#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Kit/Forms/TextFields.h"
#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include <gtest/gtest.h>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;

// A validator answers with a message for bad text and with nullopt for good text. The length is
// counted in UTF-16 units: "" and "ab" give "Too short", "abc" passes. The empty text fails too,
// which the table of text field cases below relies on.
std::optional<QString> formsAtLeastThree(const QString& text) {
    return text.size() < 3 ? std::optional<QString>(QStringLiteral("Too short")) : std::nullopt;
}

TEST(FormFieldStyle, BorderTurnsToTheErrorColourAndTheRestStays) {
    const ThemePointer theme = kitTheme();
    // The flag is the one difference between the two calls, so any change between the looks comes
    // from the error state. The fill is compared between the two looks rather than with a fixed
    // colour, which lets the theme choose it freely.
    const KitBackground plain = formFieldStyle(*theme, false);
    const KitBackground error = formFieldStyle(*theme, true);
    EXPECT_EQ(plain.borderColor, theme->colors()->separator());
    EXPECT_EQ(error.borderColor, ThemeColor(kitError));
    EXPECT_EQ(plain.backgroundColor, error.backgroundColor);
    EXPECT_EQ(plain.shape, GlassShape::rect(8));
    EXPECT_EQ(formFieldPadding(*theme), 8);
}

// A form's error, required mark and caption read on the bare backgrounds, on
// a grouped section's grey wash and under glass; a field's placeholder reads
// on the field's own fill laid over any of them.
TEST(FormInks, ErrorsAndPlaceholdersReadOnEveryGroundAFormLiesOn) {
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ColorScheme::light ? "light" : "dark");
        const ResolvedTheme theme(PeloxComponents::ThemeLibrary::defaultTheme(), scheme);
        // A contrast ratio needs opaque colours, so a background that may be translucent is first
        // laid over white. The other grounds are then built on this one.
        const QColor window = PeloxComponents::opaqueOver(theme.color(ColorRole::primaryBackground), Qt::white);
        const QColor error = formTextInk(theme.resolve(SystemColors::red()), theme);
        KitBackground box;
        // The fill is a tenth opaque, so what the placeholder is read against depends on the
        // ground beneath the field. That is why the fill is laid over each ground again in the
        // inner loop.
        box.backgroundColor = SystemColors::gray().opacity(0.1);
        const QColor boxFill = theme.resolve(box.backgroundColor);
        // The ink is computed once per scheme, without being told the ground. One colour therefore
        // has to hold on all twelve grounds that follow: four background roles, each bare, washed
        // and under glass.
        const QColor placeholder = fieldPlaceholderInk(theme.resolve(SystemColors::gray().opacity(0.5)), box, theme);
        for (const ColorRole role : {ColorRole::primaryBackground, ColorRole::secondaryBackground,
                                     ColorRole::tertiaryBackground, ColorRole::secondaryGroupedBackground}) {
            const QColor bare = PeloxComponents::opaqueOver(theme.color(role), window);
            // Wash and glass are each laid over the bare background, not over each other, so every
            // entry is an opaque colour that text can be measured against.
            const QColor grounds[] = {bare, PeloxComponents::opaqueOver(theme.resolve(formSectionWash()), bare),
                                      PeloxComponents::opaqueOver(PeloxComponents::glassMaterial(scheme, false), bare)};
            for (const QColor& ground : grounds) {
                // The ink is flattened onto the ground before measuring, since an ink with alpha
                // is seen as the mix of both. 4.5 is the WCAG AA minimum for text of normal size.
                EXPECT_GE(PeloxComponents::contrastRatio(PeloxComponents::opaqueOver(error, ground), ground), 4.5)
                    << "error on " << ground.name().toStdString();
                // Three layers are stacked in the order they are painted: ground, then field fill,
                // then placeholder. Measuring the placeholder against the bare ground would miss
                // the tint of the fill.
                const QColor field = PeloxComponents::opaqueOver(boxFill, ground);
                EXPECT_GE(PeloxComponents::contrastRatio(PeloxComponents::opaqueOver(placeholder, field), field), 4.5)
                    << "placeholder on " << field.name().toStdString();
            }
        }
        // Still the error's red.
        EXPECT_NEAR(error.hslHueF(), theme.resolve(SystemColors::red()).hslHueF(), 0.03);
    }
}

TEST(PrimaryActionButtonLook, LoadingShowsTheSpinnerAndTheQuieterFill) {
    const ThemePointer theme = kitTheme();
    const KitLabelLook idle = primaryActionButtonLook(*theme, QStringLiteral("Save"), false);
    // Same theme and title as the idle look, so spinner and fill differ because of the loading
    // flag alone.
    const KitLabelLook loading = primaryActionButtonLook(*theme, QStringLiteral("Save"), true);
    EXPECT_FALSE(idle.showsSpinner);
    EXPECT_TRUE(loading.showsSpinner);
    EXPECT_EQ(idle.background.backgroundColor, ThemeColor(kitButtonFill));
    EXPECT_EQ(loading.background.backgroundColor, ThemeColor(kitTertiaryBackground));
    // An empty title must not collapse the button: height and full width are set by the look, not
    // by the text.
    const KitLabelLook empty = primaryActionButtonLook(*theme, QString(), false);
    EXPECT_EQ(empty.height, 48.0);
    EXPECT_TRUE(empty.fillsWidth);
    EXPECT_EQ(loading.spacing, 8);
    // The title stays readable on the quieter loading fill.
    EXPECT_GE(contrastBetween(loading.foreground.light(), kitTertiaryBackground), textContrastRatio);
    EXPECT_EQ(idle.foreground, ThemeColor::white());
}

TEST(FormFieldLabelLook, MarkerIdentifierAndGlassPadding) {
    // The glass theme is a copy of the standard one with a single flag turned on, so its rounded
    // shape and insets can be set against the plain caption, which has no padding at all.
    FormFieldLabelTheme glass = FormFieldLabelTheme::standard();
    glass.usesGlassEffect = true;
    const FormFieldLabelLook plain = formFieldLabelLook(FormFieldLabelTheme::standard(),
                                                        FormFieldLabelModel::optional(QStringLiteral("Name")));
    EXPECT_FALSE(plain.marker);
    // An optional caption built from a title alone falls back to a shared identifier. Captions
    // that must be told apart in one form have to pass their own, as the required one does with
    // "signup.name".
    EXPECT_EQ(plain.accessibilityIdentifier, QStringLiteral("formFieldLabel"));
    EXPECT_EQ(plain.padding, EdgeInsets{});
    const FormFieldLabelLook required =
        formFieldLabelLook(glass, {QStringLiteral("Name"), true, QStringLiteral("signup.name")});
    EXPECT_EQ(required.marker, QStringLiteral("*"));
    EXPECT_EQ(required.accessibilityIdentifier, QStringLiteral("signup.name"));
    EXPECT_EQ(required.padding, (EdgeInsets{4, 8, 4, 8}));
    EXPECT_EQ(required.background.shape, GlassShape::rect(6));
    // The mark is part of the accessible name, so a screen reader is given the required state as
    // well as the title.
    EXPECT_EQ(required.accessibleName, QStringLiteral("Name *"));
    const FormFieldLabelTheme derived = FormFieldLabelTheme::fromTheme(*kitTheme());
    EXPECT_EQ(derived.spacing, 4);
    // The mark takes the same colour as the error border of a field when the theme is derived from
    // the kit's palette.
    EXPECT_EQ(derived.requiredIndicatorColor, ThemeColor(kitError));
}

TEST(FormSectionLook, DisabledDimsAndTheFooterKeepsTheSecondaryColour) {
    FormSectionViewModel viewModel({QStringLiteral("Account"), QStringLiteral("We never share it."), std::nullopt});
    FormSectionTheme theme = FormSectionTheme::bordered();
    // A foreground unlike the default makes the two colours distinguishable: the title has to
    // follow the theme's red while the footer stays on the secondary label colour.
    theme.foregroundColor = SystemColors::red();
    FormSectionLook look = formSectionLook(theme, viewModel);
    EXPECT_EQ(look.opacity, 1.0);
    EXPECT_EQ(look.footerColor, SystemColors::secondaryLabel());
    EXPECT_EQ(look.titleColor, SystemColors::red());
    EXPECT_EQ(look.background.borderColor, SystemColors::gray().opacity(0.3));
    viewModel.setDisabled(true);
    // A look is a snapshot of the view model at the time of the call. The one taken above still
    // holds opacity 1.0, so the look has to be computed again after the change.
    EXPECT_EQ(formSectionLook(theme, viewModel).opacity, 0.6);
    const FormSectionTheme derived = FormSectionTheme::fromTheme(*kitTheme());
    EXPECT_EQ(derived.padding, (EdgeInsets{8, 12, 8, 12}));
    EXPECT_EQ(derived.shadowRadius, 0);
    EXPECT_TRUE(FormSectionViewModel::empty() == FormSectionViewModel::empty());
}

TEST(TextFieldLook, ErrorWinsOverFocusAndTheModelsMessageOverTheValidator) {
    const TextFieldTheme theme = TextFieldTheme::standard();
    // The first five members are the input, the last three the expected result. modelError is the
    // message set on the view model itself, and validates decides whether the length validator is
    // attached.
    struct Case {
        const char* name;
        std::optional<QString> modelError;
        bool validates;
        QString text;
        bool focused;
        ThemeColor fill;
        ThemeColor border;
        std::optional<QString> error;
    };
    // Fill and border are chosen in the order error, focus, plain. In "short while focused" the
    // text "ab" has two units, fewer than three, so the error colours replace the focus colours.
    // In "model wins" the text would satisfy the validator, yet "Taken" still makes the field
    // invalid.
    const Case cases[] = {
        {"plain", std::nullopt, false, {}, false, theme.backgroundColor, theme.borderColor, std::nullopt},
        {"focused", std::nullopt, false, {}, true, theme.focusedBackground, theme.focusedBorderColor, std::nullopt},
        {"short while focused", std::nullopt, true, QStringLiteral("ab"), true, theme.errorBackground,
         theme.errorBorderColor, QStringLiteral("Too short")},
        {"long enough", std::nullopt, true, QStringLiteral("abc"), false, theme.backgroundColor, theme.borderColor,
         std::nullopt},
        {"empty field validated", std::nullopt, true, {}, false, theme.errorBackground, theme.errorBorderColor,
         QStringLiteral("Too short")},
        {"model wins", QStringLiteral("Taken"), true, QStringLiteral("abcdef"), false, theme.errorBackground,
         theme.errorBorderColor, QStringLiteral("Taken")},
        {"empty message is an error", QString(), false, {}, false, theme.errorBackground, theme.errorBorderColor,
         QString()},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh view model, so no focus or error leaks from one case into the
        // next. A row without validation passes an empty Validator, which has to be accepted as
        // having no rule.
        TextFieldViewModel viewModel({QStringLiteral("User"), QStringLiteral("name"), c.modelError},
                                     c.text, false, c.validates ? formsAtLeastThree : TextFieldViewModel::Validator{});
        viewModel.setFocused(c.focused);
        const FormFieldFrameLook look = textFieldLook(theme, viewModel);
        EXPECT_EQ(look.box.backgroundColor, c.fill) << c.name;
        EXPECT_EQ(look.box.borderColor, c.border) << c.name;
        // The comparison is between optionals, so an empty message and no message are different
        // results. The last row depends on this: its error row has no text, but the field is still
        // painted as failing.
        EXPECT_EQ(look.error, c.error) << c.name;
        // Validity is the absence of an error from either source, so it has to agree with the look
        // in every row.
        EXPECT_EQ(viewModel.isValid(), !c.error.has_value()) << c.name;
    }
}

TEST(TextFieldLook, RequiredMarkerDisabledDimAndThemeBuilder) {
    // The factory returns a heap object and no parent is given here, so the test deletes it at the
    // end. The checks in between are EXPECT and not ASSERT, because a failing ASSERT would return
    // before the delete.
    TextFieldViewModel* email = TextFieldViewModel::email();
    email->setDisabled(true);
    const FormFieldFrameLook look = textFieldLook(TextFieldTheme::compact(), *email);
    EXPECT_EQ(look.marker, QStringLiteral("*"));
    EXPECT_EQ(look.opacity, 0.6);
    EXPECT_FALSE(look.inputEnabled);
    EXPECT_EQ(look.boxPadding, EdgeInsets::all(8));
    EXPECT_TRUE(email->isValid()) << "required only shows the marker";
    delete email;
    const TextFieldTheme derived = TextFieldTheme::fromTheme(*kitTheme());
    EXPECT_EQ(derived.focusedBorderColor, ThemeColor(kitBrand));
    // The error fill is the error colour at 5% opacity, a tint over whatever lies below, while the
    // border elsewhere uses the full colour.
    EXPECT_EQ(derived.errorBackground, ThemeColor(kitError).opacity(0.05));
    EXPECT_EQ(derived.padding, 8);
    EXPECT_EQ(TextFieldTheme::error().borderColor, SystemColors::red());
}

TEST(TextFieldViewModel, EqualWritesAreSilentAndAValidatorAlwaysSignals) {
    TextFieldViewModel viewModel(QStringLiteral("User"), QStringLiteral("name"));
    int changes = 0;
    QObject::connect(&viewModel, &KitViewModel::changed, [&changes] { ++changes; });
    // Signals by step: clearing an empty field gives none, "a" gives the first, the same "a" again
    // none, the validator the second, and the last clear the third. The validator signals even
    // when an empty one replaces an empty one, since two std::function objects cannot be compared
    // for equality.
    viewModel.clear();
    viewModel.setText(QStringLiteral("a"));
    viewModel.setText(QStringLiteral("a"));
    viewModel.setValidator({});
    viewModel.clear();
    EXPECT_EQ(changes, 3);
}

TEST(SecureFieldLook, VisibilityErrorAndDisabledShadow) {
    const SecureFieldTheme theme = SecureFieldTheme::standard();
    SecureFieldViewModel viewModel(QStringLiteral("Password"), QStringLiteral("Enter password"));
    FormFieldFrameLook look = secureFieldLook(theme, viewModel);
    EXPECT_TRUE(look.masksInput);
    // The symbol goes with the current masking: "eye.fill" while the input is masked,
    // "eye.slash.fill" once it is readable.
    EXPECT_EQ(look.toggleSymbol, QStringLiteral("eye.fill"));
    EXPECT_FALSE(look.error);
    EXPECT_EQ(look.box.shadowColor, theme.shadowColor);
    viewModel.togglePasswordVisibility();
    look = secureFieldLook(theme, viewModel);
    EXPECT_FALSE(look.masksInput);
    EXPECT_EQ(look.toggleSymbol, QStringLiteral("eye.slash.fill"));
    viewModel.setDisabled(true);
    look = secureFieldLook(theme, viewModel);
    // A disabled secure field dims its box and its eye separately and drops the shadow. The text
    // field above instead dims the whole frame to 0.6.
    EXPECT_TRUE(look.box.shadowColor.isClear());
    EXPECT_EQ(look.boxOpacity, 0.6);
    EXPECT_EQ(look.toggleOpacity, 0.5);
    EXPECT_EQ(look.opacity, 1.0) << "caption and error rows keep full opacity";
    // The fourth argument is the error message. Passing an empty string still counts as an error,
    // as with the text field, so the error fill is expected although there is nothing to read.
    SecureFieldViewModel failing(QStringLiteral("Password"), QString(), QString(), QString());
    look = secureFieldLook(theme, failing);
    EXPECT_EQ(look.error, QString());
    EXPECT_EQ(look.box.backgroundColor, theme.errorBackgroundColor);
}

TEST(SecureFieldViewModel, TextTestsCountGraphemesAndIgnoreOnlySpacesAndTabs) {
    // Space, tab and no-break space count as blank, but a newline counts as text. The last two
    // rows each hold several code points that a reader sees as one character: a letter with a
    // combining accent, and an emoji with a skin tone that takes four UTF-16 units.
    const struct {
        QString text;
        bool hasText;
        int graphemes;
    } cases[] = {
        {QString(), false, 0},
        {QStringLiteral(" \t\u00a0 "), false, 4},
        {QStringLiteral(" a "), true, 3},
        {QStringLiteral("\n"), true, 1},
        {QStringLiteral("e\u0301"), true, 1},
        {QStringLiteral("\U0001F44D\U0001F3FD"), true, 1},
    };
    for (const auto& c : cases) {
        SecureFieldViewModel viewModel(QStringLiteral("P"), QString(), c.text);
        EXPECT_EQ(viewModel.hasText(), c.hasText) << c.text.toStdString();
        EXPECT_EQ(graphemeCount(c.text), c.graphemes) << c.text.toStdString();
    }
    // The string has eight UTF-16 units but seven graphemes, so a minimum measured with size()
    // would wrongly accept it for 8.
    SecureFieldViewModel seven(QStringLiteral("P"), QString(), QStringLiteral("abcdefe\u0301"));
    EXPECT_FALSE(seven.hasMinimumLength(8)) << "seven characters, the last with a combining accent";
    EXPECT_TRUE(seven.hasMinimumLength(7));
}

TEST(SecureFieldViewModel, ClearEmptiesMasksAndDropsFocusAndToggleAlwaysSignals) {
    SecureFieldViewModel viewModel(QStringLiteral("P"), QString(), QStringLiteral("hunter2"));
    // Visibility and focus are both turned on first, otherwise the checks after clear() would pass
    // on the initial values.
    viewModel.setPasswordVisible(true);
    viewModel.setFocused(true);
    viewModel.clear();
    EXPECT_TRUE(viewModel.text().isEmpty());
    EXPECT_FALSE(viewModel.isPasswordVisible());
    EXPECT_FALSE(viewModel.isFocused());
    int changes = 0;
    // The counter is attached after the first clear, so that one is not counted. The second clear
    // finds nothing to change and is silent; the two toggles give one signal each, which makes 2.
    QObject::connect(&viewModel, &KitViewModel::changed, [&changes] { ++changes; });
    viewModel.clear();
    viewModel.togglePasswordVisibility();
    viewModel.togglePasswordVisibility();
    EXPECT_EQ(changes, 2);
}

} // namespace
