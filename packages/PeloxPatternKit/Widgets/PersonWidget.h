// The person widget: one contact in view. On a sixth it shows the avatar, the
// days since the last contact ("—" when none is on record) with the unit "d",
// the name and the last contact; wider classes show the avatar beside name
// and last contact, a cadence bar while a cadence, a last contact and a next
// check-in are known, and call, message and e-mail buttons (plus a log button
// with its action). A contact button hands its link to the open-link action
// of the environment (the desktop by default), and only a "tel:", "sms:" or
// "mailto:" link: a button without such a link is disabled.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <QPixmap>
#include <QUrl>

#include <optional>

namespace PeloxPatternKit {

// How the person widget opens a contact link.
struct OpenUrlKey {
    using Value = std::function<void(const QUrl&)>;
    static Value defaultValue();
};

class PersonWidget : public WidgetFrame {
    Q_OBJECT

public:
    struct Contact {
        QString name;
        QString initials;
        QPixmap photo;
        std::optional<int> daysSince;
        QString lastContact;
        std::optional<int> cadenceDays;
        std::optional<QString> nextCheckIn;
        std::optional<QUrl> phone;
        std::optional<QUrl> message;
        std::optional<QUrl> email;
    };

    PersonWidget(Contact contact, WidgetBrick brick = WidgetBrick::regular, std::function<void()> onLog = nullptr,
                 QWidget* parent = nullptr);

private:
    QWidget* contactButton(const char* symbol, const QString& label, const std::optional<QUrl>& link,
                           const QString& objectName);
};

} // namespace PeloxPatternKit
