/*
 * Builds the card's widgets once from the view model and restyles them from a theme when something
 * changes. The constructor lays out the picture, texts and host action in a fixed order, then
 * refreshes the surface and starts the picture load. Two hooks feed the base class CardSurface:
 * cardLook gives background, padding, gap and opacity, and styleContent sets fonts, colours and
 * the image tile. Both take their theme from effective(), so nothing styled is cached here. The
 * view model is held through a QPointer and may disappear before the card does.
 */
#include "PeloxComponents/Kit/Cards/ActionCard.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Cards/CardImageView.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// The initializers are matched to ActionCardTheme's fields by position, so reordering the struct
// or this list can silently swap values of the same type, such as the two corner radii. The one
// spacing argument fills both the gap inside the row and the gap above the action.
ActionCardTheme actionCardPreset(double side, double padding, double spacing) {
    return {SystemColors::gray().opacity(0.1),
            SystemColors::label(),
            SystemColors::secondaryLabel(),
            SystemColors::gray().opacity(0.12),
            SystemColors::gray().opacity(0.4),
            ThemeFont::preferred(TextStyle::headline),
            ThemeFont::preferred(TextStyle::subheadline),
            16,
            12,
            QSizeF(side, side),
            EdgeInsets::all(padding),
            spacing,
            spacing,
            ThemeColor::black().opacity(0.08),
            4,
            QSizeF(0, 2),
            false};
}

} // namespace

// The image side stays at 56 whatever the theme says; the other values come from the theme's
// groups. The shadow offset is a point there and a QSizeF here, hence the conversion.
ActionCardTheme ActionCardTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto layout = theme.layout();
    const ThemeShadow shadow = theme.shadows()->small();
    return {colors->secondaryBackground(),
            colors->primaryText(),
            colors->secondaryText(),
            colors->tertiaryBackground(),
            colors->tertiaryText(),
            theme.typography()->headline(),
            theme.typography()->subheadline(),
            theme.corners()->large(),
            theme.corners()->medium(),
            QSizeF(56, 56),
            layout->cardPadding(),
            layout->spacingMedium(),
            layout->spacingMedium(),
            shadow.color,
            shadow.radius,
            QSizeF(shadow.offset.x(), shadow.offset.y()),
            theme.usesGlassEffect()};
}

ActionCardTheme ActionCardTheme::standard() {
    return preset<ActionCardTheme>([] { return actionCardPreset(56, 16, 12); });
}

// Compared with standard(), the image side drops from 56 to 44, the padding from 16 to 12 and both
// gaps from 12 to 8. Corners, colours, fonts and shadow are the same.
ActionCardTheme ActionCardTheme::compact() {
    return preset<ActionCardTheme>([] { return actionCardPreset(44, 12, 8); });
}

ActionCardViewModel::ActionCardViewModel(ActionCardModel model, bool isDisabled, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_isDisabled(isDisabled) {}

// Kept free of the widget, so a look can be worked out from a theme and a view model alone. The
// spacing passed on is contentActionSpacing; theme.spacing belongs to the row and is applied in
// styleContent.
KitCardLook actionCardLook(const ActionCardTheme& theme, const ActionCardViewModel& viewModel) {
    KitCardLook look;
    look.background = {theme.usesGlassEffect, false,        GlassShape::rect(theme.cornerRadius), theme.backgroundColor,
                       std::nullopt,          theme.shadowColor, theme.shadowRadius,             theme.shadowOffset};
    look.padding = theme.padding;
    look.spacing = theme.contentActionSpacing;
    look.opacity = viewModel.isDisabled() ? 0.6 : 1.0;
    return look;
}

// The view model must not be null here, because its model is read straight away. Texts and image
// address are taken once; a later `changed` signal refreshes the surface but does not rebuild
// labels or load the picture again.
ActionCard::ActionCard(ActionCardViewModel* viewModel, QWidget* action, std::optional<ActionCardTheme> theme,
                       QWidget* parent)
    : CardSurface(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)), m_row(new QHBoxLayout) {
    setObjectName(QStringLiteral("actionCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    const ActionCardModel& model = viewModel->model();
    if (model.imageURL) {
        m_image = new CardImageView(this);
        m_row->addWidget(m_image, 0, Qt::AlignVCenter);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_title = makeCardLabel(QStringLiteral("actionCardTitle"), true, this);
    m_title->setText(model.title);
    texts->addWidget(m_title);
    if (model.subtitle) {
        m_subtitle = makeCardLabel(QStringLiteral("actionCardSubtitle"), false, this);
        m_subtitle->setText(*model.subtitle);
        texts->addWidget(m_subtitle);
    }
    // Stretch 1 against the image's 0 gives the texts the width left over beside the picture.
    m_row->addLayout(texts, 1);
    column()->addLayout(m_row);
    // The card becomes the action's Qt parent and so deletes it with itself. A null action leaves
    // just the row. Left alignment keeps the action from being stretched across the card.
    if (action) {
        action->setParent(this);
        column()->addWidget(action, 0, Qt::AlignLeft);
    }
    connect(viewModel, &KitViewModel::changed, this, [this] { refreshSurface(); });
    // The row and the title must exist by now, since styleContent uses both without a null check.
    refreshSurface();
    if (m_image) {
        m_image->load(*model.imageURL);
    }
}

ActionCardTheme ActionCard::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

// Once the view model has been destroyed the QPointer reads null, and a default look takes the
// place of a dangling access.
KitCardLook ActionCard::cardLook() const {
    return m_viewModel ? actionCardLook(effective(), *m_viewModel) : KitCardLook{};
}

void ActionCard::styleContent() {
    const ActionCardTheme current = effective();
    // Layouts take whole pixels, so a theme spacing of 12.5 becomes 13.
    m_row->setSpacing(static_cast<int>(std::round(current.spacing)));
    // The weight is changed on a copy: the title is semibold whatever weight the theme's font
    // carries, while its other font settings are kept.
    ThemeFont title = current.titleFont;
    title.weight = FontWeight::semibold;
    styleCardLabel(m_title, title.toQFont(), theme().resolve(current.primaryTextColor));
    if (m_subtitle) {
        styleCardLabel(m_subtitle, current.subtitleFont.toQFont(), theme().resolve(current.secondaryTextColor));
    }
    if (m_image) {
        // Just the first four style fields are given; the rest keep their defaults, including the
        // symbol scale of 0.35. A compact tile of 44 therefore asks for a symbol side of 44 * 0.35
        // = 15.4.
        m_image->setStyle({current.imageSize, current.imageCornerRadius, current.imageBackgroundColor,
                           current.imagePlaceholderColor});
    }
}

} // namespace PeloxComponents::Kit

#include "moc_ActionCard.cpp"
