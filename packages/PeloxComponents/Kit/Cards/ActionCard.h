// A card with a row of an optional remote image, a title and an optional
// subtitle, and below it an action widget the host supplies (a button, a
// symbol, anything). The card handles no taps; it fills the width offered.
// A disabled card only looks dimmed (0.6). See KitBase.h for the pattern.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Kit/Cards/CardSurface.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QPointer>
#include <QUrl>

#include <optional>

namespace PeloxComponents::Kit {

class CardImageView;

struct ActionCardModel {
    QString title;
    std::optional<QString> subtitle;
    std::optional<QUrl> imageURL;
    bool operator==(const ActionCardModel&) const = default;
};

struct ActionCardTheme {
    ThemeColor backgroundColor;
    ThemeColor primaryTextColor;
    ThemeColor secondaryTextColor;
    ThemeColor imageBackgroundColor;
    ThemeColor imagePlaceholderColor;
    ThemeFont titleFont;
    ThemeFont subtitleFont;
    double cornerRadius = 16;
    double imageCornerRadius = 12;
    QSizeF imageSize{56, 56};
    EdgeInsets padding = EdgeInsets::all(16);
    double spacing = 12;
    double contentActionSpacing = 12;
    ThemeColor shadowColor;
    double shadowRadius = 4;
    QSizeF shadowOffset{0, 2};
    bool usesGlassEffect = false;

    static ActionCardTheme fromTheme(const Theme& theme);
    static ActionCardTheme standard();
    static ActionCardTheme compact();
};

class ActionCardViewModel final : public KitViewModel {
public:
    explicit ActionCardViewModel(ActionCardModel model, bool isDisabled = false, QObject* parent = nullptr);

    const ActionCardModel& model() const { return m_model; }
    bool isDisabled() const { return m_isDisabled; }
    void setDisabled(bool value) { assign(m_isDisabled, value); }

private:
    ActionCardModel m_model;
    bool m_isDisabled = false;
};

KitCardLook actionCardLook(const ActionCardTheme& theme, const ActionCardViewModel& viewModel);

class ActionCard final : public CardSurface {
    Q_OBJECT

public:
    ActionCard(ActionCardViewModel* viewModel, QWidget* action, std::optional<ActionCardTheme> theme = std::nullopt,
               QWidget* parent = nullptr);

    ActionCardViewModel* viewModel() const { return m_viewModel; }
    ActionCardTheme effective() const;
    KitCardLook cardLook() const override;
    CardImageView* imageView() const { return m_image; }

protected:
    void styleContent() override;

private:
    QPointer<ActionCardViewModel> m_viewModel;
    std::optional<ActionCardTheme> m_explicitTheme;
    CardImageView* m_image = nullptr;
    QLabel* m_title;
    QLabel* m_subtitle = nullptr;
    class QHBoxLayout* m_row;
};

} // namespace PeloxComponents::Kit
