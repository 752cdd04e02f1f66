#include "PeloxComponents/Kit/Themed/Controls/ThemedShareLink.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Themed/Controls/ControlSupport.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

using ShareVariant = ThemedShareLinkTheme::Variant;

ThemedShareLinkTheme sharePreset(ShareVariant variant, ControlSize size) { return {variant, size}; }

QString shareSymbol() { return QString::fromLatin1("square.and.arrow.up"_symbol); }

} // namespace

ThemedShareLinkTheme ThemedShareLinkTheme::defaultTheme() {
    return preset<ThemedShareLinkTheme>([] { return sharePreset(ShareVariant::primary, Size::medium); });
}
ThemedShareLinkTheme ThemedShareLinkTheme::primary() {
    return preset<ThemedShareLinkTheme>([] { return sharePreset(ShareVariant::primary, Size::medium); });
}
ThemedShareLinkTheme ThemedShareLinkTheme::secondary() {
    return preset<ThemedShareLinkTheme>([] { return sharePreset(ShareVariant::secondary, Size::medium); });
}
ThemedShareLinkTheme ThemedShareLinkTheme::accent() {
    return preset<ThemedShareLinkTheme>([] { return sharePreset(ShareVariant::accent, Size::medium); });
}
ThemedShareLinkTheme ThemedShareLinkTheme::small() {
    return preset<ThemedShareLinkTheme>([] { return sharePreset(ShareVariant::primary, Size::small); });
}
ThemedShareLinkTheme ThemedShareLinkTheme::large() {
    return preset<ThemedShareLinkTheme>([] { return sharePreset(ShareVariant::primary, Size::large); });
}
ThemedShareLinkTheme ThemedShareLinkTheme::prominent() {
    return preset<ThemedShareLinkTheme>([] { return sharePreset(ShareVariant::accent, Size::large); });
}
ThemedShareLinkTheme ThemedShareLinkTheme::subtle() {
    return preset<ThemedShareLinkTheme>([] { return sharePreset(ShareVariant::secondary, Size::small); });
}

QString shareClipboardText(const ThemedShareItem& item) {
    if (const QUrl* url = std::get_if<QUrl>(&item.item)) {
        return QString::fromLatin1(url->toEncoded());
    }
    return std::get<QString>(item.item);
}

std::optional<QUrl> shareMailUrl(const ThemedShareItem& item) {
    const QString* text = std::get_if<QString>(&item.item);
    if (!text) {
        return std::nullopt;
    }
    QString body = *text;
    if (item.message && !item.message->isEmpty()) {
        body = *item.message + QStringLiteral("\r\n\r\n") + *text;
    }
    // Every character outside the unreserved set is percent-encoded, so a
    // "&", "=" or "#" in the texts cannot start another field.
    QByteArray query;
    if (item.subject && !item.subject->isEmpty()) {
        query += "subject=" + QUrl::toPercentEncoding(*item.subject) + "&";
    }
    query += "body=" + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded("mailto:?" + query, QUrl::StrictMode);
}

ThemedShareLinkViewModel::ThemedShareLinkViewModel(ThemedShareLinkModel model, Item item, QObject* parent)
    : ThemedViewModel(parent), m_model(std::move(model)), m_item(std::move(item)) {}

ThemedShareLinkViewModel::ThemedShareLinkViewModel(Item item, QObject* parent)
    : ThemedShareLinkViewModel(ThemedShareLinkModel{}, std::move(item), parent) {}

ThemedShareLinkViewModel* ThemedShareLinkViewModel::withSubject(QString subject, Item item, QObject* parent) {
    return new ThemedShareLinkViewModel(ThemedShareLinkModel{std::move(subject)}, std::move(item), parent);
}

ThemedShareLinkViewModel* ThemedShareLinkViewModel::withMessage(QString message, Item item, QObject* parent) {
    return new ThemedShareLinkViewModel(ThemedShareLinkModel{std::nullopt, std::move(message)}, std::move(item), parent);
}

void ThemedShareLinkViewModel::setItem(Item item) {
    changeInPlace([&] { m_item = std::move(item); });
}

KitLabelLook themedShareLinkLook(const ResolvedTheme& theme, const ThemedShareLinkTheme& linkTheme,
                                 const ThemedShareLabel& label) {
    ColorRole role = ColorRole::brandPrimary;
    switch (linkTheme.variant) {
    case ShareVariant::primary:
        role = ColorRole::brandPrimary;
        break;
    case ShareVariant::secondary:
        role = ColorRole::secondaryText;
        break;
    case ShareVariant::accent:
        role = ColorRole::brandSecondary;
        break;
    }
    KitLabelLook look;
    look.symbol = label.symbol;
    look.title = label.title;
    // Text font A for the whole label, symbol included.
    look.titleFont = roleFont(theme, controlTitleRole(linkTheme.size));
    look.symbolFont = look.titleFont;
    look.foreground = roleColor(theme, role);
    look.spacing = 8;
    look.background.backgroundColor = ThemeColor::clear();
    return look;
}

ThemedShareLink::ThemedShareLink(ThemedShareItem item, ThemedShareLinkTheme linkTheme, bool isDisabled,
                                 const LabelBuilder& label, QWidget* parent)
    : KitButton(parent), m_item(std::move(item)), m_label(label ? label() : ThemedShareLabel{}), m_linkTheme(linkTheme),
      m_isDisabled(isDisabled), m_menu(new QMenu(this)) {
    m_menu->setObjectName(QStringLiteral("share-menu"));
    QAction* copy = m_menu->addAction(m_item.isText() ? tr("Copy Text") : tr("Copy Link"));
    copy->setObjectName(QStringLiteral("share-copy"));
    connect(copy, &QAction::triggered, this, [this] {
        auto* data = new QMimeData;
        data->setText(shareClipboardText(m_item));
        if (const QUrl* url = std::get_if<QUrl>(&m_item.item)) {
            data->setUrls({*url});
        }
        QGuiApplication::clipboard()->setMimeData(data);
    });
    if (m_item.isText()) {
        QAction* mail = m_menu->addAction(tr("Send by Mail…"));
        mail->setObjectName(QStringLiteral("share-mail"));
        connect(mail, &QAction::triggered, this, [this] {
            if (const auto url = shareMailUrl(m_item)) {
                Desktop::openOrOffer(*url, Desktop::mailNotOpened(url->path()), this);
            }
        });
    }
    setAccessibleName(m_label.title.isEmpty() ? tr("Share") : m_label.title);
    connect(this, &QAbstractButton::clicked, this, [this] { openMenu(); });
    refresh();
}

ThemedShareLink::ThemedShareLink(QString title, ThemedShareItem item, ThemedShareLinkTheme linkTheme, QWidget* parent)
    : ThemedShareLink(std::move(item), linkTheme, false,
                      [&title] { return ThemedShareLabel{shareSymbol(), title}; }, parent) {}

ThemedShareLink::ThemedShareLink(ThemedShareItem item, ThemedShareLinkTheme linkTheme, QWidget* parent)
    : ThemedShareLink(std::move(item), linkTheme, false, [] { return ThemedShareLabel{shareSymbol(), QString()}; },
                      parent) {}

void ThemedShareLink::openMenu() {
    if (m_isDisabled) {
        return;
    }
    m_menu->popup(mapToGlobal(QPoint(0, height())));
}

KitLabelLook ThemedShareLink::look() const {
    KitLabelLook look = themedShareLinkLook(theme(), m_linkTheme, m_label);
    if (m_isDisabled) {
        look.opacity = controlDisabledOpacity(theme());
    }
    return look;
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedShareLink.cpp"
