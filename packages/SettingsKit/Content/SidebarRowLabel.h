// The label of one sidebar row: an icon and a title. With the brand chrome
// the icon is a 20-point badge (FeatureIcon) and the title sits 2 points in;
// with the native chrome it is the tinted symbol itself. The tint is the
// theme's brand colour (badge colour `brand`) or the row's own colour
// (`page`, which may be absent: a gray badge with a white glyph, or an
// untinted symbol). No icon name, no icon.
#pragma once

#include "SettingsKit/Content/SettingsContext.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace SettingsKit {

// What the row's icon is drawn as, for a chrome and badge colour.
struct SidebarIconLook {
    enum class Kind { none, badge, symbol };
    Kind kind = Kind::none;
    // The badge fill or the symbol tint; absent: the gray badge or the plain symbol.
    std::optional<QColor> tint;
    // The badge's glyph colour.
    QColor glyph;
};
SidebarIconLook sidebarIconLook(const std::optional<QString>& icon, const std::optional<QColor>& baseColor,
                                SidebarChrome chrome, SidebarBadgeColor badgeColor, const QColor& brandPrimary,
                                const QColor& onBrandPrimary);

class SidebarRowLabel : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // `title` is owned by the label.
    SidebarRowLabel(QWidget* title, std::optional<QString> icon, std::optional<QColor> baseColor,
                    SidebarChrome chrome, SidebarBadgeColor badgeColor, QWidget* parent = nullptr);

    static constexpr int badgeSize = 20;

    void themeDidChange() override;

private:
    void rebuildIcon();

    std::optional<QString> m_icon;
    std::optional<QColor> m_baseColor;
    SidebarChrome m_chrome;
    SidebarBadgeColor m_badgeColor;
    QWidget* m_iconWidget = nullptr;
};

// A plain title as a row label's title: verbatim text.
QWidget* sidebarTitle(const QString& title, QWidget* parent = nullptr);

} // namespace SettingsKit
