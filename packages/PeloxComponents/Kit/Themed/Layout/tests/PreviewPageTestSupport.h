// Shared pieces of the further-page tests: finding a page's samples and
// texts, and the table row that checks one page.
#pragma once

#include "PeloxComponents/Kit/Themed/Gauges/ThemedGauge.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedPhotosPicker.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace PreviewPageTests {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;

template <typename Widget>
QList<Widget*> pageSamples(const QWidget& page) {
    return page.findChildren<Widget*>();
}

inline QString pageHeading(const QWidget& page) {
    const auto* heading = page.findChild<ThemedText*>(QStringLiteral("themed.preview.heading"));
    return heading ? heading->text() : QString();
}

// The texts of the page in the order they were made, heading aside.
inline QStringList pageTexts(const QWidget& page) {
    QStringList texts;
    for (const ThemedText* text : page.findChildren<ThemedText*>()) {
        if (text->objectName() != QStringLiteral("themed.preview.heading")) {
            texts.append(text->text());
        }
    }
    return texts;
}

// The selection limits of the page's pickers, in order (-1: no limit).
inline QList<int> pickerLimits(const QWidget& page) {
    QList<int> limits;
    for (const ThemedPhotosPicker* picker : page.findChildren<ThemedPhotosPicker*>()) {
        limits.append(picker->viewModel()->model().maxSelectionCount.value_or(-1));
    }
    return limits;
}

// The applied gaps of the page's stacks, in order.
template <typename Stack>
QList<int> stackGaps(const QWidget& page) {
    QList<int> gaps;
    for (const Stack* stack : page.findChildren<Stack*>()) {
        gaps.append(stack->appliedSpacing());
    }
    return gaps;
}

inline QStringList gaugeTitles(const QWidget& page) {
    QStringList titles;
    for (const ThemedGauge* gauge : page.findChildren<ThemedGauge*>()) {
        titles.append(gauge->look().showsTitleRow ? gauge->look().title : QStringLiteral("-"));
    }
    return titles;
}

// One further page: its id, its heading (empty: none) and what it shows.
struct PageCase {
    const char* id;
    const char* heading;
    std::function<void(const QWidget&)> check;
};

const std::vector<PageCase>& layoutPageCases();
const std::vector<PageCase>& indicatorPageCases();
const std::vector<PageCase>& navigationPageCases();

} // namespace PreviewPageTests
