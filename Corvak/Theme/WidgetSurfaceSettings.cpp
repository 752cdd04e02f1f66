#include "Corvak/Theme/WidgetSurfaceSettings.h"

#include "PeloxWidgetTheme/WidgetAppearancePreference.h"

#include "SharedInterfaces/ModuleSettingsCategory.h"

#include "SettingsKit/Content/SettingsPageEntry.h"
#include "SettingsKit/Parts/ModuleSettingsPage.h"

#include "platform/Symbols/SymbolLiteral.h"

namespace Corvak {

using namespace Symbols::Literals;
using PeloxWidgetTheme::WidgetAppearancePreference;
using SharedInterfaces::ModuleSettingsItem;
using SharedInterfaces::ModuleSettingsItemType;
using SharedInterfaces::ModuleSettingsSection;
using SharedInterfaces::Platform;
using SharedInterfaces::SettingsPickerOption;

namespace {

QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

template <typename Value, std::size_t N>
QList<SettingsPickerOption> optionsOf(const std::array<Value, N>& values) {
    QList<SettingsPickerOption> options;
    for (const auto value : values) {
        options.append(SettingsPickerOption(text(PeloxDesignSystem::rawValue(value)),
                                            text(PeloxDesignSystem::title(value)), std::nullopt, std::nullopt));
    }
    return options;
}

// Goes through the preference's own store, which tells the widget themes.
void apply(const QString& key) {
    const auto raw = QSettings().value(key).toString().toStdString();
    if (key == WidgetAppearancePreference::depthKey()) {
        if (const auto depth = PeloxDesignSystem::widgetDepthFromRaw(raw)) {
            WidgetAppearancePreference::store(*depth);
        }
    } else if (key == WidgetAppearancePreference::borderKey()) {
        if (const auto border = PeloxDesignSystem::widgetBorderFromRaw(raw)) {
            WidgetAppearancePreference::store(*border);
        }
    }
}

} // namespace

QList<ModuleSettingsSection> widgetSurfaceSettingsSections() {
    ModuleSettingsItem depth(
        WidgetAppearancePreference::depthKey(), QObject::tr("Depth"),
        QObject::tr("How far the cards stand off the page"),
        ModuleSettingsItemType::segmentedPicker(text(PeloxDesignSystem::rawValue(WidgetAppearancePreference::defaultDepth)),
                                                optionsOf(PeloxDesignSystem::allWidgetDepths)),
        QString::fromLatin1("square.stack.3d.up"_symbol), {Platform::macOS}, true, {});
    ModuleSettingsItem border(
        WidgetAppearancePreference::borderKey(), QObject::tr("Border"), QObject::tr("The line around each card"),
        ModuleSettingsItemType::picker(text(PeloxDesignSystem::rawValue(WidgetAppearancePreference::defaultBorder)),
                                       optionsOf(PeloxDesignSystem::allWidgetBorders)),
        QString::fromLatin1("paintbrush"_symbol), {Platform::macOS}, true, {});
    // An appearance setting: the category gives the section its icon and place.
    const auto category = SharedInterfaces::ModuleSettingsCategory::appearance;
    return {ModuleSettingsSection(
        QObject::tr("Widget Surfaces"),
        QObject::tr("The cards of the dashboards and workspaces (Live Simulation, Price Action, Straddles, the "
                    "Options Picker, Account and the others) follow these at once."),
        SharedInterfaces::icon(category), {std::move(depth), std::move(border)}, {Platform::macOS},
        SharedInterfaces::sortOrder(category))};
}

QWidget* makeWidgetSurfaceSettingsPage(QWidget* parent) {
    auto* page = new SettingsKit::ModuleSettingsPage(widgetSurfaceSettingsSections(),
                                                     std::make_shared<SettingsKit::ApplicationSettingsValues>(&apply),
                                                     SettingsKit::namedColor(SettingsKit::NamedColor::teal), parent);
    page->setObjectName(QStringLiteral("widgetSurfaceSettings"));
    return page;
}

} // namespace Corvak
