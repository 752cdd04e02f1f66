/*
 * Draws and lays out the small widgets from which the mean-reversion views are put together. The
 * text widgets work out their size and their painting from the same theme font, and a change of
 * content asks for both a new layout and a repaint. The rows send the user's input out as signals
 * and change their displayed value only when the owner calls back with a new one. An owner that
 * ignores a step therefore leaves the label as it was.
 */
#include "Corvak/MeanReversion/MeanReversionControls.h"

#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace Corvak {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using PeloxComponents::ThemedText;

WeightedText::WeightedText(const QString& text, FontRole font, ColorRole color, QFont::Weight weight, QWidget* parent)
    : ThemedText(text, font, color, parent), m_weight(weight) {}

// The weight changes the width of the text, so the layout has to ask for the size again; a repaint
// alone could cut off a text that has just become bolder.
void WeightedText::setWeight(QFont::Weight weight) {
    m_weight = weight;
    updateGeometry();
    update();
}

// Built anew from the theme on each call, and used by both sizeHint and paintEvent, so the space
// asked for matches the text drawn.
QFont WeightedText::weightedFont() const {
    QFont font = theme().font(fontRole());
    font.setWeight(m_weight);
    return font;
}

QSize WeightedText::sizeHint() const {
    const QFontMetricsF metrics(weightedFont());
    // Rounded up because the metrics are fractional: a width of 41.2 asks for 42 pixels, where 41
    // could clip the last glyph.
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text()))), static_cast<int>(std::ceil(metrics.height())));
}

void WeightedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(weightedFont());
    painter.setPen(theme().color(colorRole()));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

SymbolLabel::SymbolLabel(FontRole font, QWidget* parent) : Themed(parent), m_font(font) {}

void SymbolLabel::set(const QString& text, const char* symbol, ColorRole color) {
    m_text = text;
    // Only the pointer is kept, so the string must outlive the label, as a literal does.
    m_symbol = symbol;
    m_color = color;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize SymbolLabel::sizeHint() const {
    const QFontMetrics metrics(theme().font(m_font));
    // The symbol is a square as high as a text line, so its width is metrics.height(). Of the 6
    // extra pixels, 4 are the gap paintEvent leaves before the text and 2 are spare; a change to
    // the gap there belongs here too.
    return {metrics.horizontalAdvance(m_text) + metrics.height() + 6, metrics.height() + 2};
}

void SymbolLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(theme().font(m_font));
    const QColor color = theme().color(m_color);
    const int side = QFontMetrics(painter.font()).height();
    // The pixmap is requested at the screen's pixel ratio so that it stays sharp on high-density
    // displays; side remains in logical pixels.
    painter.drawPixmap(0, (height() - side) / 2,
                       Symbols::pixmap(QString::fromLatin1(m_symbol), side, color, devicePixelRatioF()));
    painter.setPen(color);
    painter.drawText(QRect(side + 4, 0, width() - side - 4, height()), Qt::AlignVCenter | Qt::AlignLeft, m_text);
}

MetricPill::MetricPill(const QString& title, const QString& value, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(1);
    auto* titleText = new ThemedText(title, FontRole::caption2, ColorRole::secondaryText, this);
    m_value = new WeightedText(value, FontRole::caption, ColorRole::primaryText, QFont::Bold, this);
    layout->addWidget(titleText, 0, Qt::AlignHCenter);
    layout->addWidget(m_value, 0, Qt::AlignHCenter);
    setAccessibleName(title);
    setAccessibleDescription(value);
}

void MetricPill::setValue(const QString& value) {
    m_value->setText(value);
    // The description carries the value for assistive technology, so it has to change together
    // with the visible text.
    setAccessibleDescription(value);
}

QString MetricPill::value() const { return m_value->text(); }

// The parent owns the heading through Qt; the caller still has to put it in a layout.
WeightedText* makeHeading(const QString& text, FontRole font, QWidget* parent, ColorRole color, QFont::Weight weight) {
    auto* heading = new WeightedText(text, font, color, weight, parent);
    heading->setAccessibleName(text);
    heading->setAccessibleDescription(QStringLiteral("heading"));
    return heading;
}

StepperRow::StepperRow(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new ThemedText({}, FontRole::body, ColorRole::primaryText, this);
    m_down = new QToolButton(this);
    m_down->setText(QStringLiteral("−"));
    m_down->setObjectName(QStringLiteral("stepDown"));
    m_up = new QToolButton(this);
    m_up->setText(QStringLiteral("+"));
    m_up->setObjectName(QStringLiteral("stepUp"));
    layout->addWidget(m_label, 1);
    layout->addWidget(m_down);
    layout->addWidget(m_up);
    // The buttons report a direction only. They neither know nor check the value, so the limits
    // are the owner's to enforce.
    connect(m_down, &QToolButton::clicked, this, [this] { emit stepped(-1); });
    connect(m_up, &QToolButton::clicked, this, [this] { emit stepped(1); });
}

void StepperRow::setText(const QString& text) {
    m_label->setText(text);
    // The buttons show bare signs, so their spoken names repeat the whole label: with the text
    // "ATR Period: 14" this one reads "ATR Period: 14, decrease".
    m_down->setAccessibleName(text + QStringLiteral(", decrease"));
    m_up->setAccessibleName(text + QStringLiteral(", increase"));
}

QString StepperRow::text() const { return m_label->text(); }

// A disabled button emits no clicks, so at a limit no step is sent in that direction. The state is
// not derived from the text; the owner passes it again after each change of value.
void StepperRow::setLimits(bool atLower, bool atUpper) {
    m_down->setEnabled(!atLower);
    m_up->setEnabled(!atUpper);
}

SliderRow::SliderRow(const QString& title, double lower, double upper, double step, QWidget* parent)
    : QWidget(parent), m_lower(lower), m_step(step) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->addWidget(new ThemedText(title, FontRole::body, ColorRole::primaryText, this), 1);
    m_value = new ThemedText({}, FontRole::body, ColorRole::primaryText, this);
    row->addWidget(m_value);
    layout->addLayout(row);
    m_slider = new QSlider(Qt::Horizontal, this);
    // The slider holds positions, not values: 1.0 to 3.0 in steps of 0.5 gives positions 0 to 4,
    // and position 3 is reported as 1.0 + 3 * 0.5 = 2.5. The step must not be zero, and the range
    // should be a whole number of steps for the last position to land on upper.
    m_slider->setRange(0, static_cast<int>(std::lround((upper - lower) / step)));
    m_slider->setAccessibleName(title);
    layout->addWidget(m_slider);
    connect(m_slider, &QSlider::valueChanged, this, [this](int index) {
        if (!m_updating) {
            emit moved(m_lower + index * m_step);
        }
    });
}

void SliderRow::setValue(double value, const QString& text) {
    // Moving the slider emits valueChanged; the flag keeps moved for the user's own moves, so an
    // owner that calls setValue from its moved handler isn't called again.
    m_updating = true;
    // The slider goes to the nearest position while the text shows what the owner passed: with
    // lower 0 and step 0.5, a value of 1.2 rests at position 2.
    m_slider->setValue(static_cast<int>(std::lround((value - m_lower) / m_step)));
    m_updating = false;
    m_value->setText(text);
    m_slider->setAccessibleDescription(text);
}

QString SliderRow::valueText() const { return m_value->text(); }

} // namespace Corvak

#include "moc_MeanReversionControls.cpp"
