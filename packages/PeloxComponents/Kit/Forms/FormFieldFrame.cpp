/*
 * Builds the shared input frame once and then pours a complete look into it as often as needed.
 * The constructor creates every part, including those a given field never shows, and apply() sets
 * the text, colours, sizes and visibility of each from the look alone, so nothing from an earlier
 * look stays on screen. The symbol button paints itself from the values that apply() passes on.
 * Two opacity effects, one on the box and one on the whole frame, do the dimming and are switched
 * on only below full opacity.
 */
#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"

#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "platform/Symbols/Symbols.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

FormSymbolButton::FormSymbolButton(QWidget* parent) : Themed<QAbstractButton>(parent) {
    setCursor(Qt::PointingHandCursor);
    // The button can be reached with Tab, but a click does not give it the focus, so the cursor
    // stays in the input while the text is shown or hidden.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FormSymbolButton::setSymbol(const QString& symbol, const ThemeColor& color, double size, double opacity) {
    m_symbol = symbol;
    m_color = color;
    m_size = size;
    m_opacity = opacity;
    // The size policy is fixed, so the layout takes the size from sizeHint(), and it has to be
    // told when m_size changes.
    updateGeometry();
    update();
}

QSize FormSymbolButton::sizeHint() const {
    // Rounds up and adds 4, which leaves 2 pixels on each side of the symbol for the focus ring: a
    // size of 16 gives a 20 by 20 button.
    const int side = static_cast<int>(std::ceil(m_size)) + 4;
    return {side, side};
}

void FormSymbolButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    const int side = static_cast<int>(std::round(m_size));
    // Centres the symbol: in a 20 pixel wide button a 16 pixel symbol starts at 2.
    const QPointF origin((width() - side) / 2.0, (height() - side) / 2.0);
    painter.drawPixmap(origin,
                       Symbols::pixmap(m_symbol, side, m_color.resolved(theme().colorScheme()), devicePixelRatioF()));
    if (hasFocus()) {
        // Back to full opacity, so that the focus ring stays clear even when the symbol is dimmed.
        painter.setOpacity(1);
        painter.setPen(QPen(theme().color(ColorRole::brandPrimary), 1.5));
        painter.setRenderHint(QPainter::Antialiasing);
        // The 1.5 wide pen reaches 0.75 beyond its path, so the path lies 1 pixel inside the edge
        // to keep the ring from being cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
}

// The box has to exist before its row, icon, input and button, which take it as parent. Members
// are initialised in the order the class declares them, so moving a declaration can break this.
FormFieldFrame::FormFieldFrame(QWidget* parent)
    : QWidget(parent), m_column(new QVBoxLayout(this)), m_captionRow(new QHBoxLayout), m_caption(new KitText({}, this)),
      m_marker(new KitText({}, this)), m_box(new FormBox(this)), m_boxRow(new QHBoxLayout(m_box)),
      m_icon(new KitText({}, m_box)), m_edit(new FormLineEdit(m_box)), m_toggle(new FormSymbolButton(m_box)),
      m_error(new KitText({}, this)), m_wholeOpacity(new QGraphicsOpacityEffect(this)),
      m_boxOpacity(new QGraphicsOpacityEffect(this)) {
    m_column->setContentsMargins(0, 0, 0, 0);
    m_captionRow->setContentsMargins(0, 0, 0, 0);
    m_captionRow->addWidget(m_caption);
    m_captionRow->addWidget(m_marker);
    m_captionRow->addStretch(1);
    m_column->addLayout(m_captionRow);
    m_column->addWidget(m_box);
    m_column->addWidget(m_error);
    m_caption->setObjectName(QStringLiteral("field.caption"));
    m_marker->setObjectName(QStringLiteral("field.required"));
    m_box->setObjectName(QStringLiteral("field.box"));
    m_edit->setObjectName(QStringLiteral("field.input"));
    m_toggle->setObjectName(QStringLiteral("field.visibility"));
    m_error->setObjectName(QStringLiteral("field.error"));
    m_error->setWraps(true);
    m_boxRow->addWidget(m_icon);
    m_boxRow->addWidget(m_edit, 1);
    m_boxRow->addWidget(m_toggle);
    // Focus given to the frame or to the box ends up in the input.
    m_box->setFocusProxy(m_edit);
    setFocusProxy(m_edit);
    // Even at full opacity an enabled effect makes Qt draw the widget through a buffer, so both
    // start switched off.
    m_wholeOpacity->setEnabled(false);
    m_boxOpacity->setEnabled(false);
    setGraphicsEffect(m_wholeOpacity);
    // A widget can hold only one graphics effect, so the box has its own. The two multiply: a box
    // at 0.6 in a field at 0.5 appears at 0.3.
    m_box->setGraphicsEffect(m_boxOpacity);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FormFieldFrame::apply(const FormFieldFrameLook& look) {
    m_look = look;
    // The frame itself is a plain QWidget, so the scheme is read from the box. The input's colours
    // are resolved here and handed over as fixed values, so a change of scheme needs another
    // apply().
    const ColorScheme scheme = m_box->theme().colorScheme();
    // The cast cuts off fractions, here and for the other spacings: 6.5 becomes 6.
    m_column->setSpacing(static_cast<int>(look.spacing));
    m_captionRow->setSpacing(static_cast<int>(look.captionSpacing));
    m_caption->setVisible(look.showsCaption);
    m_marker->setVisible(look.showsCaption && look.marker.has_value());
    m_caption->setText(look.caption);
    m_caption->setFont(look.labelFont);
    m_caption->setColor(look.labelColor);
    m_marker->setText(look.marker.value_or(QString()));
    m_marker->setFont(look.labelFont);
    m_marker->setColor(look.markerColor);

    // Set before the background, so that this look's own animation is in place when the box gets
    // its new colours.
    m_box->setAnimation(look.boxAnimation);
    m_box->setBackground(look.box);
    m_boxRow->setContentsMargins(static_cast<int>(look.boxPadding.leading), static_cast<int>(look.boxPadding.top),
                                 static_cast<int>(look.boxPadding.trailing), static_cast<int>(look.boxPadding.bottom));
    m_boxRow->setSpacing(static_cast<int>(look.boxSpacing));
    m_icon->setVisible(look.icon.has_value());
    if (look.icon) {
        m_icon->setSymbol(look.icon, look.iconSize, 0);
        m_icon->setColor(look.iconColor);
        // The column has a fixed width, so the input starts at the same place whatever the width
        // of the symbol.
        m_icon->setFixedWidth(static_cast<int>(look.iconColumn));
    }
    m_edit->setPlaceholderText(look.placeholder);
    m_edit->applyLook(look.inputFont, look.inputColor.resolved(scheme),
                      fieldPlaceholderInk(look.placeholderColor.resolved(scheme), look.box, m_box->theme()),
                      look.accentColor.resolved(scheme));
    m_edit->setEchoMode(look.masksInput ? QLineEdit::Password : QLineEdit::Normal);
    m_edit->setEnabled(look.inputEnabled);
    m_toggle->setVisible(look.toggleSymbol.has_value());
    if (look.toggleSymbol) {
        m_toggle->setSymbol(*look.toggleSymbol, look.toggleColor, look.toggleSize, look.toggleOpacity);
        m_toggle->setEnabled(look.toggleEnabled);
    }
    m_boxOpacity->setOpacity(look.boxOpacity);
    m_boxOpacity->setEnabled(look.boxOpacity < 1.0);

    m_error->setVisible(look.error.has_value());
    m_error->setText(look.error.value_or(QString()));
    m_error->setSymbol(QStringLiteral("exclamationmark.circle.fill"), 11, look.errorSpacing);
    m_error->setFont(look.errorFont);
    m_error->setColor(look.errorColor);

    m_wholeOpacity->setOpacity(look.opacity);
    m_wholeOpacity->setEnabled(look.opacity < 1.0);
}

} // namespace PeloxComponents::Kit

#include "moc_FormFieldFrame.cpp"
