#include "CardGridKit/Views/CardElevation.h"

#include "CardGridKit/Views/CardChromeMetrics.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QEvent>
#include <QPainter>

namespace CardGridViews {

namespace {

// Paints the shadow of the card it serves, inset by the shadow margin.
class ShadowLayer final : public QWidget {
public:
    ShadowLayer(QWidget* parent, QWidget* card) : QWidget(parent), m_card(card) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("cardElevation"));
    }

    double margin() const { return m_card ? CardChromeMetrics::elevationMargin(PeloxComponents::resolvedTheme(m_card)) : 0; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_card) {
            return;
        }
        const auto& theme = PeloxComponents::resolvedTheme(m_card);
        const qreal ratio = devicePixelRatioF();
        if (m_image.size() != size() * ratio || m_serial != theme.serial() || m_radius != CardChromeMetrics::cornerRadius()) {
            m_serial = theme.serial();
            m_radius = CardChromeMetrics::cornerRadius();
            m_image = QPixmap(size() * ratio);
            m_image.setDevicePixelRatio(ratio);
            m_image.fill(Qt::transparent);
            QPainter painter(&m_image);
            painter.setRenderHint(QPainter::Antialiasing);
            const double inset = margin();
            const QRectF card = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
            CardChromeMetrics::paintElevation(painter, CardChromeMetrics::outline(card), theme);
        }
        QPainter(this).drawPixmap(0, 0, m_image);
    }

private:
    QPointer<QWidget> m_card;
    QPixmap m_image;
    std::uint64_t m_serial = 0;
    double m_radius = -1;
};

} // namespace

CardElevation::CardElevation(QWidget* card) : QObject(card), m_card(card) {
    rebuildChain();
}

CardElevation::~CardElevation() {
    delete m_layer;
}

void CardElevation::setEnabled(bool enabled) {
    if (enabled != m_enabled) {
        m_enabled = enabled;
        follow();
    }
}

void CardElevation::rebuildChain() {
    for (const auto& widget : std::as_const(m_chain)) {
        if (widget) {
            widget->removeEventFilter(this);
        }
    }
    m_chain.clear();
    if (!m_card) {
        return;
    }
    // Climb while a widget exactly fills its parent: the shadow must live in a
    // parent with room around the card.
    QWidget* top = m_card;
    m_chain.append(top);
    while (top->parentWidget() != nullptr && top->parentWidget()->parentWidget() != nullptr &&
           top->geometry() == top->parentWidget()->rect()) {
        top = top->parentWidget();
        m_chain.append(top);
    }
    for (const auto& widget : std::as_const(m_chain)) {
        widget->installEventFilter(this);
    }
    QWidget* host = top->parentWidget();
    if (m_layer && m_layer->parentWidget() != host) {
        delete m_layer;
    }
    if (!m_layer && host != nullptr) {
        m_layer = new ShadowLayer(host, m_card);
    }
    follow();
}

void CardElevation::follow() {
    if (!m_layer || !m_card) {
        return;
    }
    const bool shown = m_enabled && m_card->isVisibleTo(m_layer->parentWidget()) && !m_chain.isEmpty();
    if (!shown) {
        m_layer->hide();
        return;
    }
    const double margin = static_cast<ShadowLayer*>(m_layer.data())->margin();
    const QRect card(m_card->mapTo(m_layer->parentWidget(), QPoint(0, 0)), m_card->size());
    const int m = static_cast<int>(margin);
    m_layer->setGeometry(card.adjusted(-m, -m, m, m));
    m_layer->lower();
    m_layer->show();
    m_layer->update();
}

bool CardElevation::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::Resize:
        // A resize can make a widget fill its parent, or stop filling it.
        rebuildChain();
        break;
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        follow();
        break;
    default:
        break;
    }
    return false;
}

} // namespace CardGridViews

#include "moc_CardElevation.cpp"
