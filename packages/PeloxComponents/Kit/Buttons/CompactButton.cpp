/*
 * Builds a small capsule button from a theme and a view model. compactButtonLook maps the model's
 * style to a fill and an ink and returns a plain look, which the base class reads through look()
 * and paints. A click takes the other way, through wire() to the view model's performAction().
 */
#include "PeloxComponents/Kit/Buttons/CompactButton.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitPress.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

namespace PeloxComponents::Kit {

// The values are matched to the fields by position, here and in standard(). Swapping two
// neighbouring colours would still compile, so a new field has to go into the same place in both
// lists.
CompactButtonTheme CompactButtonTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    return {theme.buttonSizes()->smallButtonHeight(),
            theme.buttonSizes()->buttonCornerRadius(),
            14,
            colors->buttonPrimary(),
            colors->onButtonPrimary(),
            colors->secondaryBackground(),
            colors->primaryText(),
            colors->secondaryBackground().opacity(0.5),
            colors->tertiaryText(),
            colors->error(),
            colors->primaryBackground(),
            theme.typography()->subheadline(),
            FontWeight::medium,
            theme.animations()->fast(),
            0.96,
            theme.usesGlassEffect()};
}

CompactButtonTheme CompactButtonTheme::standard() {
    return preset<CompactButtonTheme>([] {
        return CompactButtonTheme{32,
                                  12,
                                  14,
                                  SystemColors::blue(),
                                  ThemeColor::white(),
                                  SystemColors::gray().opacity(0.15),
                                  SystemColors::label(),
                                  SystemColors::gray().opacity(0.2),
                                  SystemColors::gray(),
                                  SystemColors::red(),
                                  ThemeColor::white(),
                                  ThemeFont::preferred(TextStyle::subheadline),
                                  FontWeight::medium,
                                  ThemeAnimation::easeInOut(0.15),
                                  0.96,
                                  false};
    });
}

CompactButtonViewModel::CompactButtonViewModel(CompactButtonModel model, KitAction action, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_action(std::move(action)) {}

QCoro::Task<> CompactButtonViewModel::performAction() {
    // The disabled style blocks the action here too, whoever calls performAction(). A call made
    // while m_isPerformingAction is set ends at once instead of starting a second run, and an
    // empty action is never invoked.
    if (m_model.style == CompactButtonModel::Style::disabled || m_isPerformingAction || !m_action) {
        co_return;
    }
    co_await runWhileBusy(this, &CompactButtonViewModel::setPerformingAction, m_action);
}

KitLabelLook compactButtonLook(const CompactButtonTheme& theme, const CompactButtonViewModel& viewModel) {
    using Style = CompactButtonModel::Style;
    const Style style = viewModel.model().style;
    // Both stay default colours unless a case sets them, so a new style needs a case that assigns
    // the two.
    ThemeColor fill;
    ThemeColor ink;
    switch (style) {
    case Style::primary:
        fill = theme.primaryBackgroundColor;
        ink = theme.primaryForegroundColor;
        break;
    case Style::secondary:
        fill = theme.secondaryBackgroundColor;
        ink = theme.secondaryForegroundColor;
        break;
    case Style::disabled:
        fill = theme.disabledBackgroundColor;
        ink = theme.disabledForegroundColor;
        break;
    case Style::destructive:
        fill = theme.destructiveBackgroundColor;
        ink = theme.destructiveForegroundColor;
        break;
    }
    KitLabelLook look;
    look.symbol = viewModel.model().icon;
    look.symbolFont = theme.font;
    look.title = viewModel.model().title;
    look.titleFont = theme.font;
    // Changes the title's copy of the font only; the symbol takes nothing but its size from the
    // font.
    look.titleFont.weight = theme.fontWeight;
    look.foreground = ink;
    look.spacing = 4;
    // No vertical padding is needed because the fixed height below decides the size and the
    // content is centred in it. A horizontal padding of 14 adds 28 to the content's width.
    look.padding = {0, theme.horizontalPadding, 0, theme.horizontalPadding};
    look.height = theme.height;
    // By position: glass flag, interactive, shape, fill, no border, then a clear shadow with no
    // radius or offset.
    look.background = {theme.usesGlassEffect, true, GlassShape::capsule(), fill, std::nullopt, ThemeColor::clear(), 0,
                       QSizeF()};
    // Dims the whole label on top of the disabled colours, so a plain fill with alpha 0.2 comes
    // out at 0.1.
    look.opacity = style == Style::disabled ? 0.5 : 1.0;
    look.pressScale = theme.pressScale;
    return look;
}

CompactButton::CompactButton(CompactButtonViewModel* viewModel, std::optional<CompactButtonTheme> theme,
                             QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    // Must come before refresh(), since look() uses pressTracker() without a null check.
    trackPresses();
    wire(viewModel);
    // Belongs in this constructor and not in KitButton's, where look() is still pure virtual.
    refresh();
}

CompactButton* CompactButton::create(QString title, std::optional<QString> icon, CompactButtonModel::Style style,
                                     KitAction action, QWidget* parent) {
    // Created without a parent because the button needs it first. Handing it to the button
    // afterwards ties their lifetimes, so the caller has nothing to delete; the plain constructor
    // takes no such ownership.
    auto* viewModel = new CompactButtonViewModel({std::move(title), std::move(icon), style}, std::move(action));
    auto* button = new CompactButton(viewModel, std::nullopt, parent);
    viewModel->setParent(button);
    return button;
}

KitLabelLook CompactButton::look() const {
    const CompactButtonTheme current = effectiveTheme(m_explicitTheme, theme().theme());
    // Reading the look also hands the theme's press animation to the tracker, so a changed theme
    // reaches the next press. An animation already running keeps the duration and curve it started
    // with.
    pressTracker()->setAnimation(current.pressAnimation);
    // Without a view model the look is empty, so painting has nothing to dereference.
    return m_viewModel ? compactButtonLook(current, *m_viewModel) : KitLabelLook{};
}

} // namespace PeloxComponents::Kit

#include "moc_CompactButton.cpp"
