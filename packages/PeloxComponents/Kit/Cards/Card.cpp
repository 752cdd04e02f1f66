/*
 * Turns a card model and a theme into a styled card around the host's content. The presets and
 * fromTheme produce a CardTheme, the free cardLook maps it with the disabled state to what the
 * surface needs, and styleContent applies ink and fonts to the labels. The header is built once in
 * the constructor; the view model's `changed` signal then triggers a refresh rather than a
 * rebuild. The card does not own its view model, but it does take over the content widget.
 */
#include "PeloxComponents/Kit/Cards/Card.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QLabel>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

namespace {

// Holds what the four presets share: corners, padding, gap, fonts and a clear border. They differ
// in fill, ink, shadow radius and shadow offset. Values are matched to CardTheme's fields by
// position, so the order here must follow the struct.
CardTheme basicCardPreset(ThemeColor fill, ThemeColor ink, double shadowRadius, QSizeF offset) {
    return {12,
            EdgeInsets::all(16),
            8,
            std::move(fill),
            std::move(ink),
            ThemeColor::clear(),
            ThemeFont::preferred(TextStyle::headline),
            ThemeFont::preferred(TextStyle::subheadline),
            ThemeColor::black().opacity(0.1),
            shadowRadius,
            offset,
            ThemeAnimation::easeInOut(0.2),
            1.0,
            false};
}

} // namespace

// The padding is the theme's medium spacing on all four sides, and the gap its small spacing. The
// press scale is fixed at 1.0 instead of being read from the theme.
CardTheme CardTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto layout = theme.layout();
    const ThemeShadow shadow = theme.shadows()->small();
    return {theme.corners()->medium(),
            EdgeInsets::all(layout->spacingMedium()),
            layout->spacingSmall(),
            colors->secondaryBackground(),
            colors->primaryText(),
            colors->tertiaryBackground(),
            theme.typography()->headline(),
            theme.typography()->subheadline(),
            shadow.color,
            shadow.radius,
            QSizeF(shadow.offset.x(), shadow.offset.y()),
            theme.animations()->fast(),
            1.0,
            theme.usesGlassEffect()};
}

CardTheme CardTheme::standard() {
    return preset<CardTheme>(
        [] { return basicCardPreset(SystemColors::blue().opacity(0.1), SystemColors::label(), 4, {0, 2}); });
}
// Same fill and ink as standard(), with the shadow radius raised from 4 to 8 and its drop from 2
// to 4.
CardTheme CardTheme::elevated() {
    return preset<CardTheme>(
        [] { return basicCardPreset(SystemColors::blue().opacity(0.1), SystemColors::label(), 8, {0, 4}); });
}
// Radius and offset are both zero, while the shadow colour stays the shared one.
CardTheme CardTheme::flat() {
    return preset<CardTheme>(
        [] { return basicCardPreset(SystemColors::blue().opacity(0.1), SystemColors::label(), 0, {0, 0}); });
}
// Uses blue for the ink as well, over a slightly stronger fill (0.15 instead of 0.1), with the
// shadow of standard().
CardTheme CardTheme::accent() {
    return preset<CardTheme>(
        [] { return basicCardPreset(SystemColors::blue().opacity(0.15), SystemColors::blue(), 4, {0, 2}); });
}

CardViewModel::CardViewModel(CardModel model, bool isDisabled, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_isDisabled(isDisabled) {}

// The caller owns the result when no parent is given, since Card does not take ownership of it. No
// identifier is set, so the card's object name falls back to "card".
CardViewModel* CardViewModel::withTitle(QString title, QObject* parent) {
    return new CardViewModel({std::move(title), std::nullopt, std::nullopt}, false, parent);
}

CardViewModel* CardViewModel::withTitle(QString title, QString subtitle, QObject* parent) {
    return new CardViewModel({std::move(title), std::move(subtitle), std::nullopt}, false, parent);
}

// Unlike the action card's look, this one hands over a border colour; the presets make it clear.
// The background is filled by position, so its order must match the target struct.
KitCardLook cardLook(const CardTheme& theme, const CardViewModel& viewModel) {
    KitCardLook look;
    look.background = {theme.usesGlassEffect, false, GlassShape::rect(theme.cornerRadius), theme.backgroundColor,
                       theme.borderColor,     theme.shadowColor, theme.shadowRadius,      theme.shadowOffset};
    look.padding = theme.padding;
    look.spacing = theme.spacing;
    look.opacity = viewModel.isDisabled() ? 0.6 : 1.0;
    return look;
}

// The view model must be non-null, as its model is read at once. The content may be null.
Card::Card(CardViewModel* viewModel, QWidget* content, std::optional<CardTheme> theme, QWidget* parent)
    : CardSurface(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    const CardModel& model = viewModel->model();
    setObjectName(model.accessibilityIdentifier.value_or(QStringLiteral("card")));
    // Missing texts are passed as empty strings. The name is set once, like the labels, so it
    // matches the model the card was built with.
    setAccessibleName(cardAccessibleName({model.title.value_or(QString()), model.subtitle.value_or(QString())}));
    // With neither text no header layout is added, so the column gets no empty first item. The
    // test is for presence, not length: a title holding an empty string still creates a label.
    if (model.title || model.subtitle) {
        auto* header = new QVBoxLayout;
        header->setSpacing(4);
        if (model.title) {
            m_title = makeCardLabel(QStringLiteral("cardTitle"), false, this);
            m_title->setText(*model.title);
            header->addWidget(m_title);
        }
        if (model.subtitle) {
            m_subtitle = makeCardLabel(QStringLiteral("cardSubtitle"), false, this);
            m_subtitle->setText(*model.subtitle);
            header->addWidget(m_subtitle);
        }
        column()->addLayout(header);
    }
    if (content) {
        // Reparenting hands ownership to the card, which deletes the content along with itself.
        content->setParent(this);
        column()->addWidget(content);
    }
    // With the card as context object, the connection ends when the card is destroyed, even if the
    // view model lives on.
    connect(viewModel, &KitViewModel::changed, this, [this] { refreshSurface(); });
    refreshSurface();
}

CardTheme Card::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

KitCardLook Card::cardLook() const {
    // The Kit:: prefix is needed because the member function of the same name hides the free one.
    // If the view model is gone, a default look is returned.
    return m_viewModel ? Kit::cardLook(effective(), *m_viewModel) : KitCardLook{};
}

void Card::styleContent() {
    const CardTheme current = effective();
    const QColor ink = theme().resolve(current.foregroundColor);
    // The explicit this-> is needed because the new variable already hides the method in its own
    // initializer. Starting from the current palette keeps the other colour roles. Child widgets
    // inherit WindowText unless they set their own, so host content picks up the card's ink.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, ink);
    setPalette(palette);
    if (m_title) {
        ThemeFont font = current.titleFont;
        font.weight = FontWeight::semibold;
        styleCardLabel(m_title, font.toQFont(), ink);
    }
    if (m_subtitle) {
        // CardTheme has no second text colour, so the subtitle's ink is derived from the main one.
        styleCardLabel(m_subtitle, current.subtitleFont.toQFont(), cardSecondaryInk(ink));
    }
}

} // namespace PeloxComponents::Kit

#include "moc_Card.cpp"
