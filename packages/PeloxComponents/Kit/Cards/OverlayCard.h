// A floating card around host content: an optional header (title,
// subtitle) above the content on a padded, bordered, shadowed surface,
// inset from its container's edges by its position (top: leading, trailing
// and top; center: all four; bottom: leading, trailing and bottom). The
// container places it. A hidden card draws nothing and takes no space; a
// disabled one is dimmed (0.6) and its content stays usable.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Kit/Cards/CardSurface.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QPointer>

#include <optional>

namespace PeloxComponents::Kit {

struct OverlayCardModel {
    enum class OverlayPosition { top, center, bottom };

    std::optional<QString> title;
    std::optional<QString> subtitle;
    OverlayPosition position = OverlayPosition::bottom;
    std::optional<QString> accessibilityIdentifier;

    static OverlayCardModel placeholder();
    bool operator==(const OverlayCardModel&) const = default;
};

// The platform's default padding, used for the outer inset.
inline constexpr double overlayCardOuterInset = 16;
EdgeInsets overlayCardInset(OverlayCardModel::OverlayPosition position);

struct OverlayCardTheme {
    double cornerRadius = 16;
    EdgeInsets padding = EdgeInsets::all(16);
    double spacing = 8;
    ThemeColor backgroundColor;
    ThemeColor foregroundColor;
    ThemeColor borderColor;
    ThemeFont titleFont;
    ThemeFont subtitleFont;
    ThemeColor shadowColor;
    double shadowRadius = 8;
    QSizeF shadowOffset{0, 4};
    // Carried with the theme; the card does not read them.
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.2);
    double pressScale = 1.0;
    bool usesGlassEffect = false;

    static OverlayCardTheme fromTheme(const Theme& theme);
    static OverlayCardTheme default_();
    static OverlayCardTheme elevated();
    static OverlayCardTheme flat();
    static OverlayCardTheme tinted();
};

class OverlayCardViewModel final : public KitViewModel {
public:
    explicit OverlayCardViewModel(OverlayCardModel model, bool isDisabled = false, bool isVisible = true,
                                  QObject* parent = nullptr);

    const OverlayCardModel& model() const { return m_model; }
    bool isDisabled() const { return m_isDisabled; }
    bool isVisible() const { return m_isVisible; }
    void setDisabled(bool value) { assign(m_isDisabled, value); }
    void setVisible(bool value) { assign(m_isVisible, value); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Always notifies.
    void toggle();

private:
    OverlayCardModel m_model;
    bool m_isDisabled = false;
    bool m_isVisible = true;
};

KitCardLook overlayCardLook(const OverlayCardTheme& theme, const OverlayCardViewModel& viewModel);

class OverlayCard final : public CardSurface {
    Q_OBJECT

public:
    OverlayCard(OverlayCardViewModel* viewModel, QWidget* content, std::optional<OverlayCardTheme> theme = std::nullopt,
                QWidget* parent = nullptr);

    OverlayCardViewModel* viewModel() const { return m_viewModel; }
    OverlayCardTheme effective() const;
    KitCardLook cardLook() const override;

protected:
    void styleContent() override;

private:
    void followVisibility();

    QPointer<OverlayCardViewModel> m_viewModel;
    std::optional<OverlayCardTheme> m_explicitTheme;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    bool m_hiddenByModel = false;
};

} // namespace PeloxComponents::Kit
