// The user's two widget-surface preferences, stored as their raw strings in
// the application settings: "widgets.surface.depth" ("flat", "soft",
// "raised", "floating"; default "raised") and "widgets.surface.border"
// ("none", "hairline", "strong", "accent"; default "hairline"). Nothing is
// stored until something writes them; an unknown stored string reads as the
// default. Settings have no change signal, so writers go through store(),
// which tells every widget theme to derive its design theme again.
#pragma once

#include "PeloxDesignSystem/Tokens/WidgetSurfaceOptions.h"

#include <QObject>
#include <QString>

class QSettings;

namespace PeloxWidgetTheme {

class WidgetAppearancePreference final : public QObject {
    Q_OBJECT

public:
    static QString depthKey() { return QStringLiteral("widgets.surface.depth"); }
    static QString borderKey() { return QStringLiteral("widgets.surface.border"); }
    static constexpr PeloxDesignSystem::WidgetDepth defaultDepth = PeloxDesignSystem::WidgetDepth::raised;
    static constexpr PeloxDesignSystem::WidgetBorder defaultBorder = PeloxDesignSystem::WidgetBorder::hairline;

    static PeloxDesignSystem::WidgetDepth depth(const QSettings& settings);
    static PeloxDesignSystem::WidgetBorder border(const QSettings& settings);
    // The stored values of the application's settings.
    static PeloxDesignSystem::WidgetDepth storedDepth();
    static PeloxDesignSystem::WidgetBorder storedBorder();

    static void store(PeloxDesignSystem::WidgetDepth depth);
    static void store(PeloxDesignSystem::WidgetBorder border);

    // Emits changed() after every store().
    static WidgetAppearancePreference& notifier();

signals:
    void changed();

private:
    WidgetAppearancePreference() = default;
};

} // namespace PeloxWidgetTheme
