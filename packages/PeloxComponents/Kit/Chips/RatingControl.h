// A thumbs-up and a thumbs-down capsule side by side; the current rating's
// thumb is filled with the selected colour. Clicking a thumb selects its
// rating, clicking the current one clears it; each click reports the new
// rating to the host, synchronously.
#pragma once

#include "PeloxComponents/Kit/Base/KitButton.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Theme/Theme.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace PeloxComponents::Kit {

struct RatingControlModel {
    enum class Rating { thumbsUp, thumbsDown, none };

    Rating rating = Rating::none;
    bool operator==(const RatingControlModel&) const = default;
};

// The rating after a click on `clicked` while `current` is shown.
RatingControlModel::Rating ratingAfterClick(RatingControlModel::Rating current, RatingControlModel::Rating clicked);

struct RatingControlTheme {
    ThemeColor selectedColor;
    ThemeColor unselectedColor;
    ThemeColor iconColor;
    ThemeColor selectedIconColor;
    // Carried with the theme; the thumbs are always capsules.
    double cornerRadius = 50;
    double height = 40;
    ThemeFont font;
    ThemeAnimation animation = ThemeAnimation::easeInOut(0.15);
    bool usesGlassEffect = false;

    static RatingControlTheme fromTheme(const Theme& theme);
    static RatingControlTheme standard();
};

class RatingControlViewModel final : public KitViewModel {
public:
    using OnChange = std::function<void(RatingControlModel::Rating)>;

    explicit RatingControlViewModel(RatingControlModel model = {}, OnChange onChange = {}, QObject* parent = nullptr);

    const RatingControlModel& model() const { return m_model; }
    // Setting the model from outside reports nothing.
    void setModel(RatingControlModel model) { assign(m_model, model); }
    void setOnChange(OnChange onChange) { m_onChange = std::move(onChange); }

    // The click rule: stores the new rating, then reports it.
    void select(RatingControlModel::Rating rating);

private:
    RatingControlModel m_model;
    OnChange m_onChange;
};

KitLabelLook ratingThumbLook(const RatingControlTheme& theme, RatingControlModel::Rating current,
                             RatingControlModel::Rating thumb);

class RatingThumb;

class RatingControl final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit RatingControl(RatingControlViewModel* viewModel, std::optional<RatingControlTheme> theme = std::nullopt,
                           QWidget* parent = nullptr);

    static RatingControl* create(RatingControlModel::Rating rating, RatingControlViewModel::OnChange onChange = {},
                                 QWidget* parent = nullptr);

    RatingControlViewModel* viewModel() const { return m_viewModel; }
    RatingControlTheme effective() const;
    QAbstractButton* thumbsUp() const;
    QAbstractButton* thumbsDown() const;

private:
    QPointer<RatingControlViewModel> m_viewModel;
    std::optional<RatingControlTheme> m_explicitTheme;
    RatingThumb* m_up;
    RatingThumb* m_down;
};

} // namespace PeloxComponents::Kit
