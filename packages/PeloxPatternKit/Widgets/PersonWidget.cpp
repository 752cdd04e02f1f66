#include "PeloxPatternKit/Widgets/PersonWidget.h"

#include "PeloxPatternKit/Data/WidgetContentRules.h"
#include "PeloxPatternKit/Widgets/WidgetAvatar.h"
#include "PeloxPatternKit/Widgets/WidgetIconButton.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "PeloxPatternKit/Widgets/WidgetTextBridge.h"

#include "PeloxDesignSystem/WidgetGauges.h"
#include "SharedInterfaces/Environment.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace PeloxPatternKit {

using namespace Symbols::Literals;
using PeloxDesignSystem::DesignDensity;
using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

OpenUrlKey::Value OpenUrlKey::defaultValue() {
    return [](const QUrl& url) { Desktop::openOrOffer(url, QApplication::activeWindow()); };
}

namespace {

WidgetLabel* line(const QString& text, DesignTypographyRole role, WidgetLabel::Color color) {
    return new WidgetLabel(text, role, color);
}

// The avatar is 36 points at compact density, else 48.
class PersonAvatar : public WidgetAvatar {
public:
    PersonAvatar(QPixmap photo, QString initials) : WidgetAvatar(std::move(photo), std::move(initials)) {}
    double side() const override {
        return PeloxDesignSystem::designTheme(this).density == DesignDensity::compact ? 36 : 48;
    }
};

} // namespace

PersonWidget::PersonWidget(Contact contact, WidgetBrick brick, std::function<void()> onLog, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, nullptr, parent) {
    setObjectName(QStringLiteral("personWidget"));
    setSpokenLabel(fromUtf8(PersonRules::spokenLabel(contact.name.toStdString(), contact.lastContact.toStdString(),
                                                     toUtf8(contact.nextCheckIn))));
    auto* content = new QVBoxLayout(body());
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    auto* avatar = new PersonAvatar(contact.photo, contact.initials);
    avatar->setObjectName(QStringLiteral("personAvatar"));

    if (brick == WidgetBrick::sixth) {
        auto* top = new QHBoxLayout;
        top->addWidget(avatar, 0, Qt::AlignTop);
        addFlexibleSpace(top, 8);
        auto* days = line(fromUtf8(PersonRules::dayCount(contact.daysSince)), DesignTypographyRole::display,
                          contact.daysSince ? &DesignTheme::text : &DesignTheme::tertiaryText);
        days->setObjectName(QStringLiteral("personDays"));
        days->setTracking(-1);
        top->addWidget(days, 0, Qt::AlignTop);
        top->addSpacing(1);
        top->addWidget(line(QStringLiteral("d"), DesignTypographyRole::headline, &DesignTheme::text), 0, Qt::AlignBottom);
        content->addLayout(top);
        addFlexibleSpace(content, 8);
        content->addWidget(line(contact.name, DesignTypographyRole::headline, &DesignTheme::text));
        content->addWidget(line(contact.lastContact, DesignTypographyRole::caption, &DesignTheme::secondaryText));
        return;
    }

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(avatar, 0, Qt::AlignVCenter);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(line(contact.name, DesignTypographyRole::headline, &DesignTheme::text));
    names->addWidget(line(contact.lastContact, DesignTypographyRole::body, &DesignTheme::secondaryText));
    header->addLayout(names, 1);
    content->addLayout(header);
    addFlexibleSpace(content, 8);

    if (const auto cadence = PersonRules::cadence(contact.cadenceDays, contact.daysSince, contact.nextCheckIn.has_value())) {
        auto* bar = new PeloxDesignSystem::WidgetTrackProgress(
            fromUtf8(PersonRules::dayWording(*contact.daysSince)), *contact.nextCheckIn, cadence->value / cadence->total);
        bar->setObjectName(QStringLiteral("personCadence"));
        content->addWidget(bar);
        addFlexibleSpace(content, 8);
    }

    auto* row = new QHBoxLayout;
    row->addWidget(contactButton("phone"_symbol, QStringLiteral("Call ") + contact.name, contact.phone,
                                 QStringLiteral("personCall")));
    addFlexibleSpace(row, 0);
    row->addWidget(contactButton("message"_symbol, QStringLiteral("Message ") + contact.name, contact.message,
                                 QStringLiteral("personMessage")));
    addFlexibleSpace(row, 0);
    row->addWidget(contactButton("envelope"_symbol, QStringLiteral("Email ") + contact.name, contact.email,
                                 QStringLiteral("personEmail")));
    if (onLog) {
        addFlexibleSpace(row, 0);
        auto* log = new WidgetIconButton(QString::fromLatin1("plus"_symbol),
                                         QStringLiteral("Log a touchpoint with %1").arg(contact.name));
        log->setObjectName(QStringLiteral("personLog"));
        connect(log, &QAbstractButton::clicked, this, [onLog] { onLog(); });
        row->addWidget(log);
    }
    content->addLayout(row);
}

QWidget* PersonWidget::contactButton(const char* symbol, const QString& label, const std::optional<QUrl>& link,
                                     const QString& objectName) {
    auto* button = new WidgetIconButton(QString::fromLatin1(symbol), label);
    button->setObjectName(objectName);
    // A contact record may hold any link; only call, message and mail links leave for the desktop.
    const bool usable = link && link->isValid() && PersonRules::isContactLink(link->toString().toStdString());
    button->setEnabled(usable);
    if (usable) {
        connect(button, &QAbstractButton::clicked, this, [this, url = *link] {
            SharedInterfaces::environment<OpenUrlKey>(this)(url);
        });
    }
    return button;
}

} // namespace PeloxPatternKit

#include "moc_PersonWidget.cpp"
