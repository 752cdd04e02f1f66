// The developer gallery of the themed layout, indicator, media and
// navigation wrappers: one scrolling page per area with each wrapper's main
// states. The Settings window's developer page opens it and the screen
// renderer draws each page on its own. Nothing here reaches the network: the
// sample image is a local resource.
#pragma once

#include <QString>

class QWidget;

namespace PeloxComponents::Kit {

enum class ThemedWrapperSection { layout, indicators, media, navigation };

QString themedWrapperSectionTitle(ThemedWrapperSection section);
QWidget* makeThemedWrapperSection(ThemedWrapperSection section, QWidget* parent = nullptr);
QWidget* makeThemedWrapperGallery(QWidget* parent = nullptr);
// The local sample image's resource path.
QString themedSampleImagePath();

} // namespace PeloxComponents::Kit
