/*
 * Provides a text label with an optional icon, along with ready-made models and themes for it. A
 * view model holds the title and icon, and the label theme holds a variant and a size; a plain
 * function turns these and the current theme into colors, fonts and spacing. The widget hands that
 * result to a single text line, which does the showing. It does so once at construction, then
 * again whenever the view model reports a change or the theme changes.
 */
#include "PeloxComponents/Kit/Themed/Text/ThemedLabel.h"

#include "PeloxComponents/Kit/Themed/Text/ThemedTextParts.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

ThemedLabelModel ThemedLabelModel::leading(QString title, QString icon) {
    return {std::move(title), std::move(icon), IconPosition::leading, true};
}

ThemedLabelModel ThemedLabelModel::trailing(QString title, QString icon) {
    return {std::move(title), std::move(icon), IconPosition::trailing, true};
}

// This preset and the four after it go through leading(), so their icon stands before the title;
// only the symbol differs.
ThemedLabelModel ThemedLabelModel::folder(QString title) {
    return leading(std::move(title), QString::fromLatin1("folder"_symbol));
}

ThemedLabelModel ThemedLabelModel::document(QString title) {
    return leading(std::move(title), QString::fromLatin1("doc"_symbol));
}

ThemedLabelModel ThemedLabelModel::person(QString title) {
    return leading(std::move(title), QString::fromLatin1("person"_symbol));
}

ThemedLabelModel ThemedLabelModel::tag(QString title) {
    return leading(std::move(title), QString::fromLatin1("tag"_symbol));
}

ThemedLabelModel ThemedLabelModel::star(QString title) {
    return leading(std::move(title), QString::fromLatin1("star"_symbol));
}

// Presets named after a variant use the medium size, and those named after a size use the primary
// variant. So medium() equals primary(), and prominent() equals large().
ThemedLabelTheme ThemedLabelTheme::primary() { return {Variant::primary, Size::medium}; }
ThemedLabelTheme ThemedLabelTheme::secondary() { return {Variant::secondary, Size::medium}; }
ThemedLabelTheme ThemedLabelTheme::tertiary() { return {Variant::tertiary, Size::medium}; }
ThemedLabelTheme ThemedLabelTheme::brand() { return {Variant::brand, Size::medium}; }
ThemedLabelTheme ThemedLabelTheme::small() { return {Variant::primary, Size::small}; }
ThemedLabelTheme ThemedLabelTheme::medium() { return {Variant::primary, Size::medium}; }
ThemedLabelTheme ThemedLabelTheme::large() { return {Variant::primary, Size::large}; }
ThemedLabelTheme ThemedLabelTheme::prominent() { return {Variant::primary, Size::large}; }
ThemedLabelTheme ThemedLabelTheme::subtle() { return {Variant::secondary, Size::small}; }

// A new variant has to be added to this list by hand, and needs a case in themedLabelLook as well.
const std::vector<ThemedLabelTheme::Variant>& ThemedLabelTheme::allVariants() {
    static const std::vector<Variant> variants{Variant::primary, Variant::secondary, Variant::tertiary, Variant::brand};
    return variants;
}

const std::vector<ThemedLabelTheme::Size>& ThemedLabelTheme::allSizes() {
    static const std::vector<Size> sizes{Size::small, Size::medium, Size::large};
    return sizes;
}

ThemedLabelLook themedLabelLook(const ResolvedTheme& theme, const ThemedLabelTheme& labelTheme,
                                const ThemedLabelModel& model) {
    ThemedLabelLook look;
    // There is no default case, so a variant without a case of its own would keep the colors the
    // look starts with.
    switch (labelTheme.variant) {
    case ThemedLabelTheme::Variant::primary:
        look.titleColor = look.iconColor = ColorRole::primaryText;
        break;
    case ThemedLabelTheme::Variant::secondary:
        look.titleColor = look.iconColor = ColorRole::secondaryText;
        break;
    case ThemedLabelTheme::Variant::tertiary:
        look.titleColor = look.iconColor = ColorRole::tertiaryText;
        break;
    // The one variant whose title and icon differ in color.
    case ThemedLabelTheme::Variant::brand:
        look.titleColor = ColorRole::brandPrimary;
        look.iconColor = ColorRole::brandSecondary;
        break;
    }
    switch (labelTheme.size) {
    case ThemedLabelTheme::Size::small:
        look.titleFont = look.iconFont = FontRole::caption;
        break;
    case ThemedLabelTheme::Size::medium:
        look.titleFont = look.iconFont = FontRole::body;
        break;
    // The one size whose title and icon use different font roles.
    case ThemedLabelTheme::Size::large:
        look.titleFont = FontRole::headline;
        look.iconFont = FontRole::title3;
        break;
    }
    // Has to be set before the spacing, which is chosen by it: a leading icon gets a fixed 6, a
    // trailing one the theme's value.
    look.iconTrailing = model.iconPosition == ThemedLabelModel::IconPosition::trailing;
    // The platform label sets its own gap before the title; the trailing row
    // uses the theme's small spacing.
    look.spacing = look.iconTrailing ? theme.layout().spacingSmall() : 6;
    return look;
}

ThemedLabel::ThemedLabel(ThemedLabelViewModel* viewModel, ThemedLabelTheme labelTheme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_labelTheme(labelTheme), m_line(new ThemedTextLine({}, this)) {
    setObjectName(QStringLiteral("themedLabel"));
    m_line->setObjectName(QStringLiteral("themedLabel.line"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_line);
    // Holds the height at the size hint, while the width may grow or shrink.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The view model may be null; then nothing is connected and the line stays empty.
    if (m_viewModel) {
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedLabel::refresh);
    }
    refresh();
}

ThemedLabel* ThemedLabel::leading(QString title, QString icon, ThemedLabelTheme labelTheme, QWidget* parent) {
    // The view model is made first because the label's constructor already reads it. It is then
    // made a child of the label, so the two are deleted together.
    auto* viewModel = new ThemedLabelViewModel(ThemedLabelModel::leading(std::move(title), std::move(icon)));
    auto* label = new ThemedLabel(viewModel, labelTheme, parent);
    viewModel->setParent(label);
    return label;
}

ThemedLabel* ThemedLabel::trailing(QString title, QString icon, ThemedLabelTheme labelTheme, QWidget* parent) {
    auto* viewModel = new ThemedLabelViewModel(ThemedLabelModel::trailing(std::move(title), std::move(icon)));
    auto* label = new ThemedLabel(viewModel, labelTheme, parent);
    viewModel->setParent(label);
    return label;
}

// Sets all the line's values anew each time, so nothing remains from an earlier model, such as an
// icon that has since been removed.
void ThemedLabel::refresh() {
    if (!m_viewModel) {
        return;
    }
    const ThemedLabelModel& model = m_viewModel->model();
    const ThemedLabelLook look = themedLabelLook(theme(), m_labelTheme, model);
    m_line->setText(model.title);
    m_line->setFontRole(look.titleFont);
    m_line->setInk({look.titleColor});
    // An empty icon name becomes no symbol at all. The last argument is true for an icon that is
    // not a system image.
    m_line->setSymbol(model.icon.isEmpty() ? std::nullopt : std::optional<QString>(model.icon), look.iconFont, {look.iconColor}, !model.isSystemImage);
    m_line->setSymbolTrailing(look.iconTrailing);
    m_line->setSpacing(look.spacing);
    // The title alone is given to assistive tools; the icon adds nothing to the name.
    setAccessibleName(model.title);
}

// The trailing spacing is a number read from the theme, so it has to be fetched again before the
// base class handles the change.
void ThemedLabel::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedLabel.cpp"
