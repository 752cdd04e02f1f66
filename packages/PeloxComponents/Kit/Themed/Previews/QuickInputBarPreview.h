// The quick input bar's preview pages: three bars in the application theme
// (the one the gallery shows), one bar per theme preset, and bars with
// accessory images and buttons. Each call builds fresh view models; no bar
// has a submit action.
#pragma once

class QWidget;

namespace PeloxComponents::Kit {

QWidget* makeQuickInputBarPreview();
QWidget* makeQuickInputBarThemePresetsPreview();
QWidget* makeQuickInputBarWithButtonsPreview();

} // namespace PeloxComponents::Kit
