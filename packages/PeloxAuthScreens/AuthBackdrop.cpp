/*
 * Paints the sign-in backdrop, card, header and social buttons with theme colours and AuthLook
 * values that are read again in paintEvent(), so a repaint picks up a new theme. The background
 * keeps its rendered mesh as an image and reuses it while the key matches. The card's margins,
 * rectangle and shadow come from the same constants and have to change together. The header's
 * entrance animation stores a progress value that paintEvent() turns into opacity, scale and
 * offset. The social row turns the callbacks it is given into buttons and forwards clicks to them.
 */
#include "PeloxAuthScreens/AuthBackdrop.h"

#include "PeloxComponents/ComponentRegistry/BrandConfiguration.h"
#include "SharedInterfaces/Environment.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace PeloxAuth {

using PeloxComponents::ColorRole;
using PeloxComponents::FontWeight;
using namespace Symbols::Literals;

namespace {

// Room around the card for its shadow: blur 24, 12 points down.
constexpr int shadowBlur = 24;
constexpr int shadowDrop = 12;
constexpr int cardPadding = 32;
constexpr double cardRadius = 24;

// Both sizeHint() and paintEvent() of the header build on these values, so the height reserved and
// the positions drawn change together.
constexpr int markSide = 56;
constexpr int headerSpacing = 10;
constexpr int textSpacing = 4;
constexpr int headerMaximumWidth = 420;

QFont titleFont() {
    return authFont(24, FontWeight::bold);
}

QFont subtitleFont() {
    return authFont(15);
}

// Measures the text when wrapped at the given width. The height of 10000 is only a generous bound,
// and paintEvent() draws with the same alignment and wrap flags, so the measured line breaks match
// the drawn ones.
QRect wrapped(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 10000), Qt::AlignHCenter | Qt::TextWordWrap, text);
}

} // namespace

ModernAuthBackground::ModernAuthBackground(QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("auth.background"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// An empty key never equals a computed one, so the next paint renders the mesh again even if size,
// scheme and brand colours come out the same.
void ModernAuthBackground::themeDidChange() {
    m_cacheKey.clear();
    Themed<QWidget>::themeDidChange();
}

void ModernAuthBackground::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    const auto brand = SharedInterfaces::environment<PeloxComponents::BrandConfigurationKey>(this);
    const auto scheme = resolved.colorScheme();
    // The mesh is smooth, so a quarter-size image scaled up smoothly looks the
    // same and costs a sixteenth.
    const QSize imageSize = (size() / 4).expandedTo(QSize(8, 8));
    // The key holds what the rendered image depends on here: its size, the scheme and both brand
    // colours with alpha. A 1200 by 800 widget in dark gives "300x200/1/" followed by the two
    // colours. Since the reduced size is compared, growing to 1201 points still gives 300 and
    // reuses the image. A new input to the mesh must be added here too, or a stale image stays on
    // screen.
    const QString key = QStringLiteral("%1x%2/%3/%4/%5")
                            .arg(imageSize.width())
                            .arg(imageSize.height())
                            .arg(scheme == PeloxComponents::ColorScheme::dark ? 1 : 0)
                            .arg(brand.primary.resolved(scheme).name(QColor::HexArgb),
                                 brand.secondary.resolved(scheme).name(QColor::HexArgb));
    if (key != m_cacheKey) {
        m_cache = AuthLook::backdropMesh(brand, scheme).render(imageSize, scheme);
        m_cacheKey = key;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_cache);
}

ModernAuthContainer::ModernAuthContainer(QWidget* content, QWidget* parent)
    : Themed<QWidget>(parent), m_content(content) {
    setObjectName(QStringLiteral("auth.container"));
    auto* layout = new QVBoxLayout(this);
    // The margins are the shadow's room plus the card's padding: 24 + 32 = 56 at the sides, 12 +
    // 32 = 44 at the top and 24 + 12 + 32 = 68 at the bottom. This puts the content 32 points
    // inside cardRect().
    layout->setContentsMargins(shadowBlur + cardPadding, std::max(0, shadowBlur - shadowDrop) + cardPadding,
                               shadowBlur + cardPadding, shadowBlur + shadowDrop + cardPadding);
    content->setParent(this);
    layout->addWidget(content);
}

// Insets the widget by 24 at the sides, 12 at the top and 36 at the bottom. The widest shadow ring
// reaches 24 points out from a card moved 12 down, so it ends exactly at the widget's edges.
QRectF ModernAuthContainer::cardRect() const {
    return QRectF(rect()).adjusted(shadowBlur, std::max(0, shadowBlur - shadowDrop), -shadowBlur,
                                   -(shadowBlur + shadowDrop));
}

void ModernAuthContainer::paintEvent(QPaintEvent*) {
    const auto scheme = theme().colorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect();
    // A soft shadow: rings that widen and fade, 12 points down; their
    // opacities add up to the shadow colour's at the card's edge.
    const QColor shadow = AuthLook::containerShadow(scheme);
    constexpr int rings = 12;
    // Spreads run from 24 for ring 12 down to 2 for ring 1, in steps of 2. The corner radius grows
    // by the same spread, which keeps the rings parallel to the card's corners. Changing the
    // number of rings alters the step and the opacity per ring together.
    for (int ring = rings; ring >= 1; --ring) {
        const double spread = shadowBlur * ring / static_cast<double>(rings);
        QPainterPath path;
        path.addRoundedRect(card.translated(0, shadowDrop).adjusted(-spread, -spread, spread, spread),
                            cardRadius + spread, cardRadius + spread);
        QColor step = shadow;
        step.setAlphaF(static_cast<float>(shadow.alphaF() / rings));
        painter.fillPath(path, step);
    }
    QPainterPath shape;
    shape.addRoundedRect(card, cardRadius, cardRadius);
    painter.fillPath(shape, AuthLook::containerFill(scheme));
}

AuthHeader::AuthHeader(QString title, QString subtitle, QString logoImageName, QWidget* parent)
    : Themed<QWidget>(parent), m_title(std::move(title)), m_subtitle(std::move(subtitle)),
      m_logoImageName(std::move(logoImageName)) {
    setObjectName(QStringLiteral("auth.header"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The callback only stores the progress and asks for a repaint; paintEvent() derives the whole
    // entrance from m_appearance.
    m_entrance = new Entrance(this, PeloxComponents::ThemeAnimation::spring(0.5, 0.8), 100, [this](double progress) {
        m_appearance = progress;
        update();
    });
}

QString AuthHeader::logoImagePath(const QString& name) {
    if (name.isEmpty()) {
        return {};
    }
    // The order decides when several files share a name: the PNG wins over the SVG, and the bare
    // resource path comes last, which also lets a name carry its own extension.
    for (const auto& candidate : {QStringLiteral(":/images/%1.png"), QStringLiteral(":/images/%1.svg"),
                                  QStringLiteral(":/%1")}) {
        const QString path = candidate.arg(name);
        if (QFile::exists(path)) {
            return path;
        }
    }
    return {};
}

// A file that exists but cannot be decoded counts as no logo. This is the same test paintEvent()
// uses to choose between the image and the tile, so the two must stay in step.
bool AuthHeader::showsLogoImage() const {
    const QString path = logoImagePath(m_logoImageName);
    return !path.isEmpty() && !QPixmap(path).isNull();
}

QSize AuthHeader::sizeHint() const {
    // The wider of the two unwrapped texts, plus 2 points of slack, capped at 420. The width below
    // never falls under the mark's 56, even with empty texts.
    const int textWidth = std::min(headerMaximumWidth, std::max(QFontMetrics(titleFont()).horizontalAdvance(m_title),
                                                                QFontMetrics(subtitleFont()).horizontalAdvance(m_subtitle)) +
                                                           2);
    const int width = std::max(markSide, textWidth);
    // Adds up the mark, the gaps and both wrapped texts. The final 10 matches the distance the
    // texts start below their resting place, so they are not cut off at the start of the entrance.
    // With text heights of 29 and 18 this is 56 + 10 + 29 + 4 + 18 + 10 = 127.
    const int height = markSide + headerSpacing + wrapped(titleFont(), m_title, width).height() + textSpacing +
                       wrapped(subtitleFont(), m_subtitle, width).height() + 10;
    return {width, height};
}

void AuthHeader::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double p = m_appearance;

    // The mark grows from 0.8 to 1 about its centre while it fades in.
    const QRectF mark((width() - markSide) / 2.0, 0, markSide, markSide);
    painter.save();
    painter.setOpacity(p);
    const double scale = 0.8 + 0.2 * p;
    // Moving the origin to the mark's centre and back makes the scale act about that centre;
    // without the pair the mark would grow from the widget's top left corner.
    painter.translate(mark.center());
    painter.scale(scale, scale);
    painter.translate(-mark.center());
    const QString path = logoImagePath(m_logoImageName);
    const QPixmap logo = path.isEmpty() ? QPixmap() : QPixmap(path);
    if (!logo.isNull()) {
        // Fits the whole logo into the mark without distortion: a 200 by 100 image becomes 56 by
        // 28 and sits 14 points below the top. The rounded clip then follows the fitted image
        // rather than the square.
        const QSizeF fitted = QSizeF(logo.size()).scaled(mark.size(), Qt::KeepAspectRatio);
        const QRectF target(mark.center().x() - fitted.width() / 2, mark.center().y() - fitted.height() / 2,
                            fitted.width(), fitted.height());
        QPainterPath clip;
        clip.addRoundedRect(target, 12, 12);
        painter.setClipPath(clip);
        painter.drawPixmap(target, logo, QRectF(logo.rect()));
    } else {
        QLinearGradient fill(mark.topLeft(), mark.bottomRight());
        fill.setColorAt(0, resolved.color(ColorRole::brandPrimary));
        fill.setColorAt(1, resolved.color(ColorRole::brandSecondary));
        QPainterPath tile;
        tile.addRoundedRect(mark, 16, 16);
        painter.fillPath(tile, fill);
        constexpr int symbol = 26;
        painter.drawPixmap(QPointF(mark.center().x() - symbol / 2.0, mark.center().y() - symbol / 2.0),
                           Symbols::pixmap("sparkles"_symbol, symbol, Qt::white, devicePixelRatioF()));
    }
    // Drops the scale and the logo's clip, which would otherwise shrink and cut the texts. The
    // opacity goes back as well, so it is set again below.
    painter.restore();

    // The texts rise 10 points while they fade in.
    painter.setOpacity(p);
    const double offset = 10 * (1 - p);
    // Halfway through, p = 0.5 gives an offset of 5, so the title starts at 56 + 10 + 5 = 71 and
    // comes to rest at 66.
    double top = markSide + headerSpacing + offset;
    const QRect title = wrapped(titleFont(), m_title, width());
    painter.setFont(titleFont());
    painter.setPen(resolved.color(ColorRole::primaryText));
    painter.drawText(QRectF(0, top, width(), title.height()), Qt::AlignHCenter | Qt::TextWordWrap, m_title);
    top += title.height() + textSpacing;
    const QRect subtitle = wrapped(subtitleFont(), m_subtitle, width());
    painter.setFont(subtitleFont());
    painter.setPen(resolved.color(ColorRole::secondaryText));
    painter.drawText(QRectF(0, top, width(), subtitle.height()), Qt::AlignHCenter | Qt::TextWordWrap, m_subtitle);
}

ModernSocialButton::ModernSocialButton(QString icon, PeloxComponents::ThemeColor color, QWidget* parent)
    : Themed<QPushButton>(parent), m_icon(std::move(icon)), m_color(std::move(color)),
      m_press(new PressFeedback(this, 0.95)) {
    setFixedSize(50, 50);
    setCursor(Qt::PointingHandCursor);
}

void ModernSocialButton::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    const auto scheme = resolved.colorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-point inset keeps a 1-point outline, which is centred on the path, inside the
    // widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Applied before anything is drawn, so what it sets on the painter covers the fill, the
    // outline and the symbol alike.
    m_press->apply(painter, area);
    QPainterPath shape;
    shape.addRoundedRect(area, 14, 14);
    painter.fillPath(shape, AuthLook::fieldFill(scheme));
    QPen outline(hasFocus() ? resolved.color(ColorRole::brandPrimary) : AuthLook::socialButtonOutline(scheme));
    outline.setWidthF(hasFocus() ? 2 : 1);
    painter.strokePath(shape, outline);
    constexpr int symbol = 22;
    painter.drawPixmap(QPointF(area.center().x() - symbol / 2.0, area.center().y() - symbol / 2.0),
                       Symbols::pixmap(m_icon, symbol, m_color.resolved(scheme), devicePixelRatioF()));
}

ModernSocialAuthRow::ModernSocialAuthRow(std::function<void()> onApple, std::function<void()> onGoogle,
                                         std::function<void()> onGitHub, QWidget* parent)
    : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("auth.socialRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addStretch(1);
    // An empty callback yields false here and so gets no entry and no button. That is why the
    // click handler can call its action without a check; calling an empty std::function would
    // throw.
    for (const auto& look : AuthLook::socialRow(bool(onApple), bool(onGoogle), bool(onGitHub))) {
        auto* button = new ModernSocialButton(look.symbol, look.color, this);
        std::function<void()> action;
        switch (look.provider) {
        case AuthLook::SocialProvider::apple:
            button->setObjectName(QStringLiteral("auth.social.apple"));
            action = onApple;
            break;
        case AuthLook::SocialProvider::google:
            button->setObjectName(QStringLiteral("auth.social.google"));
            action = onGoogle;
            break;
        case AuthLook::SocialProvider::github:
            button->setObjectName(QStringLiteral("auth.social.github"));
            action = onGitHub;
            break;
        }
        // The handler keeps its own copy of the callback, because the local variable ends with
        // this pass of the loop.
        connect(button, &QPushButton::clicked, this, [action] { action(); });
        row->addWidget(button);
        m_buttons.append(button);
    }
    row->addStretch(1);
}

} // namespace PeloxAuth

#include "moc_AuthBackdrop.cpp"
