// The developer gallery of the themed container wrappers: each wrapper in its
// main states, in four sections (stacks and grids; lists, tables and
// outlines; forms, sections, disclosure groups and group boxes; empty
// states, the view that fits, gauges and timelines) on one scrolling page.
// The Settings window's developer page opens the page; the screen renderer
// draws each section on its own.
#pragma once

#include <QString>

class QWidget;

namespace PeloxComponents::Kit {

enum class ThemedContainerSection { stacks, collections, content, feedback };

QString themedContainerSectionTitle(ThemedContainerSection section);
QWidget* makeThemedContainerSection(ThemedContainerSection section, QWidget* parent = nullptr);
QWidget* makeThemedContainerGallery(QWidget* parent = nullptr);

} // namespace PeloxComponents::Kit
