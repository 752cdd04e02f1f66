/*
 * Shows a settings screen as one column with pages stacked over a root list. The container's stack
 * holds the root at index 0 and one page above it for each element of m_path. A navigation group
 * turns into a row and an inline group into a header, content and footer. activateRow leads to
 * push and the Back button to pop; both change m_path first, then hand it to the path binding if
 * there is one, then call syncStack, which brings the stack in line. setConfiguration refills the
 * root list and ends in the same syncStack. The themed style has no layout of its own and passes
 * each call to a sidebar style.
 */
#include "SettingsKit/Content/SingleColumnSettingsStyle.h"

#include "SettingsKit/Content/SidebarSettingsStyle.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxDesignSystem/FieldStyles.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace SettingsKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;

namespace {

// The group's label: its symbol (when it has one) and its title, verbatim.
QWidget* groupLabel(const SettingsGroupConfiguration& configuration, QWidget* parent, bool header) {
    auto* label = new QWidget(parent);
    label->setObjectName(QStringLiteral("singleColumnGroupLabel"));
    auto* layout = new QHBoxLayout(label);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    if (configuration.icon) {
        auto* icon = new QLabel(label);
        icon->setObjectName(QStringLiteral("singleColumnGroupIcon"));
        // The picture is drawn once, with the colour and pixel ratio the label has at this moment.
        icon->setPixmap(Symbols::pixmap(*configuration.icon, 16, label->palette().color(QPalette::WindowText),
                                        label->devicePixelRatioF()));
        layout->addWidget(icon);
    }
    auto* title = new QLabel(configuration.title, label);
    // QLabel guesses the format by default, so a title holding something like "<b>" would be shown
    // as rich text without this.
    title->setTextFormat(Qt::PlainText);
    if (header) {
        QFont font;
        font.setWeight(QFont::DemiBold);
        title->setFont(font);
    }
    // The title takes all the spare width, which pushes the chevron of a link row to the far edge.
    layout->addWidget(title, 1);
    if (!header) {
        auto* chevron = new QLabel(label);
        chevron->setPixmap(Symbols::pixmap(QString::fromLatin1("chevron.right"_symbol), 12,
                                           label->palette().color(QPalette::PlaceholderText),
                                           label->devicePixelRatioF()));
        layout->addWidget(chevron);
    }
    return label;
}

// A scroll area without a frame, used for the root and for pushed pages. Being resizable, it
// stretches its widget to the viewport; otherwise the rows would keep their own width. The
// viewport paints no background, so the surface behind it shows through.
QScrollArea* pageList(QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

// Replaces the list's rows with what `make` builds; the holder joins the
// window first, so the content finds what the window's environment holds.
void fillList(QScrollArea* list, const std::function<QWidget*(QWidget* parent)>& make) {
    // takeWidget gives the old rows back to the caller, so they have to be deleted here.
    // deleteLater waits for the event loop, so a row whose own handler led to this refill is not
    // destroyed while still running.
    if (QWidget* old = list->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(12, 8, 12, 12);
    column->setSpacing(0);
    list->setWidget(holder);
    // Has to come after setWidget, because QScrollArea::setWidget switches the widget's background
    // filling on.
    holder->setAutoFillBackground(false);
    // An empty function or a null result adds no row, and the list then holds only the stretch.
    if (QWidget* content = make ? make(holder) : nullptr) {
        column->addWidget(content);
    }
    // Takes up the height left over, so that a short list stays at the top.
    column->addStretch(1);
}

// A pushed page: Back, the group's title, and its content (in a list when the
// group has children, as it is otherwise).
QWidget* groupPage(const SettingsGroupConfiguration& configuration, const SettingsContext& context,
                   const QString& backTitle, SingleColumnContainer* container, QWidget* parent) {
    auto* page = new PeloxComponents::ThemedSurface(ColorRole::primaryBackground, parent);
    page->setObjectName(QStringLiteral("singleColumnPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    auto* bar = new QHBoxLayout;
    auto* back = new QPushButton(QObject::tr("‹ %1").arg(backTitle), page);
    back->setObjectName(QStringLiteral("singleColumnBack"));
    back->setFlat(true);
    // pop drops the last path element, which is this page as long as it is the top one, the only
    // page the stack shows.
    QObject::connect(back, &QPushButton::clicked, container, &SingleColumnContainer::pop);
    bar->addWidget(back);
    auto* title = new PeloxComponents::ThemedText(configuration.title, PeloxComponents::FontRole::headline,
                                                  ColorRole::primaryText, page);
    title->setObjectName(QStringLiteral("singleColumnPageTitle"));
    bar->addWidget(title, 1);
    layout->addLayout(bar);
    // With children, the content scrolls inside a list with its margins. Without them it goes
    // straight into the page's layout and gets the whole height, with no scroll area around it.
    if (!configuration.children.empty()) {
        auto* list = pageList(page);
        layout->addWidget(list, 1);
        fillList(list, [&](QWidget* parent) {
            return configuration.content ? configuration.content(context, parent) : nullptr;
        });
    } else if (QWidget* content = configuration.content ? configuration.content(context, page) : nullptr) {
        layout->addWidget(content, 1);
    } else {
        layout->addStretch(1);
    }
    return page;
}

} // namespace

SettingsContainerWidget* SingleColumnSettingsStyle::makeContainer(const SettingsContainerConfiguration& configuration,
                                                                  const SettingsContext& context,
                                                                  QWidget* parent) const {
    auto* container = new SingleColumnContainer(parent);
    container->setConfiguration(configuration, context);
    return container;
}

QWidget* SingleColumnSettingsStyle::makeGroup(const SettingsGroupConfiguration& configuration,
                                              const SettingsContext& context, QWidget* parent) const {
    // A link builds neither content nor footer here; the content is first built by groupPage, when
    // the group is pushed.
    if (configuration.presentation == SettingsGroupPresentation::navigation) {
        auto* row = new SettingsPageRow(configuration, groupLabel(configuration, nullptr, false), 0, parent);
        row->setObjectName(QStringLiteral("singleColumnLink"));
        return row;
    }
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("singleColumnSection"));
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 10, 0, 6);
    layout->setSpacing(2);
    auto* header = groupLabel(configuration, section, true);
    header->setContentsMargins(8, 0, 8, 2);
    layout->addWidget(header);
    // Content may be unset or give null; the section then still shows its header and any footer.
    if (QWidget* content = configuration.content ? configuration.content(context, section) : nullptr) {
        layout->addWidget(content);
    }
    if (configuration.footer) {
        auto* footer = new QLabel(*configuration.footer, section);
        footer->setObjectName(QStringLiteral("singleColumnFooter"));
        footer->setTextFormat(Qt::PlainText);
        footer->setWordWrap(true);
        // A palette role instead of a fixed colour, so the footer follows palette changes.
        footer->setForegroundRole(QPalette::PlaceholderText);
        footer->setContentsMargins(8, 2, 8, 0);
        layout->addWidget(footer);
    }
    return section;
}

// Title and icon of the item are not drawn here. The result is null when the item has no content,
// so callers must allow for that.
QWidget* SingleColumnSettingsStyle::makeItem(const SettingsItemConfiguration& configuration,
                                             const SettingsContext& context, QWidget* parent) const {
    return configuration.content ? configuration.content(context, parent) : nullptr;
}

// The sidebar style is a temporary that lives for this one statement. The same three arguments are
// repeated in makeGroup and makeItem and have to stay equal, or rows and container would be built
// for different looks.
SettingsContainerWidget* ThemedSettingsStyle::makeContainer(const SettingsContainerConfiguration& configuration,
                                                            const SettingsContext& context, QWidget* parent) const {
    return SidebarSettingsStyle(SidebarChrome::pelox, SidebarBadgeColor::brand, true)
        .makeContainer(configuration, context, parent);
}

QWidget* ThemedSettingsStyle::makeGroup(const SettingsGroupConfiguration& configuration,
                                        const SettingsContext& context, QWidget* parent) const {
    return SidebarSettingsStyle(SidebarChrome::pelox, SidebarBadgeColor::brand, true)
        .makeGroup(configuration, context, parent);
}

QWidget* ThemedSettingsStyle::makeItem(const SettingsItemConfiguration& configuration, const SettingsContext& context,
                                       QWidget* parent) const {
    return SidebarSettingsStyle(SidebarChrome::pelox, SidebarBadgeColor::brand, true)
        .makeItem(configuration, context, parent);
}

SingleColumnContainer::SingleColumnContainer(QWidget* parent) : SettingsContainerWidget(parent) {
    setObjectName(QStringLiteral("singleColumnContainer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack);
    // Made without a parent; the addWidget at the end of the constructor hands it to the stack. It
    // must be the first widget added, as syncStack counts everything above index 0 as a path page.
    auto* root = new PeloxComponents::ThemedSurface(ColorRole::primaryBackground);
    m_root = root;
    m_root->setObjectName(QStringLiteral("singleColumnRoot"));
    auto* rootLayout = new QVBoxLayout(m_root);
    rootLayout->setContentsMargins(0, 8, 0, 0);
    auto* search = new PeloxDesignSystem::BrandSearchField(m_root);
    search->setClearsText(true);
    m_searchField = search;
    m_searchField->setObjectName(QStringLiteral("settingsSearchField"));
    m_searchField->setPlaceholderText(tr("Search settings"));
    // The field gets a row widget of its own so that setConfiguration can hide the field together
    // with its margins.
    auto* searchRow = new QWidget(m_root);
    auto* searchLayout = new QHBoxLayout(searchRow);
    searchLayout->setContentsMargins(12, 0, 12, 4);
    searchLayout->addWidget(m_searchField);
    rootLayout->addWidget(searchRow);
    // Typing goes to the search binding only when the value differs, so text that came from the
    // binding is not sent back to it.
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_configuration.searchText && text != m_configuration.searchText->get()) {
            m_configuration.searchText->set(text);
        }
    });
    m_rootList = pageList(m_root);
    rootLayout->addWidget(m_rootList, 1);
    m_stack->addWidget(m_root);
}

void SingleColumnContainer::setConfiguration(const SettingsContainerConfiguration& configuration,
                                             const SettingsContext& context) {
    m_configuration = configuration;
    m_context = context;
    setWindowTitle(m_configuration.title);
    // The parent is the search row made in the constructor; without a search binding the whole row
    // disappears.
    m_searchField->parentWidget()->setVisible(m_configuration.searchText.has_value());
    if (m_configuration.searchText) {
        const QString text = m_configuration.searchText->get();
        // setText moves the cursor to the end and clears the undo history, so it is skipped when
        // the text already matches, as it does while the user types. The blocker keeps this update
        // from being reported as typing.
        if (m_searchField->text() != text) {
            const QSignalBlocker block(m_searchField);
            m_searchField->setText(text);
        }
    }
    fillList(m_rootList, [this](QWidget* parent) {
        return m_configuration.content ? m_configuration.content(m_context, parent) : nullptr;
    });
    // Without a getter, m_path keeps what push and pop made of it, so a new configuration does not
    // send the user back to the root.
    if (m_configuration.navigationPath.get) {
        m_path = m_configuration.navigationPath.get();
    }
    syncStack();
}

// m_path is changed before the setter runs. Should the setter lead back into setConfiguration, the
// stack is already brought in line there and the syncStack below finds nothing left to do.
void SingleColumnContainer::push(const SettingsGroupConfiguration& group) {
    m_path.append(group);
    if (m_configuration.navigationPath.set) {
        m_configuration.navigationPath.set(m_path);
    }
    syncStack();
}

void SingleColumnContainer::pop() {
    // The root is not part of the path, so at the root there is nothing to pop and the binding is
    // not called.
    if (m_path.isEmpty()) {
        return;
    }
    m_path.removeLast();
    if (m_configuration.navigationPath.set) {
        m_configuration.navigationPath.set(m_path);
    }
    syncStack();
}

// Compares the number of pages with the path's length. With the root and two pages (count 3) and a
// path of one, 2 > 1 removes the top page, then 1 > 1 ends the loop and the second loop has
// nothing to add.
void SingleColumnContainer::syncStack() {
    // Pages above the root stand for the path, one per element.
    while (m_stack->count() - 1 > m_path.size()) {
        QWidget* top = m_stack->widget(m_stack->count() - 1);
        // removeWidget neither deletes the page nor changes its parent, hence the explicit
        // deletion. It is deferred because pop may have been called by the Back button on this
        // very page, whose click is still being handled.
        m_stack->removeWidget(top);
        top->hide();
        top->deleteLater();
    }
    // Starts at the first path element without a page. With only the root, at is 0 and Back
    // carries the container's title; at 1 it carries the title of m_path[0].
    for (qsizetype at = m_stack->count() - 1; at < m_path.size(); ++at) {
        const QString back = at == 0 ? m_configuration.title : m_path[at - 1].title;
        m_stack->addWidget(groupPage(m_path[at], m_context, back, this, m_stack));
    }
    m_stack->setCurrentIndex(m_stack->count() - 1);
}

} // namespace SettingsKit

#include "moc_SingleColumnSettingsStyle.cpp"
