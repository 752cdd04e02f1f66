// One statistic: a large value with a caption, an optional symbol in a
// tinted square and an optional trend pill. When it first shows, its parts
// fade and slide in and the value counts up (StatsCardViewModel.h); under
// reduce motion it shows the final state at once. It fills the width
// offered. See KitBase.h for the component pattern.
//
// A screen reader meets the card as its content: the value, the label and
// the trend ("1234, Trades reviewed, +12%"), the model's final value even
// while it counts. The model's identifier ("StatsCard" when it has none) is
// the card's object name, for automation. A card handed another view model
// whose value differs counts that one up (setViewModel).
#pragma once

#include "PeloxComponents/Kit/Cards/StatsCardViewModel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeMetrics.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace PeloxComponents::Kit {

struct StatsCardTheme {
    double cornerRadius = 16;
    EdgeInsets padding = EdgeInsets::all(16);
    double spacing = 8;
    double iconSize = 20;
    double iconContainerSize = 44;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor accentColor;
    ThemeColor trendColor;
    ThemeFont valueFont = ThemeFont::system(32, FontWeight::bold);
    ThemeFont labelFont;
    ThemeFont trendFont;
    ThemeColor shadowColor;
    double shadowRadius = 4;
    QSizeF shadowOffset{0, 2};
    // Carried with the theme; the card does not read them.
    ThemeAnimation animation = ThemeAnimation::easeOut(0.6);
    double appearanceDelay = 0.2;
    double pressScale = 1.0;
    bool usesGlassEffect = false;

    static StatsCardTheme fromTheme(const Theme& theme);
    static StatsCardTheme default_();
    static StatsCardTheme success();
    static StatsCardTheme warning();
    static StatsCardTheme error();
};

// What the card shows at an appearance progress (0 hidden, 1 shown).
struct StatsCardLook {
    bool showsIcon = false;
    bool showsTrend = false;
    double iconScale = 1;
    double trendOpacity = 1;
    double valueOpacity = 1;
    double valueOffset = 0;
    QString value;
    QString accessibilityIdentifier;
    QString accessibleName;
    bool operator==(const StatsCardLook&) const = default;
};

StatsCardLook statsCardLook(const StatsCardViewModel& viewModel, double appearProgress);

class StatsCard final : public Themed<QWidget> {
    Q_OBJECT

public:
    StatsCard(StatsCardViewModel* viewModel, std::optional<StatsCardTheme> theme = std::nullopt,
              QWidget* parent = nullptr);

    StatsCardViewModel* viewModel() const { return m_viewModel; }
    // Shows `viewModel` from now on; when its value differs from the one
    // shown, its count runs (not the old view model's).
    void setViewModel(StatsCardViewModel* viewModel);
    StatsCardTheme effective() const;
    StatsCardLook look() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void bind();

    QPointer<StatsCardViewModel> m_viewModel;
    QMetaObject::Connection m_changed;
    std::optional<StatsCardTheme> m_explicitTheme;
    QVariantAnimation* m_appear;
    double m_appearProgress = 0;
};

} // namespace PeloxComponents::Kit
