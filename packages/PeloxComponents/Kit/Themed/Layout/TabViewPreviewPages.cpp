// The further sample pages of the tab view: a standard-appearance set of
// four tabs, two paged sets with and without page indicators, and the
// interactive demo whose Messages and Activity tabs carry counters as badges.
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviewSupport.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedDividerSpacer.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedImage.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabSection.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedTabView.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QLocale>
#include <QObject>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <optional>

namespace PeloxComponents::Kit {

using namespace LayoutPreviewKit;
using namespace Symbols::Literals;

namespace {

// The size every tab view sample is drawn at.
constexpr QSize tabViewPreviewSize(720, 560);

// An empty colour falls back to the theme's secondary tint, as the Search page uses it; otherwise
// the name is looked up with previewSystemColor. The pointer inside a filled optional is used
// unchecked, so it must be a real string.
QWidget* tabSymbol(const QString& name, double side, std::optional<const char*> color) {
    const ThemedImageTheme::TintStyle tint = color ? ThemedImageTheme::TintStyle::custom(previewSystemColor(*color))
                                                   : ThemedImageTheme::TintStyle::of(ThemedImageTheme::TintStyle::Kind::secondary);
    return new ThemedImage(ThemedImageModel::systemImage(name), ThemedImageTheme{{side, side}, tint, true});
}

// Centres the views as one group, by equal stretches above and below and by horizontal alignment
// of each view. The views become children of the returned box, so a widget may be handed to one
// column only.
QWidget* tabColumn(int spacing, const QList<QWidget*>& views) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(spacing);
    layout->addStretch(1);
    for (QWidget* view : views) {
        layout->addWidget(view, 0, Qt::AlignHCenter);
    }
    layout->addStretch(1);
    return box;
}

// A titled page over its root view, as a navigation stack shows it.
QWidget* titledTab(const QString& title, QWidget* root) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // The bottom margin is 0 so that the root view, such as a scrolling list, runs down to the
    // lower edge of the page.
    layout->setContentsMargins(previewPadding, previewPadding, previewPadding, 0);
    layout->addWidget(previewText(title, FontRole::largeTitle));
    // The stretch gives the root all height the title doesn't need.
    layout->addWidget(root, 1);
    return page;
}

// A scrolling list of plain rows with dividers between them.
QWidget* tabList(const QStringList& rows) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    for (int index = 0; index < rows.size(); ++index) {
        // A divider goes in front of every row but the first, so three rows get two dividers and
        // an empty list gets none.
        if (index > 0) {
            column->addWidget(new ThemedDivider(ThemedDividerModel::default_()));
        }
        column->addWidget(previewText(rows[index]));
    }
    // Takes up the spare height when the rows are shorter than the viewport; without it the layout
    // would spread them apart.
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the scroll area resize the content with its viewport, so rows and dividers span the
    // full width; otherwise the content would keep its own size. The content is handed over after
    // its layout is filled, and the scroll area then owns it.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

QWidget* profileCard(QWidget* text) {
    return tabColumn(8, {tabSymbol(QString::fromLatin1("person.circle.fill"_symbol), 80, "blue"), text});
}

// Shared by the paged and the standard samples, which differ in style, theme and the content
// builder they pass in.
ThemedTabView* sampleTabView(ThemedTabViewModel::TabStyle style, const ThemedTabViewTheme& theme,
                             const ThemedTabContent& content) {
    auto* viewModel = new ThemedTabViewViewModel({style, true, true});
    auto* tabs = new ThemedTabView(viewModel, theme, content);
    // The view model has to exist before the view that takes it, so it is created without a parent
    // and adopted afterwards; from then on it is deleted together with the tab view.
    viewModel->setParent(tabs);
    tabs->setFixedSize(tabViewPreviewSize);
    return tabs;
}

// Builds a page-style tab view of five numbered pages. The builder captures color as a bare
// pointer, so the string must outlive any later run of the builder; the callers pass literals,
// which last for the whole program.
QWidget* pagedTabs(const QString& id, const ThemedTabViewTheme& theme, const char* color, bool caption) {
    auto* tabs = sampleTabView(ThemedTabViewModel::TabStyle::page, theme, [color, caption] {
        QList<ThemedTabPage> pages;
        for (int number = 1; number <= 5; ++number) {
            QList<QWidget*> views{numberedCircleSymbol(number, 80, previewSystemColor(color)),
                                  previewText(QObject::tr("Page %1").arg(number), FontRole::title1)};
            // Adds a third line under the number and title, used by the variant whose theme hides
            // the indicators.
            if (caption) {
                views.append(previewCaption(QObject::tr("No page indicators")));
            }
            pages.append({QObject::tr("Page %1").arg(number), QString::fromLatin1("circle.fill"_symbol), tabColumn(8, views)});
        }
        return pages;
    });
    return previewPage(id, 0, {}, {tabs});
}

// Four tabs whose Messages and Activity items show the unread and new
// counts; "Add Notification" raises one, "Mark All Read" clears the other.
class InteractiveTabViewDemo final : public ThemedSurface {
public:
    // The order matters here: buttons and counter texts are created first because the content
    // builder places them on the pages, then the tab view, and refresh comes last because it
    // reaches through m_tabs and writes both texts.
    InteractiveTabViewDemo() : ThemedSurface(ColorRole::primaryBackground) {
        setObjectName(QStringLiteral("themed-tab-view.interactive-preview"));
        // Given the demo as its parent at once, so unlike in sampleTabView no later setParent is
        // needed.
        m_viewModel = new ThemedTabViewViewModel({ThemedTabViewModel::TabStyle::automatic, true, true}, this);
        auto* add = new QPushButton(QObject::tr("Add Notification"));
        add->setObjectName(QStringLiteral("tabViewDemo.addNotification"));
        add->setDefault(true);
        // Raises the counter before refresh, so from the starting 3 the first click shows 4 on the
        // Activity tab and in its text.
        QObject::connect(add, &QPushButton::clicked, this, [this] {
            ++m_notificationCount;
            refresh();
        });
        auto* markRead = new QPushButton(QObject::tr("Mark All Read"));
        markRead->setObjectName(QStringLiteral("tabViewDemo.markAllRead"));
        QObject::connect(markRead, &QPushButton::clicked, this, [this] {
            m_messageCount = 0;
            refresh();
        });
        m_messageText = new ThemedText({}, FontRole::body, ColorRole::secondaryText);
        m_messageText->setObjectName(QStringLiteral("tabViewDemo.messageText"));
        m_notificationText = new ThemedText({}, FontRole::body, ColorRole::secondaryText);
        m_notificationText->setObjectName(QStringLiteral("tabViewDemo.notificationText"));
        // The builder captures the local button pointers by reference and places widgets that
        // exist once, so it is meant for a single run while this constructor is active. The order
        // of its pages fixes the indices that refresh passes to setBadge.
        m_tabs = new ThemedTabView(m_viewModel, ThemedTabViewTheme::standard(), [&] {
            return QList<ThemedTabPage>{
                {QObject::tr("Home"), QString::fromLatin1("house.fill"_symbol),
                 titledTab(QObject::tr("Home"),
                           tabColumn(20, {previewText(QObject::tr("Home View"), FontRole::largeTitle), add}))},
                {QObject::tr("Messages"), QString::fromLatin1("message.fill"_symbol),
                 titledTab(QObject::tr("Messages"),
                           tabColumn(20, {previewText(QObject::tr("Messages View"), FontRole::largeTitle), m_messageText,
                                          markRead}))},
                {QObject::tr("Activity"), QString::fromLatin1("bell.fill"_symbol),
                 titledTab(QObject::tr("Activity"),
                           tabColumn(8, {previewText(QObject::tr("Activity View"), FontRole::largeTitle),
                                         m_notificationText}))},
                {QObject::tr("Profile"), QString::fromLatin1("person.fill"_symbol),
                 titledTab(QObject::tr("Profile"),
                           profileCard(previewText(QStringLiteral("Alex Example"), FontRole::title1)))}};
        });
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_tabs);
        // A lower bound rather than the fixed size of the other samples, so the demo can grow with
        // its window.
        setMinimumSize(tabViewPreviewSize);
        refresh();
    }

private:
    // Changes the badge of one tab item and keeps the rest of its model by copying it first. If
    // the tab view has no item at that index the call does nothing, while the counter texts on the
    // pages are still updated by refresh.
    void setBadge(int index, std::optional<QString> badge) {
        ThemedTabSection* item = m_tabs->tabItem(index);
        if (item == nullptr) {
            return;
        }
        ThemedTabSectionModel model = item->viewModel()->model();
        model.badge = std::move(badge);
        item->viewModel()->setModel(model);
    }

    // Index 1 is Messages and 2 is Activity, as listed in the constructor. Both handlers end here,
    // so the badges and the page texts are rewritten together from the counters.
    void refresh() {
        setBadge(1, m_messageCount > 0 ? std::optional<QString>(QString::number(m_messageCount)) : std::nullopt);
        // Needs no test for 0, unlike the line above: this counter starts at 3 and is only ever
        // raised, whereas the message count can drop to 0 and must then lose its badge.
        setBadge(2, QString::number(m_notificationCount));
        m_messageText->setText(QObject::tr("%1 unread messages").arg(QLocale().toString(m_messageCount)));
        m_notificationText->setText(QObject::tr("%1 new notifications").arg(QLocale().toString(m_notificationCount)));
    }

    ThemedTabViewViewModel* m_viewModel = nullptr;
    ThemedTabView* m_tabs = nullptr;
    ThemedText* m_messageText = nullptr;
    ThemedText* m_notificationText = nullptr;
    // The badge and text of Activity follow this one, those of Messages the next; the starting
    // values 3 and 5 give both tabs a badge from the beginning.
    qint64 m_notificationCount = 3;
    qint64 m_messageCount = 5;
};

} // namespace

// The caption sits in a small wrapper whose top margin of 8 keeps it off the page edge, because
// the page itself is built with a spacing of 0 and would add no gap of its own. The wrapper's
// bottom margin is 0, so the tab view follows directly.
QWidget* makeThemedTabViewStandardAppearancePreview() {
    auto* caption = new QWidget;
    auto* captionLayout = new QVBoxLayout(caption);
    captionLayout->setContentsMargins(0, 8, 0, 0);
    captionLayout->addWidget(previewCaption(QObject::tr("Standard Appearance")));
    auto* tabs = sampleTabView(ThemedTabViewModel::TabStyle::automatic, ThemedTabViewTheme::standard(), [] {
        // Twenty rows, so that the Home list has enough content to scroll within the fixed sample
        // size; the Activity list below has three.
        QStringList items;
        for (int number = 1; number <= 20; ++number) {
            items.append(QObject::tr("Item %1").arg(number));
        }
        return QList<ThemedTabPage>{
            {QObject::tr("Home"), QString::fromLatin1("house.fill"_symbol), titledTab(QObject::tr("Home"), tabList(items))},
            {QObject::tr("Search"), QString::fromLatin1("magnifyingglass"_symbol),
             titledTab(QObject::tr("Search"),
                       tabColumn(8, {tabSymbol(QString::fromLatin1("magnifyingglass"_symbol), 50, std::nullopt),
                                     previewText(QObject::tr("Search"), FontRole::title2)}))},
            {QObject::tr("Activity"), QString::fromLatin1("bell.fill"_symbol),
             titledTab(QObject::tr("Activity"),
                       tabList({QObject::tr("Notifications"), QObject::tr("Messages"), QObject::tr("Activity")}))},
            {QObject::tr("Profile"), QString::fromLatin1("person.fill"_symbol),
             titledTab(QObject::tr("Profile"), profileCard(previewText(QObject::tr("Profile"), FontRole::title2)))}};
    });
    return previewPage(QStringLiteral("themed-tab-view.standard-appearance-preview"), 0, {}, {caption, tabs});
}

// Passes no caption, since the indicators themselves are what this sample shows; the variant below
// has none and says so on every page.
QWidget* makeThemedTabViewPageStylePreview() {
    return pagedTabs(QStringLiteral("themed-tab-view.page-style-preview"), ThemedTabViewTheme::pageIndicatorAlways(), "blue",
                     false);
}

QWidget* makeThemedTabViewPageStyleWithoutIndicatorsPreview() {
    return pagedTabs(QStringLiteral("themed-tab-view.page-style-without-indicators-preview"),
                     ThemedTabViewTheme::pageIndicatorNever(), "green", true);
}

// Returned without a parent, to be adopted by the caller.
QWidget* makeThemedTabViewInteractivePreview() { return new InteractiveTabViewDemo; }

} // namespace PeloxComponents::Kit
