/*
 * Builds a row of star buttons over a view model that owns the rating. A click passes the star's
 * position to setRating(), which clamps it, stores it and then calls the host's callback; the view
 * model's changed signal leads to apply(), which refreshes spacing, accessible text and painting.
 * The stars keep no rating themselves: each compares its position with the view model's rating
 * when it paints. The number of stars is fixed when the row is constructed.
 */
#include "PeloxComponents/Kit/Feedback/StarRating.h"

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

// The maximum is applied last: 7 of 5 gives 5 and -2 gives 0. Unlike std::clamp, this order stays
// defined when the maximum is below 0, and the maximum is then the result.
int clampStarRating(int requested, int maxRating) { return std::min(std::max(0, requested), maxRating); }

// Positions start at 1, so a rating of 3 fills stars 1 to 3 and a rating of 0 fills none.
bool starIsFilled(int position, int rating) { return position <= rating; }

QString starRatingAccessibleValue(int rating, int maxRating) {
    return StarRating::tr("%1 out of %2 stars").arg(rating).arg(maxRating);
}

// Filled in by field position: filled colour, empty colour, spacing, glass.
StarRatingTheme StarRatingTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    return {colors->warning(), colors->tertiaryText(), theme.layout()->spacingXS(), theme.usesGlassEffect()};
}

StarRatingTheme StarRatingTheme::default_() {
    return preset<StarRatingTheme>(
        [] { return StarRatingTheme{SystemColors::orange(), SystemColors::gray().opacity(0.4), 4, false}; });
}

// The starting rating is clamped like a later one, but the callback is not called for it.
StarRatingViewModel::StarRatingViewModel(StarRatingModel model, int rating, OnChange onChange, QObject* parent)
    : KitViewModel(parent), m_model(model), m_rating(clampStarRating(rating, model.maxRating)),
      m_onChange(std::move(onChange)) {}

// Passes an empty callback, which setRating() tests for before calling.
StarRatingViewModel* StarRatingViewModel::display(int rating, int maxRating, double size, QObject* parent) {
    return new StarRatingViewModel(StarRatingModel::display(maxRating, size), rating, {}, parent);
}

StarRatingViewModel* StarRatingViewModel::interactive(int rating, int maxRating, double size, OnChange onChange,
                                                      QObject* parent) {
    return new StarRatingViewModel(StarRatingModel::interactive(maxRating, size), rating, std::move(onChange), parent);
}

void StarRatingViewModel::setRating(int requested) {
    const int clamped = clampStarRating(requested, m_model.maxRating);
    // Stored before the callback runs, so a host that reads rating() inside it gets the new value.
    assign(m_rating, clamped);
    // Calling an empty std::function would throw, so a view model without a callback skips the
    // report.
    if (m_onChange) {
        m_onChange(clamped);
    }
}

namespace {

// One clickable star. It reads size, rating and colours through its row, which is its parent and
// therefore outlives it in normal use.
class StarRatingStar final : public QAbstractButton {
public:
    StarRatingStar(StarRating* row, int position) : QAbstractButton(row), m_row(row), m_position(position) {
        setObjectName(QStringLiteral("starRating.star.%1").arg(position));
        // Keeps the stars out of the Tab order and stops a click from moving keyboard focus to
        // them.
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override {
        // Rounded up to whole pixels, so a size of 16.5 gives 17; 16 stands in when the view model
        // is gone.
        const int side = static_cast<int>(std::ceil(m_row->viewModel() ? m_row->viewModel()->model().size : 16));
        return {side, side};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_row->viewModel()) {
            return;
        }
        const bool filled = starIsFilled(m_position, m_row->viewModel()->rating());
        const StarRatingTheme shown = m_row->effective();
        const QColor color = m_row->theme().resolve(filled ? shown.filledColor : shown.emptyColor);
        QPainter painter(this);
        // The largest centred square: in a 20 by 16 button the symbol is 16 wide and starts at x =
        // 2.
        const int side = std::min(width(), height());
        painter.drawPixmap((width() - side) / 2, (height() - side) / 2,
                           Symbols::pixmap(filled ? QString::fromLatin1("star.fill"_symbol)
                                                  : QString::fromLatin1("star"_symbol),
                                           side, color, devicePixelRatioF()));
    }

private:
    StarRating* m_row;
    int m_position;
};

} // namespace

// The view model is not owned here and may be null, which gives a row without stars.
StarRating::StarRating(StarRatingViewModel* viewModel, std::optional<StarRatingTheme> theme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    setObjectName(QStringLiteral("starRating"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Passing this installs the layout on the row, where apply() fetches it again, so it must
    // exist before the first apply().
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    const int maxRating = m_viewModel ? m_viewModel->model().maxRating : 0;
    for (int position = 1; position <= maxRating; ++position) {
        auto* star = new StarRatingStar(this, position);
        // The position is captured by value because the loop variable moves on. Display rows are
        // connected too; the interactive flag is tested at click time.
        connect(star, &QAbstractButton::clicked, this, [this, position] {
            if (m_viewModel && m_viewModel->model().isInteractive) {
                m_viewModel->setRating(position);
            }
        });
        row->addWidget(star);
        m_stars.append(star);
    }
    setAccessibleName(tr("Rating"));
    if (m_viewModel) {
        connect(m_viewModel, &KitViewModel::changed, this, [this] { apply(); });
    }
    apply();
}

// The view model is made first and then parented to the row, so both are deleted together.
StarRating* StarRating::create(int rating, int maxRating, double size, std::optional<StarRatingTheme> theme,
                               QWidget* parent) {
    auto* viewModel = StarRatingViewModel::display(rating, maxRating, size);
    auto* row = new StarRating(viewModel, std::move(theme), parent);
    viewModel->setParent(row);
    return row;
}

StarRatingTheme StarRating::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

// Converts the 1-based position to a list index; 0 or a position past the last star gives null.
QAbstractButton* StarRating::star(int position) const {
    return position >= 1 && position <= m_stars.size() ? m_stars[position - 1] : nullptr;
}

// Spacing and margins depend on the theme, so a repaint alone would leave the old layout in place.
void StarRating::themeDidChange() {
    apply();
    Themed<QWidget>::themeDidChange();
}

void StarRating::apply() {
    const StarRatingTheme shown = effective();
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->setSpacing(static_cast<int>(std::lround(shown.spacing)));
    // Glass needs a rim around the stars: spacing 4 gives margins of 8 at the sides and 4 above
    // and below.
    if (shown.usesGlassEffect) {
        const int horizontal = static_cast<int>(std::lround(2 * shown.spacing));
        const int vertical = static_cast<int>(std::lround(shown.spacing));
        row->setContentsMargins(horizontal, vertical, horizontal, vertical);
    } else {
        // Clears the margins left by an earlier glass theme.
        row->setContentsMargins(0, 0, 0, 0);
    }
    if (m_viewModel) {
        setAccessibleDescription(starRatingAccessibleValue(m_viewModel->rating(), m_viewModel->model().maxRating));
    }
    for (auto* star : m_stars) {
        star->update();
    }
    update();
}

// Draws just the glass behind the row; the stars are child widgets and paint themselves on top.
void StarRating::paintEvent(QPaintEvent*) {
    if (!effective().usesGlassEffect) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    GlassBackground glass;
    glass.usesGlassEffect = true;
    glass.isInteractive = true;
    glass.shape = GlassShape::rect(8);
    glass.paintBehind(painter, QRectF(rect()), theme().colorScheme());
}

} // namespace PeloxComponents::Kit

#include "moc_StarRating.cpp"
