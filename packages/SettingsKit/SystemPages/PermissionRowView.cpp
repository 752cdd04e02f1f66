/*
 * Shows one permission with its badge and turns clicks and keys into the action its status calls
 * for. Showing the row asks the checker for the status, and a tap may ask it for access; both
 * calls are asynchronous and end in setStatus, which updates the badge and then tells listeners.
 * permissionTap makes the choice from the status alone, so pointer and keyboard behave alike. The
 * checker is shared with the running calls, which lets the page replace it at any moment.
 */
#include "SettingsKit/SystemPages/PermissionRowView.h"

#include "SettingsKit/Content/FeatureIcon.h"
#include "SettingsKit/Content/SettingsPageEntry.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/SystemPages/SystemServices.h"

#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// The kind's display name is appended directly, so a name of "Camera" would end the address in
// "Privacy_Camera".
constexpr auto privacyPane = "x-apple.systempreferences:com.apple.preference.security?Privacy_";

// Keeps the checker alive while its call runs: the row may make a new one meanwhile.
QCoro::Task<PermissionStatus> askStatus(std::shared_ptr<PermissionChecker> checker) {
    co_return co_await checker->checkStatus();
}
QCoro::Task<PermissionStatus> askAccess(std::shared_ptr<PermissionChecker> checker) {
    co_return co_await checker->requestAccess();
}

} // namespace

// Having no default case lets the compiler point out a status added later without a decision here.
// The return after the switch covers a value that no case names.
PermissionTap permissionTap(PermissionStatus status) {
    switch (status) {
    case PermissionStatus::notDetermined: return PermissionTap::requestAccess;
    case PermissionStatus::denied: return PermissionTap::openPrivacySettings;
    case PermissionStatus::authorized:
    case PermissionStatus::limited:
    case PermissionStatus::restricted: return PermissionTap::nothing;
    }
    return PermissionTap::nothing;
}

std::optional<QUrl> privacySettingsURL(AppPermission permission) {
    const QUrl url(QString::fromLatin1(privacyPane) + AppPermissions::displayName(permission));
    // QUrl also accepts relative addresses as valid, so the scheme is tested separately; without
    // one the desktop could not tell what should open the address.
    if (!url.isValid() || url.scheme().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

PermissionStatusBadge::PermissionStatusBadge(PermissionStatus status, QWidget* parent)
    : Themed<QWidget>(parent), m_status(status) {
    setObjectName(QStringLiteral("permissionStatusBadge"));
    setStatus(status);
}

// Keeps the accessible name and the tooltip in step with the symbol, since the badge shows no
// text. The symbol itself is drawn later, when paintEvent reads the stored status.
void PermissionStatusBadge::setStatus(PermissionStatus status) {
    m_status = status;
    setAccessibleName(PermissionStatuses::displayName(status));
    setToolTip(PermissionStatuses::displayName(status));
    update();
}

// A square as high as a line of body text, so the badge grows with the theme's font.
QSize PermissionStatusBadge::sizeHint() const {
    const int size = QFontMetrics(theme().font(FontRole::body)).height();
    return {size, size};
}

// Draws in the largest square that fits and centres it: a badge 40 wide and 20 high gives a side
// of 20 and a symbol starting at (10, 0). The device pixel ratio is passed on so that the symbol
// is rendered for the screen's density.
void PermissionStatusBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int size = std::min(width(), height());
    const QPixmap symbol = Symbols::pixmap(PermissionStatuses::systemImage(m_status), size,
                                           namedColor(PermissionStatuses::color(m_status)), devicePixelRatioF());
    painter.drawPixmap(QPoint((width() - size) / 2, (height() - size) / 2), symbol);
}

PermissionRowView::PermissionRowView(AppPermission permission, std::shared_ptr<PermissionChecker> checker,
                                     QWidget* parent)
    : Themed<QWidget>(parent), m_permission(permission), m_checker(std::move(checker)) {
    setObjectName(QStringLiteral("permissionRow.") + AppPermissions::rawValue(permission));
    // Lets the row take focus by Tab as well as by click; without focus keyPressEvent would not be
    // reached.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(AppPermissions::displayName(permission));
    auto* layout = new QHBoxLayout(this);
    const int spacing = qRound(theme().layout().spacingSmall());
    layout->setSpacing(spacing);
    layout->setContentsMargins(qRound(theme().layout().spacingLarge()), qRound(theme().layout().spacingMedium()),
                               qRound(theme().layout().spacingLarge()), qRound(theme().layout().spacingMedium()));
    auto* icon = new FeatureIcon(AppPermissions::systemImage(permission), namedColor(AppPermissions::color(permission)),
                                 Qt::white, 20, this);
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new SettingsText(AppPermissions::displayName(permission), FontRole::body, ColorRole::primaryText, this));
    auto* usage = new SettingsText(AppPermissions::usageDescription(permission), FontRole::caption,
                                   ColorRole::secondaryText, this);
    usage->setWordWrap(true);
    texts->addWidget(usage);
    layout->addLayout(texts, 1);
    // Starts as not determined and stays so until the checker's first answer arrives.
    m_badge = new PermissionStatusBadge(m_status, this);
    layout->addWidget(m_badge, 0, Qt::AlignVCenter);
}

// Both a check and an access request end here. The badge is updated before the signal, so
// listeners see a consistent row. The signal is also sent when the status is the same as before,
// so it marks an answer and not necessarily a change.
void PermissionRowView::setStatus(PermissionStatus status) {
    m_status = status;
    m_badge->setStatus(status);
    Q_EMIT statusChanged(status);
}

// Without a checker the status stays as it is. The answer is dropped if the row is destroyed
// before it arrives.
void PermissionRowView::checkStatus() {
    if (!m_checker) {
        return;
    }
    QCoro::connect(askStatus(m_checker), this, [this](PermissionStatus status) { setStatus(status); });
}

// Decides by the status held now and does not ask for a fresh one first. A row made without a
// checker remains not determined, and tapping it has no effect.
void PermissionRowView::tap() {
    switch (permissionTap(m_status)) {
    case PermissionTap::requestAccess:
        if (m_checker) {
            QCoro::connect(askAccess(m_checker), this, [this](PermissionStatus status) { setStatus(status); });
        }
        break;
    case PermissionTap::openPrivacySettings:
        if (const auto url = privacySettingsURL(m_permission)) {
            SystemServices::shared().open(*url);
        }
        break;
    case PermissionTap::nothing: break;
    }
}

void PermissionRowView::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    checkStatus();
}

void PermissionRowView::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed, so the position can lie outside the
    // row. Testing it lets the user cancel a click by dragging away before letting go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        tap();
        return;
    }
    Themed<QWidget>::mouseReleaseEvent(event);
}

void PermissionRowView::keyPressEvent(QKeyEvent* event) {
    // Return is the main key and Enter the one on the keypad. Other keys go to the base class,
    // which lets them travel on to the parent.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        tap();
        return;
    }
    Themed<QWidget>::keyPressEvent(event);
}

} // namespace SettingsKit

#include "moc_PermissionRowView.cpp"
