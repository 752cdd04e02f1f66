/*
 * Draws an outlined button that starts a Google account connection and follows its progress. A
 * click calls connectAccount(); the connection's changed signal leads back to refresh(), which
 * updates the enabled state, spinner, accessible name and painting. The outcome arrives through
 * observeConnections(), is kept as the error text and is passed to the completion callback. The
 * busy state is read from the connection and not stored here, so the button also follows a
 * connection started elsewhere.
 */
#include "PeloxAuthChrome/ConnectGoogleAccountButton.h"

#include "PeloxAuthChrome/GoogleAccountConnection.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxPatternKit/Widgets/WidgetSpinner.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>

namespace PeloxAuthChrome {

using PeloxComponents::FontRole;
namespace SystemColors = PeloxComponents::SystemColors;
using namespace Symbols::Literals;

namespace {

constexpr int horizontalPadding = 16;
constexpr int verticalPadding = 12;
constexpr int spacing = 12;
constexpr int markSide = 20;
constexpr qreal cornerRadius = 8;

} // namespace

ConnectGoogleAccountButton::ConnectGoogleAccountButton(GoogleAccountConnection& connection, Completion onComplete,
                                                       QWidget* parent)
    : Themed<QAbstractButton>(parent), m_connection(connection), m_onComplete(std::move(onComplete)),
      m_spinner(new PeloxPatternKit::WidgetSpinner(tr("Connecting"), this)) {
    setObjectName(QStringLiteral("connectGoogleAccountButton"));
    m_spinner->setObjectName(QStringLiteral("connectGoogleAccountButton.spinner"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The connection can be used by other callers as well, so its own state is asked before
        // the last error is cleared.
        if (m_connection.isConnecting()) {
            return;
        }
        m_errorMessage.clear();
        m_connection.connectAccount();
    });
    connect(&m_connection, &GoogleAccountConnection::changed, this, &ConnectGoogleAccountButton::refresh);
    m_connection.observeConnections(this, [this](const PeloxAuth::Outcome<QString>& outcome) {
        // Stored before the callback runs, so onComplete can already read errorMessage() for this
        // outcome.
        m_errorMessage = outcome ? QString() : outcome.error().description();
        if (m_onComplete) {
            m_onComplete(outcome);
        }
        refresh();
    });
    // The connection may already be under way when the button is created, so the first look is
    // taken from it too.
    refresh();
}

bool ConnectGoogleAccountButton::isConnecting() const {
    return m_connection.isConnecting();
}

QString ConnectGoogleAccountButton::title() const {
    return isConnecting() ? tr("Connecting...") : tr("Connect Google Account");
}

void ConnectGoogleAccountButton::refresh() {
    const bool connecting = isConnecting();
    setEnabled(!connecting);
    m_spinner->setVisible(connecting);
    setAccessibleName(title());
    // The title has just changed along with the state, so layouts are told to ask for the geometry
    // again.
    updateGeometry();
    update();
}

// Places the mark so that mark, gap and title are centred as one row. With a title 160 wide in a
// button 300 wide, the row is 20 + 12 + 160 = 192 and the mark starts at 54. In a button 200 wide
// the result would be 4, so the padding of 16 is used instead.
QRect ConnectGoogleAccountButton::markRect() const {
    QFont font = theme().font(FontRole::body);
    font.setWeight(QFont::Medium);
    const int textWidth = QFontMetrics(font).horizontalAdvance(title());
    const int rowWidth = markSide + spacing + textWidth;
    const int left = std::max(horizontalPadding, (width() - rowWidth) / 2);
    return {left, (height() - markSide) / 2, markSide, markSide};
}

QSize ConnectGoogleAccountButton::sizeHint() const {
    QFont font = theme().font(FontRole::body);
    font.setWeight(QFont::Medium);
    const QFontMetrics metrics(font);
    // Measures both titles and takes the wider, so the hint stays the same when the button
    // switches between them.
    const int textWidth = std::max(metrics.horizontalAdvance(tr("Connect Google Account")),
                                   metrics.horizontalAdvance(tr("Connecting...")));
    return {horizontalPadding * 2 + markSide + spacing + textWidth,
            verticalPadding * 2 + std::max(markSide, metrics.height())};
}

QSize ConnectGoogleAccountButton::minimumSizeHint() const {
    // Keeps layouts from squeezing the button below the width its longer title needs.
    return sizeHint();
}

void ConnectGoogleAccountButton::resizeEvent(QResizeEvent* event) {
    Themed<QAbstractButton>::resizeEvent(event);
    const QRect mark = markRect();
    const QSize spinner = m_spinner->sizeHint();
    // The spinner is centred on the mark's place, which paintEvent() leaves empty while
    // connecting.
    m_spinner->setGeometry(QRect(mark.center() - QPoint(spinner.width() / 2, spinner.height() / 2), spinner));
}

void ConnectGoogleAccountButton::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    const auto scheme = resolved.colorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // A pen one unit wide is centred on its path, so the half-unit inset keeps the whole line
    // inside the widget and on full pixels at scale 1.
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(outline, cornerRadius, cornerRadius);
    if (isDown()) {
        painter.fillPath(shape, SystemColors::quaternarySystemFill().resolved(scheme));
    }
    QColor stroke = SystemColors::gray().resolved(scheme);
    stroke.setAlphaF(0.3F);
    painter.setPen(QPen(stroke, 1));
    painter.drawPath(shape);
    if (hasFocus()) {
        painter.setPen(QPen(SystemColors::keyboardFocusIndicator().resolved(scheme), 2));
        // The focus ring is two units wide, so it is inset by one to stay inside the widget; it is
        // drawn over the outline.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), cornerRadius, cornerRadius);
    }

    const QRect mark = markRect();
    if (!isConnecting()) {
        painter.drawPixmap(mark.topLeft(), Symbols::pixmap("g.circle.fill"_symbol, markSide,
                                                           SystemColors::label().resolved(scheme),
                                                           devicePixelRatioF()));
    }
    // Must match the font used in markRect() and sizeHint(), or the title would no longer fit the
    // place measured for it.
    QFont font = resolved.font(FontRole::body);
    font.setWeight(QFont::Medium);
    painter.setFont(font);
    QColor text = SystemColors::label().resolved(scheme);
    if (!isEnabled()) {
        text.setAlphaF(0.6F);
    }
    painter.setPen(text);
    // QRect::right() is left + width - 1, hence the extra 1: a mark at 54 has its right at 73, and
    // the text starts at 86.
    const int textLeft = mark.right() + 1 + spacing;
    painter.drawText(QRect(textLeft, 0, width() - textLeft - horizontalPadding, height()),
                     Qt::AlignVCenter | Qt::AlignLeft, title());
}

} // namespace PeloxAuthChrome

#include "moc_ConnectGoogleAccountButton.cpp"
