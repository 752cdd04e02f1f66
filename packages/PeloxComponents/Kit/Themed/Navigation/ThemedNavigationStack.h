// A themed navigation stack: a root page and the pages pushed above it, with
// a header row that shows the current page's title and a Back button. The
// path of pushed values lives in the view model, so code that holds it can
// push, pop and return to the root; the Back button writes the shortened path
// back. The caller's destination function builds the page of each value.
// The stack is tinted with the theme's brand colour (the Back button, the
// links inside).
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;
class QStackedWidget;

namespace PeloxComponents::Kit {

enum class ToolbarTitleDisplayMode { automatic, inline_, inlineLarge, large };

struct ThemedNavigationStackModel {
    std::optional<QString> title;
    // Carried with the model; the stack shows its header either way.
    bool showsToolbar = true;
    ToolbarTitleDisplayMode toolbarTitleDisplayMode = ToolbarTitleDisplayMode::automatic;

    static ThemedNavigationStackModel inline_(std::optional<QString> title);
    static ThemedNavigationStackModel large(std::optional<QString> title);
    bool operator==(const ThemedNavigationStackModel&) const = default;
};

// The display mode the header uses: `large` shows as `automatic`.
ToolbarTitleDisplayMode effectiveTitleDisplayMode(ToolbarTitleDisplayMode mode);

struct ThemedNavigationStackTheme {
    enum class Style { standard, prominent, minimal };
    enum class BackgroundStyle { automatic, primary, secondary, clear };
    // Both carried for callers; the stack draws alike under every choice.
    Style style = Style::standard;
    BackgroundStyle backgroundColor = BackgroundStyle::automatic;

    static const ThemedNavigationStackTheme& standard();
    static const ThemedNavigationStackTheme& prominent();
    static const ThemedNavigationStackTheme& minimal();
    static const ThemedNavigationStackTheme& transparent();
    static const ThemedNavigationStackTheme& solid();
};

class ThemedNavigationStackViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedNavigationStackViewModel(ThemedNavigationStackModel model = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)) {}
    static ThemedNavigationStackViewModel* automatic(std::optional<QString> title, QObject* parent = nullptr);
    static ThemedNavigationStackViewModel* inline_(std::optional<QString> title, QObject* parent = nullptr);
    static ThemedNavigationStackViewModel* large(std::optional<QString> title, QObject* parent = nullptr);

    const ThemedNavigationStackModel& model() const { return m_model; }
    void setModel(ThemedNavigationStackModel model) { assign(m_model, std::move(model)); }

    const QVariantList& navigationPath() const { return m_path; }
    // An equal path is stored silently.
    void setNavigationPath(QVariantList path) { assign(m_path, std::move(path)); }
    // Appends one value; signals every time.
    void push(const QVariant& value);
    // Removes the last value; signals only when there was one.
    void pop();
    // Empties the path; signals every time.
    void popToRoot();

private:
    ThemedNavigationStackModel m_model;
    QVariantList m_path;
};

// Builds the page of one pushed value; a value it returns no page for shows
// an empty page.
using ThemedNavigationDestination = std::function<QWidget*(const QVariant& value)>;

class ThemedNavigationStack final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedNavigationStack(ThemedNavigationStackViewModel* viewModel, ThemedNavigationStackTheme navigationTheme,
                          QWidget* root, ThemedNavigationDestination destination = {}, QWidget* parent = nullptr);
    ThemedNavigationStack(std::optional<QString> title, ThemedNavigationStackTheme navigationTheme, QWidget* root,
                          ThemedNavigationDestination destination = {}, QWidget* parent = nullptr);

    ThemedNavigationStackViewModel* viewModel() const { return m_viewModel; }
    const ThemedNavigationStackTheme& navigationTheme() const { return m_navigationTheme; }
    // Pushes a ready page (what a navigation link does): the path gets a
    // value that stands for it.
    void pushPage(QWidget* page, const QString& title);
    // The page on top now (the root when the path is empty).
    QWidget* currentPage() const;
    int depth() const;
    QString shownTitle() const;

    void themeDidChange() override;

private:
    void syncPages();
    void styleHeader();

    QPointer<ThemedNavigationStackViewModel> m_viewModel;
    ThemedNavigationStackTheme m_navigationTheme;
    ThemedNavigationDestination m_destination;
    QStackedWidget* m_pages;
    QToolButton* m_back;
    QWidget* m_titleLabel;
    // The pages above the root, one per path value, with their values.
    struct PushedPage {
        QVariant value;
        QPointer<QWidget> page;
        QString title;
        // Built here from the destination function (deleted when popped), or
        // a caller's ready view (kept, hidden, for the next push).
        bool owned = false;
    };
    QList<PushedPage> m_pushed;
    // Pages pushed as ready views wait here until their value is on the path.
    QList<PushedPage> m_pendingViews;
    quint64 m_nextViewKey = 0;
};

// The stack enclosing `widget`, if any.
ThemedNavigationStack* enclosingNavigationStack(QWidget* widget);

} // namespace PeloxComponents::Kit
