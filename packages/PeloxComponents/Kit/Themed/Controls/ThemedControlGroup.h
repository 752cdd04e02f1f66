// The themed control group: related controls laid out as one unit. The
// automatic style joins them in one framed row without gaps; the navigation
// style spaces them as a toolbar would. The caller's builder makes the
// controls once; a disabled group disables every control inside.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedWrapper.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

namespace PeloxComponents::Kit {

struct ThemedControlGroupModel {
    bool isDisabled = false;

    bool operator==(const ThemedControlGroupModel&) const = default;
};

struct ThemedControlGroupTheme {
    enum class Style { automatic, navigation };
    static constexpr std::array allStyles{Style::automatic, Style::navigation};

    Style style = Style::automatic;

    static ThemedControlGroupTheme defaultTheme();
    static ThemedControlGroupTheme automatic();
    static ThemedControlGroupTheme navigation();
};

class ThemedControlGroupViewModel final : public ThemedViewModel {
    Q_OBJECT

public:
    explicit ThemedControlGroupViewModel(ThemedControlGroupModel model = {}, QObject* parent = nullptr);
    static ThemedControlGroupViewModel* enabled(QObject* parent = nullptr);
    static ThemedControlGroupViewModel* disabled(QObject* parent = nullptr);

    const ThemedControlGroupModel& model() const { return m_model; }
    void setModel(ThemedControlGroupModel model) { assign(m_model, model); }

private:
    ThemedControlGroupModel m_model;
};

class ThemedControlGroup final : public Themed<QWidget> {
    Q_OBJECT

public:
    // Makes the group's controls, parented to the group.
    using Content = std::function<QList<QWidget*>(QWidget* group)>;

    ThemedControlGroup(ThemedControlGroupViewModel* viewModel, ThemedControlGroupTheme groupTheme,
                       const Content& content, QWidget* parent = nullptr);
    ThemedControlGroup(ThemedControlGroupTheme groupTheme, const Content& content, QWidget* parent = nullptr);

    ThemedControlGroupViewModel* viewModel() const { return m_viewModel; }
    const QList<QWidget*>& controls() const { return m_controls; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    QPointer<ThemedControlGroupViewModel> m_viewModel;
    ThemedControlGroupTheme m_groupTheme;
    QList<QWidget*> m_controls;
};

} // namespace PeloxComponents::Kit
