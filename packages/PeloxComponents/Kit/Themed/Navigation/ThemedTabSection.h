// A themed tab item: a symbol, an optional badge over the symbol's top
// trailing corner and a one-line title under it, on a surface that marks the
// selected item. A click (or Space) calls the caller's action while the item
// is enabled; the item never changes which item is selected itself.
#pragma once

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QPointer>

#include <functional>
#include <optional>

namespace PeloxComponents::Kit {

struct ThemedTabSectionModel {
    QString id;
    QString title;
    QString icon;
    std::optional<QString> badge;
    bool isEnabled = true;

    // A new random id, no badge, enabled.
    static ThemedTabSectionModel make(QString title, QString icon, std::optional<QString> badge = {});
    static ThemedTabSectionModel disabled(QString title, QString icon);
    bool operator==(const ThemedTabSectionModel&) const = default;
};

struct ThemedTabSectionTheme {
    enum class Style { standard, prominent, minimal, pill };
    enum class Layout { compact, comfortable, spacious };
    Style style = Style::standard;
    Layout layout = Layout::comfortable;

    static const ThemedTabSectionTheme& standard();
    static const ThemedTabSectionTheme& prominent();
    static const ThemedTabSectionTheme& minimal();
    static const ThemedTabSectionTheme& pill();
    static const ThemedTabSectionTheme& compact();
    static const ThemedTabSectionTheme& spacious();
};

struct ThemedTabSectionLook {
    QString icon;
    double iconSize = 24;
    QString title;
    QFont titleFont;
    QColor foreground;
    std::optional<QString> badge;
    QFont badgeFont;
    QColor badgeFill;
    QColor badgeInk;
    double spacing = 6;
    double padding = 12;
    double opacity = 1;
    GlassBackground background;
};

ThemedTabSectionLook themedTabSectionLook(const ResolvedTheme& theme, const ThemedTabSectionTheme& sectionTheme,
                                          const ThemedTabSectionModel& model, bool isSelected);

class ThemedTabSectionViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    using Action = std::function<void()>;
    explicit ThemedTabSectionViewModel(ThemedTabSectionModel model, Action onTap = {}, QObject* parent = nullptr)
        : ThemedViewModel(parent), m_model(std::move(model)), m_onTap(std::move(onTap)) {}
    ThemedTabSectionViewModel(QString title, QString icon, std::optional<QString> badge, Action onTap = {},
                              QObject* parent = nullptr)
        : ThemedTabSectionViewModel(ThemedTabSectionModel::make(std::move(title), std::move(icon), std::move(badge)),
                                    std::move(onTap), parent) {}

    const ThemedTabSectionModel& model() const { return m_model; }
    void setModel(ThemedTabSectionModel model) { assign(m_model, std::move(model)); }
    bool isSelected() const { return m_isSelected; }
    void select() { assign(m_isSelected, true); }
    void deselect() { assign(m_isSelected, false); }
    void setSelected(bool selected) { assign(m_isSelected, selected); }
    const Action& onTap() const { return m_onTap; }
    // Assigning an action always counts as a change (actions do not compare).
    void setOnTap(Action action) {
        changeInPlace([&] { m_onTap = std::move(action); });
    }
    // Calls the action while the item is enabled and has one.
    void tap() const;

private:
    ThemedTabSectionModel m_model;
    bool m_isSelected = false;
    Action m_onTap;
};

class ThemedTabSection final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    ThemedTabSection(ThemedTabSectionViewModel* viewModel, ThemedTabSectionTheme sectionTheme, QWidget* parent = nullptr);
    ThemedTabSection(QString title, QString icon, std::optional<QString> badge, bool isSelected,
                     ThemedTabSectionTheme sectionTheme, ThemedTabSectionViewModel::Action onTap,
                     QWidget* parent = nullptr);

    ThemedTabSectionViewModel* viewModel() const { return m_viewModel; }
    const ThemedTabSectionTheme& sectionTheme() const { return m_sectionTheme; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    QPointer<ThemedTabSectionViewModel> m_viewModel;
    ThemedTabSectionTheme m_sectionTheme;
};

} // namespace PeloxComponents::Kit
