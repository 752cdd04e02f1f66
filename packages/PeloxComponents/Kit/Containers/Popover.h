// The kit's surface for popover content: inner padding, a rounded background
// in the window's background colour (or the glass material) clipped to its
// shape, and a drop shadow. It does not present itself; the model's arrow
// edge is carried for the host that does. The surface's object name is the
// model's identifier, "popover" when none is given (an empty one is kept).
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace PeloxComponents::Kit {

struct PopoverModel {
    Qt::Edge arrowEdge = Qt::TopEdge;
    std::optional<QString> accessibilityIdentifier;

    static PopoverModel top() { return {Qt::TopEdge, std::nullopt}; }
    static PopoverModel bottom() { return {Qt::BottomEdge, std::nullopt}; }
    static PopoverModel trailing() { return {Qt::RightEdge, std::nullopt}; }
    bool operator==(const PopoverModel&) const = default;
};

struct PopoverTheme {
    struct ShadowConfig {
        ThemeColor color;
        double radius = 8;
        double x = 0;
        double y = 4;
        bool operator==(const ShadowConfig&) const = default;
    };

    double padding = 16;
    double cornerRadius = 12;
    ShadowConfig shadow;
    bool usesGlassEffect = false;

    static PopoverTheme fromTheme(const Theme& theme);
    static PopoverTheme default_();
    static PopoverTheme subtle();
    static PopoverTheme elevated();
    bool operator==(const PopoverTheme&) const = default;
};

class PopoverViewModel final : public KitViewModel {
public:
    explicit PopoverViewModel(PopoverModel model = PopoverModel::top(), QObject* parent = nullptr)
        : KitViewModel(parent), m_model(std::move(model)) {}
    const PopoverModel& model() const { return m_model; }

private:
    PopoverModel m_model;
};

QString popoverIdentifier(const PopoverModel& model);

class Popover final : public Themed<QWidget> {
    Q_OBJECT

public:
    Popover(PopoverViewModel* viewModel, QWidget* content, std::optional<PopoverTheme> theme = std::nullopt,
            QWidget* parent = nullptr);

    PopoverTheme effective() const;
    QWidget* content() const { return m_content; }
    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void apply();
    // The surface inside the room left for the shadow.
    QRectF surface() const;

    QPointer<PopoverViewModel> m_viewModel;
    std::optional<PopoverTheme> m_explicitTheme;
    QWidget* m_content;
    int m_shadowMargin = 0;
};

} // namespace PeloxComponents::Kit
