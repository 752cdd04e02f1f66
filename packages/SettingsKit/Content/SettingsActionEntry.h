// Sidebar entries that act at once instead of opening a page. They report no
// nodes, so the search never finds them.
//
// - SidebarActionRow: a full-width row (the sidebar's row label) that runs its
//   action when clicked or when Return or Space is pressed on it.
// - SettingsActionEntry: such a row for any action a host supplies.
// - SendFeedbackEntry: "Send Feedback", shown while the configuration has a
//   support address and sending feedback is on; it opens a support mail
//   ("<App> Feedback") in the user's mail program, again on every click.
// - ShareAppEntry: "Share App", shown while the share page is listed; it copies
//   the application's link to the clipboard.
#pragma once

#include "SettingsKit/Content/SettingsContent.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QColor>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

namespace SettingsKit {

struct SupportMail;

class SidebarActionRow : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    SidebarActionRow(const QString& title, const QString& systemImage, std::optional<QColor> baseColor,
                     std::function<void()> action, const SettingsContext& context, QWidget* parent = nullptr);

    void trigger();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::function<void()> m_action;
    bool m_hovered = false;
};

class SettingsActionEntry final : public SettingsContent {
public:
    SettingsActionEntry(QString title, QString systemImage, std::optional<QColor> baseColor,
                        std::function<void()> action);

    QWidget* makeWidget(const SettingsContext& context, QWidget* parent) const override;

private:
    QString m_title;
    QString m_systemImage;
    std::optional<QColor> m_baseColor;
    std::function<void()> m_action;
};

class SendFeedbackEntry final : public SettingsContent {
public:
    // Hands the mail link to the desktop; by default the desktop's mail program.
    using Opener = std::function<bool(const QUrl&)>;
    explicit SendFeedbackEntry(Opener opener = {}) : m_opener(std::move(opener)) {}

    // The mail a click opens now, or none while the entry is hidden.
    static std::optional<SupportMail> currentMail();

    QWidget* makeWidget(const SettingsContext& context, QWidget* parent) const override;

private:
    Opener m_opener;
};

class ShareAppEntry final : public SettingsContent {
public:
    // The link a click copies now, or none while the entry is hidden.
    static std::optional<QUrl> currentLink();

    QWidget* makeWidget(const SettingsContext& context, QWidget* parent) const override;
};

} // namespace SettingsKit
