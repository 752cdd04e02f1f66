#include "PeloxComponents/Kit/Themed/Controls/ThemedLink.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Themed/Controls/ControlSupport.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QApplication>


namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

using LinkVariant = ThemedLinkTheme::Variant;

ThemedLinkTheme linkPreset(LinkVariant variant, ControlSize size) { return {variant, size}; }

} // namespace

std::optional<ThemedLinkModel> ThemedLinkModel::external(QString title, const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (address.trimmed().isEmpty() || !url.isValid() || url.isRelative()) {
        return std::nullopt;
    }
    return ThemedLinkModel{std::move(title), url, QString::fromLatin1("arrow.up.right.square"_symbol)};
}

ThemedLinkTheme ThemedLinkTheme::defaultTheme() {
    return preset<ThemedLinkTheme>([] { return linkPreset(LinkVariant::primary, Size::medium); });
}
ThemedLinkTheme ThemedLinkTheme::primary() {
    return preset<ThemedLinkTheme>([] { return linkPreset(LinkVariant::primary, Size::medium); });
}
ThemedLinkTheme ThemedLinkTheme::secondary() {
    return preset<ThemedLinkTheme>([] { return linkPreset(LinkVariant::secondary, Size::medium); });
}
ThemedLinkTheme ThemedLinkTheme::accent() {
    return preset<ThemedLinkTheme>([] { return linkPreset(LinkVariant::accent, Size::medium); });
}
ThemedLinkTheme ThemedLinkTheme::underlined() {
    return preset<ThemedLinkTheme>([] { return linkPreset(LinkVariant::underlined, Size::medium); });
}
ThemedLinkTheme ThemedLinkTheme::subtle() {
    return preset<ThemedLinkTheme>([] { return linkPreset(LinkVariant::subtle, Size::medium); });
}
ThemedLinkTheme ThemedLinkTheme::small() {
    return preset<ThemedLinkTheme>([] { return linkPreset(LinkVariant::primary, Size::small); });
}
ThemedLinkTheme ThemedLinkTheme::large() {
    return preset<ThemedLinkTheme>([] { return linkPreset(LinkVariant::primary, Size::large); });
}
ThemedLinkTheme ThemedLinkTheme::prominent() {
    return preset<ThemedLinkTheme>([] { return linkPreset(LinkVariant::accent, Size::large); });
}
ThemedLinkTheme ThemedLinkTheme::muted() {
    return preset<ThemedLinkTheme>([] { return linkPreset(LinkVariant::subtle, Size::small); });
}

bool linkOpensOnDesktop(const QUrl& url) {
    if (!url.isValid() || url.isRelative()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto")) {
        return !url.path().isEmpty() || url.hasQuery();
    }
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

ThemedLinkViewModel::ThemedLinkViewModel(ThemedLinkModel model, OnTap onTap, QObject* parent)
    : ThemedViewModel(parent), m_model(std::move(model)), m_onTap(std::move(onTap)) {}

ThemedLinkViewModel::ThemedLinkViewModel(QString title, QUrl url, OnTap onTap, QObject* parent)
    : ThemedLinkViewModel(ThemedLinkModel{std::move(title), std::move(url)}, std::move(onTap), parent) {}

ThemedLinkViewModel::ThemedLinkViewModel(QString icon, QString title, QUrl url, OnTap onTap, QObject* parent)
    : ThemedLinkViewModel(ThemedLinkModel::withIcon(std::move(icon), std::move(title), std::move(url)), std::move(onTap),
                          parent) {}

ThemedLinkViewModel* ThemedLinkViewModel::external(QString title, const QString& address, OnTap onTap, QObject* parent) {
    auto model = ThemedLinkModel::external(std::move(title), address);
    if (!model) {
        return nullptr;
    }
    return new ThemedLinkViewModel(std::move(*model), std::move(onTap), parent);
}

void ThemedLinkViewModel::setOnTap(OnTap onTap) {
    changeInPlace([&] { m_onTap = std::move(onTap); });
}

void ThemedLinkViewModel::activate() {
    if (m_model.isDisabled) {
        return;
    }
    const QUrl url = m_model.url;
    if (m_onTap) {
        m_onTap();
    }
    if (linkOpensOnDesktop(url)) {
        // The link's view holds its model; the address nothing opened is
        // offered over the link's window.
        auto* view = qobject_cast<QWidget*>(parent());
        Desktop::openOrOffer(url, view ? view : QApplication::activeWindow());
    }
}

KitLabelLook themedLinkLook(const ResolvedTheme& theme, const ThemedLinkTheme& linkTheme, const ThemedLinkModel& model) {
    ColorRole role = ColorRole::brandPrimary;
    switch (linkTheme.variant) {
    case LinkVariant::primary:
    case LinkVariant::underlined:
        role = ColorRole::brandPrimary;
        break;
    case LinkVariant::secondary:
        role = ColorRole::secondaryText;
        break;
    case LinkVariant::accent:
        role = ColorRole::brandSecondary;
        break;
    case LinkVariant::subtle:
        role = ColorRole::tertiaryText;
        break;
    }
    KitLabelLook look;
    look.symbol = model.icon;
    look.symbolFont = roleFont(theme, controlIconRole(linkTheme.size));
    look.title = model.title;
    look.titleFont = roleFont(theme, controlTitleRole(linkTheme.size));
    look.underlined = linkTheme.variant == LinkVariant::underlined;
    look.foreground = roleColor(theme, role);
    look.spacing = theme.layout().spacingSmall();
    look.background.backgroundColor = ThemeColor::clear();
    return look;
}

ThemedLink::ThemedLink(ThemedLinkViewModel* viewModel, ThemedLinkTheme linkTheme, QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_linkTheme(linkTheme) {
    setCursor(Qt::PointingHandCursor);
    connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_viewModel) {
            m_viewModel->activate();
        }
    });
    refresh();
}

ThemedLink::ThemedLink(QString title, QUrl url, ThemedLinkTheme linkTheme, QWidget* parent)
    : ThemedLink(new ThemedLinkViewModel(std::move(title), std::move(url)), linkTheme, parent) {
    m_viewModel->setParent(this);
}

ThemedLink::ThemedLink(QString icon, QString title, QUrl url, ThemedLinkTheme linkTheme, QWidget* parent)
    : ThemedLink(new ThemedLinkViewModel(std::move(icon), std::move(title), std::move(url)), linkTheme, parent) {
    m_viewModel->setParent(this);
}

KitLabelLook ThemedLink::look() const {
    if (!m_viewModel) {
        return {};
    }
    KitLabelLook look = themedLinkLook(theme(), m_linkTheme, m_viewModel->model());
    // The platform dims a disabled link.
    if (m_viewModel->model().isDisabled) {
        look.opacity = theme().states().disabledOpacity();
    }
    return look;
}

bool ThemedLink::canAct() const { return m_viewModel && !m_viewModel->model().isDisabled; }

} // namespace PeloxComponents::Kit

#include "moc_ThemedLink.cpp"
