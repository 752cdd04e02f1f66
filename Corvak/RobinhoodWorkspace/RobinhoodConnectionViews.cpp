/*
 * Builds the sign-in button, the screen that picks between workspace and panels, and the compact
 * status row, all driven by the auth service. Clicks start work on the service, and its signals
 * then bring the views up to date, so no click handler uses a result directly. The button keeps
 * its child widgets and switches their visibility in refresh(), while the screen and the status
 * row build new content in rebuild() and swap it in through replaceIn(). The service is held
 * through a QPointer, so the methods that use it test it first and do little or nothing once it is
 * gone.
 */
#include "Corvak/RobinhoodWorkspace/RobinhoodConnectionViews.h"

#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodWorkspaceView.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Symbols::Literals;

namespace Corvak {

namespace Parts = RobinhoodViewParts;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using Kind = RobinhoodConnectionState::Kind;

namespace {

// The symbol's icon in the theme's secondary colour; the name travels as the accessible name.
QLabel* symbolLabel(const QString& name, const PeloxComponents::ResolvedTheme& theme, QWidget* parent, int size) {
    auto* label = new QLabel(parent);
    // The label has to exist first, because its device pixel ratio is what the pixmap is rendered
    // for.
    label->setPixmap(Symbols::pixmap(name, size, theme.color(ColorRole::secondaryText), label->devicePixelRatioF()));
    label->setAccessibleName(name);
    return label;
}

// Shared by both Retry buttons. A null service, which is what a cleared QPointer yields, makes the
// click do nothing.
void startRefresh(RobinhoodAuthService* service) {
    // Not tied to the view: the outcome shows through the service's state.
    if (service) auto running = service->refreshConnection();
}

// Swaps the content of a layout and updates the caller's pointer through the reference. The old
// widget is hidden at once so that the two never show together, but deleted only from the event
// loop, because the call can come from a click on a button inside that old widget. A null old
// pointer, as on the first build, just adds the new one.
QWidget* replaceIn(QVBoxLayout* layout, QPointer<QWidget>& old, QWidget* fresh) {
    if (old) {
        old->hide();
        layout->removeWidget(old);
        old->deleteLater();
    }
    old = fresh;
    layout->addWidget(fresh);
    return fresh;
}

} // namespace

QWidget* robinhoodEmptyState(const QString& symbol, const QString& title, const QString& description, QWidget* action,
                             const PeloxComponents::ResolvedTheme& theme, QWidget* parent) {
    auto* panel = new QWidget(parent);
    auto* column = new QVBoxLayout(panel);
    column->setSpacing(10);
    // One part of the spare height goes above the content and two parts below, so it sits above
    // the middle: 300 spare pixels split into 100 and 200.
    column->addStretch(1);
    auto* glyph = symbolLabel(symbol, theme, panel, 40);
    column->addWidget(glyph, 0, Qt::AlignHCenter);
    auto* titleLabel = Parts::text(title, theme, panel, FontRole::title2);
    titleLabel->setObjectName(QStringLiteral("robinhoodEmptyTitle"));
    titleLabel->setAlignment(Qt::AlignHCenter);
    column->addWidget(titleLabel);
    auto* descriptionLabel = Parts::secondary(description, theme, panel, FontRole::body);
    descriptionLabel->setObjectName(QStringLiteral("robinhoodEmptyDescription"));
    descriptionLabel->setAlignment(Qt::AlignHCenter);
    // A wrapping label takes the column's width; the margins keep long descriptions readable.
    column->setContentsMargins(120, 24, 120, 24);
    column->addWidget(descriptionLabel);
    // Callers may pass an action made without a parent, since the panel takes ownership of it
    // here. With null the panel ends at the description.
    if (action) {
        action->setParent(panel);
        column->addWidget(action, 0, Qt::AlignHCenter);
    }
    column->addStretch(2);
    return panel;
}

// Creates every child once and leaves it to refresh() to decide which are visible.
// themeDidChange() and refresh() use the child pointers without testing them, so they must all be
// set before either runs.
RobinhoodConnectButton::RobinhoodConnectButton(RobinhoodAuthService& service, QString title, RobinhoodSignIn signIn, QWidget* parent)
    : Themed<QWidget>(parent), m_service(&service), m_title(std::move(title)), m_signIn(std::move(signIn)) {
    setObjectName(QStringLiteral("robinhoodConnectButton"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_button = new QPushButton(m_title, this);
    m_button->setObjectName(QStringLiteral("robinhoodSignIn"));
    m_button->setDefault(true);
    column->addWidget(m_button, 0, Qt::AlignHCenter);
    // While the browser is open: the spinner, and Cancel beside it (the
    // browser can't tell the app that its tab was closed).
    auto* waiting = new QHBoxLayout;
    waiting->setSpacing(10);
    waiting->addStretch(1);
    m_busy = new QProgressBar(this);
    m_busy->setObjectName(QStringLiteral("robinhoodSigningIn"));
    // An empty range puts the progress bar in its busy mode, with no percentage to show.
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setMaximumWidth(120);
    waiting->addWidget(m_busy, 0, Qt::AlignVCenter);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("robinhoodCancelSignIn"));
    m_cancel->setToolTip(tr("Stop waiting for the Robinhood sign-in in the browser"));
    waiting->addWidget(m_cancel, 0, Qt::AlignVCenter);
    waiting->addStretch(1);
    column->addLayout(waiting);
    m_error = Parts::secondary({}, theme(), this);
    m_error->setObjectName(QStringLiteral("robinhoodSignInError"));
    m_error->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_error);
    connect(m_button, &QPushButton::clicked, this, &RobinhoodConnectButton::signIn);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_service) m_service->cancelSignIn();
    });
    // All three signals lead to the same slot. It reads the whole state afresh each time, so the
    // order in which they arrive doesn't matter.
    connect(&service, &RobinhoodAuthService::stateChanged, this, &RobinhoodConnectButton::refresh);
    connect(&service, &RobinhoodAuthService::signInErrorChanged, this, &RobinhoodConnectButton::refresh);
    connect(&service, &RobinhoodAuthService::signingInChanged, this, &RobinhoodConnectButton::refresh);
    // The signals report later changes only, so the first state is read here. Without this call
    // the spinner and Cancel would show with no sign-in running.
    refresh();
}

// Being public, this can be called without a click, so it doesn't rely on the button being hidden
// during a sign-in: a second call while one runs is dropped. The test of m_signIn matters too,
// because calling an empty std::function throws.
void RobinhoodConnectButton::signIn() {
    if (!m_service || m_service->isSigningIn() || !m_signIn) return;
    // Not tied to the button: the outcome shows through the service.
    auto running = m_signIn(*m_service);
}

// The error label lives as long as the button, so its font and colour are set again in place and
// no rebuild is needed.
void RobinhoodConnectButton::themeDidChange() {
    m_error->setFont(theme().font(FontRole::footnote));
    QPalette palette = m_error->palette();
    palette.setColor(QPalette::WindowText, theme().color(ColorRole::secondaryText));
    m_error->setPalette(palette);
}

// Shows either the sign-in button or the spinner with Cancel, never both. The button is disabled
// when no sign-in function was given. The error label is hidden while there is no error, so it
// leaves no gap under the button.
void RobinhoodConnectButton::refresh() {
    const bool signingIn = m_service && m_service->isSigningIn();
    m_button->setVisible(!signingIn);
    m_button->setEnabled(!signingIn && static_cast<bool>(m_signIn));
    m_busy->setVisible(signingIn);
    m_cancel->setVisible(signingIn);
    const auto error = m_service ? m_service->signInError() : std::nullopt;
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
}

// The clock is kept as a reference and handed to the workspace, so it must outlive this screen.
RobinhoodConnectionScreen::RobinhoodConnectionScreen(RobinhoodAuthService& service, RobinhoodSignIn signIn, const Clock::TimeSource& clock,
                                                     QWidget* parent)
    : Themed<QWidget>(parent), m_service(&service), m_signIn(std::move(signIn)), m_clock(clock) {
    setObjectName(QStringLiteral("robinhoodConnectionScreen"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    // Only stateChanged is followed here. Progress and errors of a sign-in reach the button in the
    // connect panel directly, so they don't rebuild the panel around it.
    connect(&service, &RobinhoodAuthService::stateChanged, this, &RobinhoodConnectionScreen::rebuild);
    rebuild();
}

// The icons in the panels are drawn in the theme's colour when they are made, so a new theme calls
// for new panels.
void RobinhoodConnectionScreen::themeDidChange() {
    // The workspace follows the theme itself; the panels are rebuilt.
    if (m_showing != Showing::workspace) {
        m_showing = Showing::workspace; // forces the rebuild below
        rebuild();
    }
}

// Maps the service's state to one of four contents, builds it and swaps it in. Apart from the
// connected workspace, content is rebuilt even when the kind stays the same, so that a changed
// reason appears. If the service is gone, the last content stays.
void RobinhoodConnectionScreen::rebuild() {
    if (!m_service) return;
    const auto& state = m_service->state();
    const auto& theme = this->theme();
    Showing showing = Showing::connect;
    switch (state.kind) {
    case Kind::connected: showing = Showing::workspace; break;
    case Kind::unavailable: showing = Showing::unavailable; break;
    case Kind::checking: showing = Showing::checking; break;
    // Both kinds lead to the connect panel; its wording is chosen further down.
    case Kind::reconnectRequired:
    case Kind::notConnected: showing = Showing::connect; break;
    }
    // The workspace stays while the state stays connected (a new expiry, say).
    if (showing == Showing::workspace && m_showing == Showing::workspace && m_content) return;
    m_showing = showing;
    QWidget* content = nullptr;
    switch (showing) {
    case Showing::workspace:
        content = new RobinhoodWorkspaceView(*m_service, m_clock, this);
        break;
    case Showing::unavailable: {
        // Made without a parent, because robinhoodEmptyState() moves it into its panel.
        auto* retry = new QPushButton(QStringLiteral("Retry"));
        retry->setObjectName(QStringLiteral("robinhoodRetry"));
        retry->setDefault(true);
        connect(retry, &QPushButton::clicked, this, [this] { startRefresh(m_service); });
        // An empty reason would leave the panel without a description, so a general sentence
        // stands in.
        const auto reason = state.reason.isEmpty() ? QStringLiteral("Robinhood can't be reached right now.") : state.reason;
        content = robinhoodEmptyState("wifi.exclamationmark"_symbol, QStringLiteral("Robinhood can't be reached"), reason, retry, theme, this);
        content->setObjectName(QStringLiteral("robinhoodUnavailable"));
        break;
    }
    case Showing::checking: {
        content = new QWidget(this);
        content->setObjectName(QStringLiteral("robinhoodChecking"));
        auto* column = new QVBoxLayout(content);
        column->addStretch(1);
        auto* progress = new QProgressBar(content);
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setMaximumWidth(240);
        column->addWidget(progress, 0, Qt::AlignHCenter);
        auto* text = Parts::secondary(QStringLiteral("Checking your Robinhood connection…"), theme, content, FontRole::body);
        text->setAlignment(Qt::AlignHCenter);
        column->addWidget(text);
        column->addStretch(1);
        break;
    }
    case Showing::connect: {
        // Tells a lapsed connection from a first one. It selects the button text, the title and
        // the description, which for a lapsed connection is the service's own reason.
        const bool again = state.kind == Kind::reconnectRequired;
        auto* button = new RobinhoodConnectButton(*m_service, again ? QStringLiteral("Sign In Again") : QStringLiteral("Sign In to Robinhood"),
                                                  m_signIn);
        content = robinhoodEmptyState("link.badge.plus"_symbol, again ? QStringLiteral("Reconnect Robinhood") : QStringLiteral("Connect Robinhood"),
                                      again ? state.reason
                                            : QStringLiteral("Robinhood opens a separate account for this connection. Corvak can then read the "
                                                             "accounts, positions and history Robinhood exposes. Placing orders stays off."),
                                      button, theme, this);
        content->setObjectName(QStringLiteral("robinhoodConnectView"));
        break;
    }
    }
    replaceIn(m_column, m_content, content);
}

RobinhoodConnectionStatusView::RobinhoodConnectionStatusView(RobinhoodAuthService& service, RobinhoodSignIn signIn, QWidget* parent)
    : Themed<QWidget>(parent), m_service(&service), m_signIn(std::move(signIn)) {
    setObjectName(QStringLiteral("robinhoodConnectionStatus"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    connect(&service, &RobinhoodAuthService::stateChanged, this, &RobinhoodConnectionStatusView::rebuild);
    rebuild();
}

// The text under the name in the status row. The unavailable kind passes on the service's reason
// unchanged, and a missing service gives an empty string.
QString RobinhoodConnectionStatusView::statusLine() const {
    if (!m_service) return {};
    const auto& state = m_service->state();
    switch (state.kind) {
    case Kind::connected: return QStringLiteral("Connected");
    case Kind::reconnectRequired: return QStringLiteral("Sign in again to reconnect");
    case Kind::unavailable: return state.reason;
    case Kind::checking: return QStringLiteral("Checking…");
    case Kind::notConnected: break;
    }
    return QStringLiteral("Not connected");
}

// The QPointer to the message box blocks a second dialog while one exists and becomes null when
// the box is destroyed, so a later click can ask again. The callback holds the view weakly as
// well, and does nothing if the view or the service has gone by the time it runs.
void RobinhoodConnectionStatusView::askToDisconnect() {
    if (m_confirmation) return;
    m_confirmation = Parts::confirmDisconnect(this, QStringLiteral("robinhoodStatusDisconnectConfirmation"),
                                              QStringLiteral("Corvak forgets this connection until you sign in to Robinhood again."),
                                              [self = QPointer(this)] {
                                                  if (self && self->m_service) auto running = self->m_service->disconnect();
                                              });
}

void RobinhoodConnectionStatusView::themeDidChange() {
    rebuild();
}

// Builds a new row for each state or theme change. The label and action pointers refer to children
// of the new content, so they are replaced together with it, and arrange() comes last because it
// needs all three to belong to the same row.
void RobinhoodConnectionStatusView::rebuild() {
    if (!m_service) return;
    const auto& theme = this->theme();
    auto* content = new QWidget(this);
    auto* labelBox = new QWidget(content);
    auto* labelRow = new QHBoxLayout(labelBox);
    labelRow->setContentsMargins(0, 0, 0, 0);
    const auto kind = m_service->state().kind;
    // A tick means connected and a cross means a sign-in is needed. The exclamation mark covers
    // the remaining two, checking and unavailable.
    const QString symbol = kind == Kind::connected                                        ? "checkmark.circle.fill"_symbol
                           : kind == Kind::reconnectRequired || kind == Kind::notConnected ? "xmark.circle"_symbol
                                                                                          : "exclamationmark.circle"_symbol;
    labelRow->addWidget(symbolLabel(symbol, theme, labelBox, 18), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(Parts::text(QStringLiteral("Robinhood"), theme, labelBox));
    auto* status = Parts::secondary(statusLine(), theme, labelBox);
    status->setObjectName(QStringLiteral("robinhoodStatusLine"));
    texts->addWidget(status);
    labelRow->addLayout(texts, 1);
    m_label = labelBox;

    // Each state gets exactly one action, and checking shares Retry with unavailable.
    QWidget* action = nullptr;
    if (kind == Kind::connected) {
        auto* disconnect = new QPushButton(QStringLiteral("Disconnect"), content);
        disconnect->setObjectName(QStringLiteral("robinhoodStatusDisconnect"));
        connect(disconnect, &QPushButton::clicked, this, &RobinhoodConnectionStatusView::askToDisconnect);
        action = disconnect;
    } else if (kind == Kind::reconnectRequired || kind == Kind::notConnected) {
        action = new RobinhoodConnectButton(*m_service, QStringLiteral("Connect"), m_signIn, content);
    } else {
        auto* retry = new QPushButton(QStringLiteral("Retry"), content);
        retry->setObjectName(QStringLiteral("robinhoodStatusRetry"));
        connect(retry, &QPushButton::clicked, this, [this] { startRefresh(m_service); });
        action = retry;
    }
    m_action = action;
    replaceIn(m_column, m_content, content);
    // The new content has no layout until this call. The width may still change, in which case
    // resizeEvent() arranges it again.
    arrange();
}

void RobinhoodConnectionStatusView::resizeEvent(QResizeEvent* event) {
    Themed<QWidget>::resizeEvent(event);
    arrange();
}

// Chooses between a row and a column from the two size hints. With a label of 180 and an action of
// 100, the sum is 180 + 100 + 16 = 296, so a width of 300 gives a row and 280 a column. The 16
// equals the left and right margins of 8 set below.
void RobinhoodConnectionStatusView::arrange() {
    // Label and action on one line when both fit, else the action under the label.
    if (!m_content || !m_label || !m_action) return;
    const bool fits = m_label->sizeHint().width() + m_action->sizeHint().width() + 16 <= width();
    auto* current = m_content->layout();
    const bool isRow = qobject_cast<QHBoxLayout*>(current) != nullptr;
    // Keeps the layout when its direction is already right, so most steps of a drag cost no more
    // than this comparison.
    if (current && isRow == fits) return;
    // A widget accepts no second layout while it has one, so the old one goes first. Deleting a
    // layout leaves its widgets alive, and on the first call the pointer is null, which delete
    // allows.
    delete current;
    QBoxLayout* layout = fits ? static_cast<QBoxLayout*>(new QHBoxLayout(m_content)) : new QVBoxLayout(m_content);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(m_label, fits ? 1 : 0);
    layout->addWidget(m_action, 0, fits ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft);
}

} // namespace Corvak

#include "moc_RobinhoodConnectionViews.cpp"
