/*
 * Lays out and paints a card from the look its subclass computes. refreshSurface() turns the look
 * into layout margins, spacing and dimming, then lets the subclass style its content, while
 * paintEvent() computes the look afresh and draws the glass inside surfaceFrame(). Both reserve
 * the same outer inset and shadow margin, so the column stays in step with the painted surface.
 * The free functions at the end serve cards that use plain labels.
 */
#include "PeloxComponents/Kit/Cards/CardSurface.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

// The larger offset axis counts for every edge, so the margin is symmetric: radius 4 with offset
// (0, 2) gives 6. It stops at 24, and a clear colour or a radius of zero or less needs no room.
double cardShadowMargin(const KitBackground& background) {
    if (background.shadowColor.isClear() || background.shadowRadius <= 0) {
        return 0;
    }
    const double offset = std::max(std::abs(background.shadowOffset.width()), std::abs(background.shadowOffset.height()));
    return std::min(24.0, std::ceil(background.shadowRadius + offset));
}

// The look cannot be read here, because cardLook() is pure virtual until the subclass is
// constructed. A subclass calls refreshSurface() from its own constructor.
CardSurface::CardSurface(QWidget* parent) : Themed<QWidget>(parent), m_column(new QVBoxLayout(this)) {
    m_column->setSpacing(8);
}

QRectF CardSurface::surfaceFrame() const {
    const KitCardLook look = cardLook();
    const double margin = cardShadowMargin(look.background);
    return QRectF(rect()).adjusted(look.outerInset.leading + margin, look.outerInset.top + margin,
                                   -(look.outerInset.trailing + margin), -(look.outerInset.bottom + margin));
}

double CardSurface::shownOpacity() const { return m_dimming ? m_dimming->opacity() : 1.0; }

void CardSurface::themeDidChange() {
    refreshSurface();
    Themed<QWidget>::themeDidChange();
}

void CardSurface::refreshSurface() {
    const KitCardLook look = cardLook();
    const double margin = cardShadowMargin(look.background);
    // Layout margins are whole pixels, hence the rounding. Outer inset 0, shadow margin 6 and
    // padding 16 put the content 22 in.
    m_column->setContentsMargins(static_cast<int>(std::round(look.outerInset.leading + margin + look.padding.leading)),
                                 static_cast<int>(std::round(look.outerInset.top + margin + look.padding.top)),
                                 static_cast<int>(std::round(look.outerInset.trailing + margin + look.padding.trailing)),
                                 static_cast<int>(std::round(look.outerInset.bottom + margin + look.padding.bottom)));
    m_column->setSpacing(static_cast<int>(std::round(look.spacing)));
    if (look.opacity < 1.0) {
        if (!m_dimming) {
            m_dimming = new QGraphicsOpacityEffect(this);
            // A widget holds one graphics effect, so this replaces and deletes one that a subclass
            // installed.
            setGraphicsEffect(m_dimming);
        }
        m_dimming->setOpacity(look.opacity);
    } else if (m_dimming) {
        setGraphicsEffect(nullptr); // deletes the effect
        m_dimming = nullptr;
    }
    styleContent();
    // Follows styleContent() because new fonts change the size hints that the parent layout asks
    // for.
    updateGeometry();
    update();
}

void CardSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const KitCardLook look = cardLook();
    const ColorScheme scheme = theme().colorScheme();
    const GlassBackground glass = look.background.resolved(scheme);
    const QRectF frame = surfaceFrame();
    glass.paintBehind(painter, frame, scheme);
    glass.paintOver(painter, frame);
}

QString cardAccessibleName(const QStringList& texts) {
    QStringList shown;
    for (const QString& text : texts) {
        // Text of nothing but spaces counts as empty; kept texts are not trimmed.
        if (!text.trimmed().isEmpty()) {
            shown << text;
        }
    }
    return shown.join(QStringLiteral(", "));
}

QLabel* makeCardLabel(const QString& objectName, bool wraps, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wraps);
    return label;
}

void styleCardLabel(QLabel* label, const QFont& font, const QColor& ink) {
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ink);
    label->setPalette(palette);
}

// Scales the ink's own alpha instead of replacing it, so an ink at 0.5 becomes 0.36.
QColor cardSecondaryInk(const QColor& ink) {
    QColor secondary = ink;
    // Strong enough to read at 4.5 : 1 on a card's pale tinted fill too.
    secondary.setAlphaF(ink.alphaF() * 0.72f);
    return secondary;
}

} // namespace PeloxComponents::Kit

#include "moc_CardSurface.cpp"
