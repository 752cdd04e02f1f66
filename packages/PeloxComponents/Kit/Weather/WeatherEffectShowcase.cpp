/*
 * Shows a sample weather card with a row of buttons below it for choosing the look. A click goes
 * to select(), which stores the look, has buildCard() put a new card in place of the old one and
 * lay a weather overlay on its sky, then repaints the buttons. The buttons hold no chosen state of
 * their own but ask the page while painting. The card is masked to its rounded shape, so the page
 * itself paints the shadow and border around it, using the card's geometry.
 */
#include "PeloxComponents/Kit/Weather/WeatherEffectShowcase.h"

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Weather/WeatherEffectView.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

constexpr int showcaseCardWidth = 300;
constexpr int showcaseCardHeight = 420;
// Shared by the card's mask, its gradient shape, the shadow and the border, which have to follow
// the same corners.
constexpr double showcaseCardRadius = 32;

QColor showcaseRgb(double red, double green, double blue, double alpha = 1.0) {
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
                            static_cast<float>(alpha));
}

// Sized in pixels rather than points, so the text keeps its proportion to the card's fixed pixel
// size whatever the screen's resolution setting.
QFont showcaseFont(double pixels, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    font.setWeight(weight);
    return font;
}

// The sky's colour at `stop`, shaded towards black as far as white takes to
// read at 7 : 1 on the sky's lightest part, so the white captions still read
// where a fog or a glare lies over them.
QColor showcaseSky(double red, double green, double blue) {
    // The same colour as the last gradient stop in the card's paintEvent(), so the two must change
    // together. A lighter stop there would not be covered by the contrast computed here.
    const QColor lightest = showcaseRgb(0.66, 0.72, 0.8);
    double keep = 1.0;
    // Darkens in steps of 5 % until white reaches the ratio; the floor of 0.1 ends the loop in any
    // case. The factor depends only on the lightest colour, so the three stops are darkened
    // equally and keep their relation to one another.
    while (keep > 0.1 && contrastRatio(Qt::white, showcaseRgb(lightest.redF() * keep, lightest.greenF() * keep,
                                                              lightest.blueF() * keep)) < 7.0) {
        keep -= 0.05;
    }
    return showcaseRgb(red * keep, green * keep, blue * keep);
}

// A shade over the weather's look behind the card's captions: a fog or a
// glare lies lighter over the sky than white words can be read on.
class WeatherShowcaseCaptionShade final : public QWidget {
public:
    // Takes its size from the card once and doesn't follow later changes, so the card must already
    // have its fixed size. Its place in the stack comes from when it is created: after the sky and
    // before the labels.
    explicit WeatherShowcaseCaptionShade(QWidget* card) : QWidget(card) {
        setObjectName(QStringLiteral("weatherShowcase.captionShade"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(card->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient shade(0, 0, 0, height());
        // Alpha 115 is about 45 % black. On the 420-pixel card it holds down to 189 pixels, behind
        // the city and the temperature, then fades to nothing at 273, leaving the lower part of
        // the look clear.
        shade.setColorAt(0, QColor(0, 0, 0, 115));
        shade.setColorAt(0.45, QColor(0, 0, 0, 115));
        shade.setColorAt(0.65, QColor(0, 0, 0, 0));
        painter.fillRect(rect(), shade);
    }
};

// The card: its gradient, the sample content and the rounded clip.
class WeatherShowcaseCard final : public QWidget {
public:
    WeatherShowcaseCard(WeatherEffect effect, QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("weatherShowcase.card"));
        // Has to come before the children, since the sky, the shade and the mask below take their
        // size from rect().
        setFixedSize(showcaseCardWidth, showcaseCardHeight);
        // Made first, so they lie under everything the card shows.
        m_sky = new QWidget(this);
        m_sky->setObjectName(QStringLiteral("weatherShowcase.sky"));
        m_sky->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_sky->setGeometry(rect());
        new WeatherShowcaseCaptionShade(this);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 24, 24, 24);
        auto* place = new QHBoxLayout;
        auto* pin = new QLabel(this);
        // Rendered at the device's pixel ratio, so the symbol stays sharp on a high-density
        // screen.
        pin->setPixmap(Symbols::pixmap(QString::fromLatin1("location.fill"_symbol), 12, Qt::white, devicePixelRatioF()));
        auto* city = new QLabel(tr("San Francisco"), this);
        city->setFont(showcaseFont(15, QFont::DemiBold));
        place->addWidget(pin);
        place->addWidget(city);
        place->addStretch(1);
        column->addLayout(place);
        auto* temperature = new QLabel(tr("18°"), this);
        temperature->setObjectName(QStringLiteral("weatherShowcase.temperature"));
        temperature->setFont(showcaseFont(72, QFont::Thin));
        column->addWidget(temperature, 0, Qt::AlignHCenter);
        column->addStretch(1);
        auto* symbol = new QLabel(this);
        symbol->setPixmap(Symbols::pixmap(symbolName(effect), 64, Qt::white, devicePixelRatioF()));
        column->addWidget(symbol, 0, Qt::AlignHCenter);
        column->addStretch(1);
        // Setting the card's palette is enough for the labels, which inherit the text colour from
        // their parent.
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        setPalette(palette);
        // The card's corners clip the look too.
        QPainterPath shape;
        // A clip set in paintEvent() would not reach child widgets, and the overlay is painted by
        // children. The mask cuts them too. It is computed once, which works because the card's
        // size is fixed.
        shape.addRoundedRect(QRectF(rect()), showcaseCardRadius, showcaseCardRadius);
        setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }

    // Where the weather's look is laid: under the caption shade and the
    // captions, so they read whatever the weather.
    QWidget* sky() const { return m_sky; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), showcaseCardRadius, showcaseCardRadius);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, showcaseSky(0.2, 0.34, 0.55));
        gradient.setColorAt(0.5, showcaseSky(0.42, 0.55, 0.72));
        gradient.setColorAt(1, showcaseSky(0.66, 0.72, 0.8));
        painter.fillPath(shape, gradient);
    }

private:
    QWidget* m_sky;
};

// The card's border and shadow, drawn by the page around the card.
void paintShowcaseCardFrame(QPainter& painter, const QRectF& card) {
    QPainterPath shape;
    shape.addRoundedRect(card, showcaseCardRadius, showcaseCardRadius);
    paintShadow(painter, shape, QColor(0, 0, 0, 89), 24, QPointF(0, 16));
}

// One choice in the picker. It keeps a pointer to the page apart from its widget parent, which
// becomes the picker after construction, and reads selected() at each paint. A change of selection
// therefore has to be followed by update() on the buttons.
class WeatherShowcaseButton final : public QAbstractButton {
public:
    WeatherShowcaseButton(WeatherEffect effect, WeatherEffectShowcaseView* showcase)
        : QAbstractButton(showcase), m_effect(effect), m_showcase(showcase) {
        setObjectName(QStringLiteral("weatherShowcase.") + rawValue(effect));
        setText(displayName(effect));
        setCursor(Qt::PointingHandCursor);
        // Reachable with the Tab key, while a click doesn't take the focus, so clicking alone
        // doesn't bring up the focus outline.
        setFocusPolicy(Qt::TabFocus);
    }

    QSize sizeHint() const override {
        const QFontMetrics metrics(showcaseFont(10, QFont::DemiBold));
        // The height adds up a 9-pixel margin, the 16-pixel symbol, a 4-pixel gap, the text and
        // another 9: with text 12 high that is 50. paintEvent() places things by the same numbers,
        // so change both together. Short names still get a width of 44.
        return {std::max(44, metrics.horizontalAdvance(text()) + 24), 9 + 16 + 4 + metrics.height() + 9};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const bool chosen = m_showcase->selected() == m_effect;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (chosen) {
            QPainterPath capsule;
            capsule.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
            painter.fillPath(capsule, QColor(255, 255, 255, 46));
        }
        if (hasFocus()) {
            painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
            // A one-pixel pen is centred on its path, so the inset of half a pixel puts the line
            // on whole pixels and keeps it inside the widget.
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
        }
        // The chosen look is drawn in full white, the others at 60 %, for symbol and text alike.
        const QColor ink = chosen ? QColor(255, 255, 255) : QColor(255, 255, 255, 153);
        painter.drawPixmap((width() - 16) / 2, 9, Symbols::pixmap(symbolName(m_effect), 16, ink, devicePixelRatioF()));
        painter.setFont(showcaseFont(10, QFont::DemiBold));
        painter.setPen(ink);
        painter.drawText(QRect(0, 9 + 16 + 4, width(), height() - 9 - 16 - 4 - 9), Qt::AlignCenter, text());
    }

private:
    WeatherEffect m_effect;
    WeatherEffectShowcaseView* m_showcase;
};

// The picker's capsule behind the buttons.
class WeatherShowcasePicker final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath capsule;
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        capsule.addRoundedRect(frame, frame.height() / 2, frame.height() / 2);
        painter.fillPath(capsule, QColor(40, 44, 56, 200));
        painter.setPen(QPen(QColor(255, 255, 255, 38), 1));
        painter.drawPath(capsule);
    }
};

} // namespace

// Lays out a stretch, the picker and a second stretch, which centres them vertically. The card
// comes last because buildCard() inserts it at index 1, between the first stretch and the picker,
// and needs both in place.
WeatherEffectShowcaseView::WeatherEffectShowcaseView(WeatherEffect selected, QWidget* parent)
    : QWidget(parent), m_selected(selected) {
    setObjectName(QStringLiteral("weatherShowcase"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(420, 600);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(32, 32, 32, 32);
    m_column->setSpacing(24);
    m_column->addStretch(1);
    auto* picker = new WeatherShowcasePicker(this);
    auto* row = new QHBoxLayout(picker);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(4);
    for (const WeatherEffect effect : allWeatherEffects) {
        auto* button = new WeatherShowcaseButton(effect, this);
        button->setParent(picker);
        connect(button, &QAbstractButton::clicked, this, [this, effect] { select(effect); });
        row->addWidget(button);
        // Appended in the order of allWeatherEffects, which button() depends on.
        m_buttons.append(button);
    }
    m_column->addWidget(picker, 0, Qt::AlignHCenter);
    m_column->addStretch(1);
    buildCard();
}

QAbstractButton* WeatherEffectShowcaseView::button(WeatherEffect effect) const {
    // Works because allWeatherEffects lists the looks in the enum's order: fog has the value 3 and
    // is the fourth button. An index outside the list gives a null pointer.
    return m_buttons.value(static_cast<int>(effect));
}

void WeatherEffectShowcaseView::select(WeatherEffect effect) {
    // Choosing the current look again keeps the existing card and overlay instead of building new
    // ones.
    if (effect == m_selected) {
        return;
    }
    // Stored first, because buildCard() and the buttons' painting read it.
    m_selected = effect;
    buildCard();
    // Both the button that lost the choice and the one that gained it need a repaint.
    for (auto* button : m_buttons) {
        button->update();
    }
}

void WeatherEffectShowcaseView::buildCard() {
    if (m_card) {
        // Taking the old card out of the column first makes index 1 the place before the picker
        // again. The widget itself is deleted later, from the event loop, so it remains a child of
        // the page until then.
        m_column->removeWidget(m_card);
        m_card->deleteLater();
    }
    auto* card = new WeatherShowcaseCard(m_selected, this);
    m_card = card;
    m_overlay = new WeatherEffectOverlay(card->sky(), m_selected);
    // A child created while the page is already visible starts hidden; adding it to the layout is
    // what gets it shown.
    m_column->insertWidget(1, m_card, 0, Qt::AlignHCenter);
    update();
}

void WeatherEffectShowcaseView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient page(0, 0, 0, height());
    page.setColorAt(0, showcaseRgb(0.06, 0.07, 0.11));
    page.setColorAt(1, showcaseRgb(0.1, 0.12, 0.18));
    painter.fillRect(rect(), page);
    // The page paints before its children, so the card covers the part of the shadow that falls
    // beneath it.
    if (m_card) {
        const QRectF card(m_card->geometry());
        paintShowcaseCardFrame(painter, card);
        painter.setPen(QPen(QColor(255, 255, 255, 46), 1));
        painter.setBrush(Qt::NoBrush);
        // Moved out by half a pixel so that the one-pixel line runs just outside the card, where
        // the card's own painting can't cover it.
        painter.drawRoundedRect(card.adjusted(-0.5, -0.5, 0.5, 0.5), showcaseCardRadius, showcaseCardRadius);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_WeatherEffectShowcase.cpp"
