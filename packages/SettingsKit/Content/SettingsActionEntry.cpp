/*
 * Provides sidebar rows that run a function on click or key press, and the entries that make such
 * rows. An entry's makeWidget produces a fresh row holding its action; the feedback and share
 * entries first ask the shared configuration whether they apply and return null if not. They ask
 * again when the row is triggered, so an action uses the settings of that moment, while the row's
 * presence and colour are fixed when it is built.
 */
#include "SettingsKit/Content/SettingsActionEntry.h"

#include "SettingsKit/Content/SidebarRowLabel.h"

#include "SettingsKit/Parts/AppIdentity.h"
#include "SettingsKit/Parts/SupportMail.h"
#include "SettingsKit/Permissions/SettingsConfiguration.h"

#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace SettingsKit {

using namespace Symbols::Literals;

SidebarActionRow::SidebarActionRow(const QString& title, const QString& systemImage, std::optional<QColor> baseColor,
                                   std::function<void()> action, const SettingsContext& context, QWidget* parent)
    : Themed<QWidget>(parent), m_action(std::move(action)) {
    setObjectName(QStringLiteral("sidebarActionRow"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // Assistive tools get the title as passed in, while the label shows what sidebarTitle makes of
    // it.
    setAccessibleName(title);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* label = new SidebarRowLabel(sidebarTitle(title), systemImage, std::move(baseColor), context.sidebarChrome,
                                      context.sidebarBadgeColor, this);
    // Mouse events pass through the label to this row, which handles the click itself.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label, 1);
}

void SidebarActionRow::trigger() {
    // Calling an empty std::function throws, so a row without an action does nothing.
    if (m_action) {
        m_action();
    }
}

void SidebarActionRow::paintEvent(QPaintEvent*) {
    // At rest the row paints nothing of its own. Hover or focus adds the tint, and focus alone
    // adds the outline.
    if (!m_hovered && !hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The inset leaves room for the focus outline: half of its 1.5 pen lies outside the path,
    // 0.75, which fits in the 1 pixel kept at top and bottom.
    shape.addRoundedRect(QRectF(rect()).adjusted(2, 1, -2, -1), 6, 6);
    QColor fill = theme().color(PeloxComponents::ColorRole::brandPrimary);
    fill.setAlphaF(0.08);
    painter.fillPath(shape, fill);
    if (hasFocus()) {
        painter.setPen(QPen(theme().color(PeloxComponents::ColorRole::brandPrimary), 1.5));
        painter.drawPath(shape);
    }
}

void SidebarActionRow::mouseReleaseEvent(QMouseEvent* event) {
    // Acting on release lets the user cancel by dragging off the row before letting go. Returning
    // without the base handler keeps the event accepted, so it doesn't travel on to the parent.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        trigger();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SidebarActionRow::keyPressEvent(QKeyEvent* event) {
    // Key_Return is the main key and Key_Enter the one on the keypad; both have to be listed.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        trigger();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SidebarActionRow::enterEvent(QEnterEvent* event) {
    // paintEvent reads this flag, so it is set before the repaint is requested.
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void SidebarActionRow::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void SidebarActionRow::focusInEvent(QFocusEvent* event) {
    // No flag is needed here, as paintEvent asks hasFocus() itself.
    update();
    QWidget::focusInEvent(event);
}

void SidebarActionRow::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

SettingsActionEntry::SettingsActionEntry(QString title, QString systemImage, std::optional<QColor> baseColor,
                                         std::function<void()> action)
    : m_title(std::move(title)),
      m_systemImage(std::move(systemImage)),
      m_baseColor(std::move(baseColor)),
      m_action(std::move(action)) {}

QWidget* SettingsActionEntry::makeWidget(const SettingsContext& context, QWidget* parent) const {
    // The action is copied into the row, so the entry can make several rows and need not outlive
    // them.
    return new SidebarActionRow(m_title, m_systemImage, m_baseColor, m_action, context, parent);
}

std::optional<SupportMail> SendFeedbackEntry::currentMail() {
    const auto& configuration = SettingsConfiguration::shared();
    // Both conditions must hold: an address alone doesn't show the entry if feedback is switched
    // off.
    if (!configuration.supportEmail() || !configuration.showsSendFeedback()) {
        return std::nullopt;
    }
    return SupportMail{*configuration.supportEmail(), appDisplayName() + QStringLiteral(" Feedback")};
}

QWidget* SendFeedbackEntry::makeWidget(const SettingsContext& context, QWidget* parent) const {
    // Null makes the surrounding block leave the entry out. This is checked only while building; a
    // later change shows once the content is built again.
    if (!currentMail()) {
        return nullptr;
    }
    const auto blue = PeloxComponents::SystemColors::blue().resolved(
        PeloxComponents::ThemeManager::shared().effectiveColorScheme());
    // The composer opens the mail and turns its flag off again, so every click opens it anew.
    auto* composer = new SupportMailComposer;
    composer->setOpener(m_opener);
    auto* row = new SidebarActionRow(QStringLiteral("Send Feedback"),
                                     QString::fromLatin1("bubble.left.and.text.bubble.right"_symbol), blue,
                                     [composer] {
                                         // The mail is looked up at click time and must be set
                                         // before presenting, or the composer would open with the
                                         // previous one.
                                         composer->setMail(currentMail());
                                         composer->setPresented(true);
                                     },
                                     context, parent);
    row->setObjectName(QStringLiteral("sendFeedbackRow"));
    // The composer has to exist before the row because the row's action captures it. Making it a
    // child afterwards ties its lifetime to the row that uses it.
    composer->setParent(row);
    return row;
}

std::optional<QUrl> ShareAppEntry::currentLink() {
    const auto& configuration = SettingsConfiguration::shared();
    // An unavailable share page hides the entry even if a link could be resolved.
    if (!configuration.isPageAvailable(SettingsPageName::shareApp)) {
        return std::nullopt;
    }
    return configuration.resolvedShareURL();
}

QWidget* ShareAppEntry::makeWidget(const SettingsContext& context, QWidget* parent) const {
    if (!currentLink()) {
        return nullptr;
    }
    const auto green = PeloxComponents::SystemColors::green().resolved(
        PeloxComponents::ThemeManager::shared().effectiveColorScheme());
    auto* row = new SidebarActionRow(QObject::tr("Share App"), QString::fromLatin1("square.and.arrow.up"_symbol), green,
                                     [] {
                                         // If the link has gone since the row was built, the
                                         // clipboard keeps its content. The fully encoded form has
                                         // no raw spaces or non-ASCII letters; a space, for
                                         // instance, is copied as %20.
                                         if (const auto link = currentLink()) {
                                             QGuiApplication::clipboard()->setText(
                                                 link->toString(QUrl::FullyEncoded));
                                         }
                                     },
                                     context, parent);
    row->setObjectName(QStringLiteral("shareAppRow"));
    row->setToolTip(QObject::tr("Copies the link to %1 to the clipboard").arg(appDisplayName()));
    return row;
}

} // namespace SettingsKit

#include "moc_SettingsActionEntry.cpp"
