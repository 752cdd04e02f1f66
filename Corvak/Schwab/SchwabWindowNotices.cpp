/*
 * Builds two strips, a reconnect banner tied to the sign-in service and a reminder that shows
 * delivered text, and decides when each is visible. rebuild replaces the banner whenever the
 * connection's services change; a change of the sign-in state then runs refreshBanner for
 * visibility and watchTime for the timer. The timer loop calls refreshBanner as the clock moves,
 * so the banner's text stays right without any signal.
 */
#include "Corvak/Schwab/SchwabWindowNotices.h"

#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"

#include "platform/Concurrency/Sleep.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Corvak {

namespace {

constexpr auto bannerWindow = std::chrono::hours(48);
constexpr auto phraseRefresh = std::chrono::minutes(1);

} // namespace

// A null connection is allowed: no signals are connected, and rebuild leaves both strips hidden.
SchwabWindowNotices::SchwabWindowNotices(SchwabConnection* connection, QWidget* parent)
    : QWidget(parent), m_connection(connection) {
    setObjectName(QStringLiteral("schwabWindowNotices"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_reminder = new QWidget(this);
    m_reminder->setObjectName(QStringLiteral("schwabReminderNotice"));
    m_reminder->setAutoFillBackground(true);
    m_reminder->setBackgroundRole(QPalette::ToolTipBase);
    auto* reminderRow = new QHBoxLayout(m_reminder);
    reminderRow->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_reminderTitle = new QLabel(m_reminder);
    auto font = m_reminderTitle->font();
    font.setBold(true);
    m_reminderTitle->setFont(font);
    m_reminderText = new QLabel(m_reminder);
    m_reminderText->setWordWrap(true);
    texts->addWidget(m_reminderTitle);
    texts->addWidget(m_reminderText);
    reminderRow->addLayout(texts, 1);
    m_dismiss = new QPushButton(tr("Dismiss"), m_reminder);
    reminderRow->addWidget(m_dismiss);
    connect(m_dismiss, &QPushButton::clicked, m_reminder, &QWidget::hide);
    m_reminder->hide();
    layout->addWidget(m_reminder);

    // The holder gives this class a switch of its own, separate from the banner's visibility. It
    // also keeps the banner's place in the layout when rebuild replaces the banner.
    m_bannerHolder = new QWidget(this);
    m_bannerSlot = new QVBoxLayout(m_bannerHolder);
    m_bannerSlot->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bannerHolder);

    if (connection != nullptr) {
        connect(connection, &SchwabConnection::servicesChanged, this, &SchwabWindowNotices::rebuild);
        connect(&connection->reminders(), &ReconnectReminderCenter::reminderDelivered, this,
                &SchwabWindowNotices::showReminder);
    }
    rebuild();
}

SchwabWindowNotices::~SchwabWindowNotices() = default;

SchwabConnectionBanner* SchwabWindowNotices::banner() const {
    return m_banner;
}

// isVisibleTo tells whether a widget would show once the given ancestor is shown, so the answer is
// right even before the window is on screen. Holder and banner can each be hidden on their own,
// hence both tests.
bool SchwabWindowNotices::isBannerShown() const {
    return m_banner && m_bannerHolder->isVisibleTo(this) && m_banner->isVisibleTo(m_bannerHolder);
}

bool SchwabWindowNotices::isReminderShown() const {
    return m_reminder->isVisibleTo(this);
}

QString SchwabWindowNotices::reminderTitle() const {
    return m_reminderTitle->text();
}

QString SchwabWindowNotices::reminderText() const {
    return m_reminderText->text();
}

// The timer stops before the banner it refreshes is deleted. The deletion also clears the
// QPointer, so without a sign-in service m_banner is null afterwards; on the first call, from the
// constructor, there is nothing to delete.
void SchwabWindowNotices::rebuild() {
    m_tick.cancel();
    delete m_banner;
    m_reminder->hide();
    auto* auth = m_connection ? m_connection->authService() : nullptr;
    if (auth != nullptr) {
        m_banner = new SchwabConnectionBanner(auth, QString(), &m_connection->browserSession(), &m_connection->clock(),
                                              m_bannerHolder);
        m_bannerSlot->addWidget(m_banner);
        connect(auth, &SchwabAuthService::stateChanged, this, [this] {
            refreshBanner();
            watchTime();
        });
    }
    refreshBanner();
    watchTime();
}

// Opens the holder for any connected state; whether the end is near enough to show something is
// left to the banner itself.
void SchwabWindowNotices::refreshBanner() {
    auto* auth = m_connection ? m_connection->authService() : nullptr;
    const bool connected = m_banner && auth != nullptr && auth->state().isConnected();
    if (connected) {
        m_banner->refresh();
    }
    m_bannerHolder->setVisible(connected);
}

// While the connection is live with an end date, the banner is re-read when
// the 48-hour mark is reached and, from then on, every minute.
void SchwabWindowNotices::watchTime() {
    auto* auth = m_connection ? m_connection->authService() : nullptr;
    if (auth == nullptr || !auth->state().reconnectByDate()) {
        m_tick.cancel();
        return;
    }
    // The loop holds a QPointer because the widget can be destroyed while it sleeps; self must be
    // tested after each wait before it is used. Service and end date are read anew each round,
    // since both may change meanwhile, and the loop ends when either is missing.
    m_tick.start([self = QPointer(this)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        while (!token.isCancelled() && self && self->m_connection) {
            auto* current = self->m_connection->authService();
            if (current == nullptr || !current->state().reconnectByDate()) {
                co_return;
            }
            const auto& clock = self->m_connection->clock();
            // With an end on Friday at 12:00 the mark is Wednesday at 12:00. On Tuesday the loop
            // sleeps until the mark; on Wednesday at 12:30 it sleeps until 12:31.
            const auto mark = *current->state().reconnectByDate() - bannerWindow;
            const auto now = clock.now();
            const auto next = now < mark ? mark : now + phraseRefresh;
            const bool reached = co_await Concurrency::sleepUntil(clock, next, token);
            if (!reached || token.isCancelled() || !self) {
                co_return;
            }
            self->refreshBanner();
        }
    });
}

// A later reminder replaces the text of an earlier one and brings the strip back if it had been
// dismissed.
void SchwabWindowNotices::showReminder(const ReminderRequest& request) {
    m_reminderTitle->setText(request.title);
    m_reminderText->setText(request.body);
    m_reminder->show();
}

} // namespace Corvak

#include "moc_SchwabWindowNotices.cpp"
