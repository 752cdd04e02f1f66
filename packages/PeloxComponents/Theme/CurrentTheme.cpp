/*
 * Finds the theme manager and theme in force for a widget and pushes changes out to theme scopes
 * and registered widgets. A setter records its choice in the root's environment or in the root's
 * ThemeScope, then has the scope apply it as palette, font and, for an installed manager,
 * background. The getters read the same environment, so a choice must be recorded before the scope
 * applies. Scopes and themed widgets sit in two process-wide tables that have no locks.
 */
#include "PeloxComponents/Theme/CurrentTheme.h"

#include "PeloxComponents/Theme/KitResources.h"
#include "PeloxComponents/Theme/Themed.h"

#include "SharedInterfaces/BackgroundConfiguration.h"

#include <QDebug>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace PeloxComponents {

using SharedInterfaces::EnvironmentChangeEvent;

namespace {

// Maps each registered widget to its ThemeAware side, so a plain QWidget pointer from the widget
// tree is enough to find whom to tell. Entries are raw pointers and must be removed with
// unregisterThemed() before the widget goes away.
QHash<QWidget*, ThemeAware*>& themedWidgets() {
    static QHash<QWidget*, ThemeAware*> widgets;
    return widgets;
}

// The type is checked before the cast, since other events are not EnvironmentChangeEvents. Either
// key matters: a new manager can change the effective theme just as a new subtree theme can.
bool concernsTheme(const QEvent* event) {
    if (event->type() != EnvironmentChangeEvent::eventType()) {
        return false;
    }
    const auto* change = static_cast<const EnvironmentChangeEvent*>(event);
    return change->concerns<SubtreeThemeKey>() || change->concerns<ThemeManagerKey>();
}

// Tells the root first, then its descendants at any depth. The child list is a snapshot, so each
// pointer serves only as a lookup key until the table confirms that it is still registered.
void notifyThemedSubtree(QWidget* root) {
    auto& widgets = themedWidgets();
    if (const auto found = widgets.constFind(root); found != widgets.constEnd()) {
        (*found)->themeDidChange();
    }
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (const auto found = widgets.constFind(child); found != widgets.constEnd()) {
            (*found)->themeDidChange();
        }
    }
}

// A root whose palette, font and background configuration
// follow its theme. It lives as a child of its root and re-applies after
// every change of its manager and whenever the root's theme context changes.
class ThemeScope final : public QObject {
public:
    // Returns the root's existing scope or creates one, which keeps a root at one scope however
    // many setters are called on it. Only direct children are searched, because the constructor
    // parents the scope to the root, and that parent also deletes it.
    static ThemeScope& of(QWidget* root) {
        for (QObject* child : root->children()) {
            if (auto* scope = dynamic_cast<ThemeScope*>(child)) {
                return *scope;
            }
        }
        return *new ThemeScope(root);
    }

    // Holds the live scopes: the constructor adds and the destructor removes, so membership here
    // tells whether a pointer from an older copy is still valid.
    static QSet<ThemeScope*>& all() {
        static QSet<ThemeScope*> scopes;
        return scopes;
    }

    ~ThemeScope() override { all().remove(this); }

    void setOwnManager(ThemeManager* manager) { m_ownManager = manager; }
    void setFollowedManager(ThemeManager* manager) { m_followedManager = manager; }
    ThemeManager* manager() const { return m_manager; }

    // Brings the root in line with its effective theme. The manager is looked up afresh each time,
    // because the root may have been moved or given another one since the last call.
    void apply() {
        if (!m_root) {
            return;
        }
        ThemeManager& manager = themeManager(m_root);
        m_manager = &manager;
        // Writing the subtree theme below can send the root a theme change event, which
        // eventFilter() would answer with another apply(). The flag stops that recursion and has
        // to be set before the write.
        m_applying = true;
        if (m_followedManager) {
            const SubtreeTheme* current = SharedInterfaces::findEnvironment<SubtreeThemeKey>(m_root);
            // Writes only when the stored value differs: another theme, or one that still follows
            // the appearance. This must come before resolvedTheme(), which reads the stored value.
            if (!current || current->theme != m_followedManager->currentTheme() || current->followsAppearance) {
                SharedInterfaces::setEnvironment<SubtreeThemeKey>(m_root, {m_followedManager->currentTheme(), false});
            }
        }
        const ResolvedTheme& theme = resolvedTheme(m_root);
        m_root->setPalette(theme.palette());
        m_root->setFont(theme.font(FontRole::body));
        m_root->update();
        // Only a root that was given a manager of its own publishes a background; a scope made by
        // setTheme() or withCurrentTheme() alone leaves the inherited one in place.
        if (m_ownManager) {
            SharedInterfaces::setBackgroundConfiguration(m_root, m_ownManager->backgroundConfiguration());
        }
        m_applying = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A parent change counts too, since new ancestors can bring another manager or theme
        // without any event about the environment keys.
        if (watched == m_root && !m_applying && (concernsTheme(event) || event->type() == QEvent::ParentChange)) {
            apply();
        }
        // Lets the event go on to the root, which may have its own handling for it.
        return false;
    }

private:
    explicit ThemeScope(QWidget* root) : QObject(root), m_root(root) {
        all().insert(this);
        root->installEventFilter(this);
    }

    QPointer<QWidget> m_root;
    // The manager used by the last apply(), null until then; themeManagerDidChange() compares
    // against it to pick the scopes to refresh.
    ThemeManager* m_manager = nullptr;
    ThemeManager* m_ownManager = nullptr;
    ThemeManager* m_followedManager = nullptr;
    bool m_applying = false;
};

} // namespace

namespace detail {

void registerThemed(QWidget* widget, ThemeAware* aware) {
    themedWidgets().insert(widget, aware);
}

void unregisterThemed(QWidget* widget) {
    themedWidgets().remove(widget);
}

// An environment change is passed to this widget alone. Qt sends ParentChange only to the widget
// that was moved, so there the whole subtree has to be told, as its inherited theme may differ
// now.
void handleThemedEvent(QWidget* widget, QEvent* event) {
    if (concernsTheme(event)) {
        if (const auto found = themedWidgets().constFind(widget); found != themedWidgets().constEnd()) {
            (*found)->themeDidChange();
        }
    } else if (event->type() == QEvent::ParentChange) {
        notifyThemedSubtree(widget);
    }
}

// A re-themed widget may delete others (a page rebuilt for the new theme), so
// each scope and widget of the snapshot is looked up again before it is told.
void themeManagerDidChange(ThemeManager& manager) {
    // Scopes go first, so that a followed theme is already stored when the widgets below ask for
    // their theme. A scope with no manager yet is applied as well.
    const auto scopes = ThemeScope::all();
    for (ThemeScope* scope : scopes) {
        if (!ThemeScope::all().contains(scope)) {
            continue;
        }
        if (scope->manager() == &manager || scope->manager() == nullptr) {
            scope->apply();
        }
    }
    // Every registered widget is told, including those under another manager.
    const auto widgets = themedWidgets().keys();
    for (QWidget* widget : widgets) {
        if (const auto found = themedWidgets().constFind(widget); found != themedWidgets().constEnd()) {
            (*found)->themeDidChange();
        }
    }
}

} // namespace detail

// The root's environment and scope keep only the manager's address, so the manager must outlive
// its use there. A null root is ignored.
void withThemeManager(QWidget* root, ThemeManager& manager) {
    if (root == nullptr) {
        return;
    }
    auto& scope = ThemeScope::of(root);
    scope.setOwnManager(&manager);
    SharedInterfaces::setEnvironment<ThemeManagerKey>(root, &manager);
    scope.apply();
}

ThemeManager& themeManager(const QWidget* widget) {
    if (widget != nullptr) {
        if (ThemeManager* const* manager = SharedInterfaces::findEnvironment<ThemeManagerKey>(widget)) {
            return **manager;
        }
    }
    return ThemeManager::shared();
}

// A null theme means the same as clearTheme(), so an empty theme is not stored.
void setTheme(QWidget* root, ThemePointer theme) {
    if (root == nullptr) {
        return;
    }
    if (!theme) {
        clearTheme(root);
        return;
    }
    auto& scope = ThemeScope::of(root);
    SharedInterfaces::setEnvironment<SubtreeThemeKey>(root, {std::move(theme), true});
    scope.apply();
}

void clearTheme(QWidget* root) {
    if (root == nullptr) {
        return;
    }
    auto& scope = ThemeScope::of(root);
    // Following has to stop before apply(), which would otherwise write the followed manager's
    // theme straight back.
    scope.setFollowedManager(nullptr);
    SharedInterfaces::resetEnvironment<SubtreeThemeKey>(root);
    scope.apply();
}

// Stores no theme itself: apply() writes the manager's selected theme and does so again after each
// change of the manager.
void withCurrentTheme(QWidget* root, ThemeManager& manager) {
    if (root == nullptr) {
        return;
    }
    auto& scope = ThemeScope::of(root);
    scope.setFollowedManager(&manager);
    scope.apply();
}

// The nearest stored subtree theme wins, and the widget's manager resolves it. A stored value with
// a null theme counts as none and falls through to the manager's own theme.
const ResolvedTheme& resolvedTheme(const QWidget* widget) {
    ThemeManager& manager = themeManager(widget);
    if (widget != nullptr) {
        if (const SubtreeTheme* subtree = SharedInterfaces::findEnvironment<SubtreeThemeKey>(widget);
            subtree != nullptr && subtree->theme) {
            return manager.resolve(subtree->theme, subtree->followsAppearance);
        }
    }
    return manager.resolvedTheme();
}

ThemePointer currentTheme(const QWidget* widget) {
    if (widget == nullptr) {
        qWarning().noquote() << "Accessing Environment<Theme>'s value outside of being installed on a View. This will "
                                "always read the default value and will not update.";
        static const ThemePointer baseline = KitResources::baselineTheme();
        return baseline;
    }
    return resolvedTheme(widget).themePointer();
}

namespace CurrentTheme {

ThemePointer current() {
    return ThemeManager::shared().themedCurrentTheme();
}

ColorsPointer colors() {
    return current()->colors();
}

TypographyPointer typography() {
    return current()->typography();
}

LayoutPointer layout() {
    return ThemeManager::shared().currentTheme()->layout();
}

CornersPointer corners() {
    return ThemeManager::shared().currentTheme()->corners();
}

ShadowsPointer shadows() {
    return ThemeManager::shared().currentTheme()->shadows();
}

} // namespace CurrentTheme

} // namespace PeloxComponents
