// A row of stars showing a whole-number rating out of a maximum. On an
// interactive row a click on a star sets the rating to that star's position
// (clamped to 0 ... maximum) and reports it to the host, also when it was
// already the rating; a display row ignores clicks. The row reads to
// assistive technologies as "Rating" with "3 out of 5 stars". A maximum
// below 1 shows no stars.
#pragma once

#include "PeloxComponents/Kit/Base/KitViewModel.h"
#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace PeloxComponents::Kit {

struct StarRatingModel {
    int maxRating = 5;
    bool isInteractive = false;
    double size = 16;

    static StarRatingModel display(int maxRating, double size) { return {maxRating, false, size}; }
    static StarRatingModel interactive(int maxRating, double size) { return {maxRating, true, size}; }
    bool operator==(const StarRatingModel&) const = default;
};

int clampStarRating(int requested, int maxRating);

struct StarRatingTheme {
    ThemeColor filledColor;
    ThemeColor emptyColor;
    double spacing = 4;
    bool usesGlassEffect = false;

    static StarRatingTheme fromTheme(const Theme& theme);
    static StarRatingTheme default_();
    bool operator==(const StarRatingTheme&) const = default;
};

class StarRatingViewModel final : public KitViewModel {
public:
    using OnChange = std::function<void(int)>;

    StarRatingViewModel(StarRatingModel model, int rating, OnChange onChange = {}, QObject* parent = nullptr);
    static StarRatingViewModel* display(int rating, int maxRating, double size, QObject* parent = nullptr);
    static StarRatingViewModel* interactive(int rating, int maxRating, double size, OnChange onChange,
                                            QObject* parent = nullptr);

    const StarRatingModel& model() const { return m_model; }
    int rating() const { return m_rating; }
    // Stores the value as given, unclamped.
    void setStoredRating(int rating) { assign(m_rating, rating); }
    void setOnChange(OnChange onChange) { m_onChange = std::move(onChange); }

    // The user's change: clamps, stores when different, then reports the
    // clamped value in either case.
    void setRating(int requested);

private:
    StarRatingModel m_model;
    int m_rating = 0;
    OnChange m_onChange;
};

// Whether the star at `position` (1-based) is filled.
bool starIsFilled(int position, int rating);
QString starRatingAccessibleValue(int rating, int maxRating);

class StarRating final : public Themed<QWidget> {
    Q_OBJECT

public:
    StarRating(StarRatingViewModel* viewModel, std::optional<StarRatingTheme> theme = std::nullopt,
               QWidget* parent = nullptr);
    // A display-only row.
    static StarRating* create(int rating, int maxRating, double size,
                              std::optional<StarRatingTheme> theme = std::nullopt, QWidget* parent = nullptr);

    StarRatingViewModel* viewModel() const { return m_viewModel; }
    StarRatingTheme effective() const;
    // The star at `position` (1-based), named "starRating.star.<position>".
    QAbstractButton* star(int position) const;

    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void apply();

    QPointer<StarRatingViewModel> m_viewModel;
    std::optional<StarRatingTheme> m_explicitTheme;
    QList<QAbstractButton*> m_stars;
};

} // namespace PeloxComponents::Kit
