// Screens of the themed control wrappers: buttons and the system buttons;
// menus, control groups, links and share links; checkboxes, radio groups
// and toggles; sliders, steppers, pickers and colour pickers; date pickers;
// and the wrappers' preview pages, the gallery's and the further ones.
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

// Eight preview pages of a list, from `first` on, four a row.
std::function<std::unique_ptr<QWidget>(ScreenFixture&)> themedControlPreviewSheet(
    PeloxComponents::Kit::ThemedPreviewList (*list)(), std::size_t first) {
    return [list, first](ScreenFixture& fixture) {
        return fixture.panel([list, first](QWidget* parent) {
            auto* sheet = new PeloxComponents::Themed<QWidget>(parent);
            auto* grid = new QGridLayout(sheet);
            grid->setContentsMargins(12, 12, 12, 12);
            grid->setSpacing(12);
            const PeloxComponents::Kit::ThemedPreviewList previews = list();
            for (std::size_t index = first; index < std::min(previews.size(), first + 8); ++index) {
                auto* frame = new QFrame(sheet);
                frame->setFrameShape(QFrame::StyledPanel);
                auto* inside = new QVBoxLayout(frame);
                inside->setContentsMargins(0, 0, 0, 0);
                inside->addWidget(previews[index].build());
                const int slot = static_cast<int>(index - first);
                grid->addWidget(frame, slot / 4, slot % 4);
            }
            // A short last sheet keeps the cells of the full ones.
            for (int column = 0; column < 4; ++column) {
                grid->setColumnStretch(column, 1);
            }
            for (int row = 0; row < 2; ++row) {
                grid->setRowStretch(row, 1);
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
    screens.add(QStringLiteral("themed-controls-previews-1"), size,
                themedControlPreviewSheet(PeloxComponents::Kit::themedControlPreviews, 0));
    screens.add(QStringLiteral("themed-controls-previews-2"), size,
                themedControlPreviewSheet(PeloxComponents::Kit::themedControlPreviews, 8));
    // The further pages of every wrapper, in list order, eight a screen.
    const std::size_t pages = PeloxComponents::Kit::themedControlPreviewPages().size();
    for (std::size_t first = 0; first < pages; first += 8) {
        screens.add(QStringLiteral("themed-controls-pages-%1").arg(first / 8 + 1), size,
                    themedControlPreviewSheet(PeloxComponents::Kit::themedControlPreviewPages, first));
    }
}

} // namespace Screens
