// The kit's placeholder for a screen or list with nothing to show: a large
// symbol, a title, an optional line of explanation and an optional call to
// action. The view model runs the action; while it runs the button shows a
// spinner (keeping at least its 120-point width) and is disabled, so a second
// click starts nothing. A title for the action without an action gives an
// inert button. The state centres itself in the space it is given.
#pragma once

#include "PeloxComponents/Kit/Base/KitAction.h"
#include "PeloxComponents/Kit/Base/KitLabel.h"
#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QLabel;

namespace PeloxComponents::Kit {

struct EmptyStateModel {
    QString icon;
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> actionTitle;

    static EmptyStateModel placeholder();
    static EmptyStateModel empty(QString title, std::optional<QString> subtitle = std::nullopt);
    static EmptyStateModel error(QString message);
    static EmptyStateModel noResults(const QString& query);
    bool operator==(const EmptyStateModel&) const = default;
};

struct EmptyStateTheme {
    ThemeColor iconColor;
    ThemeColor titleColor;
    ThemeColor subtitleColor;
    ThemeColor actionBackgroundColor;
    ThemeColor actionForegroundColor;
    ThemeFont iconFont;
    ThemeFont titleFont;
    ThemeFont subtitleFont;
    ThemeFont actionFont;
    double spacing = 16;
    double iconSize = 40;
    bool usesGlassEffect = false;
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.3);

    static EmptyStateTheme fromTheme(const Theme& theme);
    static EmptyStateTheme default_();
    static EmptyStateTheme compact();
    static EmptyStateTheme large();
    bool operator==(const EmptyStateTheme&) const = default;
};

class EmptyStateViewModel final : public KitViewModel {
public:
    explicit EmptyStateViewModel(EmptyStateModel model, KitAction action = {}, QObject* parent = nullptr)
        : KitViewModel(parent), m_model(std::move(model)), m_action(std::move(action)) {}
    static EmptyStateViewModel* noResults(const QString& query, QObject* parent = nullptr);

    const EmptyStateModel& model() const { return m_model; }
    bool hasAction() const { return static_cast<bool>(m_action); }
    void setAction(KitAction action);
    bool isPerformingAction() const { return m_isPerformingAction; }
    void setPerformingAction(bool value) { assign(m_isPerformingAction, value); }

    QCoro::Task<> performAction();

private:
    EmptyStateModel m_model;
    KitAction m_action;
    bool m_isPerformingAction = false;
};

KitLabelLook emptyStateActionLook(const EmptyStateTheme& theme, const EmptyStateViewModel& viewModel);

class EmptyState final : public Themed<QWidget> {
    Q_OBJECT

public:
    EmptyState(EmptyStateViewModel* viewModel, std::optional<EmptyStateTheme> theme = std::nullopt,
               QWidget* parent = nullptr);

    EmptyStateViewModel* viewModel() const { return m_viewModel; }
    EmptyStateTheme effective() const;
    // The call to action, "emptyState.action"; null without an action title.
    QAbstractButton* actionButton() const;

    void themeDidChange() override;

private:
    void apply();

    QPointer<EmptyStateViewModel> m_viewModel;
    std::optional<EmptyStateTheme> m_explicitTheme;
    QLabel* m_icon;
    QLabel* m_title;
    QLabel* m_subtitle;
    QAbstractButton* m_action = nullptr;
};

} // namespace PeloxComponents::Kit
