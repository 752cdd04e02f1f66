/*
 * Fills a searchable tree from the preview catalogue and shows one built page beside it. Typing in
 * the search field rebuilds the tree, while choosing a row, or calling openPreview(), leads to
 * showPage(), which builds the page and drops the one before. The id of the shown page links the
 * two halves: it restores the selection after a rebuild and keeps the same page from being built
 * twice. A rebuild blocks the tree's signals, so filtering alone does not change the page on the
 * right.
 */
#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviewBrowser.h"

#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviewCatalogue.h"
#include "PeloxComponents/Kit/Themed/Previews/ThemedPreviews.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

namespace {

// Searches the full catalogue, not the filtered one, so the result does not depend on the search
// text. Returns the entry the catalogue points to, or null for an unknown id.
const ThemedPreviewEntry* findEntry(const QString& id) {
    for (const ThemedPreviewAreaGroup& area : themedPreviewCatalogue()) {
        for (const ThemedPreviewWrapperGroup& wrapper : area.wrappers) {
            for (const ThemedPreviewEntry* page : wrapper.pages) {
                if (page->id == id) return page;
            }
        }
    }
    return nullptr;
}

} // namespace

// Only the splitter is given a parent at once. The other widgets are created without one and get
// theirs when they are added to the side layout, the stack or the splitter.
ThemedPreviewBrowser::ThemedPreviewBrowser(QWidget* parent)
    : QWidget(parent), m_search(new QLineEdit), m_tree(new QTreeWidget), m_empty(new QLabel),
      m_detail(new QStackedWidget), m_choose(new QLabel), m_page(new QScrollArea),
      m_splitter(new QSplitter(Qt::Horizontal, this)) {
    setObjectName(QStringLiteral("themedPreviewBrowser"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);

    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(8, 8, 0, 8);
    m_search->setObjectName(QStringLiteral("themedPreviewBrowser.search"));
    m_search->setPlaceholderText(tr("Search previews"));
    m_search->setClearButtonEnabled(true);
    sideLayout->addWidget(m_search);
    m_tree->setObjectName(QStringLiteral("themedPreviewBrowser.tree"));
    m_tree->setHeaderHidden(true);
    m_tree->setUniformRowHeights(true);
    sideLayout->addWidget(m_tree, 1);
    m_empty->setObjectName(QStringLiteral("themedPreviewBrowser.noMatch"));
    m_empty->setText(tr("No preview matches the search."));
    m_empty->setWordWrap(true);
    m_empty->setForegroundRole(QPalette::PlaceholderText);
    m_empty->hide();
    sideLayout->addWidget(m_empty);
    m_splitter->addWidget(side);

    m_page->setObjectName(QStringLiteral("themedPreviewBrowser.page"));
    m_page->setWidgetResizable(true);
    m_page->setFrameShape(QFrame::NoFrame);
    // Until a page is chosen the right side says where to choose one.
    m_choose->setObjectName(QStringLiteral("themedPreviewBrowser.choose"));
    m_choose->setText(tr("Choose a preview in the list to see it here."));
    m_choose->setWordWrap(true);
    m_choose->setAlignment(Qt::AlignCenter);
    m_choose->setForegroundRole(QPalette::PlaceholderText);
    // The first widget added to a stack becomes its current one, so the hint has to go in before
    // the page area.
    m_detail->addWidget(m_choose);
    m_detail->addWidget(m_page);
    m_splitter->addWidget(m_detail);
    // When the window grows, the extra width goes to the page and the list keeps its own.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({280, 900});
    setMinimumSize(1000, 640);

    connect(m_search, &QLineEdit::textChanged, this, [this] { rebuildTree(); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // There may be no current row at all, for instance when the selection is lost.
        if (!item) return;
        const QString id = item->data(0, pageIdRole).toString();
        // Area rows carry no id, nor do wrapper rows whose gallery page is filtered out, so they
        // open nothing. Selecting the row of the page already shown does not build it again.
        if (!id.isEmpty() && id != m_currentId) showPage(id);
    });
    rebuildTree();
}

void ThemedPreviewBrowser::rebuildTree() {
    const ThemedPreviewCatalogue shown = filterThemedPreviewCatalogue(themedPreviewCatalogue(), m_search->text());
    // A search of spaces alone counts as no search here, so the wrappers stay folded.
    const bool searching = !m_search->text().trimmed().isEmpty();
    // Clearing, refilling and reselecting all move the current item, which would otherwise open
    // pages while the tree is half built. Only the tree's own signals are blocked, so it still
    // follows its model and redraws. The block lasts until the method returns.
    const QSignalBlocker blocker(m_tree);
    m_tree->clear();
    for (const ThemedPreviewAreaGroup& area : shown) {
        auto* areaItem = new QTreeWidgetItem(m_tree, {area.title});
        QFont bold = areaItem->font(0);
        bold.setBold(true);
        areaItem->setFont(0, bold);
        // Enabled but not selectable: an area is a heading that can be folded and has no page.
        areaItem->setFlags(Qt::ItemIsEnabled);
        for (const ThemedPreviewWrapperGroup& wrapper : area.wrappers) {
            // A wrapper's row opens its gallery page, when the search keeps
            // it; its further pages sit below.
            auto* wrapperItem = new QTreeWidgetItem(areaItem, {wrapper.title});
            // Relies on two rules of the catalogue: every listed wrapper has at least one page,
            // and its gallery page, which shares the wrapper's id, comes first.
            if (wrapper.pages.front()->id == wrapper.id) {
                wrapperItem->setData(0, pageIdRole, wrapper.id);
                wrapperItem->setToolTip(0, wrapper.id);
            } else {
                // The search has dropped the gallery page, so this row is only a heading for the
                // further pages that matched.
                wrapperItem->setFlags(Qt::ItemIsEnabled);
            }
            for (const ThemedPreviewEntry* page : wrapper.pages) {
                // The wrapper's own row already stands for this page.
                if (page->id == wrapper.id) continue;
                auto* pageItem = new QTreeWidgetItem(wrapperItem, {page->title});
                pageItem->setData(0, pageIdRole, page->id);
                pageItem->setToolTip(0, page->id);
            }
            // Further pages are unfolded during a search, so that a match is not hidden inside a
            // closed row.
            wrapperItem->setExpanded(searching);
        }
        areaItem->setExpanded(true);
    }
    m_empty->setVisible(shown.empty());
    // Keep the page shown selected when the search still lists it.
    if (!m_currentId.isEmpty()) {
        // The walk includes rows inside folded wrappers. If the search has dropped the page,
        // nothing is selected but the page stays on show.
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
            if ((*it)->data(0, pageIdRole).toString() == m_currentId) {
                m_tree->setCurrentItem(*it);
                break;
            }
        }
    }
}

bool ThemedPreviewBrowser::openPreview(const QString& id) {
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->data(0, pageIdRole).toString() == id) {
            m_tree->setCurrentItem(*it);
            // Selecting the row normally shows the page through currentItemChanged, and the ids
            // are then equal. This covers a row that was already current and so sent no signal.
            if (m_currentId != id) showPage(id);
            return true;
        }
    }
    return false;
}

// Null until a first page has been shown, as the scroll area is empty until then.
QWidget* ThemedPreviewBrowser::currentPage() const { return m_page->widget(); }

void ThemedPreviewBrowser::showPage(const QString& id) {
    const ThemedPreviewEntry* entry = findEntry(id);
    // An unknown id leaves the shown page and its id as they were.
    if (!entry) return;
    // Taking the widget out passes its ownership back, so it has to be deleted here. Left in
    // place, it would be deleted at once by setWidget(); deleteLater() waits for the event loop,
    // so a page still handling an event is not destroyed under it.
    if (QWidget* old = m_page->takeWidget()) old->deleteLater();
    QWidget* page = entry->build();
    // The scroll area takes ownership of the new page.
    m_page->setWidget(page);
    m_detail->setCurrentWidget(m_page);
    // Both callers compare an id with this value before they call, which is what prevents a second
    // build of the same page.
    m_currentId = id;
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedPreviewBrowser.cpp"
