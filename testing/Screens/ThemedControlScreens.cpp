// Screens of the themed control wrappers: buttons and the system buttons;
// menus, control groups, links and share links; checkboxes, radio groups
// and toggles; sliders, steppers, pickers and colour pickers; date pickers;
// and the wrappers' preview pages.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/Kit/Themed/Controls/ControlPreviews.h"
#include "PeloxComponents/Kit/Themed/Controls/Gallery/ThemedControlsGallery.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace Screens {

namespace {

using PeloxComponents::Kit::ThemedControlsSection;

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> themedControlsSection(ThemedControlsSection section) {
    return [section](ScreenFixture& fixture) {
        return fixture.panel(
            [section](QWidget* parent) { return PeloxComponents::Kit::makeThemedControlsSection(section, parent); });
    };
}

// Eight preview pages of the control wrappers, from `first` on, four a row.
std::function<std::unique_ptr<QWidget>(ScreenFixture&)> themedControlPreviewSheet(std::size_t first) {
    return [first](ScreenFixture& fixture) {
        return fixture.panel([first](QWidget* parent) {
            auto* sheet = new PeloxComponents::Themed<QWidget>(parent);
            auto* grid = new QGridLayout(sheet);
            grid->setContentsMargins(12, 12, 12, 12);
            grid->setSpacing(12);
            const PeloxComponents::Kit::ThemedPreviewList previews = PeloxComponents::Kit::themedControlPreviews();
            for (std::size_t index = first; index < std::min(previews.size(), first + 8); ++index) {
                auto* frame = new QFrame(sheet);
                frame->setFrameShape(QFrame::StyledPanel);
                auto* inside = new QVBoxLayout(frame);
                inside->setContentsMargins(0, 0, 0, 0);
                inside->addWidget(previews[index].build());
                const int slot = static_cast<int>(index - first);
                grid->addWidget(frame, slot / 4, slot % 4);
            }
            return sheet;
        });
    };
}

} // namespace

void registerThemedControlScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("themed-controls-buttons"), size, themedControlsSection(ThemedControlsSection::buttons));
    screens.add(QStringLiteral("themed-controls-menus"), size, themedControlsSection(ThemedControlsSection::menusAndLinks));
    screens.add(QStringLiteral("themed-controls-choices"), size, themedControlsSection(ThemedControlsSection::choices));
    screens.add(QStringLiteral("themed-controls-values"), size, themedControlsSection(ThemedControlsSection::values));
    screens.add(QStringLiteral("themed-controls-dates"), size, themedControlsSection(ThemedControlsSection::dates));
    // The preview pages the component gallery shows, eight a screen.
    screens.add(QStringLiteral("themed-controls-previews-1"), size, themedControlPreviewSheet(0));
    screens.add(QStringLiteral("themed-controls-previews-2"), size, themedControlPreviewSheet(8));
}

} // namespace Screens
