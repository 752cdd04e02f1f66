/*
 * Keeps a stack of page widgets in step with a list of path values held by a view model. Callers
 * and the Back button change only that list; the view model's signal then runs syncPages, which
 * compares the list with m_pushed, removes pages that no longer match and adds the missing ones. A
 * page comes either from the destination function or, for pushPage, from m_pendingViews, where it
 * waits under a generated key. Index 0 of m_pages is the root, so the page of path entry i sits at
 * index i + 1.
 */
#include "PeloxComponents/Kit/Themed/Navigation/ThemedNavigationStack.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// The path value that stands for a page pushed as a ready view.
QVariant navigationViewKey(quint64 key) { return QVariant(QStringLiteral("themed-navigation-view:%1").arg(key)); }

// The mode goes through effectiveTitleDisplayMode first, so large arrives here as automatic and
// both give title2. Only inline_ and inlineLarge get a font of their own.
FontRole navigationTitleFont(ToolbarTitleDisplayMode mode) {
    switch (effectiveTitleDisplayMode(mode)) {
    case ToolbarTitleDisplayMode::inline_:
        return FontRole::headline;
    case ToolbarTitleDisplayMode::inlineLarge:
        return FontRole::title1;
    case ToolbarTitleDisplayMode::automatic:
    case ToolbarTitleDisplayMode::large:
        break;
    }
    return FontRole::title2;
}

} // namespace

ThemedNavigationStackModel ThemedNavigationStackModel::inline_(std::optional<QString> title) {
    return {std::move(title), true, ToolbarTitleDisplayMode::inline_};
}
ThemedNavigationStackModel ThemedNavigationStackModel::large(std::optional<QString> title) {
    return {std::move(title), true, ToolbarTitleDisplayMode::large};
}

ToolbarTitleDisplayMode effectiveTitleDisplayMode(ToolbarTitleDisplayMode mode) {
    return mode == ToolbarTitleDisplayMode::large ? ToolbarTitleDisplayMode::automatic : mode;
}

// Each preset is a function-local static, built on the first call and shared by later ones, so the
// returned reference stays valid for callers to keep.
#define PELOX_NAVIGATION_THEME_PRESET(name, style, background)                                                          \
    const ThemedNavigationStackTheme& ThemedNavigationStackTheme::name() {                                              \
        static const ThemedNavigationStackTheme value{Style::style, BackgroundStyle::background};                       \
        return value;                                                                                                   \
    }
PELOX_NAVIGATION_THEME_PRESET(standard, standard, automatic)
PELOX_NAVIGATION_THEME_PRESET(prominent, prominent, automatic)
PELOX_NAVIGATION_THEME_PRESET(minimal, minimal, automatic)
PELOX_NAVIGATION_THEME_PRESET(transparent, standard, clear)
PELOX_NAVIGATION_THEME_PRESET(solid, standard, primary)
#undef PELOX_NAVIGATION_THEME_PRESET

ThemedNavigationStackViewModel* ThemedNavigationStackViewModel::automatic(std::optional<QString> title, QObject* parent) {
    // With a null parent the new view model belongs to the caller.
    return new ThemedNavigationStackViewModel({std::move(title), true, ToolbarTitleDisplayMode::automatic}, parent);
}
ThemedNavigationStackViewModel* ThemedNavigationStackViewModel::inline_(std::optional<QString> title, QObject* parent) {
    return new ThemedNavigationStackViewModel(ThemedNavigationStackModel::inline_(std::move(title)), parent);
}
ThemedNavigationStackViewModel* ThemedNavigationStackViewModel::large(std::optional<QString> title, QObject* parent) {
    return new ThemedNavigationStackViewModel(ThemedNavigationStackModel::large(std::move(title)), parent);
}

// Equal values may follow one another: syncPages matches by position, so a path of A, A shows two
// separate pages.
void ThemedNavigationStackViewModel::push(const QVariant& value) {
    changeInPlace([&] { m_path.append(value); });
}

void ThemedNavigationStackViewModel::pop() {
    if (!m_path.isEmpty()) {
        changeInPlace([&] { m_path.removeLast(); });
    }
}

// The path empties in one change, so the pages above the root go in a single syncPages pass rather
// than one at a time.
void ThemedNavigationStackViewModel::popToRoot() {
    changeInPlace([&] { m_path.clear(); });
}

ThemedNavigationStack::ThemedNavigationStack(ThemedNavigationStackViewModel* viewModel,
                                             ThemedNavigationStackTheme navigationTheme, QWidget* root,
                                             ThemedNavigationDestination destination, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_navigationTheme(navigationTheme),
      m_destination(std::move(destination)), m_pages(new QStackedWidget(this)), m_back(new QToolButton(this)),
      m_titleLabel(new ThemedText({}, FontRole::title2, ColorRole::primaryText, this)) {
    setObjectName(QStringLiteral("themed.navigationStack"));
    m_back->setObjectName(QStringLiteral("themed.navigationStack.back"));
    m_back->setText(tr("Back"));
    m_back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back->setAutoRaise(true);
    m_back->setCursor(Qt::PointingHandCursor);
    m_titleLabel->setObjectName(QStringLiteral("themed.navigationStack.title"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(8, 4, 8, 0);
    header->addWidget(m_back);
    header->addWidget(m_titleLabel, 1);
    column->addLayout(header);
    column->addWidget(m_pages, 1);
    // A null root is replaced by an empty widget, so index 0 is occupied before syncPages adds
    // pages above it.
    m_pages->addWidget(root ? root : new QWidget);
    connect(m_back, &QToolButton::clicked, this, [this] {
        if (m_viewModel) {
            // Works on a copy and assigns it back: setNavigationPath compares with the stored list
            // and stays silent when they are equal, so the stored list must still hold the old
            // path at that point.
            QVariantList path = m_viewModel->navigationPath();
            if (!path.isEmpty()) {
                path.removeLast();
                m_viewModel->setNavigationPath(std::move(path));
            }
        }
    });
    // Model and path changes arrive through the same signal. When only the title or display mode
    // changed, the path still matches and syncPages just refreshes the header.
    connect(viewModel, &ThemedViewModel::changed, this, &ThemedNavigationStack::syncPages);
    styleHeader();
    syncPages();
}

ThemedNavigationStack::ThemedNavigationStack(std::optional<QString> title, ThemedNavigationStackTheme navigationTheme,
                                             QWidget* root, ThemedNavigationDestination destination, QWidget* parent)
    : ThemedNavigationStack(ThemedNavigationStackViewModel::automatic(std::move(title)), navigationTheme, root,
                            std::move(destination), parent) {
    // The view model is created without a parent because this object does not exist yet when the
    // delegated constructor's arguments are built. Taking it as a child here ties its lifetime to
    // the stack.
    m_viewModel->setParent(this);
}

// The page must be in m_pendingViews before the push, because the push signals and syncPages looks
// the key up there at once. Keys count up and are not reused within this stack, the first ending
// in 1, so pushing the same widget again later makes a distinct path entry.
void ThemedNavigationStack::pushPage(QWidget* page, const QString& title) {
    if (!page || !m_viewModel) {
        return;
    }
    const QVariant key = navigationViewKey(++m_nextViewKey);
    m_pendingViews.append({key, page, title, false});
    m_viewModel->push(key);
}

QWidget* ThemedNavigationStack::currentPage() const { return m_pages->currentWidget(); }
int ThemedNavigationStack::depth() const { return static_cast<int>(m_pushed.size()); }

// m_titleLabel is declared as a QWidget but constructed as a ThemedText. This cast and the one in
// syncPages rely on that.
QString ThemedNavigationStack::shownTitle() const { return static_cast<ThemedText*>(m_titleLabel)->text(); }

void ThemedNavigationStack::themeDidChange() {
    styleHeader();
    Themed<QWidget>::themeDidChange();
}

// Runs at construction and on each theme change. The palettes start from the current ones, so
// roles not set here keep their values.
void ThemedNavigationStack::styleHeader() {
    const QColor tint = theme().color(ColorRole::brandPrimary);
    m_back->setIcon(Symbols::icon(QString::fromLatin1("chevron.left"_symbol), tint));
    QPalette palette = m_back->palette();
    palette.setColor(QPalette::ButtonText, tint);
    m_back->setPalette(palette);
    m_back->setFont(theme().font(FontRole::body));
    // Links and controls inside the stack take the brand colour as accent.
    QPalette tinted = m_pages->palette();
    tinted.setColor(QPalette::Highlight, tint);
    tinted.setColor(QPalette::Link, tint);
    m_pages->setPalette(tinted);
}

// Brings the pages in line with the path. With pages A, B, C and a new path A, X, one page is
// kept, C and then B are taken off, and X is added; A's widget is left untouched along with its
// state.
void ThemedNavigationStack::syncPages() {
    if (!m_viewModel) {
        return;
    }
    const QVariantList& path = m_viewModel->navigationPath();
    // Keep the pages whose values still lead the path; drop the rest.
    qsizetype kept = 0;
    // Only the common leading run counts: a value that moved to another position is dropped and
    // built again.
    while (kept < m_pushed.size() && kept < path.size() && m_pushed[kept].value == path[kept]) {
        ++kept;
    }
    while (m_pushed.size() > kept) {
        PushedPage last = m_pushed.takeLast();
        // The page is a QPointer, so one deleted elsewhere reads as null and only its entry is
        // dropped.
        if (last.page) {
            m_pages->removeWidget(last.page);
            if (last.owned) {
                // Deletion waits for the event loop, because the pop may come from a click or
                // signal handler inside this very page.
                last.page->deleteLater();
            } else {
                last.page->hide();
                // A caller's page becomes a direct child of the stack, so it survives the pop and
                // is destroyed with the stack unless it is given another parent. Hiding it
                // explicitly keeps it from appearing when the stack itself is shown.
                last.page->setParent(this);
                last.page->hide();
            }
        }
    }
    for (qsizetype index = kept; index < path.size(); ++index) {
        const QVariant& value = path[index];
        PushedPage entry{value, nullptr, {}, false};
        // A matching entry is taken out of the waiting list, so each ready page serves one push.
        // Values without a match go to the destination function.
        for (qsizetype pending = 0; pending < m_pendingViews.size(); ++pending) {
            if (m_pendingViews[pending].value == value) {
                entry = m_pendingViews.takeAt(pending);
                break;
            }
        }
        if (!entry.page) {
            entry.page = m_destination ? m_destination(value) : nullptr;
            if (!entry.page) {
                entry.page = new QWidget;
            }
            // A page built here has no title of its own, so the header shows its value as text; a
            // value that does not convert to a string gives an empty title.
            entry.title = value.toString();
            entry.owned = true;
        }
        m_pages->addWidget(entry.page);
        m_pushed.append(entry);
    }
    // The last page is the top of the path, or the root when the path is empty.
    m_pages->setCurrentIndex(m_pages->count() - 1);
    m_back->setVisible(!m_pushed.isEmpty());
    auto* title = static_cast<ThemedText*>(m_titleLabel);
    title->setFontRole(navigationTitleFont(m_viewModel->model().toolbarTitleDisplayMode));
    // The root shows the model's title (empty when it has none), shown as given.
    title->setText(m_pushed.isEmpty() ? m_viewModel->model().title.value_or(QString()) : m_pushed.last().title);
}

// The search begins at the parent, so a stack passed in yields the stack around it, not itself.
// With nested stacks the nearest one wins, and a null widget gives null.
ThemedNavigationStack* enclosingNavigationStack(QWidget* widget) {
    for (QWidget* ancestor = widget ? widget->parentWidget() : nullptr; ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* stack = qobject_cast<ThemedNavigationStack*>(ancestor)) {
            return stack;
        }
    }
    return nullptr;
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedNavigationStack.cpp"
