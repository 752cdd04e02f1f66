/*
 * Turns clicks on two thumb buttons into one stored rating and draws both thumbs from it. A click
 * goes from a thumb to the view model's select(), which works out the next rating, stores it and
 * then calls the host's callback. The view model's changed signal makes both thumbs reload, and
 * each takes its look afresh from the shared rating and the control's effective theme. The thumbs
 * hold no selected state of their own, so what they show follows from the view model.
 */
#include "PeloxComponents/Kit/Chips/RatingControl.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QHBoxLayout>

namespace PeloxComponents::Kit {

using Rating = RatingControlModel::Rating;

// With thumbsUp current, a click on thumbsUp gives none, while a click on thumbsDown gives
// thumbsDown directly, with no stop at none.
Rating ratingAfterClick(Rating current, Rating clicked) { return current == clicked ? Rating::none : clicked; }

RatingControlTheme RatingControlTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    // The values fill the struct by position, so their order must follow the field order in the
    // header. The plain numbers are cornerRadius 50 and height 40; swapped, they would still
    // compile.
    return {colors->brandPrimary(), colors->secondaryBackground(), colors->primaryText(), colors->primaryBackground(),
            50,                     40,                            theme.typography()->body(),
            theme.animations()->fast(), theme.usesGlassEffect()};
}

RatingControlTheme RatingControlTheme::standard() {
    return preset<RatingControlTheme>([] {
        return RatingControlTheme{SystemColors::blue(),
                                  SystemColors::gray().opacity(0.15),
                                  SystemColors::label(),
                                  ThemeColor::white(),
                                  50,
                                  40,
                                  ThemeFont::preferred(TextStyle::body),
                                  ThemeAnimation::easeInOut(0.15),
                                  false};
    });
}

RatingControlViewModel::RatingControlViewModel(RatingControlModel model, OnChange onChange, QObject* parent)
    : KitViewModel(parent), m_model(model), m_onChange(std::move(onChange)) {}

void RatingControlViewModel::select(Rating rating) {
    const Rating next = ratingAfterClick(m_model.rating, rating);
    // Stored before the callback runs, so a host that reads model() inside it already sees the new
    // rating.
    assign(m_model, RatingControlModel{next});
    // Calling an empty std::function throws, and the callback is optional.
    if (m_onChange) {
        m_onChange(next);
    }
}

KitLabelLook ratingThumbLook(const RatingControlTheme& theme, Rating current, Rating thumb) {
    // With a current rating of none neither thumb matches, so both are drawn unselected.
    const bool selected = current == thumb;
    KitLabelLook look;
    look.symbol = thumb == Rating::thumbsUp ? QStringLiteral("hand.thumbsup.fill") : QStringLiteral("hand.thumbsdown.fill");
    look.symbolFont = theme.font;
    look.foreground = selected ? theme.selectedIconColor : theme.iconColor;
    look.height = theme.height;
    // Side padding follows the height, so the standard 40 gives 20 on either side of the symbol.
    look.padding = {0, theme.height * 0.5, 0, theme.height * 0.5};
    look.background = {theme.usesGlassEffect, true, GlassShape::capsule(),
                       selected ? theme.selectedColor : theme.unselectedColor, std::nullopt, ThemeColor::clear(), 0,
                       QSizeF()};
    return look;
}

class RatingThumb final : public KitButton {
public:
    RatingThumb(RatingControl* control, Rating rating) : KitButton(control), m_control(control), m_rating(rating) {
        connect(this, &QAbstractButton::clicked, this, [this] {
            // The control holds its view model through a QPointer, so this is null once the view
            // model is deleted and the click then does nothing.
            if (m_control->viewModel()) {
                m_control->viewModel()->select(m_rating);
            }
        });
        refresh();
    }

    KitLabelLook look() const override {
        const Rating current = m_control->viewModel() ? m_control->viewModel()->model().rating : Rating::none;
        return ratingThumbLook(m_control->effective(), current, m_rating);
    }

    std::optional<ThemeAnimation> changeAnimation() const override { return m_control->effective().animation; }

    void reload() { refresh(true); }

private:
    RatingControl* m_control;
    Rating m_rating;
};

RatingControl::RatingControl(RatingControlViewModel* viewModel, std::optional<RatingControlTheme> theme,
                             QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // A thumb reads the view model and the theme through this control, so both members have to be
    // set before the thumbs are created.
    m_up = new RatingThumb(this, Rating::thumbsUp);
    m_up->setObjectName(QStringLiteral("rating.thumbsUp"));
    m_down = new RatingThumb(this, Rating::thumbsDown);
    m_down->setObjectName(QStringLiteral("rating.thumbsDown"));
    row->addWidget(m_up);
    row->addWidget(m_down);
    // Both thumbs reload because one click can alter both: going from thumbsUp to thumbsDown
    // empties one and fills the other.
    connect(viewModel, &KitViewModel::changed, this, [this] {
        m_up->reload();
        m_down->reload();
    });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The constructor does not take ownership of a view model. Here the control becomes its parent
// afterwards, so the two are deleted together.
RatingControl* RatingControl::create(Rating rating, RatingControlViewModel::OnChange onChange, QWidget* parent) {
    auto* viewModel = new RatingControlViewModel({rating}, std::move(onChange));
    auto* control = new RatingControl(viewModel, std::nullopt, parent);
    viewModel->setParent(control);
    return control;
}

RatingControlTheme RatingControl::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

QAbstractButton* RatingControl::thumbsUp() const { return m_up; }
QAbstractButton* RatingControl::thumbsDown() const { return m_down; }

} // namespace PeloxComponents::Kit

#include "moc_RatingControl.cpp"
