/*
 * Builds a card's child widgets once from the model, then restyles them whenever the theme or the
 * view model changes. Two pure functions, detailCardLook() and detailCardContent(), derive the
 * surface and the content values from theme and view model, and the widget applies them in
 * styleContent(). Pointer and key input pass through the same tappable check, and tap() starts the
 * view model's action without waiting for it. The press tracker supplies the scale that a graphics
 * effect uses to draw the whole card, children included.
 */
#include "PeloxComponents/Kit/Cards/DetailCard.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Kit/Base/KitPress.h"
#include "PeloxComponents/Kit/Cards/CardImageView.h"
#include "PeloxComponents/Kit/Cards/CardTextLabel.h"
#include "PeloxComponents/Kit/Chips/TagChip.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

constexpr double detailPressedScale = 0.97;
constexpr double detailBadgeInset = 8;

// Holds what the two fixed presets share; only image side, padding and spacing differ. Colours
// come from the system palette here, whereas fromTheme() takes them from the app theme.
DetailCardTheme detailCardPreset(double side, double padding, double spacing) {
    DetailCardTheme theme;
    theme.backgroundColor = SystemColors::gray().opacity(0.1);
    theme.primaryTextColor = SystemColors::label();
    theme.secondaryTextColor = SystemColors::secondaryLabel();
    theme.brandColor = SystemColors::blue();
    theme.badgeBackgroundColor = SystemColors::blue();
    theme.badgeTextColor = ThemeColor::white();
    theme.imageBackgroundColor = SystemColors::gray().opacity(0.12);
    theme.imagePlaceholderColor = SystemColors::gray().opacity(0.4);
    theme.sectionTitleFont = ThemeFont::preferred(TextStyle::caption1);
    theme.titleFont = ThemeFont::preferred(TextStyle::headline);
    theme.subtitleFont = ThemeFont::preferred(TextStyle::subheadline);
    theme.captionFont = ThemeFont::preferred(TextStyle::caption1);
    theme.cornerRadius = 16;
    theme.imageCornerRadius = 12;
    theme.imageSize = QSizeF(side, side);
    theme.padding = EdgeInsets::all(padding);
    theme.spacing = spacing;
    theme.sectionTitleKerning = 2.8;
    theme.shadowColor = ThemeColor::black().opacity(0.08);
    theme.shadowRadius = 4;
    theme.shadowOffset = QSizeF(0, 2);
    theme.usesGlassEffect = false;
    return theme;
}

// Takes the font by value, so changing the weight leaves the theme's own font as it was.
QFont detailWeighted(ThemeFont font, FontWeight weight) {
    font.weight = weight;
    return font.toQFont();
}

// Draws the card scaled about its centre while it is pressed; at full size
// it draws the card as it is, without an offscreen copy.
class DetailCardPressEffect final : public QGraphicsEffect {
public:
    // The card pointer is not owned. The card owns this effect through setGraphicsEffect(), so the
    // pointer stays valid for as long as the effect draws.
    DetailCardPressEffect(const DetailCard* card, QObject* parent) : QGraphicsEffect(parent), m_card(card) {}

protected:
    void draw(QPainter* painter) override {
        const double scale = m_card->shownScale();
        // A tolerance instead of an exact comparison, since an animated scale may end a hair away
        // from 1. A scale of 0.9995 already takes the direct path, which keeps text crisp.
        if (std::abs(scale - 1.0) < 1e-3) {
            drawSource(painter);
            return;
        }
        QPoint offset;
        // The pixmap holds the card with its children already drawn, and offset is where its top
        // left corner belongs in logical coordinates.
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
        const QRectF bounds = boundingRect();
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // Moves the centre to the origin, scales, and moves it back, so the centre stays put. With
        // the centre at x = 100 and a scale of 0.97, the left edge at 0 lands at 3 and the right
        // edge at 200 lands at 197.
        painter->translate(bounds.center());
        painter->scale(scale, scale);
        painter->translate(-bounds.center());
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }

private:
    const DetailCard* m_card;
};

// The badge: its text on a capsule of the badge colour.
class DetailCardBadge final : public QWidget {
public:
    DetailCardBadge(QString text, QWidget* parent) : QWidget(parent), m_text(std::move(text)) {
        setObjectName(QStringLiteral("detailBadge"));
        setAccessibleName(m_text);
        // Clicks on the badge fall through to the card below, so the badge does not leave a dead
        // spot in the button.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setStyle(const QFont& font, const QColor& ink, const QColor& fill) {
        setFont(font);
        m_ink = ink;
        m_fill = fill;
        // The badge sits in no layout, so it has to take its new size itself when the font
        // changes.
        resize(sizeHint());
        update();
    }

    QSize sizeHint() const override {
        const QFontMetricsF metrics(font());
        // Leaves 10 on either side of the text and 4 above and below it.
        return {static_cast<int>(std::ceil(metrics.horizontalAdvance(m_text) + 20)),
                static_cast<int>(std::ceil(metrics.height() + 8))};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const QRectF frame(rect());
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill);
        // A corner radius of half the height rounds the ends fully, which makes the capsule.
        painter.drawRoundedRect(frame, frame.height() / 2, frame.height() / 2);
        painter.setPen(m_ink);
        painter.drawText(frame, Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    QColor m_ink;
    QColor m_fill;
};

} // namespace

DetailCardModel DetailCardModel::titled(QString title) {
    DetailCardModel model;
    model.title = std::move(title);
    return model;
}

DetailCardModel DetailCardModel::titled(QString title, QString subtitle) {
    DetailCardModel model = titled(std::move(title));
    model.subtitle = std::move(subtitle);
    return model;
}

DetailCardModel DetailCardModel::withTags(QString title, QStringList tags) {
    DetailCardModel model = titled(std::move(title));
    model.tags = std::move(tags);
    return model;
}

DetailCardModel DetailCardModel::withBadge(QString title, QString badge) {
    DetailCardModel model = titled(std::move(title));
    model.badge = std::move(badge);
    return model;
}

// Maps the app theme's roles onto the card. Image size, section title kerning and the white badge
// text are fixed here; detailCardContent() later checks the badge text against its fill.
DetailCardTheme DetailCardTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto typography = theme.typography();
    const ThemeShadow shadow = theme.shadows()->small();
    DetailCardTheme derived;
    derived.backgroundColor = colors->secondaryBackground();
    derived.primaryTextColor = colors->primaryText();
    derived.secondaryTextColor = colors->secondaryText();
    derived.brandColor = colors->brandPrimary();
    derived.badgeBackgroundColor = colors->brandPrimary();
    derived.badgeTextColor = ThemeColor::white();
    derived.imageBackgroundColor = colors->tertiaryBackground();
    derived.imagePlaceholderColor = colors->tertiaryText();
    derived.sectionTitleFont = typography->caption();
    derived.titleFont = typography->headline();
    derived.subtitleFont = typography->subheadline();
    derived.captionFont = typography->caption();
    derived.cornerRadius = theme.corners()->large();
    derived.imageCornerRadius = theme.corners()->medium();
    derived.imageSize = QSizeF(64, 64);
    derived.padding = theme.layout()->cardPadding();
    derived.spacing = theme.layout()->spacingMedium();
    derived.sectionTitleKerning = 2.8;
    derived.shadowColor = shadow.color;
    derived.shadowRadius = shadow.radius;
    // The theme stores the offset as a point, the card as a size.
    derived.shadowOffset = QSizeF(shadow.offset.x(), shadow.offset.y());
    derived.usesGlassEffect = theme.usesGlassEffect();
    return derived;
}

DetailCardTheme DetailCardTheme::default_() {
    return preset<DetailCardTheme>([] { return detailCardPreset(64, 16, 12); });
}

DetailCardTheme DetailCardTheme::compact() {
    return preset<DetailCardTheme>([] { return detailCardPreset(48, 12, 8); });
}

DetailCardViewModel::DetailCardViewModel(DetailCardModel model, KitAction onTap, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_onTap(std::move(onTap)) {}

// This and the factories below pass an empty action, so the card is no button until setOnTap()
// supplies one. The object belongs to the parent, or to the caller when there is none.
DetailCardViewModel* DetailCardViewModel::withTitle(QString title, QObject* parent) {
    return new DetailCardViewModel(DetailCardModel::titled(std::move(title)), {}, parent);
}

DetailCardViewModel* DetailCardViewModel::withTitle(QString title, QString subtitle, QObject* parent) {
    return new DetailCardViewModel(DetailCardModel::titled(std::move(title), std::move(subtitle)), {}, parent);
}

DetailCardViewModel* DetailCardViewModel::withTags(QString title, QStringList tags, QObject* parent) {
    return new DetailCardViewModel(DetailCardModel::withTags(std::move(title), std::move(tags)), {}, parent);
}

void DetailCardViewModel::setOnTap(KitAction onTap) {
    m_onTap = std::move(onTap);
    // The card answers this signal with refreshSurface(), which is how focus policy and cursor
    // follow an action that is added or removed later.
    emit changed();
}

QCoro::Task<> DetailCardViewModel::handleTap() {
    if (!m_onTap) {
        co_return;
    }
    // The copy lives in the coroutine frame. If setOnTap() replaces the action while it is
    // suspended, the callable that is still running is not destroyed under it.
    const KitAction action = m_onTap;
    co_await action();
}

// Opacity stays at its default of 1, and has to: anything lower would make refreshSurface()
// install its dimming effect in place of the press effect. The view model is not used, as nothing
// in the surface depends on it.
KitCardLook detailCardLook(const DetailCardTheme& theme, const DetailCardViewModel&) {
    KitCardLook look;
    look.background = {theme.usesGlassEffect, false,        GlassShape::rect(theme.cornerRadius), theme.backgroundColor,
                       std::nullopt,          theme.shadowColor, theme.shadowRadius,           theme.shadowOffset};
    look.padding = theme.padding;
    look.spacing = theme.spacing;
    return look;
}

DetailCardContent detailCardContent(const DetailCardTheme& theme, const DetailCardViewModel& viewModel) {
    const DetailCardModel& model = viewModel.model();
    DetailCardContent content;
    if (model.sectionTitle) {
        content.sectionTitle = model.sectionTitle->toUpper();
    }
    content.showsImage = model.imageURL.has_value();
    content.imageSize = theme.imageSize;
    // The same 0.35 is passed to the image view as placeholderScale in styleContent(), so the two
    // must change together. An image 64 wide gives 22.4, one 48 wide gives 16.8.
    content.placeholderSide = theme.imageSize.width() * 0.35;
    content.showsSubtitle = model.subtitle.has_value();
    content.tags = model.tags;
    content.badge = model.badge;
    content.badgeInk = readableInk(theme.badgeTextColor, theme.badgeBackgroundColor);
    content.badgeInset = detailBadgeInset;
    // At 1.0 a press has no visible effect, so a card without an action does not shrink.
    content.pressScale = viewModel.isTappable() ? detailPressedScale : 1.0;
    return content;
}

// Reads the model right away, so viewModel must not be null here. Afterwards it is held by a
// QPointer and may go away before the card, which is why the other methods test it.
DetailCard::DetailCard(DetailCardViewModel* viewModel, std::optional<DetailCardTheme> theme, QWidget* parent,
                       QNetworkAccessManager* network)
    : CardSurface(parent),
      m_viewModel(viewModel),
      m_explicitTheme(std::move(theme)),
      m_press(new KitPressTracker(static_cast<QWidget*>(this))),
      m_row(new QHBoxLayout) {
    setObjectName(QStringLiteral("detailCard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_press->setAnimation(ThemeAnimation::easeInOut(0.2));
    // Installed once for the card's lifetime; at rest it simply passes the drawing through.
    setGraphicsEffect(new DetailCardPressEffect(this, this));
    const DetailCardModel& model = viewModel->model();
    // Optional parts get a widget only when the model has them; otherwise the member stays null,
    // and styleContent() tests for that. A later change signal restyles these widgets but does not
    // create or remove any.
    if (model.sectionTitle) {
        m_sectionTitle = new CardTextLabel(QStringLiteral("detailSectionTitle"), 1, this);
        m_sectionTitle->setText(model.sectionTitle->toUpper());
        column()->addWidget(m_sectionTitle);
    }
    if (model.imageURL) {
        m_image = new CardImageView(this, network);
        m_image->setObjectName(QStringLiteral("detailImage"));
        m_row->addWidget(m_image, 0, Qt::AlignVCenter);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_title = new CardTextLabel(QStringLiteral("detailTitle"), 2, this);
    m_title->setText(model.title);
    texts->addWidget(m_title);
    if (model.subtitle) {
        m_subtitle = new CardTextLabel(QStringLiteral("detailSubtitle"), 1, this);
        m_subtitle->setText(*model.subtitle);
        texts->addWidget(m_subtitle);
    }
    // The stretch of 1 gives the texts all the width the image leaves, so the title wraps within
    // that space.
    m_row->addLayout(texts, 1);
    column()->addLayout(m_row);
    if (!model.tags.isEmpty()) {
        m_tagRow = new QHBoxLayout;
        m_tagRow->setSpacing(6);
        for (const QString& tag : model.tags) {
            // Each chip gets its own view model, parented to the card, so both are deleted with
            // it. The empty action means the chip carries none of its own.
            auto* chipModel = new TagChipViewModel({tag, std::nullopt, TagChipModel::Style::tinted}, {}, this);
            auto* chip = new TagChip(chipModel, std::nullopt, this);
            chip->setObjectName(QStringLiteral("detailTag"));
            m_chips.append(chip);
            m_tagRow->addWidget(chip, 0, Qt::AlignVCenter);
        }
        // Takes up the spare width so that the chips stay packed at the leading edge.
        m_tagRow->addStretch(1);
        column()->addLayout(m_tagRow);
    }
    if (model.badge) {
        // Added to the card but to no layout, so it takes no room from the content; placeBadge()
        // positions it.
        m_badge = new DetailCardBadge(*model.badge, this);
        m_badge->raise();
    }
    // With the card as context object the connection ends when the card is destroyed, so the
    // captured pointer is not used after that.
    connect(viewModel, &KitViewModel::changed, this, [this] { refreshSurface(); });
    // Comes after all the widgets exist, since styleContent() uses the title without a null test.
    // The virtual calls already reach this class, as its constructor body is running.
    refreshSurface();
    if (model.imageURL) {
        // Loading starts only after the image view has received its size and placeholder style
        // from the refresh above.
        m_image->load(*model.imageURL);
    }
}

DetailCardTheme DetailCard::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

KitCardLook DetailCard::cardLook() const {
    // Once the view model is gone the card falls back to an empty look instead of reading it.
    return m_viewModel ? detailCardLook(effective(), *m_viewModel) : KitCardLook{};
}

DetailCardContent DetailCard::content() const {
    return m_viewModel ? detailCardContent(effective(), *m_viewModel) : DetailCardContent{};
}

double DetailCard::shownScale() const { return m_press->scale(content().pressScale); }

// Runs inside refreshSurface(), so it covers theme changes as well as view model changes.
// Everything it sets is recomputed from the current theme, which makes repeated calls harmless.
void DetailCard::styleContent() {
    const DetailCardTheme current = effective();
    const ResolvedTheme& resolved = theme();
    m_row->setSpacing(static_cast<int>(std::round(current.spacing)));
    if (m_sectionTitle) {
        QFont font = detailWeighted(current.sectionTitleFont, FontWeight::semibold);
        // Absolute spacing adds a fixed amount after each letter, independent of the font size.
        font.setLetterSpacing(QFont::AbsoluteSpacing, current.sectionTitleKerning);
        m_sectionTitle->setStyle(font, resolved.resolve(current.secondaryTextColor));
    }
    m_title->setStyle(detailWeighted(current.titleFont, FontWeight::semibold), resolved.resolve(current.primaryTextColor));
    if (m_subtitle) {
        m_subtitle->setStyle(current.subtitleFont.toQFont(), resolved.resolve(current.secondaryTextColor));
    }
    if (m_image) {
        CardImageSlotStyle slot;
        slot.size = current.imageSize;
        slot.cornerRadius = current.imageCornerRadius;
        slot.backgroundColor = current.imageBackgroundColor;
        slot.placeholderColor = current.imagePlaceholderColor;
        slot.placeholderSymbol = QStringLiteral("photo.fill");
        slot.placeholderScale = 0.35;
        m_image->setStyle(slot);
    }
    if (m_badge) {
        // The member is typed as a plain QWidget because the badge class is private to this
        // source; the constructor stores nothing else in it, so the cast holds.
        static_cast<DetailCardBadge*>(m_badge)->setStyle(detailWeighted(current.captionFont, FontWeight::bold),
                                                         resolved.resolve(content().badgeInk),
                                                         resolved.resolve(current.badgeBackgroundColor));
        // A new font changes the badge's width and a new shadow moves the surface, so the position
        // is worked out again even without a resize.
        placeBadge();
    }
    const bool tappable = m_viewModel && m_viewModel->isTappable();
    // The action can disappear while the button is held down. Ending the press here keeps the card
    // from staying shrunk, and the later release then no longer counts as a tap.
    if (!tappable && m_press->isPressed()) {
        m_press->setPressed(false, false);
    }
    setFocusPolicy(tappable ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(tappable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAccessibleName(m_viewModel ? m_viewModel->model().title : QString());
}

// Measures from the painted surface, not the widget, so the shadow margin does not shift the
// badge. With the surface's right edge at 300 and a badge 50 wide, x is 242. In a right-to-left
// layout the trailing edge is the left one, so x is the left edge plus 8.
void DetailCard::placeBadge() {
    if (!m_badge) {
        return;
    }
    const QRectF frame = surfaceFrame();
    const QSize size = m_badge->sizeHint();
    const double x = layoutDirection() == Qt::RightToLeft ? frame.left() + detailBadgeInset
                                                          : frame.right() - detailBadgeInset - size.width();
    m_badge->setGeometry(static_cast<int>(std::round(x)), static_cast<int>(std::round(frame.top() + detailBadgeInset)),
                         size.width(), size.height());
    m_badge->raise();
}

void DetailCard::resizeEvent(QResizeEvent* event) {
    CardSurface::resizeEvent(event);
    placeBadge();
}

void DetailCard::paintEvent(QPaintEvent* event) {
    // The base class finishes with its own painter before the ring opens another, as only one may
    // be active on a widget at a time.
    CardSurface::paintEvent(event);
    if (hasFocus()) {
        const DetailCardTheme current = effective();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor ring = theme().resolve(current.brandColor);
        ring.setAlphaF(0.7);
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on its path, so insetting by 1 keeps the whole stroke
        // inside the surface.
        painter.drawRoundedRect(surfaceFrame().adjusted(1, 1, -1, -1), current.cornerRadius, current.cornerRadius);
    }
}

void DetailCard::tap() {
    if (m_viewModel && m_viewModel->isTappable()) {
        // Returns at once; the action carries on by itself and its end is not reported back to the
        // card.
        startDetached(m_viewModel->handleTap());
    }
}

void DetailCard::mousePressEvent(QMouseEvent* event) {
    // The press is accepted only for a tappable card. Qt then sends the matching release here even
    // if the pointer has left the card; other presses go on to the base class.
    if (event->button() == Qt::LeftButton && m_viewModel && m_viewModel->isTappable()) {
        m_press->setPressed(true);
        event->accept();
        return;
    }
    CardSurface::mousePressEvent(event);
}

void DetailCard::mouseReleaseEvent(QMouseEvent* event) {
    // Asks whether a press is under way, not whether the card is tappable, so every press begun
    // here is also ended here.
    if (event->button() == Qt::LeftButton && m_press->isPressed()) {
        m_press->setPressed(false);
        // Dragging off the card before letting go cancels the tap. The test uses the whole widget
        // rectangle, which includes the shadow margin.
        if (rect().contains(event->position().toPoint())) {
            tap();
        }
        event->accept();
        return;
    }
    CardSurface::mouseReleaseEvent(event);
}

// Keys run the action on key down and do not touch the press tracker, so the card does not shrink.
// Other keys, and all keys on a card without an action, go to the base class.
void DetailCard::keyPressEvent(QKeyEvent* event) {
    if (m_viewModel && m_viewModel->isTappable() &&
        (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        tap();
        event->accept();
        return;
    }
    CardSurface::keyPressEvent(event);
}

} // namespace PeloxComponents::Kit

#include "moc_DetailCard.cpp"
