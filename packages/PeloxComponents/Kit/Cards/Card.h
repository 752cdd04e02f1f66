// The kit's general-purpose card: an optional header (title, subtitle)
// above content the host supplies, on the kit's glass background. It hugs
// its content. A disabled card only looks dimmed (0.6); its content stays
// usable. See KitBase.h for the component pattern.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Kit/Cards/CardSurface.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QPointer>

#include <optional>

namespace PeloxComponents::Kit {

struct CardModel {
    std::optional<QString> title;
    std::optional<QString> subtitle;
    std::optional<QString> accessibilityIdentifier;
    bool operator==(const CardModel&) const = default;
};

struct CardTheme {
    double cornerRadius = 12;
    EdgeInsets padding = EdgeInsets::all(16);
    double spacing = 8;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor borderColor;
    ThemeFont titleFont;
    ThemeFont subtitleFont;
    ThemeColor shadowColor;
    double shadowRadius = 4;
    QSizeF shadowOffset{0, 2};
    // Carried with the theme; the card does not read them.
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.2);
    double pressScale = 1.0;
    bool usesGlassEffect = false;

    static CardTheme fromTheme(const Theme& theme);
    static CardTheme standard();
    static CardTheme elevated();
    static CardTheme flat();
    static CardTheme accent();
};

class CardViewModel final : public KitViewModel {
public:
    explicit CardViewModel(CardModel model, bool isDisabled = false, QObject* parent = nullptr);
    static CardViewModel* withTitle(QString title, QObject* parent = nullptr);
    static CardViewModel* withTitle(QString title, QString subtitle, QObject* parent = nullptr);

    const CardModel& model() const { return m_model; }
    bool isDisabled() const { return m_isDisabled; }
    void setDisabled(bool value) { assign(m_isDisabled, value); }

private:
    CardModel m_model;
    bool m_isDisabled = false;
};

KitCardLook cardLook(const CardTheme& theme, const CardViewModel& viewModel);

class Card final : public CardSurface {
    Q_OBJECT

public:
    // Takes `content` (may be null) into the card below the header.
    Card(CardViewModel* viewModel, QWidget* content, std::optional<CardTheme> theme = std::nullopt,
         QWidget* parent = nullptr);

    CardViewModel* viewModel() const { return m_viewModel; }
    CardTheme effective() const;
    KitCardLook cardLook() const override;
    QLabel* titleLabel() const { return m_title; }
    QLabel* subtitleLabel() const { return m_subtitle; }

protected:
    void styleContent() override;

private:
    QPointer<CardViewModel> m_viewModel;
    std::optional<CardTheme> m_explicitTheme;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
};

} // namespace PeloxComponents::Kit
