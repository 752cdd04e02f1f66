/*
 * Builds a titled content group on a themed card surface, and a button that wraps an arbitrary
 * widget as its face. The button stacks two children: the card, dimmed through an opacity effect,
 * and above it a ring that paints only while selected. Selection is stored as the button's checked
 * state, which the ring reads at paint time. Press, release and enabled changes all lead to
 * updateOpacity().
 */
#include "PeloxDesignSystem/CardStyles.h"

#include "PeloxDesignSystem/CardSurface.h"
#include "PeloxDesignSystem/StyleShapes.h"
#include "PeloxDesignSystem/Tokens/StyleMetrics.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace PeloxDesignSystem {

namespace {

// The selection ring lies over the card (a parent paints before its
// children, so the button cannot draw over its card itself).
class SelectionRing : public DesignThemed<QWidget> {
public:
    explicit SelectionRing(CardButton* button) : DesignThemed<QWidget>(button), m_button(button) {
        // The ring covers the whole button, so without this it would take the mouse presses meant
        // for the button.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("cardSelectionRing"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_button->isSelected()) {
            return;
        }
        const DesignTheme theme = currentDesignTheme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(theme.accent, cardSelectionBorderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        strokeInside(painter, QRectF(rect()), theme.cardRadius, pen);
    }

private:
    CardButton* m_button;
};

} // namespace

BrandCardGroupBox::BrandCardGroupBox(const QString& title, QWidget* parent) : DesignThemed<QWidget>(parent) {
    setObjectName(QStringLiteral("brandCardGroupBox"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_surface = new ThemedCardSurface(CardSurface::Treatment::filled);
    outer->addWidget(m_surface);
    // Relies on the CardSurface constructor installing a QVBoxLayout; with another layout type the
    // cast gives null and the calls below fail.
    auto* stack = qobject_cast<QVBoxLayout*>(m_surface->layout());
    // With an empty title m_title stays null, so callers of titleLabel() must check it.
    if (!title.isEmpty()) {
        m_title = new DesignLabel(title, DesignTypographyRole::headline);
        m_title->setObjectName(QStringLiteral("cardGroupTitle"));
        stack->addWidget(m_title);
    }
    m_content = new QVBoxLayout;
    // The surface's layout already supplies the padding; margins here would add to it.
    m_content->setContentsMargins(0, 0, 0, 0);
    stack->addLayout(m_content);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    applyLook();
}

void BrandCardGroupBox::designThemeDidChange() {
    applyLook();
    DesignThemed<QWidget>::designThemeDidChange();
}

// Sets font and colours on the surface, from where Qt passes them to child widgets that have not
// set their own. It runs at construction and again on each theme change.
void BrandCardGroupBox::applyLook() {
    const DesignTheme theme = currentDesignTheme();
    m_surface->setFont(theme.font(DesignTypographyRole::body));
    QPalette palette = m_surface->palette();
    setEnabledColor(palette, QPalette::WindowText, theme.text);
    setEnabledColor(palette, QPalette::Text, theme.text);
    m_surface->setPalette(palette);
}

// The label is created without a parent; adding it to a layout installed on a widget gives it one.
DesignLabel* BrandCardGroupBox::bodyLabel(const QString& text) {
    return new DesignLabel(text, DesignTypographyRole::body);
}

// The card must not be null, as it is used at once. Adding it to the layout makes it a child of
// the button, which then owns it.
CardButton::CardButton(QWidget* card, bool isSelected, QWidget* parent)
    : DesignThemed<QAbstractButton>(parent), m_card(card) {
    setObjectName(QStringLiteral("cardButton"));
    // Must come before setChecked(), which Qt ignores on a button that is not checkable.
    setCheckable(true);
    setChecked(isSelected);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_card);
    // The card is a child: mouse presses on it go to the button.
    m_card->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dimming = new QGraphicsOpacityEffect(m_card);
    // The card takes ownership of the effect. Giving the card a different effect later would
    // delete this one while m_dimming still points to it.
    m_card->setGraphicsEffect(m_dimming);
    m_ring = new SelectionRing(this);
    // Keeps the ring above the card. It is not in the layout, so resizeEvent() sizes it.
    m_ring->raise();
    connect(this, &QAbstractButton::pressed, this, &CardButton::updateOpacity);
    connect(this, &QAbstractButton::released, this, &CardButton::updateOpacity);
    updateOpacity();
}

void CardButton::setSelected(bool selected) {
    setChecked(selected);
    // The ring is a separate widget that looks up the selection only when it paints, so it is told
    // to repaint.
    m_ring->update();
}

double CardButton::cardOpacity() const {
    return m_dimming->opacity();
}

QSize CardButton::sizeHint() const {
    return m_card->sizeHint();
}

QSize CardButton::minimumSizeHint() const {
    return m_card->minimumSizeHint();
}

void CardButton::updateOpacity() {
    // The effect sits on the card alone; the ring is its sibling and keeps full strength while the
    // card is dimmed.
    m_dimming->setOpacity(cardButtonOpacity(isEnabled(), isDown()));
}

void CardButton::changeEvent(QEvent* event) {
    DesignThemed<QAbstractButton>::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        updateOpacity();
    }
}

// Qt asks this on press and again while the mouse moves with the button held, so dragging out past
// a rounded corner also releases the pressed look.
bool CardButton::hitButton(const QPoint& position) const {
    return roundedShape(QRectF(rect()), currentDesignTheme().cardRadius).contains(QPointF(position));
}

void CardButton::resizeEvent(QResizeEvent* event) {
    DesignThemed<QAbstractButton>::resizeEvent(event);
    m_ring->setGeometry(rect());
}

// QAbstractButton leaves paintEvent() pure virtual, so the override has to exist even though it
// draws nothing.
void CardButton::paintEvent(QPaintEvent*) {
    // The card paints itself; the selection ring is the overlay above it.
}

} // namespace PeloxDesignSystem

#include "moc_CardStyles.cpp"
