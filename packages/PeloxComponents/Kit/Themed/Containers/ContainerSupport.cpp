/*
 * Builds and restyles the labels and symbols that themed widgets show. The styling functions
 * compare with what the label already holds before they write, so repeating a call with the same
 * values changes little.
 */
#include "PeloxComponents/Kit/Themed/Containers/ContainerSupport.h"

#include "platform/Symbols/Symbols.h"

#include <QLabel>

namespace PeloxComponents::Kit {

QColor wrapperOpacity(QColor color, double opacity) {
    // Scales the alpha the colour already has instead of replacing it: alpha 0.5 with opacity 0.5
    // gives 0.25.
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

QFont wrapperWeighted(QFont font, QFont::Weight weight) {
    font.setWeight(weight);
    return font;
}

QLabel* makeWrapperLabel(const QString& objectName, QWidget* parent, bool wraps) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wraps);
    return label;
}

void styleWrapperLabel(QLabel* label, const QFont& font, const QColor& color) {
    // Only real changes: each set font or palette lays the label out again.
    if (label->font() != font) {
        label->setFont(font);
    }
    // Both roles are compared and written together, so the two cannot drift apart.
    if (label->palette().color(QPalette::WindowText) != color || label->palette().color(QPalette::Text) != color) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        label->setPalette(palette);
    }
}

void setWrapperSymbol(QLabel* label, const QString& symbol, int side, const QColor& color) {
    if (label->size() != QSize(side, side)) {
        label->setFixedSize(side, side);
    }
    const QPixmap pixmap = Symbols::pixmap(symbol, side, color, label->devicePixelRatioF());
    // Equal cache keys mean the same pixmap contents, so the label is left alone.
    if (label->pixmap().cacheKey() != pixmap.cacheKey()) {
        label->setPixmap(pixmap);
    }
}

} // namespace PeloxComponents::Kit
