/*
 * Covers the presenting widget's window with a child widget, holds a card in it and keeps input
 * there until the owner destroys it. The constructor places, shows and raises the layer and moves
 * the focus in; after that, event filters follow resizes, focus changes and Escape. The layer does
 * not close itself: it emits closeRequested and leaves the decision to its owner. The sheet
 * panel's look and symbol setters store their value and run restyle, while its painting reads look
 * and theme afresh.
 */
#include "PeloxComponents/Kit/Themed/Presentations/PresentationLayer.h"

#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace PeloxComponents::Kit {

// The flag changes before the signal goes out, so a slot that reads isPresented sees the new
// value. The early return stops two sides that mirror each other from looping.
void ThemedPresentationBinding::setPresented(bool presented) {
    if (presented == m_isPresented) {
        return;
    }
    m_isPresented = presented;
    emit presentedChanged(presented);
}

// The focus widget is recorded in the initialiser list, before anything below can move the focus.
// card must not be null; with a null presenting there is no window and place does nothing.
ThemedPresentationLayer::ThemedPresentationLayer(QWidget* presenting, QWidget* card, Scrim scrim,
                                                 bool closesOnOutsideClick)
    : Themed<QWidget>(presenting ? presenting->window() : nullptr), m_window(presenting ? presenting->window() : nullptr),
      m_card(card), m_scrim(scrim), m_closesOnOutsideClick(closesOnOutsideClick), m_focusBefore(QApplication::focusWidget()) {
    setObjectName(QStringLiteral("themedPresentationLayer"));
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    card->setParent(this);
    if (m_window) {
        m_window->installEventFilter(this);
    }
    // The application-wide filter sees events bound for other widgets, which is how focus landing
    // outside the card is noticed.
    qApp->installEventFilter(this);
    place();
    show();
    raise();
    card->show();
    // The first control of the card that takes focus, else the card itself.
    QWidget* first = card;
    for (QWidget* child : card->findChildren<QWidget*>()) {
        if (child->isVisibleTo(card) && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) {
            first = child;
            break;
        }
    }
    // With no such control the layer itself takes the focus, so Escape still arrives, through its
    // own keyPressEvent.
    if (first == card) {
        setFocus(Qt::OtherFocusReason);
    } else {
        first->setFocus(Qt::TabFocusReason);
    }
}

ThemedPresentationLayer::~ThemedPresentationLayer() {
    qApp->removeEventFilter(this);
    // The pointer is null if the earlier widget has died meanwhile; one inside the layer is
    // skipped because it is destroyed with it.
    if (m_focusBefore && !isAncestorOf(m_focusBefore)) {
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    }
}

// The parameter hides the method of the same name, hence this->place(). An empty function returns
// to centring.
void ThemedPresentationLayer::setCardPlacement(std::function<QRect(const QRect&)> place) {
    m_place = std::move(place);
    this->place();
}

void ThemedPresentationLayer::place() {
    if (!m_window) {
        return;
    }
    const QRect area = m_window->rect();
    setGeometry(area);
    if (m_place) {
        m_card->setGeometry(m_place(area));
        return;
    }
    // In an 800 by 600 window a hint of 900 by 200 is cut to 760 by 200 and lands at (20, 200).
    // The 1 by 1 floor covers an invalid hint or a tiny window.
    const QSize hint = m_card->sizeHint().boundedTo(area.size() - QSize(40, 40)).expandedTo(QSize(1, 1));
    int height = hint.height();
    if (m_card->hasHeightForWidth()) {
        height = std::min(m_card->heightForWidth(hint.width()), area.height() - 40);
    }
    m_card->setGeometry(QRect(QPoint((area.width() - hint.width()) / 2, (area.height() - height) / 2),
                              QSize(hint.width(), height)));
}

void ThemedPresentationLayer::paintEvent(QPaintEvent*) {
    if (m_scrim == Scrim::clear) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, theme().colorScheme() == ColorScheme::dark ? 120 : 70));
}

void ThemedPresentationLayer::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // A press that a widget in the card ignores can travel up to the layer, so arriving here does
    // not prove the click was outside.
    if (m_closesOnOutsideClick && !m_card->geometry().contains(event->position().toPoint())) {
        emit closeRequested();
    }
}

void ThemedPresentationLayer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        emit closeRequested();
        return;
    }
    Themed<QWidget>::keyPressEvent(event);
}

// Qt hands Tab and Backtab up the parent chain, so they reach this method from the card's
// children. Returning true keeps the search from going on to the window's other widgets.
bool ThemedPresentationLayer::focusNextPrevChild(bool next) {
    // Tab cycles through the card only.
    QList<QWidget*> chain;
    for (QWidget* child : m_card->findChildren<QWidget*>()) {
        if (child->isVisibleTo(m_card) && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus) &&
            child->focusProxy() == nullptr) {
            chain.append(child);
        }
    }
    if (chain.isEmpty()) {
        // Nothing inside takes focus: the layer holds it.
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    const qsizetype count = chain.size();
    // With three controls, Backtab from the first gives (0 + 2) % 3 = 2 and Tab from the last
    // gives (2 + 1) % 3 = 0. Focus outside the chain goes to the first control in either
    // direction.
    const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void ThemedPresentationLayer::keepFocusInside(QWidget* now) {
    // Separate windows, such as a popup, may keep the focus. The queued call lets the current
    // focus change finish and is dropped if the layer is destroyed first.
    if (now && now != this && now->window() == m_window && !isAncestorOf(now)) {
        // Focus may not leave an open presentation for what lies under it.
        QMetaObject::invokeMethod(this, [this] { focusNextPrevChild(true); }, Qt::QueuedConnection);
    }
}

bool ThemedPresentationLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize) {
        place();
    } else if (event->type() == QEvent::FocusIn) {
        keepFocusInside(qobject_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::KeyPress && watched != this && isAncestorOf(qobject_cast<QWidget*>(watched))) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true consumes Escape before the focused control sees it, so controls in the
        // card cannot give the key their own meaning.
        if (key->key() == Qt::Key_Escape) {
            emit closeRequested();
            return true;
        }
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

// The window bound comes last and beats the minimum: a wish of 300 by 200 gives 460 by 320 at
// (270, 190) in a 1000 by 700 window, but 420 by 220 at (40, 40) in a 500 by 300 one.
QRect themedSheetRect(const QRect& window, const QSize& wanted) {
    const QSize room = (window.size() - QSize(80, 80)).expandedTo(QSize(1, 1));
    const QSize size = wanted.expandedTo(QSize(460, 320)).boundedTo(room);
    return {QPoint((window.width() - size.width()) / 2, (window.height() - size.height()) / 2), size};
}

ThemedSheetPanel::ThemedSheetPanel(QString objectNamePrefix, QWidget* content, QWidget* parent)
    : Themed<QWidget>(parent), m_title(new QLabel(this)), m_dismiss(new FormSymbolButton(this)),
      m_body(new QWidget(this)), m_content(content) {
    setObjectName(objectNamePrefix);
    m_title->setObjectName(objectNamePrefix + QStringLiteral(".title"));
    m_dismiss->setObjectName(objectNamePrefix + QStringLiteral(".dismiss"));
    m_dismiss->setFocusPolicy(Qt::StrongFocus);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(16, 12, 12, 12);
    bar->addSpacing(28);
    bar->addWidget(m_title, 1);
    bar->addWidget(m_dismiss);
    column->addLayout(bar);
    column->addWidget(m_body, 1);
    auto* inside = new QVBoxLayout(m_body);
    inside->setContentsMargins(0, 0, 0, 0);
    if (m_content) {
        m_content->setParent(m_body);
        inside->addWidget(m_content, 1, Qt::AlignCenter);
    }
    connect(m_dismiss, &QAbstractButton::clicked, this, &ThemedSheetPanel::dismissClicked);
    restyle();
}

void ThemedSheetPanel::setTitle(const QString& title) { m_title->setText(title); }

QString ThemedSheetPanel::title() const { return m_title->text(); }

void ThemedSheetPanel::setDismissSymbol(std::optional<QString> symbol) {
    m_dismissSymbol = std::move(symbol);
    restyle();
}

void ThemedSheetPanel::setLook(const ThemedSheetPanelLook& look) {
    m_look = look;
    restyle();
}

void ThemedSheetPanel::restyle() {
    const ResolvedTheme& current = theme();
    QFont titleFont = current.font(FontRole::headline);
    m_title->setFont(titleFont);
    m_dismiss->setVisible(m_dismissSymbol.has_value());
    if (m_dismissSymbol) {
        const double side = QFontMetricsF(current.font(m_look.dismissFont)).height();
        m_dismiss->setSymbol(*m_dismissSymbol, ThemeColor(current.color(m_look.dismissColor)), side, 1);
    }
    update();
}

void ThemedSheetPanel::themeDidChange() {
    restyle();
    Themed<QWidget>::themeDidChange();
}

// Content of 300 by 200 under a title 20 high gives 348 by 292: 48 each way around the content,
// plus the title and the bar's margins of 12 above and below.
QSize ThemedSheetPanel::sizeHint() const {
    const QSize content = m_content ? m_content->sizeHint() : QSize();
    return {content.width() + 48, content.height() + 48 + m_title->sizeHint().height() + 24};
}

void ThemedSheetPanel::paintEvent(QPaintEvent*) {
    const ResolvedTheme& current = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = m_look.cornerRadius.value_or(10);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(outline, m_look.panelBackground ? current.color(*m_look.panelBackground)
                                                     : palette().color(QPalette::Window));
    // The body's rectangle has square corners; the clip keeps them inside the rounded outline.
    painter.setClipPath(outline);
    painter.fillRect(m_body->geometry(), current.color(m_look.contentBackground));
    painter.setClipping(false);
    painter.setPen(QPen(current.color(ColorRole::separator), 1));
    painter.setBrush(Qt::NoBrush);
    // Moved in by half a pixel, the one-pixel line lies fully inside the widget instead of being
    // cut at its edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

} // namespace PeloxComponents::Kit

#include "moc_PresentationLayer.cpp"
