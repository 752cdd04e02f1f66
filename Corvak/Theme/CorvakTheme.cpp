#include "Corvak/Theme/CorvakTheme.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/DesignTokens/TokenBasedTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"

namespace Corvak::CorvakTheme {

namespace {

using PeloxComponents::FlexibleColor;

FlexibleColor pair(const char* light, const char* dark) {
    return FlexibleColor::custom(QString::fromLatin1(light), QString::fromLatin1(dark));
}

} // namespace

QString id() {
    return QStringLiteral("corvak");
}

PeloxComponents::DesignTokenFile tokenFile() {
    PeloxComponents::DesignTokenFile file = PeloxComponents::DesignTokenFile::universalDefault();
    file.id = id();
    file.name = QStringLiteral("Corvak");
    file.description = QStringLiteral("Corvak's navy and sky on the system surfaces");
    file.category = QStringLiteral("brand");
    auto& colors = file.colors;
    colors.brandPrimary = pair("#2E3D61", "#8EA6DB");
    colors.brandSecondary = pair("#5299CC", "#7FB8E3");
    colors.brandAccent = pair("#0A84FF", "#409CFF");
    colors.success = pair("#28A745", "#32D74B");
    colors.error = pair("#D73A2F", "#FF6961");
    colors.warning = pair("#E88A00", "#FFB340");
    colors.info = pair("#0A84FF", "#409CFF");
    colors.secondaryText = pair("#6E6E73", "#D1D1D6");
    colors.buttonPrimary = colors.brandPrimary;
    colors.link = colors.brandAccent;
    colors.brandInk = colors.brandPrimary;
    colors.accentSlate = colors.info;
    colors.accentOlive = colors.success;
    colors.accentAmber = colors.warning;
    colors.accentTerracotta = colors.error;
    colors.tertiaryDeep = colors.brandSecondary;
    colors.successDeep = colors.success;
    colors.buttonTertiary = colors.brandSecondary;
    colors.inputBorderFocus = colors.brandAccent;
    // Text on the brand fills: white on the deep light-theme fills, a navy ink
    // on the pale dark-theme ones (white on them reads at under 3:1).
    colors.onBrandPrimary = pair("#FFFFFF", "#141C2E");
    colors.onButtonPrimary = colors.onBrandPrimary;
    colors.onBrandSecondary = pair("#FFFFFF", "#141C2E");
    colors.onBrandAccent = pair("#FFFFFF", "#0B1424");
    return file;
}

PeloxComponents::ThemePointer make() {
    return PeloxComponents::TokenBasedTheme::make(tokenFile());
}

PeloxComponents::ThemeLibrary::ThemeEntry entry() {
    return PeloxComponents::DesignTokenLoader::themeEntry(tokenFile());
}

void install(PeloxComponents::ThemeLibrary& library, PeloxComponents::ThemeManager& manager) {
    library.registerEntry(entry());
    manager.applyToApplication();
    if (!manager.hasStoredThemeSelection()) {
        manager.setThemeById(id());
    }
}

} // namespace Corvak::CorvakTheme
