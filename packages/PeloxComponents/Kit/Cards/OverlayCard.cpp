/*
 * Builds a card around a host's widget and shows or hides it as its view model says. Title,
 * subtitle, position and identifier come from a model that is fixed once the view model is made,
 * so the constructor lays them out once. Later changes concern only the disabled and visible
 * flags: each changed signal refreshes the surface and then runs followVisibility. The look
 * combines both sources, with colours, padding and shadow from the theme and the outer inset from
 * the model's position.
 */
#include "PeloxComponents/Kit/Cards/OverlayCard.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QLabel>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

namespace {

// The presets differ only in fill, ink and shadow size. Their border is clear, and corner radius,
// padding and spacing keep the struct's defaults of 16, 16 and 8.
OverlayCardTheme overlayPreset(ThemeColor fill, ThemeColor ink, double shadowRadius, QSizeF offset) {
    OverlayCardTheme theme;
    theme.backgroundColor = std::move(fill);
    theme.foregroundColor = std::move(ink);
    theme.borderColor = ThemeColor::clear();
    theme.titleFont = ThemeFont::preferred(TextStyle::headline);
    theme.subtitleFont = ThemeFont::preferred(TextStyle::subheadline);
    theme.shadowColor = ThemeColor::black().opacity(0.15);
    theme.shadowRadius = shadowRadius;
    theme.shadowOffset = offset;
    return theme;
}

} // namespace

// A default model: no title, no subtitle, no identifier, placed at the bottom.
OverlayCardModel OverlayCardModel::placeholder() {
    return preset<OverlayCardModel>([] { return OverlayCardModel{}; });
}

// The values run top, leading, bottom, trailing. The edge facing away from the card's position
// gets 0: bottom gives {0, 16, 16, 16} and top gives {16, 16, 0, 16}.
EdgeInsets overlayCardInset(OverlayCardModel::OverlayPosition position) {
    const double inset = overlayCardOuterInset;
    switch (position) {
    case OverlayCardModel::OverlayPosition::top:
        return {inset, inset, 0, inset};
    case OverlayCardModel::OverlayPosition::center:
        return EdgeInsets::all(inset);
    case OverlayCardModel::OverlayPosition::bottom:
        return {0, inset, inset, inset};
    }
    // Reached only by a value outside the enumerators, which gets no inset.
    return {};
}

OverlayCardTheme OverlayCardTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const ThemeShadow shadow = theme.shadows()->medium();
    OverlayCardTheme derived;
    derived.cornerRadius = theme.corners()->large();
    derived.padding = EdgeInsets::all(theme.layout()->spacingMedium());
    derived.spacing = theme.layout()->spacingSmall();
    derived.backgroundColor = colors->secondaryBackground();
    derived.foregroundColor = colors->primaryText();
    // A derived card has a visible colour for its border, taken from the tertiary background,
    // where the presets use a clear one.
    derived.borderColor = colors->tertiaryBackground();
    derived.titleFont = theme.typography()->headline();
    derived.subtitleFont = theme.typography()->subheadline();
    derived.shadowColor = shadow.color;
    derived.shadowRadius = shadow.radius;
    derived.shadowOffset = QSizeF(shadow.offset.x(), shadow.offset.y());
    derived.animation = theme.animations()->fast();
    derived.pressScale = 1.0;
    derived.usesGlassEffect = theme.usesGlassEffect();
    return derived;
}

// Default, elevated and flat share fill and ink and differ in shadow alone: radius 8 with offset
// 4, radius 12 with offset 6, and none at all.
OverlayCardTheme OverlayCardTheme::default_() {
    return preset<OverlayCardTheme>(
        [] { return overlayPreset(SystemColors::blue().opacity(0.1), SystemColors::label(), 8, {0, 4}); });
}
OverlayCardTheme OverlayCardTheme::elevated() {
    return preset<OverlayCardTheme>(
        [] { return overlayPreset(SystemColors::blue().opacity(0.1), SystemColors::label(), 12, {0, 6}); });
}
OverlayCardTheme OverlayCardTheme::flat() {
    return preset<OverlayCardTheme>(
        [] { return overlayPreset(SystemColors::blue().opacity(0.1), SystemColors::label(), 0, {0, 0}); });
}
// Keeps the default's shadow but raises the fill from 0.1 to 0.15 and writes the text in blue
// instead of the label colour.
OverlayCardTheme OverlayCardTheme::tinted() {
    return preset<OverlayCardTheme>(
        [] { return overlayPreset(SystemColors::blue().opacity(0.15), SystemColors::blue(), 8, {0, 4}); });
}

OverlayCardViewModel::OverlayCardViewModel(OverlayCardModel model, bool isDisabled, bool isVisible, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_isDisabled(isDisabled), m_isVisible(isVisible) {}

// Flipping always changes the value, so it is written and announced directly, with no comparison.
void OverlayCardViewModel::toggle() {
    m_isVisible = !m_isVisible;
    emit changed();
}

KitCardLook overlayCardLook(const OverlayCardTheme& theme, const OverlayCardViewModel& viewModel) {
    KitCardLook look;
    look.background = {theme.usesGlassEffect, false,        GlassShape::rect(theme.cornerRadius), theme.backgroundColor,
                       theme.borderColor,     theme.shadowColor, theme.shadowRadius,           theme.shadowOffset};
    look.padding = theme.padding;
    look.spacing = theme.spacing;
    look.opacity = viewModel.isDisabled() ? 0.6 : 1.0;
    // The inset depends on the model alone, so no theme can move the card closer to its
    // container's edge.
    look.outerInset = overlayCardInset(viewModel.model().position);
    return look;
}

// The view model must not be null, as its model is read at once; it stays owned by the caller and
// is held by a guarded pointer. The content may be null, which leaves a card with only its header.
OverlayCard::OverlayCard(OverlayCardViewModel* viewModel, QWidget* content, std::optional<OverlayCardTheme> theme,
                         QWidget* parent)
    : CardSurface(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    // Maximum makes the size hint the upper limit for the height, so spare room in the container
    // does not stretch the card, while its width does expand.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    const OverlayCardModel& model = viewModel->model();
    setObjectName(model.accessibilityIdentifier.value_or(QStringLiteral("overlayCard")));
    setAccessibleName(cardAccessibleName({model.title.value_or(QString()), model.subtitle.value_or(QString())}));
    // Either text alone is enough for a header; with neither, the content is the first item in the
    // column.
    if (model.title || model.subtitle) {
        auto* header = new QVBoxLayout;
        header->setSpacing(4);
        if (model.title) {
            m_title = makeCardLabel(QStringLiteral("overlayTitle"), true, this);
            m_title->setText(*model.title);
            header->addWidget(m_title);
        }
        if (model.subtitle) {
            m_subtitle = makeCardLabel(QStringLiteral("overlaySubtitle"), true, this);
            m_subtitle->setText(*model.subtitle);
            header->addWidget(m_subtitle);
        }
        column()->addLayout(header);
    }
    if (content) {
        // From here the card is the content's parent and deletes it along with itself.
        content->setParent(this);
        // The alignment keeps the content at its preferred width, centred, instead of stretching
        // it across the card.
        column()->addWidget(content, 0, Qt::AlignHCenter);
    }
    // The surface is refreshed before the visibility, so a card that comes back is already styled
    // for its current state. Using the card as context ends the connection when the card is
    // deleted.
    connect(viewModel, &KitViewModel::changed, this, [this] {
        refreshSurface();
        followVisibility();
    });
    refreshSurface();
    followVisibility();
}

// A card that starts visible finds the flag false and does nothing, leaving its first showing to
// its parent. After hide() the flag is true and the card hidden; show() then clears the flag and
// shows it. A view model that has been deleted counts as not visible the next time this runs.
void OverlayCard::followVisibility() {
    // Hidden takes no space: the layout skips a hidden widget. Only a card
    // this hid is shown again (a child shows with its parent by itself).
    const bool wanted = m_viewModel && m_viewModel->isVisible();
    if (!wanted) {
        m_hiddenByModel = true;
        setVisible(false);
    } else if (m_hiddenByModel) {
        m_hiddenByModel = false;
        setVisible(true);
    }
}

OverlayCardTheme OverlayCard::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

KitCardLook OverlayCard::cardLook() const {
    return m_viewModel ? overlayCardLook(effective(), *m_viewModel) : KitCardLook{};
}

void OverlayCard::styleContent() {
    const OverlayCardTheme current = effective();
    const QColor ink = theme().resolve(current.foregroundColor);
    QPalette palette = this->palette();
    // Child widgets inherit the palette, so text in the host's content that sets no colour of its
    // own takes the card's ink.
    palette.setColor(QPalette::WindowText, ink);
    setPalette(palette);
    if (m_title) {
        ThemeFont font = current.titleFont;
        // The title is semibold whatever weight the theme's font has; the subtitle keeps its own
        // weight.
        font.weight = FontWeight::semibold;
        styleCardLabel(m_title, font.toQFont(), ink);
    }
    if (m_subtitle) {
        // The theme has no subtitle colour, so this one is derived from the foreground ink and
        // changes with it: under the tinted preset it starts from blue.
        styleCardLabel(m_subtitle, current.subtitleFont.toQFont(), cardSecondaryInk(ink));
    }
}

} // namespace PeloxComponents::Kit

#include "moc_OverlayCard.cpp"
