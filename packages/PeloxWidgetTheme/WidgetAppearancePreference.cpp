/*
 * Reads and writes two widget appearance choices as raw strings in QSettings and announces each
 * write. Reads turn the string back into an enum value, or into the default when it is not
 * recognised. Writes save first and emit afterwards, so a listener that reads the settings in its
 * slot gets the new value.
 */
#include "PeloxWidgetTheme/WidgetAppearancePreference.h"

#include <QSettings>

namespace PeloxWidgetTheme {

using PeloxDesignSystem::WidgetBorder;
using PeloxDesignSystem::WidgetDepth;

WidgetDepth WidgetAppearancePreference::depth(const QSettings& settings) {
    // The byte array needs a name, because the string_view below points into its memory.
    const QByteArray raw = settings.value(depthKey()).toString().toUtf8();
    return PeloxDesignSystem::widgetDepthFromRaw(std::string_view(raw.constData(), raw.size())).value_or(defaultDepth);
}

WidgetBorder WidgetAppearancePreference::border(const QSettings& settings) {
    const QByteArray raw = settings.value(borderKey()).toString().toUtf8();
    return PeloxDesignSystem::widgetBorderFromRaw(std::string_view(raw.constData(), raw.size())).value_or(defaultBorder);
}

WidgetDepth WidgetAppearancePreference::storedDepth() {
    return depth(QSettings());
}

WidgetBorder WidgetAppearancePreference::storedBorder() {
    return border(QSettings());
}

void WidgetAppearancePreference::store(WidgetDepth depth) {
    const std::string_view raw = PeloxDesignSystem::rawValue(depth);
    // The length is passed along because a string_view need not end in a null character.
    QSettings().setValue(depthKey(), QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())));
    emit notifier().changed();
}

void WidgetAppearancePreference::store(WidgetBorder border) {
    const std::string_view raw = PeloxDesignSystem::rawValue(border);
    QSettings().setValue(borderKey(), QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())));
    emit notifier().changed();
}

WidgetAppearancePreference& WidgetAppearancePreference::notifier() {
    // Created on first use and never deleted, so it stays valid while other static objects are
    // destroyed at exit.
    static WidgetAppearancePreference* instance = new WidgetAppearancePreference;
    return *instance;
}

} // namespace PeloxWidgetTheme

#include "moc_WidgetAppearancePreference.cpp"
