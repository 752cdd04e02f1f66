#include "Corvak/Schwab/SchwabConnectionViews.h"

#include "Corvak/Schwab/SchwabSetup.h"

#include "platform/Clock/SystemClock.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"
#include "SharedInterfaces/Environment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <cmath>

using namespace Symbols::Literals;

namespace Corvak {

using SchwabKit::SchwabConnectionState;
using Case = SchwabConnectionState::Case;

namespace {

constexpr auto reminderWindow = std::chrono::seconds(172'800);

// A symbol from the icon table, drawn in the theme's secondary text colour at
// the size of the label's text, and drawn again when the theme changes. The
// symbol's name is the label's accessible name.
class SymbolGlyph final : public PeloxComponents::Themed<QLabel> {
public:
    using Themed::Themed;

    void setSymbolName(const QString& name) {
        m_name = name;
        setAccessibleName(name);
        setVisible(!name.isEmpty());
        render();
    }

    void themeDidChange() override {
        render();
        Themed::themeDidChange();
    }

private:
    void render() {
        if (m_name.isEmpty()) {
            setPixmap({});
            return;
        }
        const auto& current = theme();
        const int side = QFontMetrics(current.font(PeloxComponents::FontRole::title3)).height();
        setPixmap(Symbols::pixmap(m_name, side, current.color(PeloxComponents::ColorRole::secondaryText),
                                  devicePixelRatioF()));
    }

    QString m_name;
};

void setSymbol(QLabel* label, const QString& name) {
    if (auto* glyph = dynamic_cast<SymbolGlyph*>(label)) {
        glyph->setSymbolName(name);
    }
}

QString plural(long long count, const char* unit) {
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(unit)).arg(count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

QString relativeDatePhrase(Clock::Instant date, Clock::Instant now) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(date - now).count();
    const bool future = seconds >= 0;
    const long long magnitude = std::llabs(seconds);
    if (magnitude < 60) {
        return QStringLiteral("now");
    }
    QString amount;
    if (magnitude < 3600) {
        amount = plural(magnitude / 60, "minute");
    } else if (magnitude < 86'400) {
        amount = plural(magnitude / 3600, "hour");
    } else {
        const long long days = magnitude / 86'400;
        if (days == 1) {
            return future ? QStringLiteral("tomorrow") : QStringLiteral("yesterday");
        }
        amount = plural(days, "day");
    }
    return future ? QStringLiteral("in ") + amount : amount + QStringLiteral(" ago");
}

SchwabConnectButton::SchwabConnectButton(SchwabAuthService* authService, QString title,
                                         WebAuthenticationSession* session, QWidget* parent)
    : QWidget(parent), m_auth(authService), m_session(session), m_title(std::move(title)) {
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    m_button = new QPushButton(m_title, this);
    m_button->setDefault(true);
    m_busy = new QProgressBar(this);
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setMaximumWidth(120);
    m_cancel = new QPushButton(tr("Cancel"), this);
    row->addStretch();
    row->addWidget(m_button);
    row->addWidget(m_busy);
    row->addWidget(m_cancel);
    row->addStretch();
    layout->addLayout(row);
    m_error = new QLabel(this);
    m_error->setWordWrap(true);
    m_error->setAlignment(Qt::AlignHCenter);
    m_error->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_error);

    connect(m_button, &QPushButton::clicked, this, [this] {
        if (m_auth && m_session != nullptr) {
            auto running = m_auth->signIn(*m_session);
        }
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_auth) {
            m_auth->cancelSignIn();
        }
    });
    if (m_auth) {
        connect(m_auth, &SchwabAuthService::isSigningInChanged, this, &SchwabConnectButton::refresh);
        connect(m_auth, &SchwabAuthService::signInErrorChanged, this, &SchwabConnectButton::refresh);
    }
    refresh();
}

void SchwabConnectButton::refresh() {
    const bool signingIn = m_auth && m_auth->isSigningIn();
    m_button->setEnabled(!signingIn);
    m_button->setText(signingIn ? QString() : m_title);
    m_busy->setVisible(signingIn);
    m_cancel->setVisible(signingIn);
    const auto error = m_auth ? m_auth->signInError() : std::nullopt;
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
}

SchwabNotConfiguredView::SchwabNotConfiguredView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("schwabNotConfigured"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    auto* symbol = new SymbolGlyph(this);
    setSymbol(symbol, "gearshape.2"_symbol);
    symbol->setAlignment(Qt::AlignHCenter);
    auto* title = new QLabel(tr("Schwab Isn't Set Up"), this);
    title->setAlignment(Qt::AlignHCenter);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("schwabNotConfiguredDescription"));
    m_description->setTextFormat(Qt::PlainText);
    m_description->setWordWrap(true);
    // Steps read from the left edge, as a list.
    m_description->setAlignment(Qt::AlignLeft);
    // A readable line length; the label still narrows with the section.
    m_description->setMaximumWidth(m_description->fontMetrics().averageCharWidth() * 80);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Centred by stretches rather than by alignment, so the layout gives the
    // wrapped text the height its width needs.
    auto* descriptionRow = new QHBoxLayout;
    descriptionRow->addStretch();
    descriptionRow->addWidget(m_description, 1);
    descriptionRow->addStretch();
    layout->addWidget(symbol);
    layout->addWidget(title);
    layout->addLayout(descriptionRow);
    layout->addStretch();
    refresh();
}

QString SchwabNotConfiguredView::descriptionText() const {
    return m_description->text();
}

bool SchwabNotConfiguredView::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange ||
        event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType()) {
        refresh();
    }
    return QWidget::event(event);
}

void SchwabNotConfiguredView::refresh() {
    m_description->setText(schwabSetupText(schwabSetup(this)));
}

SchwabConnectView::SchwabConnectView(SchwabAuthService* authService, QString featureName,
                                     WebAuthenticationSession* session, QWidget* parent)
    : QWidget(parent), m_auth(authService), m_featureName(std::move(featureName)), m_session(session) {
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    auto* symbol = new SymbolGlyph(this);
    setSymbol(symbol, "link.badge.plus"_symbol);
    symbol->setAlignment(Qt::AlignHCenter);
    m_title = new QLabel(this);
    m_title->setAlignment(Qt::AlignHCenter);
    QFont font = m_title->font();
    font.setBold(true);
    m_title->setFont(font);
    m_description = new QLabel(this);
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignHCenter);
    m_buttonSlot = new QVBoxLayout;
    layout->addWidget(symbol);
    layout->addWidget(m_title);
    layout->addWidget(m_description);
    layout->addLayout(m_buttonSlot);
    layout->addStretch();
    if (m_auth) {
        connect(m_auth, &SchwabAuthService::stateChanged, this, &SchwabConnectView::refresh);
    }
    refresh();
}

QString SchwabConnectView::titleText() const {
    return m_title->text();
}

QString SchwabConnectView::descriptionText() const {
    return m_description->text();
}

QString SchwabConnectView::buttonTitle() const {
    return m_buttonTitle;
}

void SchwabConnectView::refresh() {
    const bool reconnect = m_auth && m_auth->state().kind() == Case::reconnectRequired;
    m_title->setText(reconnect ? tr("Reconnect Schwab") : tr("Connect Schwab"));
    m_description->setText(reconnect ? tr("Schwab ends app connections every seven days. Sign in again to keep using ") +
                                           m_featureName + QStringLiteral(".")
                                     : m_featureName + tr(" uses live quotes and account data from Schwab. Sign in "
                                                          "once and the connection works on all your devices."));
    const QString title = reconnect ? tr("Sign In Again") : tr("Sign In to Schwab");
    if (m_button == nullptr || title != m_buttonTitle) {
        delete m_button;
        m_buttonTitle = title;
        m_button = new SchwabConnectButton(m_auth, title, m_session, this);
        m_buttonSlot->addWidget(m_button);
    }
}

SchwabConnectionBanner::SchwabConnectionBanner(SchwabAuthService* authService, QString featureName,
                                               WebAuthenticationSession* session, const Clock::TimeSource* clock,
                                               QWidget* parent)
    : QWidget(parent),
      m_auth(authService),
      m_featureName(std::move(featureName)),
      m_session(session),
      m_clock(clock ? clock : &Clock::SystemClock::shared()) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::AlternateBase);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(12);
    row->setContentsMargins(row->contentsMargins().left(), 8, row->contentsMargins().right(), 8);
    m_symbol = new SymbolGlyph(this);
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    m_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_controlSlot = new QVBoxLayout;
    m_retry = new QPushButton(tr("Retry"), this);
    row->addWidget(m_symbol);
    row->addWidget(m_text, 1);
    row->addLayout(m_controlSlot);
    row->addWidget(m_retry);
    connect(m_retry, &QPushButton::clicked, this, [this] {
        if (m_auth) {
            auto running = m_auth->checkConnection();
        }
    });
    if (m_auth) {
        connect(m_auth, &SchwabAuthService::stateChanged, this, &SchwabConnectionBanner::refresh);
    }
    refresh();
}

QString SchwabConnectionBanner::text() const {
    return m_text->text();
}

QString SchwabConnectionBanner::controlTitle() const {
    return m_controlTitle;
}

void SchwabConnectionBanner::refresh() {
    QString text;
    QString symbol;
    QString control;
    if (m_auth) {
        const auto& state = m_auth->state();
        switch (state.kind()) {
        case Case::connected:
            if (const auto by = state.reconnectByDate(); by && *by - m_clock->now() < reminderWindow) {
                text = tr("Your Schwab connection ends %1. Reconnect to start a new seven days.")
                           .arg(relativeDatePhrase(*by, m_clock->now()));
                symbol = "clock.badge.exclamationmark"_symbol;
                control = tr("Reconnect");
            }
            break;
        case Case::reconnectRequired:
            text = tr("Schwab ended this week's connection. Sign in again for live data.");
            symbol = "link.badge.plus"_symbol;
            control = tr("Sign In Again");
            break;
        case Case::unavailable:
            text = QString::fromStdString(state.reason());
            symbol = "wifi.exclamationmark"_symbol;
            control = tr("Retry");
            break;
        case Case::checking:
            break;
        case Case::notConnected:
            text = tr("Connect Schwab to see live data in %1.").arg(m_featureName);
            symbol = "link.badge.plus"_symbol;
            control = tr("Connect");
            break;
        }
    }
    m_text->setText(text);
    setSymbol(m_symbol, symbol);
    const bool retry = control == tr("Retry");
    m_retry->setVisible(retry);
    if (!retry && control != m_controlTitle) {
        delete m_connect;
        m_connect = nullptr;
        if (!control.isEmpty()) {
            m_connect = new SchwabConnectButton(m_auth, control, m_session, this);
            m_controlSlot->addWidget(m_connect);
        }
    } else if (retry) {
        delete m_connect;
        m_connect = nullptr;
    }
    m_controlTitle = control;
    setVisible(!text.isEmpty());
}

SchwabConnectionGate::SchwabConnectionGate(QString featureName, SchwabRequirement requirement, QWidget* content,
                                           SchwabAuthService* authService, WebAuthenticationSession* session,
                                           const Clock::TimeSource* clock, QWidget* parent)
    : QWidget(parent),
      m_featureName(std::move(featureName)),
      m_requirement(requirement),
      m_auth(authService),
      m_hasService(authService != nullptr),
      m_content(content) {
    m_stack = new QStackedLayout(this);
    m_contentPage = new QWidget(this);
    auto* contentLayout = new QVBoxLayout(m_contentPage);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    if (m_hasService) {
        m_banner = new SchwabConnectionBanner(authService, m_featureName, session, clock, m_contentPage);
        contentLayout->addWidget(m_banner);
    }
    if (m_content != nullptr) {
        contentLayout->addWidget(m_content, 1);
    }
    m_stack->addWidget(m_contentPage);
    m_progress = new QWidget(this);
    auto* progressLayout = new QVBoxLayout(m_progress);
    progressLayout->addStretch();
    auto* spinner = new QProgressBar(m_progress);
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    progressLayout->addWidget(spinner, 0, Qt::AlignHCenter);
    auto* checking = new QLabel(tr("Checking your Schwab connection…"), m_progress);
    checking->setAlignment(Qt::AlignHCenter);
    progressLayout->addWidget(checking);
    progressLayout->addStretch();
    m_stack->addWidget(m_progress);
    if (m_hasService) {
        m_connectView = new SchwabConnectView(authService, m_featureName, session, this);
        m_stack->addWidget(m_connectView);
        connect(authService, &SchwabAuthService::stateChanged, this, &SchwabConnectionGate::refresh);
    } else {
        m_notConfigured = new SchwabNotConfiguredView(this);
        m_stack->addWidget(m_notConfigured);
    }
    refresh();
}

void SchwabConnectionGate::refresh() {
    if (!m_hasService || !m_auth) {
        if (m_requirement == SchwabRequirement::required) {
            m_showing = Showing::notConfigured;
            m_stack->setCurrentWidget(m_notConfigured ? static_cast<QWidget*>(m_notConfigured) : m_progress);
        } else {
            m_showing = Showing::content;
            m_stack->setCurrentWidget(m_contentPage);
        }
        return;
    }
    Showing showing = Showing::contentWithBanner;
    if (m_requirement == SchwabRequirement::required) {
        switch (m_auth->state().kind()) {
        case Case::connected:
        case Case::unavailable:
            break;
        case Case::checking:
            showing = Showing::progress;
            break;
        case Case::reconnectRequired:
        case Case::notConnected:
            showing = Showing::connectView;
            break;
        }
    }
    m_showing = showing;
    switch (showing) {
    case Showing::progress:
        m_stack->setCurrentWidget(m_progress);
        break;
    case Showing::connectView:
        m_stack->setCurrentWidget(m_connectView);
        break;
    default:
        m_stack->setCurrentWidget(m_contentPage);
        break;
    }
}

SchwabConnectionStatusView::SchwabConnectionStatusView(SchwabAuthService* authService,
                                                       WebAuthenticationSession* session,
                                                       const Clock::TimeSource* clock, QWidget* parent)
    : QWidget(parent), m_auth(authService), m_session(session), m_clock(clock ? clock : &Clock::SystemClock::shared()) {
    auto* row = new QHBoxLayout(this);
    m_symbol = new SymbolGlyph(this);
    auto* labels = new QVBoxLayout;
    labels->setSpacing(2);
    labels->addWidget(new QLabel(tr("Schwab"), this));
    m_status = new QLabel(this);
    m_status->setForegroundRole(QPalette::PlaceholderText);
    labels->addWidget(m_status);
    row->addWidget(m_symbol);
    row->addLayout(labels, 1);
    m_action = new QPushButton(this);
    row->addWidget(m_action);
    m_connect = new SchwabConnectButton(authService, tr("Connect"), session, this);
    row->addWidget(m_connect);
    connect(m_action, &QPushButton::clicked, this, [this] {
        if (!m_auth) {
            return;
        }
        if (m_auth->state().isConnected()) {
            requestDisconnect();
        } else {
            auto running = m_auth->checkConnection();
        }
    });
    if (m_auth) {
        connect(m_auth, &SchwabAuthService::stateChanged, this, &SchwabConnectionStatusView::refresh);
    }
    refresh();
}

QString SchwabConnectionStatusView::statusText() const {
    return m_status->text();
}

void SchwabConnectionStatusView::setLoadFailure(const QString& failure) {
    if (failure == m_loadFailure) {
        return;
    }
    m_loadFailure = failure;
    refresh();
}

QString SchwabConnectionStatusView::actionTitle() const {
    return m_connect->isHidden() ? m_action->text() : tr("Connect");
}

void SchwabConnectionStatusView::requestDisconnect(std::function<bool()> confirm) {
    m_confirming = true;
    if (!confirm) {
        confirm = [this] {
            QMessageBox box(QMessageBox::Warning, tr("Disconnect Schwab?"),
                            tr("Live quotes and account data stop until you sign in to Schwab again."),
                            QMessageBox::Cancel, this);
            auto* disconnectButton = box.addButton(tr("Disconnect"), QMessageBox::DestructiveRole);
            box.exec();
            return box.clickedButton() == disconnectButton;
        };
    }
    const bool confirmed = confirm();
    m_confirming = false;
    if (confirmed && m_auth) {
        auto running = m_auth->disconnect();
    }
}

void SchwabConnectionStatusView::refresh() {
    QString status;
    QString symbol;
    bool connectControl = false;
    QString action;
    if (m_auth) {
        const auto& state = m_auth->state();
        switch (state.kind()) {
        case Case::connected:
            if (!m_loadFailure.isEmpty()) {
                // Signed in, but Schwab did not answer the section's requests.
                status = QStringLiteral("Signed in · accounts didn't load");
                symbol = "exclamationmark.circle"_symbol;
            } else {
                status = state.reconnectByDate()
                             ? QStringLiteral("Connected · ends ") + relativeDatePhrase(*state.reconnectByDate(), m_clock->now())
                             : QStringLiteral("Connected");
                symbol = "checkmark.circle.fill"_symbol;
            }
            action = tr("Disconnect");
            break;
        case Case::reconnectRequired:
            status = QStringLiteral("Sign in again to reconnect");
            symbol = "xmark.circle"_symbol;
            connectControl = true;
            break;
        case Case::unavailable:
            status = QString::fromStdString(state.reason());
            symbol = "exclamationmark.circle"_symbol;
            action = tr("Retry");
            break;
        case Case::checking:
            status = QStringLiteral("Checking…");
            symbol = "exclamationmark.circle"_symbol;
            action = tr("Retry");
            break;
        case Case::notConnected:
            status = QStringLiteral("Not connected");
            symbol = "xmark.circle"_symbol;
            connectControl = true;
            break;
        }
    }
    m_status->setText(status);
    setSymbol(m_symbol, symbol);
    m_action->setText(action);
    m_action->setHidden(connectControl);
    m_connect->setHidden(!connectControl);
}

} // namespace Corvak

#include "moc_SchwabConnectionViews.cpp"
