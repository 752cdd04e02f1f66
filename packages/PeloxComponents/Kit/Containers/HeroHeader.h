// Caller content on a soft diagonal colour gradient, at a fixed height and the
// full offered width, optionally under the glass material. As a background
// of the content, the gradient covers the content's own bounds; content that
// fills the header fills it with the gradient. The header's object name is
// the model's identifier, "heroheader" when none is given.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace PeloxComponents::Kit {

struct HeroHeaderModel {
    double height = 300;
    bool extendIntoSafeArea = true;
    std::optional<QString> accessibilityIdentifier;

    static HeroHeaderModel standard() { return {300, true, std::nullopt}; }
    static HeroHeaderModel tall() { return {400, true, std::nullopt}; }
    static HeroHeaderModel compact() { return {200, true, std::nullopt}; }
    bool operator==(const HeroHeaderModel&) const = default;
};

struct HeroHeaderTheme {
    QList<ThemeColor> gradientColors;
    // Unit points of the header: (0, 0) top leading, (1, 1) bottom trailing.
    QPointF gradientStartPoint{0, 0};
    QPointF gradientEndPoint{1, 1};
    bool usesGlassEffect = false;

    static HeroHeaderTheme fromTheme(const Theme& theme);
    static HeroHeaderTheme default_();
    static HeroHeaderTheme subtle();
    static HeroHeaderTheme vivid();
    static HeroHeaderTheme warm();
    static HeroHeaderTheme cool();
    static HeroHeaderTheme sunny();
    bool operator==(const HeroHeaderTheme&) const = default;
};

class HeroHeaderViewModel final : public KitViewModel {
public:
    explicit HeroHeaderViewModel(HeroHeaderModel model = HeroHeaderModel::standard(), QObject* parent = nullptr)
        : KitViewModel(parent), m_model(std::move(model)) {}
    const HeroHeaderModel& model() const { return m_model; }

private:
    HeroHeaderModel m_model;
};

QString heroHeaderIdentifier(const HeroHeaderModel& model);

class HeroHeader final : public Themed<QWidget> {
    Q_OBJECT

public:
    HeroHeader(HeroHeaderViewModel* viewModel, QWidget* content, std::optional<HeroHeaderTheme> theme = std::nullopt,
               QWidget* parent = nullptr);

    HeroHeaderTheme effective() const;
    QWidget* content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<HeroHeaderViewModel> m_viewModel;
    std::optional<HeroHeaderTheme> m_explicitTheme;
    QWidget* m_content;
};

} // namespace PeloxComponents::Kit
