/*
 * Builds one media item as a row of picture, texts and chevron, and keeps its look in step with a
 * theme and a view model. The constructor reads titles and picture from the model once; after that
 * the view model's changed signal only refreshes the surface, so disabling the card or swapping
 * its action restyles it but never rewrites its texts. cardLook describes the background and
 * styleContent dresses the children, both from a theme worked out afresh. Mouse and keyboard meet
 * in tap(), which starts the view model's action without waiting for it.
 */
#include "PeloxComponents/Kit/Cards/MediaCard.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Cards/CardImageView.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// The presets share these colours and fonts. Corner radii, shadow radius and offset, glass and
// animation are not set here and keep the struct's defaults, so changing a default in the header
// changes the presets too.
MediaCardTheme mediaPreset(double side, double padding, double spacing) {
    MediaCardTheme theme;
    theme.backgroundColor = SystemColors::blue().opacity(0.1);
    theme.foregroundColor = SystemColors::label();
    theme.subtitleColor = SystemColors::secondaryLabel();
    theme.imageBackgroundColor = SystemColors::gray().opacity(0.12);
    theme.imagePlaceholderColor = SystemColors::gray().opacity(0.4);
    theme.titleFont = ThemeFont::preferred(TextStyle::headline);
    theme.subtitleFont = ThemeFont::preferred(TextStyle::subheadline);
    theme.imageSize = QSizeF(side, side);
    theme.padding = EdgeInsets::all(padding);
    theme.spacing = spacing;
    theme.shadowColor = ThemeColor::black().opacity(0.08);
    return theme;
}

} // namespace

MediaCardTheme MediaCardTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const ThemeShadow shadow = theme.shadows()->small();
    MediaCardTheme derived;
    derived.backgroundColor = colors->secondaryBackground();
    derived.foregroundColor = colors->primaryText();
    derived.subtitleColor = colors->secondaryText();
    derived.imageBackgroundColor = colors->tertiaryBackground();
    derived.imagePlaceholderColor = colors->tertiaryText();
    derived.titleFont = theme.typography()->headline();
    derived.subtitleFont = theme.typography()->subheadline();
    derived.cornerRadius = theme.corners()->large();
    derived.imageCornerRadius = theme.corners()->medium();
    // The one size not taken from the theme: a derived card has an 80 by 80 picture whatever the
    // layout group says.
    derived.imageSize = QSizeF(80, 80);
    derived.padding = theme.layout()->cardPadding();
    derived.spacing = theme.layout()->spacingMedium();
    derived.shadowColor = shadow.color;
    derived.shadowRadius = shadow.radius;
    derived.shadowOffset = QSizeF(shadow.offset.x(), shadow.offset.y());
    derived.usesGlassEffect = theme.usesGlassEffect();
    derived.animation = theme.animations()->fast();
    return derived;
}

// The numbers are picture side, padding and spacing: 80, 16, 12 here, against 56, 12, 10 for
// compact and 120, 20, 16 for large. Nothing else differs between the three.
MediaCardTheme MediaCardTheme::default_() {
    return preset<MediaCardTheme>([] { return mediaPreset(80, 16, 12); });
}
MediaCardTheme MediaCardTheme::compact() {
    return preset<MediaCardTheme>([] { return mediaPreset(56, 12, 10); });
}
MediaCardTheme MediaCardTheme::large() {
    return preset<MediaCardTheme>([] { return mediaPreset(120, 20, 16); });
}

MediaCardViewModel::MediaCardViewModel(MediaCardModel model, bool isDisabled, KitAction onTap, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_isDisabled(isDisabled), m_onTap(std::move(onTap)) {}

// Setting or clearing the action can change whether the card is tappable, so the signal is needed
// for chevron, focus and cursor to follow.
void MediaCardViewModel::setOnTap(KitAction onTap) {
    m_onTap = std::move(onTap);
    emit changed();
}

QCoro::Task<> MediaCardViewModel::handleTap() {
    if (!m_onTap || m_isDisabled) {
        co_return;
    }
    // The copy lives in the coroutine's frame: setOnTap may replace the member while the action is
    // suspended without destroying the one that runs. Nothing after this line reads the view
    // model.
    const KitAction action = m_onTap;
    co_await action();
}

KitCardLook mediaCardLook(const MediaCardTheme& theme, const MediaCardViewModel& viewModel) {
    KitCardLook look;
    // Filled by position, so the order must match the background's fields. The empty optional
    // stands where the overlay card passes its border colour: a media card has no border.
    look.background = {theme.usesGlassEffect, false,        GlassShape::rect(theme.cornerRadius), theme.backgroundColor,
                       std::nullopt,          theme.shadowColor, theme.shadowRadius,           theme.shadowOffset};
    look.padding = theme.padding;
    look.opacity = viewModel.isDisabled() ? 0.6 : 1.0;
    return look;
}

// The view model must not be null here, since its model is read at once. The card does not take
// ownership; it holds a guarded pointer that turns null if the view model is deleted, which the
// later methods check.
MediaCard::MediaCard(MediaCardViewModel* viewModel, std::optional<MediaCardTheme> theme, QWidget* parent)
    : CardSurface(parent),
      m_viewModel(viewModel),
      m_explicitTheme(std::move(theme)),
      m_image(new CardImageView(this)),
      m_chevron(new QLabel(this)),
      m_row(new QHBoxLayout) {
    setObjectName(QStringLiteral("mediaCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    const MediaCardModel& model = viewModel->model();
    m_row->addWidget(m_image, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_title = makeCardLabel(QStringLiteral("mediaTitle"), true, this);
    m_title->setText(model.title);
    texts->addWidget(m_title);
    // Without a subtitle no label is made and the pointer stays null, which styleContent tests. A
    // subtitle that is set but empty still gets its label.
    if (model.subtitle) {
        m_subtitle = makeCardLabel(QStringLiteral("mediaSubtitle"), false, this);
        m_subtitle->setText(*model.subtitle);
        texts->addWidget(m_subtitle);
    }
    // The stretch of 1 gives the texts all spare width, which pushes the chevron to the far edge.
    m_row->addLayout(texts, 1);
    m_chevron->setObjectName(QStringLiteral("mediaChevron"));
    m_row->addWidget(m_chevron, 0, Qt::AlignVCenter);
    column()->addLayout(m_row);
    connect(viewModel, &KitViewModel::changed, this, [this] { refreshSurface(); });
    // Must come after the labels and the row exist, because styleContent uses the title, image,
    // chevron and row without checking them.
    refreshSurface();
    if (model.imageURL) {
        m_image->load(*model.imageURL);
    } else if (model.imageName) {
        // The name is a path below the resource root: "art/cover.png" is read from
        // ":/art/cover.png".
        m_image->showImage(QImage(QStringLiteral(":/") + *model.imageName));
    }
}

MediaCardTheme MediaCard::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

// Once the view model is gone the card falls back to a default look instead of reading a dead
// object.
KitCardLook MediaCard::cardLook() const {
    return m_viewModel ? mediaCardLook(effective(), *m_viewModel) : KitCardLook{};
}

bool MediaCard::showsChevron() const { return m_viewModel && m_viewModel->isTappable(); }

void MediaCard::styleContent() {
    const MediaCardTheme current = effective();
    // Layout spacing is a whole number, so a theme's 12.5 becomes 13.
    m_row->setSpacing(static_cast<int>(std::round(current.spacing)));
    ThemeFont title = current.titleFont;
    // The title is semibold whatever weight the theme's font carries; the change is made on a
    // copy.
    title.weight = FontWeight::semibold;
    styleCardLabel(m_title, title.toQFont(), theme().resolve(current.foregroundColor));
    if (m_subtitle) {
        styleCardLabel(m_subtitle, current.subtitleFont.toQFont(), theme().resolve(current.subtitleColor));
    }
    m_image->setStyle({current.imageSize, current.imageCornerRadius, current.imageBackgroundColor,
                       current.imagePlaceholderColor});
    // One answer drives chevron, focus policy and cursor, so a card that cannot be tapped is also
    // skipped by the Tab key.
    const bool tappable = showsChevron();
    m_chevron->setVisible(tappable);
    // The symbol is rendered into a pixmap with its colour and pixel ratio fixed, so it has to be
    // made again on each restyle to follow the theme.
    m_chevron->setPixmap(Symbols::pixmap(QString::fromLatin1("chevron.right"_symbol), 14, theme().resolve(current.subtitleColor),
                                         devicePixelRatioF()));
    setFocusPolicy(tappable ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Mouse and key events also reach a card that is not tappable, hence the test here. handleTap
// tests again when it runs.
void MediaCard::tap() {
    if (m_viewModel && m_viewModel->isTappable()) {
        startDetached(m_viewModel->handleTap());
    }
}

void MediaCard::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the card cancels the tap. A left release inside is consumed even when the
    // card is not tappable.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        tap();
        event->accept();
        return;
    }
    CardSurface::mouseReleaseEvent(event);
}

void MediaCard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        tap();
        event->accept();
        return;
    }
    CardSurface::keyPressEvent(event);
}

} // namespace PeloxComponents::Kit

#include "moc_MediaCard.cpp"
