// One tier of a pricing table as a tappable card: an optional badge, the
// tier name, the price and the billing period, stacked and centred. A tap
// flips the selection and then runs the host's optional action (each tap
// its own run; taps are not serialised). A selected card draws a brand
// border and a brand price. See KitBase.h for the component pattern.
#pragma once

#include "PeloxComponents/Kit/Base/KitAction.h"
#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/ThemeColor.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeMetrics.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>
#include <QPointer>
#include <QSizeF>

#include <optional>

namespace PeloxComponents::Kit {

struct PricingCardModel {
    QString tierName;
    QString price;
    QString period;
    bool isSelected = false;
    std::optional<QString> badge;
    std::optional<QString> accessibilityIdentifier;
    bool operator==(const PricingCardModel&) const = default;
};

struct PricingCardTheme {
    double cornerRadius = 16;
    double badgeCornerRadius = 8;
    EdgeInsets padding = EdgeInsets::all(20);
    double spacing = 8;
    double selectedBorderWidth = 2;
    ThemeColor backgroundColor;
    ThemeColor primaryTextColor;
    ThemeColor secondaryTextColor;
    ThemeColor brandColor;
    // Carried with the theme; the card does not draw with it.
    ThemeColor primaryBackgroundColor;
    ThemeFont headlineFont;
    ThemeFont priceFont = ThemeFont::system(36, FontWeight::bold);
    ThemeFont captionFont;
    ThemeColor shadowColor;
    double shadowRadius = 4;
    QSizeF shadowOffset{0, 2};
    bool usesGlassEffect = false;

    static PricingCardTheme fromTheme(const Theme& theme);
    static PricingCardTheme default_();
    static PricingCardTheme compact();
};

class PricingCardViewModel final : public KitViewModel {
public:
    PricingCardViewModel(PricingCardModel model, KitAction action = {}, QObject* parent = nullptr);

    const PricingCardModel& model() const { return m_model; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool value) { assign(m_isSelected, value); }
    void toggleSelection() { setSelected(!m_isSelected); }
    // Awaits the action when there is one.
    QCoro::Task<> performAction();
    // A tap: flips the selection, then runs the action.
    QCoro::Task<> handleTap();

private:
    PricingCardModel m_model;
    bool m_isSelected = false;
    KitAction m_action;
};

struct PricingCardLook {
    bool showsBadge = false;
    bool showsBorder = false;
    ThemeColor priceColor;
    ThemeColor badgeInk;
    QString accessibleName;
    QString accessibilityIdentifier;
    bool operator==(const PricingCardLook&) const = default;
};

PricingCardLook pricingCardLook(const PricingCardTheme& theme, const PricingCardViewModel& viewModel);

class PricingCard final : public Themed<QAbstractButton> {
    Q_OBJECT

public:
    PricingCard(PricingCardViewModel* viewModel, std::optional<PricingCardTheme> theme = std::nullopt,
                QWidget* parent = nullptr);

    PricingCardViewModel* viewModel() const { return m_viewModel; }
    PricingCardTheme effective() const;
    PricingCardLook look() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<PricingCardViewModel> m_viewModel;
    std::optional<PricingCardTheme> m_explicitTheme;
};

} // namespace PeloxComponents::Kit
