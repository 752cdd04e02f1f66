// The further sample pages of the navigation stack and link: stack styles
// and title modes as tabs, the stack demo that goes deeper and back, the
// link variants, styles and features, and the link demo with its item pages.
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviewSupport.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationLink.h"
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationStack.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace PeloxComponents::Kit {

using namespace LayoutPreviewKit;
using namespace Symbols::Literals;

namespace {

using LinkVariant = ThemedNavigationLinkTheme::Variant;
using LinkStyle = ThemedNavigationLinkTheme::Style;

// The size every navigation sample is drawn at.
constexpr QSize navigationPreviewSize(720, 560);

// A scrolling column of the given rows.
QWidget* navigationList(const QList<QWidget*>& rows) {
    // The content widget starts without a parent. Its layout hands each row over to it, and
    // setWidget below hands it to the scroll area, so deleting the returned widget frees the whole
    // list.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QWidget* row : rows) {
        column->addWidget(row);
    }
    // The stretch takes the spare height, so a short list stays packed at the top instead of
    // spreading its rows.
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the scroll area stretch the content to its own width; otherwise the rows would stay at
    // the width of their size hint.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

// A link that pushes `value` onto the stack's path when clicked.
QWidget* valueLink(const QString& title, int value, const std::function<ThemedNavigationStackViewModel*()>& stack) {
    auto* link = new ThemedNavigationLink(title, ThemedNavigationLinkTheme{}, {});
    // The name carries the value, so the link for 3 is found as navigationDemo.link3.
    link->setObjectName(QStringLiteral("navigationDemo.link%1").arg(value));
    // The function is asked for the view model at each click, not when the link is made. The
    // lambda keeps its own copy because the reference parameter ends with this call, and the link
    // as context ends the connection together with the link.
    QObject::connect(link, &QAbstractButton::clicked, link, [stack, value] {
        // With no view model the click does nothing, which is what the links of sampleStack rely
        // on once theirs is gone.
        if (ThemedNavigationStackViewModel* viewModel = stack()) {
            viewModel->push(value);
        }
    });
    return link;
}

// A stack over twenty item links; an item's page reads "Detail for Item n".
ThemedNavigationStack* sampleStack(const QString& title, ToolbarTitleDisplayMode mode, ThemedNavigationStackTheme theme) {
    // The view model has to exist before the links and the stack that use it, so it has no owner
    // until setParent below.
    auto* viewModel = new ThemedNavigationStackViewModel(ThemedNavigationStackModel{title, true, mode});
    // The links hold this guard rather than the bare pointer: it turns null when the view model is
    // deleted, and valueLink checks for that.
    QPointer<ThemedNavigationStackViewModel> guard(viewModel);
    QList<QWidget*> rows;
    for (int number = 1; number <= 20; ++number) {
        rows.append(valueLink(QObject::tr("Item %1").arg(number), number, [guard] { return guard.data(); }));
    }
    // Builds the page of a pushed value. The link for Item 7 pushes the int 7, which arrives here
    // as a QVariant and is read back with toLongLong to give "Detail for Item 7".
    auto* stack = new ThemedNavigationStack(viewModel, theme, navigationList(rows), [](const QVariant& value) -> QWidget* {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(previewText(QObject::tr("Detail for Item %1").arg(value.toLongLong()), FontRole::title1), 0,
                          Qt::AlignCenter);
        return page;
    });
    // From here the stack owns its view model, and deleting the stack deletes both.
    viewModel->setParent(stack);
    return stack;
}

// One tab of navigationTabsPage. The symbol is a Latin-1 name in the icon table, and the view must
// have no other owner, since the tab widget takes it over.
struct NavigationTab {
    QString label;
    const char* symbol;
    QWidget* view;
};

// Shows the views as tabs in the order given, inside a preview page with the given id, no spacing
// and no heading.
QWidget* navigationTabsPage(const QString& id, const QList<NavigationTab>& tabs) {
    auto* view = new QTabWidget;
    view->setDocumentMode(true);
    for (const NavigationTab& tab : tabs) {
        const QString symbol = QString::fromLatin1(tab.symbol);
        // A name that the icon table lacks gives an empty icon, so the tab shows its label alone
        // rather than a placeholder.
        const QIcon icon = Symbols::isKnown(symbol) ? Symbols::icon(symbol, previewSystemColor("gray")) : QIcon();
        view->addTab(tab.view, icon, tab.label);
    }
    view->setFixedSize(navigationPreviewSize);
    return previewPage(id, 0, {}, {view});
}

// Passed by name as the destination of the sample links. It makes a new widget on each call, so no
// two links share a page.
QWidget* destinationText() { return previewText(QObject::tr("Destination")); }

// Builds a link from a finished model and theme. The view model must come first because the link's
// constructor takes it, and it is then parented to the link so that both go together.
ThemedNavigationLink* sampleLink(ThemedNavigationLinkModel model, ThemedNavigationLinkTheme theme) {
    auto* viewModel = new ThemedNavigationLinkViewModel(std::move(model));
    auto* link = new ThemedNavigationLink(viewModel, theme, destinationText);
    viewModel->setParent(link);
    return link;
}

// A titled list of sections, each a header over its link.
QWidget* linkSectionsPage(const QString& id, const QString& title, const QList<std::pair<QString, QWidget*>>& sections) {
    // Each section becomes one padded box, and the boxes become the rows of a navigationList in
    // the order given.
    QList<QWidget*> rows;
    for (const auto& [header, link] : sections) {
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(previewPadding, 8, previewPadding, 8);
        // An empty header adds no label at all, so the link does not sit under a blank line. The
        // features page uses this for both of its links.
        if (!header.isEmpty()) {
            layout->addWidget(previewText(header, FontRole::footnote, ColorRole::secondaryText));
        }
        layout->addWidget(link);
        rows.append(box);
    }
    // This stack is made from a title alone, without a page builder: the links bring their own
    // destination and push no values.
    auto* stack = new ThemedNavigationStack(title, ThemedNavigationStackTheme::standard(), navigationList(rows));
    stack->setFixedSize(navigationPreviewSize);
    return previewPage(id, 0, {}, {stack});
}

// A stack over five level links and "Pop to Root"; each level page goes one
// level deeper or back.
class InteractiveNavigationDemo final : public ThemedSurface {
public:
    InteractiveNavigationDemo() : ThemedSurface(ColorRole::primaryBackground) {
        setObjectName(QStringLiteral("themed-navigation-stack.interactive-preview"));
        // Made before the rows and the stack, which both reach it through this. The demo is its
        // parent, so it lives as long as the demo.
        m_viewModel = new ThemedNavigationStackViewModel(
            ThemedNavigationStackModel{QObject::tr("Root"), true, ToolbarTitleDisplayMode::automatic}, this);
        QList<QWidget*> rows;
        for (int level = 1; level <= 5; ++level) {
            // The lambda reads the member at click time. No QPointer is used here, unlike in
            // sampleStack, because the demo itself owns the view model.
            rows.append(valueLink(QObject::tr("Level %1").arg(level), level, [this] { return m_viewModel; }));
        }
        auto* popToRoot = new QPushButton(QObject::tr("Pop to Root"));
        popToRoot->setObjectName(QStringLiteral("navigationDemo.popToRoot"));
        QObject::connect(popToRoot, &QPushButton::clicked, this, [this] { m_viewModel->popToRoot(); });
        auto* section = new QWidget;
        auto* sectionLayout = new QVBoxLayout(section);
        sectionLayout->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
        sectionLayout->addWidget(popToRoot, 0, Qt::AlignLeft);
        rows.append(section);
        // Both the level links and "Go Deeper" push plain numbers, and this one builder makes the
        // page for either. Link 2 pushes 2 and shows "Level 2"; "Go Deeper" there pushes 3 and
        // shows "Level 3".
        auto* stack = new ThemedNavigationStack(m_viewModel, ThemedNavigationStackTheme::standard(), navigationList(rows),
                                                [this](const QVariant& value) { return levelPage(value.toLongLong()); });
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(stack);
        // Only a minimum, so the demo can grow with its window, while the tabbed and sectioned
        // samples are fixed at this size.
        setMinimumSize(navigationPreviewSize);
    }

private:
    // Makes a new page for one level. The level is captured by value in the button's handler, so
    // each page goes on from its own number and not from a shared counter.
    QWidget* levelPage(qint64 level) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
        layout->setSpacing(20);
        // This stretch and the one at the end share the spare height equally, which centres the
        // title and buttons vertically.
        layout->addStretch(1);
        auto* title = new ThemedText(QObject::tr("Level %1").arg(level), FontRole::title1, ColorRole::primaryText);
        // The object names are the same on every level page, so a lookup by name does not tell the
        // levels apart; the title's text does.
        title->setObjectName(QStringLiteral("navigationDemo.levelTitle"));
        layout->addWidget(title, 0, Qt::AlignHCenter);
        auto* deeper = new QPushButton(QObject::tr("Go Deeper"));
        deeper->setObjectName(QStringLiteral("navigationDemo.goDeeper"));
        // There is no upper limit: the root offers levels 1 to 5, but going deeper from 5 pushes 6
        // and so on. The demo is the context, so the handler ends when either the button or the
        // demo is deleted.
        QObject::connect(deeper, &QPushButton::clicked, this, [this, level] { m_viewModel->push(level + 1); });
        auto* back = new QPushButton(QObject::tr("Go Back"));
        back->setObjectName(QStringLiteral("navigationDemo.goBack"));
        // Takes one step back along the path, unlike "Pop to Root" on the first page.
        QObject::connect(back, &QPushButton::clicked, this, [this] { m_viewModel->pop(); });
        layout->addWidget(deeper, 0, Qt::AlignHCenter);
        layout->addWidget(back, 0, Qt::AlignHCenter);
        layout->addStretch(1);
        return page;
    }

    // Owned through its QObject parent, so it needs no delete here. It is set in the constructor
    // before anything that uses it.
    ThemedNavigationStackViewModel* m_viewModel = nullptr;
};

// A stack titled "Items" over ten item links, odd ones standard and even
// ones cards; each item's page offers the next item and the way back.
class InteractiveNavigationLinkDemo final : public ThemedSurface {
public:
    InteractiveNavigationLinkDemo() : ThemedSurface(ColorRole::primaryBackground) {
        setObjectName(QStringLiteral("themed-navigation-link.interactive-preview"));
        // The stack's view model must be set before the stack is built below; the links get
        // separate view models of their own.
        m_viewModel = new ThemedNavigationStackViewModel(
            ThemedNavigationStackModel{QObject::tr("Items"), true, ToolbarTitleDisplayMode::automatic}, this);
        QList<QWidget*> rows;
        for (int number = 1; number <= 10; ++number) {
            ThemedNavigationLinkModel model = ThemedNavigationLinkModel::titled(QStringLiteral("Item ") + QString::number(number));
            // The numbered circle, where the icon table has it (no
            // placeholder icon otherwise).
            const QString icon = QString::number(number) + QStringLiteral(".circle.fill");
            if (Symbols::isKnown(icon)) {
                model.icon = icon;
            }
            // Each link needs its own view model, which is parented to the link below once the
            // link exists.
            auto* viewModel = new ThemedNavigationLinkViewModel(model);
            // Even numbers become cards, so items 2, 4, 6, 8 and 10 differ from their neighbours.
            // The number is captured by value, so each link opens its own item and not the last
            // one of the loop.
            auto* link = new ThemedNavigationLink(
                viewModel, {number % 2 == 0 ? LinkVariant::card : LinkVariant::standard, LinkStyle::comfortable},
                [this, number] { return detailPage(number); });
            viewModel->setParent(link);
            link->setObjectName(QStringLiteral("linkDemo.item%1").arg(number));
            rows.append(link);
        }
        // "Go to Next Item" adds an item number to the path: it shows that
        // item's page too.
        auto* stack = new ThemedNavigationStack(m_viewModel, ThemedNavigationStackTheme::standard(), navigationList(rows),
                                                [this](const QVariant& value) { return detailPage(value.toLongLong()); });
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(stack);
        setMinimumSize(navigationPreviewSize);
    }

private:
    // Reached in two ways: from a link's own destination and from a number pushed onto the path.
    // Both must show the same page, so both call this.
    QWidget* detailPage(qint64 item) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
        layout->setSpacing(20);
        layout->addStretch(1);
        // The symbol helper takes an int, hence the cast from the qint64 that the path values are
        // read as.
        layout->addWidget(numberedCircleSymbol(static_cast<int>(item), 60, previewSystemColor("blue")), 0, Qt::AlignHCenter);
        auto* title = new ThemedText(QObject::tr("Item %1").arg(item), FontRole::title1, ColorRole::primaryText);
        title->setObjectName(QStringLiteral("linkDemo.detailTitle"));
        layout->addWidget(title, 0, Qt::AlignHCenter);
        auto* next = new QPushButton(QObject::tr("Go to Next Item"));
        next->setObjectName(QStringLiteral("linkDemo.next"));
        // In a dialog Enter presses the default button; elsewhere this mainly changes how the
        // button is drawn.
        next->setDefault(true);
        // Not limited to the ten listed items: from Item 10 this pushes 11, and the page is built
        // for it all the same.
        QObject::connect(next, &QPushButton::clicked, this, [this, item] { m_viewModel->push(item + 1); });
        auto* back = new QPushButton(QObject::tr("Back to Root"));
        back->setObjectName(QStringLiteral("linkDemo.backToRoot"));
        QObject::connect(back, &QPushButton::clicked, this, [this] { m_viewModel->popToRoot(); });
        layout->addWidget(next, 0, Qt::AlignHCenter);
        layout->addWidget(back, 0, Qt::AlignHCenter);
        layout->addStretch(1);
        return page;
    }

    ThemedNavigationStackViewModel* m_viewModel = nullptr;
};

} // namespace

// The widget is returned without a parent, so the caller has to take it over, as with the other
// make functions here.
QWidget* makeThemedNavigationLinkInteractivePreview() { return new InteractiveNavigationLinkDemo; }

// All three stacks use the automatic title mode, so the theme is the one setting that differs
// between the tabs.
QWidget* makeThemedNavigationStackStylesPreview() {
    const auto automatic = ToolbarTitleDisplayMode::automatic;
    return navigationTabsPage(
        QStringLiteral("themed-navigation-stack.styles-preview"),
        {{QObject::tr("Standard"), "1.circle", sampleStack(QObject::tr("Standard"), automatic, ThemedNavigationStackTheme::standard())},
         {QObject::tr("Prominent"), "2.circle",
          sampleStack(QObject::tr("Prominent"), automatic, ThemedNavigationStackTheme::prominent())},
         {QObject::tr("Minimal"), "3.circle", sampleStack(QObject::tr("Minimal"), automatic, ThemedNavigationStackTheme::minimal())}});
}

// The reverse of the styles page: the theme stays standard and the title mode changes.
QWidget* makeThemedNavigationStackTitleDisplayPreview() {
    return navigationTabsPage(
        QStringLiteral("themed-navigation-stack.title-display-preview"),
        {{QObject::tr("Large"), "textformat.size.larger"_symbol,
          sampleStack(QObject::tr("Large Title"), ToolbarTitleDisplayMode::large, ThemedNavigationStackTheme::standard())},
         {QObject::tr("Inline"), "textformat.size"_symbol,
          sampleStack(QObject::tr("Inline Title"), ToolbarTitleDisplayMode::inline_, ThemedNavigationStackTheme::standard())}});
}

QWidget* makeThemedNavigationStackInteractivePreview() { return new InteractiveNavigationDemo; }

// The style is held at comfortable for all four links, so the differences seen come from the
// variant and the icon.
QWidget* makeThemedNavigationLinkVariantsPreview() {
    const auto link = [](const QString& title, std::optional<QString> icon, LinkVariant variant) {
        ThemedNavigationLinkModel model = ThemedNavigationLinkModel::titled(title);
        // Assigned even when empty, so nullopt leaves the link without an icon whatever the titled
        // model started with.
        model.icon = std::move(icon);
        return sampleLink(model, {variant, LinkStyle::comfortable});
    };
    return linkSectionsPage(
        QStringLiteral("themed-navigation-link.variants-preview"), QObject::tr("Link Variants"),
        {{QObject::tr("Standard"), link(QObject::tr("Standard Style"), std::nullopt, LinkVariant::standard)},
         {QObject::tr("Prominent"), link(QObject::tr("Prominent Style"), QString::fromLatin1("star.fill"_symbol), LinkVariant::prominent)},
         {QObject::tr("Subtle"), link(QObject::tr("Subtle Style"), std::nullopt, LinkVariant::subtle)},
         {QObject::tr("Card"), link(QObject::tr("Card Style"), QString::fromLatin1("doc.fill"_symbol), LinkVariant::card)}});
}

// Holds the variant at standard and gives every link the same icon and a subtitle, so the spacing
// of the three styles can be compared.
QWidget* makeThemedNavigationLinkStylesPreview() {
    const auto link = [](const QString& title, const QString& subtitle, LinkStyle style) {
        return sampleLink(ThemedNavigationLinkModel::withIconAndSubtitle(QString::fromLatin1("envelope.fill"_symbol), title, subtitle),
                          {LinkVariant::standard, style});
    };
    return linkSectionsPage(
        QStringLiteral("themed-navigation-link.styles-preview"), QObject::tr("Link Styles"),
        {{QObject::tr("Compact"), link(QObject::tr("Compact"), QObject::tr("Tight spacing"), LinkStyle::compact)},
         {QObject::tr("Comfortable"), link(QObject::tr("Comfortable"), QObject::tr("Default spacing"), LinkStyle::comfortable)},
         {QObject::tr("Spacious"), link(QObject::tr("Spacious"), QObject::tr("Generous spacing"), LinkStyle::spacious)}});
}

QWidget* makeThemedNavigationLinkFeaturesPreview() {
    // Made with its chevron, then changed through its view model before the
    // link is built.
    auto* plainViewModel = new ThemedNavigationLinkViewModel(ThemedNavigationLinkModel::titled(QObject::tr("No Chevron")));
    // This is a copy, so clearing the chevron on it changes nothing until setModel puts it back
    // into the view model.
    ThemedNavigationLinkModel withoutChevron = plainViewModel->model();
    withoutChevron.showsChevron = false;
    plainViewModel->setModel(withoutChevron);
    // Built by hand because sampleLink makes its own view model, while this one had to be changed
    // first. It is parented to the link in the same way.
    auto* plain = new ThemedNavigationLink(plainViewModel, ThemedNavigationLinkTheme{}, destinationText);
    plainViewModel->setParent(plain);
    QWidget* contact = sampleLink(ThemedNavigationLinkModel::withIconAndSubtitle(QString::fromLatin1("person.circle.fill"_symbol),
                                                                                  QStringLiteral("Alex Example"),
                                                                                  QStringLiteral("alex@example.com")),
                                  ThemedNavigationLinkTheme{});
    // Empty headers make linkSectionsPage leave out the labels, as the links describe themselves.
    return linkSectionsPage(QStringLiteral("themed-navigation-link.features-preview"), QObject::tr("Link Features"),
                            {{QString(), plain}, {QString(), contact}});
}

} // namespace PeloxComponents::Kit
