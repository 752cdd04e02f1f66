// A quotation as a card: a symbol at the top, the quote (wrapped, no marks
// added) and, when known, "— Author" against the trailing edge. The card is
// laid out at once but drawn transparent until it is revealed, 0.3 s after
// it first shows (at once under reduce motion). See KitBase.h.
#pragma once

#include "PeloxComponents/Kit/Cards/CardSurface.h"
#include "PeloxComponents/Kit/Cards/WisdomCardViewModel.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QPointer>

#include <optional>

namespace PeloxComponents::Kit {

struct WisdomCardTheme {
    double cornerRadius = 16;
    EdgeInsets padding = EdgeInsets::all(16);
    double spacing = 12;
    double iconSize = 24;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor borderColor;
    ThemeColor accentColor;
    ThemeFont quoteFont;
    ThemeFont authorFont;
    ThemeColor shadowColor;
    double shadowRadius = 4;
    QSizeF shadowOffset{0, 2};
    ThemeAnimation animation = ThemeAnimation::spring(0.5, 0.7);
    // The scale before the reveal; carried with the theme (the card fades).
    double scaleEffect = 0.95;
    bool usesGlassEffect = false;

    static WisdomCardTheme fromTheme(const Theme& theme);
    static WisdomCardTheme default_();
    static WisdomCardTheme orange();
    static WisdomCardTheme blue();
    static WisdomCardTheme minimal();
};

KitCardLook wisdomCardLook(const WisdomCardTheme& theme, const WisdomCardViewModel& viewModel);

class WisdomCard final : public CardSurface {
    Q_OBJECT

public:
    WisdomCard(WisdomCardViewModel* viewModel, std::optional<WisdomCardTheme> theme = std::nullopt,
               QWidget* parent = nullptr);

    WisdomCardViewModel* viewModel() const { return m_viewModel; }
    WisdomCardTheme effective() const;
    KitCardLook cardLook() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void styleContent() override;

private:
    QPointer<WisdomCardViewModel> m_viewModel;
    std::optional<WisdomCardTheme> m_explicitTheme;
    QLabel* m_symbol;
    QLabel* m_quote;
    QLabel* m_author = nullptr;
};

} // namespace PeloxComponents::Kit
