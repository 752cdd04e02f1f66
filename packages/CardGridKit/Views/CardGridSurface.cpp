/*
 * Paints a card's fill and gradient wash, and keeps its shadow and edge in step with whether the
 * card draws its own surface. drawsSurface() makes that decision for both refreshSurface() and
 * paintEvent(). Changes of theme, transparency, environment or parent go through refreshSurface(),
 * which switches the shadow and edge and schedules a repaint. The edge is a child widget, so it
 * has to be resized with the card and raised again whenever content is added.
 */
#include "CardGridKit/Views/CardGridSurface.h"

#include "CardGridKit/Views/CardChromeMetrics.h"
#include "CardGridKit/Views/CardElevation.h"
#include "CardGridKit/Views/CardGradientWash.h"
#include "CardGridKit/Views/CardSurfaceOwnershipKey.h"

#include <QChildEvent>
#include <QPainter>
#include <QPointer>

namespace CardGridViews {

namespace {

// The card's edge, over the content: a separate widget on top of the card's
// children that lets every pointer event through.
class EdgeOverlay final : public QWidget {
public:
    explicit EdgeOverlay(QWidget* card) : QWidget(card) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("cardEdge"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const double width = CardChromeMetrics::edgeWidth();
        // A pen of width 0 would still draw a hairline in Qt, so no edge has to mean no drawing at
        // all.
        if (!(width > 0)) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Stroked inside the outline: the shape is inset by half the line width.
        const QRectF inside = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
        QPen pen(CardChromeMetrics::edgeColor(), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(CardChromeMetrics::outline(inside));
    }
};

} // namespace

CardGridSurface::CardGridSurface(QWidget* parent, Kind kind) : Themed<QWidget>(parent), m_kind(kind) {
    // Artwork cards get no wash, so m_wash stays null for them and each use has to allow for it.
    if (m_kind == Kind::standard) {
        m_wash = new CardGradientWash(this);
    }
    m_elevation = new CardElevation(this);
    // Creating the children here already sends ChildAdded to event() while m_edge is still null,
    // which is why event() tests it.
    m_edge = new EdgeOverlay(this);
    refreshSurface();
}

CardGridSurface::~CardGridSurface() = default;

void CardGridSurface::setTransparent(bool transparent) {
    if (transparent != m_transparent) {
        m_transparent = transparent;
        refreshSurface();
    }
}

QWidget* CardGridSurface::elevationLayer() const {
    return m_elevation->layer();
}

bool CardGridSurface::drawsSurface() const {
    return !m_transparent && cardSurfaceOwnership(this) == CardGridKit::CardSurfaceOwnership::cardOwned;
}

void CardGridSurface::themeDidChange() {
    Themed<QWidget>::themeDidChange();
    refreshSurface();
}

void CardGridSurface::refreshSurface() {
    const bool draws = drawsSurface();
    m_elevation->setEnabled(draws);
    m_edge->setVisible(draws);
    m_edge->setGeometry(rect());
    // Brings the edge back on top in case a sibling has been raised above it since.
    m_edge->raise();
    if (m_wash != nullptr) {
        m_wash->reconsider();
    }
    m_edge->update();
    update();
}

void CardGridSurface::paintEvent(QPaintEvent*) {
    // The artwork test also protects the use of m_wash below, which is null for that kind.
    if (!drawsSurface() || m_kind == Kind::artwork) {
        return;
    }
    const auto& palette = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = CardChromeMetrics::outline(rect());
    painter.fillPath(outline, palette.color(PeloxComponents::ColorRole::surfaceCard));
    // The wash fills a plain rectangle, so without this clip its glows would show outside the
    // rounded corners.
    painter.setClipPath(outline);
    m_wash->paint(painter, rect(), palette);
}

void CardGridSurface::resizeEvent(QResizeEvent* event) {
    Themed<QWidget>::resizeEvent(event);
    m_edge->setGeometry(rect());
}

bool CardGridSurface::event(QEvent* event) {
    const bool handled = Themed<QWidget>::event(event);
    if (event->type() == QEvent::ChildAdded && m_edge != nullptr) {
        // Keep the edge above content added later.
        auto* child = static_cast<QChildEvent*>(event)->child();
        // The added child may still be under construction, so it is asked only whether it is a
        // widget. Skipping the edge itself avoids a needless raise.
        if (child != m_edge && child->isWidgetType()) {
            m_edge->raise();
        }
    } else if (event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType() ||
               event->type() == QEvent::ParentChange) {
        // Either event can change who owns the surface, as ownership is read from the environment.
        refreshSurface();
    }
    return handled;
}

} // namespace CardGridViews

#include "moc_CardGridSurface.cpp"
