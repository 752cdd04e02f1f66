// The further sample pages of the tab section: its styles and layouts, a row
// with badges, and the interactive demo, a tab bar of four sections over a
// content area with two badge counters.
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviewSupport.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedDividerSpacer.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedImage.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabSection.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace PeloxComponents::Kit {

using namespace LayoutPreviewKit;
using namespace Symbols::Literals;

namespace {

using SectionStyle = ThemedTabSectionTheme::Style;
using SectionLayout = ThemedTabSectionTheme::Layout;

// Wide enough for the longest title at every layout.
constexpr int tabSectionPreviewWidth = 110;

// Pairs a tab's title with its symbol name, so the bar items of the samples and of the demo can be
// built in a loop from one table.
struct TabSectionEntry {
    QString title;
    QString icon;
};

// The position in this array is the index that sectionGroup compares with its selected argument: 0
// is Home, 1 Search, 2 Activity, 3 Profile. The array is built anew on each call, so the titles
// are translated at that moment rather than once at start-up. The extra pair of braces belongs to
// the plain array inside std::array.
std::array<TabSectionEntry, 4> sampleTabs() {
    return {{{QObject::tr("Home"), QString::fromLatin1("house.fill"_symbol)},
             {QObject::tr("Search"), QString::fromLatin1("magnifyingglass"_symbol)},
             {QObject::tr("Activity"), QString::fromLatin1("bell.fill"_symbol)},
             {QObject::tr("Profile"), QString::fromLatin1("person.fill"_symbol)}}};
}

// Makes one tab item for the static rows as well as the demo's bar. The item is returned without a
// parent, so the caller has to put it into a layout or otherwise take it over. Leaving out onTap
// passes an empty action, which is what the static samples do.
ThemedTabSection* tabSectionSample(const QString& title, const QString& icon, std::optional<QString> badge, bool selected,
                                   ThemedTabSectionTheme theme, ThemedTabSectionViewModel::Action onTap = {}) {
    auto* section = new ThemedTabSection(title, icon, std::move(badge), selected, theme, std::move(onTap));
    section->setMinimumWidth(tabSectionPreviewWidth);
    return section;
}

// A headline over one row of the four sample tabs, one of them selected.
QWidget* sectionGroup(const QString& title, int spacing, int selected, SectionStyle style, SectionLayout layout) {
    QList<QWidget*> sections;
    // Counts along with the range loop, because the entries themselves carry no index.
    int index = 0;
    for (const TabSectionEntry& tab : sampleTabs()) {
        // The postfix increment compares the old value and then moves on, so with selected = 1
        // Home compares 0, Search compares 1 and is marked. A value outside 0 to 3 would leave the
        // whole row unselected.
        sections.append(tabSectionSample(tab.title, tab.icon, std::nullopt, index++ == selected, {style, layout}));
    }
    return previewColumn(12, {previewText(title, FontRole::headline), previewRow(spacing, sections)});
}

// Draws a system symbol in a square of the given side, tinted with the colour that
// previewSystemColor finds for the name. The symbol name is read as Latin-1, which fits the
// literals passed here.
QWidget* demoSymbol(const char* name, double side, const char* color) {
    return new ThemedImage(ThemedImageModel::systemImage(QString::fromLatin1(name)),
                           ThemedImageTheme{{side, side}, ThemedImageTheme::TintStyle::custom(previewSystemColor(color)), true});
}

// A tab bar of Home, Messages, Notifications and Profile over their
// content; the Messages and Notifications tabs carry their counters as
// badges until "Mark All Read" and "Clear All" drop them to 0.
class InteractiveTabSectionDemo final : public ThemedSurface {
public:
    // Builds the stack of pages first, then the bar items, and calls refresh last. The pages,
    // counter texts and items start without their real state; that first refresh fills them from
    // the member defaults, so there is one path for the initial state and for later changes.
    InteractiveTabSectionDemo() : ThemedSurface(ColorRole::primaryBackground) {
        setObjectName(QStringLiteral("themed-tab-section.interactive-preview"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        m_content = new QStackedWidget;
        m_content->setObjectName(QStringLiteral("tabSectionDemo.content"));
        m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The stretch of 1 hands spare height to the pages, while the divider and the bar below
        // them, added without stretch, stay at the bottom edge.
        column->addWidget(m_content, 1);
        column->addWidget(new ThemedDivider(ThemedDividerModel::default_()));
        auto* bar = new QWidget;
        auto* items = new QHBoxLayout(bar);
        items->setContentsMargins(12, 8, 12, 8);
        items->setSpacing(8);
        column->addWidget(bar);

        // Pages go in by position: Home 0, Messages 1, Notifications 2, Profile 3. This order must
        // match the tabs array below, since refresh uses the same m_selected for the marked item
        // and for the shown page.
        m_content->addWidget(contentPage(20, {demoSymbol("house.fill"_symbol, 60, "blue"),
                                              previewText(QObject::tr("Home"), FontRole::title1)}));
        // Created empty on purpose of order: the wording depends on the counter and is written by
        // refresh, which needs this pointer to be set before it runs.
        m_messageText = new ThemedText({}, FontRole::body, ColorRole::secondaryText);
        m_messageText->setObjectName(QStringLiteral("tabSectionDemo.messageText"));
        auto* markRead = new QPushButton(QObject::tr("Mark All Read"));
        markRead->setObjectName(QStringLiteral("tabSectionDemo.markAllRead"));
        markRead->setDefault(true);
        // Handlers change the counter and leave every visible effect to refresh, so the badge and
        // the sentence on the page can't drift apart. Passing this as the context object ends the
        // connection when the demo is destroyed.
        QObject::connect(markRead, &QPushButton::clicked, this, [this] {
            m_messageCount = 0;
            refresh();
        });
        m_content->addWidget(contentPage(20, {demoSymbol("message.fill"_symbol, 60, "green"),
                                              previewText(QObject::tr("Messages"), FontRole::title1), m_messageText, markRead}));
        m_notificationText = new ThemedText({}, FontRole::body, ColorRole::secondaryText);
        m_notificationText->setObjectName(QStringLiteral("tabSectionDemo.notificationText"));
        auto* clearAll = new QPushButton(QObject::tr("Clear All"));
        clearAll->setObjectName(QStringLiteral("tabSectionDemo.clearAll"));
        clearAll->setDefault(true);
        QObject::connect(clearAll, &QPushButton::clicked, this, [this] {
            m_notificationCount = 0;
            refresh();
        });
        m_content->addWidget(contentPage(20, {demoSymbol("bell.fill"_symbol, 60, "orange"),
                                              previewText(QObject::tr("Notifications"), FontRole::title1), m_notificationText,
                                              clearAll}));
        m_content->addWidget(contentPage(20, {demoSymbol("person.circle.fill"_symbol, 80, "purple"),
                                              previewText(QObject::tr("Profile"), FontRole::title1)}));

        // Same order as the pages added above and as the badges array in refresh. Inserting a tab
        // means changing all three, the size of m_items and both loops that run to 4.
        const std::array<TabSectionEntry, 4> tabs{{{QObject::tr("Home"), QString::fromLatin1("house.fill"_symbol)},
                                                   {QObject::tr("Messages"), QString::fromLatin1("message.fill"_symbol)},
                                                   {QObject::tr("Notifications"), QString::fromLatin1("bell.fill"_symbol)},
                                                   {QObject::tr("Profile"), QString::fromLatin1("person.fill"_symbol)}}};
        for (int index = 0; index < 4; ++index) {
            // Every item starts unselected and without a badge, as refresh sets both. The action
            // captures index by value, so each item keeps its own number after the loop has ended,
            // and this stays valid because the items end up as descendants of the demo.
            auto* item = tabSectionSample(tabs[index].title, tabs[index].icon, std::nullopt, false,
                                          ThemedTabSectionTheme::standard(), [this, index] {
                                              m_selected = index;
                                              refresh();
                                          });
            item->setObjectName(QStringLiteral("tabSectionDemo.item%1").arg(index));
            items->addWidget(item);
            m_items[index] = item;
        }
        // Must come after the loop: refresh dereferences all four entries of m_items as well as
        // both text widgets, which are null until they are created above.
        refresh();
    }

private:
    // Stacks the views in the middle of a new page. The equal stretches before and after them
    // share the spare height, which centres the group vertically, and adding a view to the layout
    // makes it a child of the page.
    static QWidget* contentPage(int spacing, const QList<QWidget*>& views) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->addStretch(1);
        layout->setSpacing(spacing);
        for (QWidget* view : views) {
            layout->addWidget(view, 0, Qt::AlignHCenter);
        }
        layout->addStretch(1);
        return page;
    }

    // The badge of a counter: its digits while above 0, else none.
    static std::optional<QString> counterBadge(qint64 count) {
        // Plain digits without group separators: 12 gives "12", and 0 gives no badge at all rather
        // than a "0".
        return count > 0 ? std::optional<QString>(QString::number(count)) : std::nullopt;
    }

    // Pushes the selection and both counters into the widgets. It rewrites everything from the
    // members instead of tracking what changed, so any handler may call it after altering a
    // member, and calling it twice gives the same result.
    void refresh() {
        const std::optional<QString> badges[] = {std::nullopt, counterBadge(m_messageCount), counterBadge(m_notificationCount),
                                                 std::nullopt};
        for (int index = 0; index < 4; ++index) {
            ThemedTabSectionViewModel* viewModel = m_items[index]->viewModel();
            // Works on a copy of the item's model and replaces just the badge, so title and icon
            // go back unchanged.
            ThemedTabSectionModel model = viewModel->model();
            model.badge = badges[index];
            viewModel->setModel(model);
            viewModel->setSelected(index == m_selected);
        }
        // The sentence formats the number by the default locale, unlike the badge: 1200 would read
        // "1,200" here under US English, but "1200" on the tab.
        m_messageText->setText(QObject::tr("%1 unread messages").arg(QLocale().toString(m_messageCount)));
        m_notificationText->setText(QObject::tr("%1 new notifications").arg(QLocale().toString(m_notificationCount)));
        m_content->setCurrentIndex(m_selected);
    }

    QStackedWidget* m_content = nullptr;
    ThemedText* m_messageText = nullptr;
    ThemedText* m_notificationText = nullptr;
    // Entry i belongs to page i of m_content; the null entries are filled by the constructor
    // before refresh first reads them.
    std::array<ThemedTabSection*, 4> m_items{};
    int m_selected = 0;
    // Starting values that make both badges visible at first, 5 and 12. The handlers set them to 0
    // and nothing raises them again.
    qint64 m_messageCount = 5;
    qint64 m_notificationCount = 12;
};

} // namespace

// Varies the style while the layout stays comfortable, so differences between the rows come from
// the style alone. The selected index moves through 0, 1, 2 and back to 0, showing the marked
// state on different tabs.
QWidget* makeThemedTabSectionStylesPreview() {
    return scrollingPreviewPage(
        QStringLiteral("themed-tab-section.styles-preview"), 32, {},
        {sectionGroup(QObject::tr("Standard Style"), 12, 0, SectionStyle::standard, SectionLayout::comfortable),
         sectionGroup(QObject::tr("Prominent Style"), 12, 1, SectionStyle::prominent, SectionLayout::comfortable),
         sectionGroup(QObject::tr("Minimal Style"), 12, 2, SectionStyle::minimal, SectionLayout::comfortable),
         sectionGroup(QObject::tr("Pill Style"), 12, 0, SectionStyle::pill, SectionLayout::comfortable)});
}

// The counterpart with the style held at standard. The gap between tabs grows together with the
// layout, 8, 12 and 16, so each row is spaced to suit its density.
QWidget* makeThemedTabSectionLayoutsPreview() {
    return previewPage(QStringLiteral("themed-tab-section.layouts-preview"), 32, {},
                       {sectionGroup(QObject::tr("Compact Layout"), 8, 0, SectionStyle::standard, SectionLayout::compact),
                        sectionGroup(QObject::tr("Comfortable Layout"), 12, 1, SectionStyle::standard,
                                     SectionLayout::comfortable),
                        sectionGroup(QObject::tr("Spacious Layout"), 16, 2, SectionStyle::standard, SectionLayout::spacious)});
}

// A still picture with fixed badge strings, which equal the interactive demo's starting counters.
// No action is passed, so a tap has no handler from here.
QWidget* makeThemedTabSectionBadgesPreview() {
    const ThemedTabSectionTheme& standard = ThemedTabSectionTheme::standard();
    return previewPage(
        QStringLiteral("themed-tab-section.badges-preview"), 20, QObject::tr("Tab Sections with Badges"),
        {previewRow(12, {tabSectionSample(QObject::tr("Home"), QString::fromLatin1("house.fill"_symbol), std::nullopt, false,
                                          standard),
                         tabSectionSample(QObject::tr("Messages"), QString::fromLatin1("message.fill"_symbol),
                                          QStringLiteral("5"), true, standard),
                         tabSectionSample(QObject::tr("Notifications"), QString::fromLatin1("bell.fill"_symbol),
                                          QStringLiteral("12"), false, standard),
                         tabSectionSample(QObject::tr("Profile"), QString::fromLatin1("person.fill"_symbol), std::nullopt,
                                          false, standard)})});
}

// The demo comes back without a parent; whoever asked for the page has to adopt it.
QWidget* makeThemedTabSectionInteractivePreview() { return new InteractiveTabSectionDemo; }

} // namespace PeloxComponents::Kit
