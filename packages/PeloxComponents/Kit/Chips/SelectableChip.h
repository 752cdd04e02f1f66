// A small capsule toggle (filled while selected, outlined while not) and a
// horizontally scrolling row of them bound to a set of identifiers. A click
// flips the chip and then starts its optional action; inside a group the
// action adds or removes exactly that chip's identifier in the host's set,
// and the group then builds its chips afresh from the set.
#pragma once

#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QList>
#include <QScrollArea>
#include <QSet>

#include <functional>
#include <optional>

class QHBoxLayout;

namespace PeloxComponents::Kit {

struct SelectableChipModel {
    QString title;
    std::optional<QString> icon;
    bool operator==(const SelectableChipModel&) const = default;
};

struct SelectableChipTheme {
    ThemeColor selectedBackgroundColor;
    ThemeColor selectedForegroundColor;
    ThemeColor unselectedBackgroundColor;
    ThemeColor unselectedForegroundColor;
    ThemeColor borderColor;
    ThemeFont font;
    // Carried with the theme; the outline is always a capsule.
    double cornerRadius = 50;
    double height = 36;
    double horizontalPadding = 16;
    bool usesGlassEffect = false;
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.15);

    static SelectableChipTheme fromTheme(const Theme& theme);
    static SelectableChipTheme standard();
};

class SelectableChipViewModel final : public KitViewModel {
public:
    SelectableChipViewModel(SelectableChipModel model, bool isSelected, KitAction action = {},
                            QObject* parent = nullptr);

    const SelectableChipModel& model() const { return m_model; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool value) { assign(m_isSelected, value); }
    void setAction(KitAction action) { m_action = std::move(action); }

    // Flips the selection, then starts the action (not awaited).
    void toggle();
    // The same as a task, for callers that await the chip.
    QCoro::Task<> performAction();

private:
    SelectableChipModel m_model;
    bool m_isSelected = false;
    KitAction m_action;
};

KitLabelLook selectableChipLook(const SelectableChipTheme& theme, const SelectableChipViewModel& viewModel);

class SelectableChip final : public KitButton {
    Q_OBJECT

public:
    explicit SelectableChip(SelectableChipViewModel* viewModel,
                            std::optional<SelectableChipTheme> theme = std::nullopt, QWidget* parent = nullptr);

    static SelectableChip* create(QString title, bool isSelected, KitAction action = {}, QWidget* parent = nullptr);

    SelectableChipViewModel* viewModel() const { return m_viewModel; }
    KitLabelLook look() const override;
    std::optional<ThemeAnimation> changeAnimation() const override;

private:
    QPointer<SelectableChipViewModel> m_viewModel;
    std::optional<SelectableChipTheme> m_explicitTheme;
};

struct ChipItem {
    QString id;
    QString label;
    std::optional<QString> icon;
};

// The host's set of selected identifiers, read and written through it.
struct SelectionBinding {
    std::function<QSet<QString>()> get;
    std::function<void(QSet<QString>)> set;
};

// `selection` with `id` removed when it holds it, added otherwise.
QSet<QString> toggledSelection(QSet<QString> selection, const QString& id);

class SelectableChipGroup final : public Themed<QScrollArea> {
    Q_OBJECT

public:
    SelectableChipGroup(QList<ChipItem> items, SelectionBinding selection, QWidget* parent = nullptr);

    // Builds the chips afresh from the items and the bound set.
    void rebuild();
    QList<SelectableChip*> chips() const;
    void themeDidChange() override;

private:
    QList<ChipItem> m_items;
    SelectionBinding m_selection;
    QWidget* m_row;
    QHBoxLayout* m_layout;
};

} // namespace PeloxComponents::Kit
