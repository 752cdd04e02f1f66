// The themed empty state: a title with an optional symbol, an optional
// description and an optional action button, coloured and sized by one style
// resolved against the theme. The button shows only when the model has an
// action title and the view model an action; each press starts the action
// anew (there is no busy state, so two presses run it twice side by side).
#pragma once

#include "PeloxComponents/Kit/Base/KitAction.h"
#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace PeloxComponents::Kit {

struct ThemedContentUnavailableViewModel {
    QString title;
    std::optional<QString> systemImage;
    std::optional<QString> description;
    std::optional<QString> actionTitle;

    static ThemedContentUnavailableViewModel titled(QString title) { return {std::move(title), {}, {}, {}}; }
    static ThemedContentUnavailableViewModel withSymbol(QString systemImage, QString title) {
        return {std::move(title), std::move(systemImage), {}, {}};
    }
    static ThemedContentUnavailableViewModel withDescription(QString title, QString description) {
        return {std::move(title), {}, std::move(description), {}};
    }
    static ThemedContentUnavailableViewModel withAction(QString title, QString systemImage, QString actionTitle) {
        return {std::move(title), std::move(systemImage), {}, std::move(actionTitle)};
    }
    static ThemedContentUnavailableViewModel noResults();
    static ThemedContentUnavailableViewModel noData();
    static ThemedContentUnavailableViewModel error();
    static ThemedContentUnavailableViewModel inboxZero();
    bool operator==(const ThemedContentUnavailableViewModel&) const = default;
};

struct ThemedContentUnavailableViewTheme {
    enum class EmptyStyle { standard, prominent, subtle, error };
    // Carried by the presets; the symbol's size is the view's own.
    enum class IconSize { small, medium, large };

    EmptyStyle style = EmptyStyle::standard;
    IconSize iconSize = IconSize::medium;

    static ThemedContentUnavailableViewTheme default_();
    static ThemedContentUnavailableViewTheme standard();
    static ThemedContentUnavailableViewTheme prominent();
    static ThemedContentUnavailableViewTheme subtle();
    static ThemedContentUnavailableViewTheme error();
    static ThemedContentUnavailableViewTheme standardSmall();
    static ThemedContentUnavailableViewTheme standardLarge();
    static ThemedContentUnavailableViewTheme prominentLarge();
    static ThemedContentUnavailableViewTheme subtleSmall();
    bool operator==(const ThemedContentUnavailableViewTheme&) const = default;
};

class ThemedContentUnavailableViewViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedContentUnavailableViewViewModel(ThemedContentUnavailableViewModel model, KitAction action = {},
                                                   QObject* parent = nullptr);
    static ThemedContentUnavailableViewViewModel* noResults(QObject* parent = nullptr);
    static ThemedContentUnavailableViewViewModel* noData(QObject* parent = nullptr);
    static ThemedContentUnavailableViewViewModel* error(QObject* parent = nullptr);

    const ThemedContentUnavailableViewModel& model() const { return m_model; }
    void setModel(ThemedContentUnavailableViewModel model) { assign(m_model, std::move(model)); }
    bool hasAction() const { return static_cast<bool>(m_action); }
    // Every assignment signals: actions cannot be compared.
    void setAction(KitAction action);
    // Starts one run of the action and returns at once; the run is not kept.
    void runAction();

private:
    ThemedContentUnavailableViewModel m_model;
    KitAction m_action;
};

struct ThemedContentUnavailableLook {
    std::optional<QString> symbol;
    QString title;
    QFont titleFont;
    QColor titleColor;
    std::optional<QString> description;
    QFont descriptionFont;
    QColor descriptionColor;
    std::optional<QString> actionTitle;
    QColor buttonTint;
    double spacing = 0;
};

ThemedContentUnavailableLook themedContentUnavailableLook(const ThemedContentUnavailableViewViewModel& viewModel,
                                                          const ThemedContentUnavailableViewTheme& emptyTheme,
                                                          const ResolvedTheme& theme);

class ThemedContentUnavailableView final : public Themed<QWidget> {
    Q_OBJECT

public:
    ThemedContentUnavailableView(ThemedContentUnavailableViewViewModel* viewModel,
                                 ThemedContentUnavailableViewTheme emptyTheme, QWidget* parent = nullptr);
    ThemedContentUnavailableView(ThemedContentUnavailableViewModel model, ThemedContentUnavailableViewTheme emptyTheme,
                                 QWidget* parent = nullptr);

    ThemedContentUnavailableViewViewModel* viewModel() const { return m_viewModel; }
    ThemedContentUnavailableLook look() const;
    // "themedEmpty.action"; hidden without both an action title and an action.
    QPushButton* actionButton() const { return m_button; }
    void themeDidChange() override;

private:
    void apply();

    QPointer<ThemedContentUnavailableViewViewModel> m_viewModel;
    ThemedContentUnavailableViewTheme m_emptyTheme;
    QLabel* m_symbol;
    QLabel* m_title;
    QLabel* m_description;
    QPushButton* m_button;
};

} // namespace PeloxComponents::Kit
