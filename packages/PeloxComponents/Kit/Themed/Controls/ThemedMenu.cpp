#include "PeloxComponents/Kit/Themed/Controls/ThemedMenu.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitContrast.h"
#include "PeloxComponents/Kit/Themed/Controls/ControlSupport.h"

#include <QMenu>

namespace PeloxComponents::Kit {

namespace {

using MenuVariant = ThemedMenuTheme::Variant;

ThemedMenuTheme menuPreset(MenuVariant variant, ControlSize size) { return {variant, size}; }

} // namespace

ThemedMenuTheme ThemedMenuTheme::defaultTheme() {
    return preset<ThemedMenuTheme>([] { return menuPreset(MenuVariant::primary, Size::medium); });
}
ThemedMenuTheme ThemedMenuTheme::primary() {
    return preset<ThemedMenuTheme>([] { return menuPreset(MenuVariant::primary, Size::medium); });
}
ThemedMenuTheme ThemedMenuTheme::secondary() {
    return preset<ThemedMenuTheme>([] { return menuPreset(MenuVariant::secondary, Size::medium); });
}
ThemedMenuTheme ThemedMenuTheme::tertiary() {
    return preset<ThemedMenuTheme>([] { return menuPreset(MenuVariant::tertiary, Size::medium); });
}
ThemedMenuTheme ThemedMenuTheme::ghost() {
    return preset<ThemedMenuTheme>([] { return menuPreset(MenuVariant::ghost, Size::medium); });
}
ThemedMenuTheme ThemedMenuTheme::small() {
    return preset<ThemedMenuTheme>([] { return menuPreset(MenuVariant::primary, Size::small); });
}
ThemedMenuTheme ThemedMenuTheme::large() {
    return preset<ThemedMenuTheme>([] { return menuPreset(MenuVariant::primary, Size::large); });
}
ThemedMenuTheme ThemedMenuTheme::prominent() {
    return preset<ThemedMenuTheme>([] { return menuPreset(MenuVariant::primary, Size::large); });
}
ThemedMenuTheme ThemedMenuTheme::subtle() {
    return preset<ThemedMenuTheme>([] { return menuPreset(MenuVariant::secondary, Size::small); });
}

ThemedMenuViewModel::ThemedMenuViewModel(ThemedMenuModel model, QObject* parent)
    : ThemedViewModel(parent), m_model(std::move(model)) {}

ThemedMenuViewModel::ThemedMenuViewModel(QString title, QObject* parent)
    : ThemedMenuViewModel(ThemedMenuModel{std::move(title)}, parent) {}

ThemedMenuViewModel::ThemedMenuViewModel(QString icon, QString title, QObject* parent)
    : ThemedMenuViewModel(ThemedMenuModel{std::move(title), std::move(icon)}, parent) {}

ThemedMenuViewModel* ThemedMenuViewModel::iconOnly(QString icon, QObject* parent) {
    return new ThemedMenuViewModel(ThemedMenuModel::iconOnly(std::move(icon)), parent);
}

KitLabelLook themedMenuTriggerLook(const ResolvedTheme& theme, const ThemedMenuTheme& menuTheme,
                                   const ThemedMenuModel& model) {
    ThemeColor foreground;
    ThemeColor background = ThemeColor::clear();
    std::optional<ThemeColor> border;
    switch (menuTheme.variant) {
    case MenuVariant::primary:
        // White on the brand colour, unless a light brand colour would leave
        // it unreadable.
        foreground = readableInk(QColor(Qt::white), theme.color(ColorRole::brandPrimary));
        background = roleColor(theme, ColorRole::brandPrimary);
        break;
    case MenuVariant::secondary:
        foreground = roleColor(theme, ColorRole::primaryText);
        background = roleColor(theme, ColorRole::secondaryBackground);
        border = roleColor(theme, ColorRole::separator);
        break;
    case MenuVariant::tertiary:
        foreground = roleColor(theme, ColorRole::secondaryText);
        background = roleColor(theme, ColorRole::tertiaryBackground);
        border = roleColor(theme, ColorRole::separator);
        break;
    case MenuVariant::ghost:
        foreground = roleColor(theme, ColorRole::brandPrimary);
        border = roleColor(theme, ColorRole::brandPrimary).opacity(0.3);
        break;
    }
    const QMarginsF padding = controlPadding(menuTheme.size);
    KitLabelLook look;
    look.symbol = model.icon;
    look.symbolFont = roleFont(theme, controlIconRole(menuTheme.size));
    look.title = model.title;
    look.titleFont = roleFont(theme, controlTitleRole(menuTheme.size));
    look.foreground = foreground;
    look.spacing = theme.layout().spacingSmall();
    look.padding = {padding.top(), padding.left(), padding.bottom(), padding.right()};
    look.background = {theme.theme().usesGlassEffect(),
                       true,
                       GlassShape::rect(controlCornerRadius(menuTheme.size, theme)),
                       background,
                       border,
                       ThemeColor::clear(),
                       0,
                       QSizeF(0, 0)};
    // A disabled menu's trigger is dimmed, as the platform dims it.
    if (model.isDisabled) {
        look.opacity = theme.states().disabledOpacity();
    }
    return look;
}

ThemedMenu::ThemedMenu(ThemedMenuViewModel* viewModel, ThemedMenuTheme menuTheme, const Content& content,
                       QWidget* parent)
    : KitButton(parent), m_viewModel(viewModel), m_menuTheme(menuTheme), m_menu(new QMenu(this)) {
    m_menu->setObjectName(QStringLiteral("themed-menu-items"));
    if (content) {
        content(*m_menu);
    }
    const auto follow = [this] {
        refresh();
        // The disabled state reaches the items too.
        m_menu->setEnabled(canAct());
        setAccessibleName(m_viewModel ? m_viewModel->model().title : QString());
    };
    connect(viewModel, &KitViewModel::changed, this, follow);
    connect(this, &QAbstractButton::clicked, this, [this] { openMenu(); });
    follow();
}

ThemedMenu::ThemedMenu(QString title, ThemedMenuTheme menuTheme, const Content& content, QWidget* parent)
    : ThemedMenu(new ThemedMenuViewModel(std::move(title)), menuTheme, content, parent) {
    m_viewModel->setParent(this);
}

ThemedMenu::ThemedMenu(QString icon, QString title, ThemedMenuTheme menuTheme, const Content& content, QWidget* parent)
    : ThemedMenu(new ThemedMenuViewModel(std::move(icon), std::move(title)), menuTheme, content, parent) {
    m_viewModel->setParent(this);
}

void ThemedMenu::openMenu() {
    if (!canAct()) {
        return;
    }
    m_menu->popup(mapToGlobal(QPoint(0, height())));
}

KitLabelLook ThemedMenu::look() const {
    return m_viewModel ? themedMenuTriggerLook(theme(), m_menuTheme, m_viewModel->model()) : KitLabelLook{};
}

bool ThemedMenu::canAct() const { return m_viewModel && !m_viewModel->model().isDisabled; }

} // namespace PeloxComponents::Kit

#include "moc_ThemedMenu.cpp"
