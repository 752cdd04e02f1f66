// A sample dashboard of catalog cards for looking at the card grid: a grid
// store over the built-in catalog with a fixed default layout (cards in
// several sizes and one placement of a retired card, which shows the
// "Unavailable card" placeholder), kept in memory only, shown by a
// CardGridView with the subtle gradient wash. In edit mode every card carries
// its edit overlay. The screens program and tests build it; the developer
// pages show it with a "Customize Dashboard…" button that opens the card
// picker over the same store, with the catalog's samples as previews.
#pragma once

#include "CardGridKit/CardGridStore.h"

#include <memory>

class QWidget;

namespace CardGridViews {

class CardGridView;

struct SampleDashboard {
    QWidget* widget = nullptr;
    CardGridView* grid = nullptr;
    std::shared_ptr<CardGridKit::CardGridStore> store;
};

SampleDashboard buildSampleDashboard(QWidget* parent = nullptr, bool editing = false);
// The widget alone, for hosts that only show it.
QWidget* makeSampleDashboard(QWidget* parent = nullptr, bool editing = false);
// The dashboard under a toolbar whose "Customize Dashboard…" button
// ("sampleDashboardCustomize") opens the card picker.
QWidget* makeCustomizableSampleDashboard(QWidget* parent = nullptr);

} // namespace CardGridViews
