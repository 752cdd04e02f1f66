// Screens of the design system showcase: the page at a laptop window, one
// picture per section (the long ones in several parts), each the page
// scrolled so the part stands at the top of the window.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "PeloxComponents/Showcase/DesignSystemShowcase.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace Screens {

namespace {

using PeloxComponents::Showcase::DesignSystemShowcase;

// Scrolls the page to `part` of the section `index` once it is shown and laid
// out: the section's top, then a window height less an overlap per part.
class ShowcaseScreenScroller final : public QObject {
public:
    ShowcaseScreenScroller(DesignSystemShowcase* page, int index, int part)
        : QObject(page), m_page(page), m_index(index), m_part(part) {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
            QTimer::singleShot(0, this, [this] { scroll(); });
        }
        return false;
    }

private:
    void scroll() {
        if (m_page == nullptr || m_page->widget() == nullptr) {
            return;
        }
        m_page->widget()->layout()->activate();
        const QList<QWidget*> sections = m_page->sections();
        if (m_index >= sections.size()) {
            return;
        }
        const int top = sections[m_index]->mapTo(m_page->widget(), QPoint(0, 0)).y() - 24;
        const int step = m_page->viewport()->height() - 80;
        m_page->verticalScrollBar()->setValue(std::max(0, top + m_part * step));
    }

    QPointer<DesignSystemShowcase> m_page;
    int m_index;
    int m_part;
};

std::function<std::unique_ptr<QWidget>(ScreenFixture&)> showcasePart(int index, int part) {
    return [index, part](ScreenFixture&) {
        auto window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto* page = new DesignSystemShowcase(PeloxComponents::Showcase::DesignSystemShowcaseContent::standard(),
                                              window.get());
        layout->addWidget(page);
        new ShowcaseScreenScroller(page, index, part);
        PeloxComponents::withThemeManager(window.get(), PeloxComponents::ThemeManager::shared());
        return window;
    };
}

} // namespace

void registerShowcaseScreens(ScreenRegistry& screens) {
    const QSize size = ScreenRegistry::mainWindowSize;
    // Parts per section, in page order: the long sections take several.
    const int parts[] = {1, 1, 1, 2, 1, 1, 2, 3, 1, 1};
    const QStringList names = PeloxComponents::Showcase::showcaseSectionNames();
    for (int index = 0; index < names.size(); ++index) {
        for (int part = 0; part < parts[index]; ++part) {
            const QString suffix = part == 0 ? QString() : QStringLiteral("-%1").arg(part + 1);
            screens.add(QStringLiteral("showcase-") + names[index] + suffix, size, showcasePart(index, part));
        }
    }
}

} // namespace Screens
