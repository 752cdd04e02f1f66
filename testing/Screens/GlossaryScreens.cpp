// Screens of the Term Library section in the main window (the full list, a
// search, a term's page pushed from the list) and of a term popover beside the
// marks that open it.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Glossary/TermLibraryView.h"
#include "Corvak/Glossary/TermNavigationStack.h"
#include "Corvak/Glossary/TermPopover.h"
#include "Corvak/Glossary/TermText.h"
#include "Corvak/Glossary/TermTipGallery.h"
#include "GlossaryKit/TermLibrary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Screens {

namespace {

using Build = std::function<std::unique_ptr<QWidget>(ScreenFixture&)>;

// The main window at the Term Library, after `change` has run on its library view.
Build termLibrary(std::function<void(Corvak::TermLibraryView&)> change) {
    return [change](ScreenFixture& fixture) {
        auto window = fixture.mainWindow(Corvak::AppSection::termLibrary);
        if (auto* view = window->findChild<Corvak::TermLibraryView*>()) change(*view);
        fixture.settle(std::chrono::milliseconds(300));
        return window;
    };
}

std::unique_ptr<QWidget> popover(ScreenFixture& fixture) {
    return fixture.panel([](QWidget* parent) -> QWidget* {
        auto* view = new QWidget(parent);
        auto* layout = new QHBoxLayout(view);
        auto* marks = new QVBoxLayout;
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(QStringLiteral("Target a"), view));
        line->addWidget(new Corvak::TermText(QStringLiteral("delta"), std::nullopt, view));
        line->addWidget(new QLabel(QStringLiteral("of 0.45-0.60 with a"), view));
        line->addWidget(new Corvak::TermText(QStringLiteral("strike"), QStringLiteral("K"), view));
        line->addWidget(new QLabel(QStringLiteral("near"), view));
        line->addWidget(new Corvak::InlineTermText(QStringLiteral("the money"), QStringLiteral("atm"), view));
        line->addStretch(1);
        marks->addLayout(line);
        marks->addStretch(1);
        layout->addLayout(marks, 1);
        auto* shown = new Corvak::TermPopover(*GlossaryKit::TermLibrary::termForKey("delta"), view);
        shown->setFixedSize(380, 520);
        layout->addWidget(shown, 0, Qt::AlignTop);
        return view;
    });
}

} // namespace

void registerGlossaryScreens(ScreenRegistry& screens) {
    const auto size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("termlibrary"), size, termLibrary([](Corvak::TermLibraryView&) {}));
    screens.add(QStringLiteral("termlibrary-search"), size,
                termLibrary([](Corvak::TermLibraryView& view) { view.setSearchText(QStringLiteral("ratio")); }));
    screens.add(QStringLiteral("term-detail"), size, termLibrary([](Corvak::TermLibraryView& view) {
                    if (auto* stack = Corvak::TermNavigationStack::of(&view)) stack->push({QStringLiteral("mri")});
                }));
    screens.add(QStringLiteral("term-popover"), size, popover);
    screens.add(QStringLiteral("term-tips"), size, [size](ScreenFixture& fixture) {
        return fixture.panel([size](QWidget* parent) -> QWidget* {
            QWidget* stack = Corvak::TermTipGallery::section(parent);
            // The panel stacks its view at the top: fill the window's height.
            stack->setMinimumHeight(size.height() - 48);
            return stack;
        });
    });
}

} // namespace Screens
