/*
 * Lays out, paints and animates the pill from two inputs, its label and whether an update is
 * available. updatesPillLook turns these into a plain description that sizing, painting and the
 * bounce all read, so they cannot disagree. The setters end in applyLook, which refreshes the
 * texts, starts or stops the animation and asks for a new layout and repaint. The animation only
 * writes m_bounceOffset, which paintEvent adds to the symbol's vertical position.
 */
#include "UpdatesUI/UpdatesPillButton.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>
#include <numbers>

namespace UpdatesUI {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

namespace {

constexpr int verticalPadding = 6;
constexpr int spacing = 5;
constexpr double dotDiameter = 7;
constexpr double dotStroke = 1.5;
// How far the dot is pushed outwards, both right and up, from sitting flush in the capsule's
// corner.
constexpr double dotOffset = 2;
constexpr int bounceRepeats = 3;
constexpr int bounceMilliseconds = 450;
constexpr int bouncePauseMilliseconds = 2000;
constexpr double bounceHeight = 2.5;

// Shared by sizeHint and paintEvent, so text is measured in the font it is drawn in.
QFont pillFont(const PeloxComponents::ResolvedTheme& theme, QFont::Weight weight) {
    QFont font = theme.font(FontRole::caption);
    font.setWeight(weight);
    return font;
}

} // namespace

// Depends on nothing but its arguments. An empty label means a symbol-only pill, which has tighter
// padding and takes its tooltip and accessible name from fixed text.
UpdatesPillLook updatesPillLook(const QString& label, bool updateAvailable) {
    UpdatesPillLook look;
    look.showsLabel = !label.isEmpty();
    look.horizontalPadding = look.showsLabel ? 10 : 8;
    look.toolTip = look.showsLabel ? label + QStringLiteral(" — see the latest updates") : QStringLiteral("What's new");
    look.accessibleName = look.showsLabel ? label : QStringLiteral("What's New");
    look.accessibleDescription = QStringLiteral("Opens the Updates page");
    look.showsDot = updateAvailable;
    look.bounces = updateAvailable;
    return look;
}

UpdatesPillButton::UpdatesPillButton(QString label, bool updateAvailable, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_label(std::move(label)), m_updateAvailable(updateAvailable) {
    setObjectName(QStringLiteral("updatesPillButton"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);

    // One bounce is a half sine of the symbol's height; three run back to
    // back, then the pill rests for two seconds before the next round.
    m_bounce = new QVariantAnimation(this);
    m_bounce->setStartValue(0.0);
    m_bounce->setEndValue(1.0);
    m_bounce->setDuration(bounceMilliseconds);
    m_bounce->setLoopCount(bounceRepeats);
    connect(m_bounce, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // Negative is up in widget coordinates: the offset goes from 0 to -2.5 at the halfway
        // value 0.5 and back to 0, so consecutive loops join without a jump.
        m_bounceOffset = -bounceHeight * std::sin(value.toDouble() * std::numbers::pi);
        update();
    });
    connect(m_bounce, &QVariantAnimation::finished, this, [this] {
        m_bounceOffset = 0;
        update();
        // Passing this as context drops the callback if the button is destroyed during the pause.
        // The state is asked again afterwards, since the update may have gone or reduced motion
        // been turned on meanwhile.
        QTimer::singleShot(bouncePauseMilliseconds, this, [this] {
            if (isBouncing()) {
                m_bounce->start();
            }
        });
    });
    applyLook();
}

void UpdatesPillButton::setLabel(QString label) {
    if (label == m_label) {
        return;
    }
    m_label = std::move(label);
    applyLook();
}

void UpdatesPillButton::setUpdateAvailable(bool updateAvailable) {
    if (updateAvailable == m_updateAvailable) {
        return;
    }
    m_updateAvailable = updateAvailable;
    applyLook();
}

// Answers from the current state and the motion setting, not from the animation, so it stays true
// during the pause between rounds.
bool UpdatesPillButton::isBouncing() const {
    return updatesPillLook(m_label, m_updateAvailable).bounces &&
           !PeloxComponents::themeManager(this).reduceMotion();
}

void UpdatesPillButton::applyLook() {
    const auto look = updatesPillLook(m_label, m_updateAvailable);
    setToolTip(look.toolTip);
    setAccessibleName(look.accessibleName);
    setAccessibleDescription(look.accessibleDescription);
    if (isBouncing()) {
        // A round in progress is left to finish, so a label change does not restart it. During the
        // pause the animation is stopped, so the same change starts a round at once.
        if (m_bounce->state() != QAbstractAnimation::Running) {
            m_bounce->start();
        }
    } else {
        // The bounce and the dot go away together.
        m_bounce->stop();
        // Stopping partway leaves the last offset in place, and the symbol would stay raised
        // without this reset.
        m_bounceOffset = 0;
    }
    // The label changes the width and padding, so the layout has to ask for the size hint again.
    updateGeometry();
    update();
}

QSize UpdatesPillButton::sizeHint() const {
    const auto look = updatesPillLook(m_label, m_updateAvailable);
    const QFontMetrics symbolMetrics(pillFont(theme(), QFont::Bold));
    // The symbol is a square whose side is the height of the bold caption font, so it scales with
    // the theme's text.
    const int symbol = symbolMetrics.height();
    int width = symbol;
    int height = symbol;
    if (look.showsLabel) {
        const QFontMetricsF labelMetrics(pillFont(theme(), QFont::DemiBold));
        // Rounded up with a pixel to spare, so the label is never elided at
        // its own size.
        width += spacing + static_cast<int>(std::ceil(labelMetrics.horizontalAdvance(m_label))) + 1;
        height = std::max(height, static_cast<int>(std::ceil(labelMetrics.height())));
    }
    // Room for the dot, which sits partly outside the capsule's corner.
    const int dotRoom = static_cast<int>(std::ceil(dotOffset + dotStroke / 2));
    // dotRoom is ceil(2 + 0.75) = 3 and is added once per direction, because the dot overhangs
    // only the top and right. With a 16-pixel symbol and no label this gives 16 + 16 + 3 = 35 by
    // 16 + 12 + 3 = 31.
    return {width + 2 * look.horizontalPadding + dotRoom, height + 2 * verticalPadding + dotRoom};
}

QRectF UpdatesPillButton::capsuleRect() const {
    // Must match the allowance in sizeHint. A 35 by 31 widget leaves a capsule of 32 by 28,
    // against the left and bottom edges.
    const int dotRoom = static_cast<int>(std::ceil(dotOffset + dotStroke / 2));
    return QRectF(rect()).adjusted(0, dotRoom, -dotRoom, 0);
}

// Limits clicks to the rounded shape that is painted, so the corners and the strip reserved for
// the dot do not press the button.
bool UpdatesPillButton::hitButton(const QPoint& position) const {
    const QRectF capsule = capsuleRect();
    QPainterPath path;
    path.addRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    return path.contains(position);
}

void UpdatesPillButton::paintEvent(QPaintEvent*) {
    const auto& current = theme();
    const auto look = updatesPillLook(m_label, m_updateAvailable);
    const QColor brand = current.color(ColorRole::brandPrimary);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF capsule = capsuleRect();
    QColor fill = brand;
    // Scales the brand colour's own alpha instead of replacing it, so a translucent brand colour
    // stays proportionally faint.
    fill.setAlphaF(fill.alphaF() * (isDown() ? 0.2 : 0.12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    // The focus ring only for keyboard focus, as the standard buttons do.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(QPen(current.resolve(current.states().focusRingColor()), current.states().focusRingWidth()));
        painter.setBrush(Qt::NoBrush);
        // Inset by one pixel with the radius reduced by one, which keeps the ring parallel to the
        // capsule's edge.
        painter.drawRoundedRect(capsule.adjusted(1, 1, -1, -1), capsule.height() / 2 - 1, capsule.height() / 2 - 1);
    }

    const QFontMetrics symbolMetrics(pillFont(current, QFont::Bold));
    const int symbolSize = symbolMetrics.height();
    double x = capsule.left() + look.horizontalPadding;
    // Only the symbol takes the bounce offset; the label's position is computed without it.
    const QRectF symbolRect(x, capsule.center().y() - symbolSize / 2.0 + m_bounceOffset, symbolSize, symbolSize);
    painter.drawPixmap(symbolRect.topLeft(),
                       Symbols::pixmap(QString::fromLatin1("sparkles"_symbol), symbolSize, brand, devicePixelRatioF()));
    x += symbolSize + spacing;

    if (look.showsLabel) {
        painter.setPen(brand);
        painter.setFont(pillFont(current, QFont::DemiBold));
        // The label gets what is left between the symbol and the right padding, so a pill squeezed
        // below its size hint elides the text.
        const QRectF labelRect(x, capsule.top(), capsule.right() - look.horizontalPadding - x, capsule.height());
        painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(m_label, Qt::ElideRight, int(labelRect.width())));
    }

    if (look.showsDot) {
        // The centre lies 1.5 inside the right and top edges (3.5 - 2). Adding the radius and half
        // the stroke, 4.25, the dot reaches 2.75 beyond the capsule, within the 3 pixels reserved
        // for it.
        const QPointF centre(capsule.right() - dotDiameter / 2 + dotOffset, capsule.top() + dotDiameter / 2 - dotOffset);
        painter.setBrush(current.color(ColorRole::warning));
        painter.setPen(QPen(current.color(ColorRole::primaryBackground), dotStroke));
        painter.drawEllipse(centre, dotDiameter / 2, dotDiameter / 2);
    }
}

} // namespace UpdatesUI

#include "moc_UpdatesPillButton.cpp"
