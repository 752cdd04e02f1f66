/*
 * Builds a card from one or two labels above a bar widget that paints itself. The fill runs
 * through the view model: showEvent starts m_fill, each animation value goes to
 * setAnimatedProgress, and the changed signal refreshes the surface and repaints the bar, which
 * reads the fraction back. The overrides cardLook and styleContent hold the card's background,
 * opacity, fonts and inks. The card does not own its view model and checks for it before each
 * later use.
 */
#include "PeloxComponents/Kit/Cards/ProgressCard.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

namespace PeloxComponents::Kit {

// Paints the track and the fill, and keeps no progress of its own. The card is also its Qt parent
// and deletes it, so the raw pointer stays valid for the bar's life. The class sits outside the
// unnamed namespace because the header declares it for m_bar.
class ProgressCardBar final : public QWidget {
public:
    explicit ProgressCardBar(ProgressCard* card) : QWidget(card), m_card(card) {
        setObjectName(QStringLiteral("progressBar"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_card->viewModel()) {
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ProgressCardTheme current = m_card->effective();
        const ResolvedTheme& resolved = m_card->theme();
        const double height = current.progressBarHeight;
        QPainterPath track;
        // Radii of half the height make the ends semicircles.
        track.addRoundedRect(QRectF(0, 0, width(), height), height / 2, height / 2);
        painter.fillPath(track, resolved.resolve(current.progressBackgroundColor));
        const double fill = progressFillWidth(width(), m_card->viewModel()->animatedProgress());
        // At zero progress only the track is drawn.
        if (fill <= 0) {
            return;
        }
        const QColor bar = resolved.resolve(progressBarColor(current, m_card->viewModel()->model()));
        QColor faded = bar;
        // Scales the colour's own alpha instead of replacing it, so a bar colour at 0.5 fades to
        // 0.35 and not up to 0.7.
        faded.setAlphaF(bar.alphaF() * 0.7);
        QLinearGradient gradient(0, 0, fill, 0);
        gradient.setColorAt(0, bar);
        gradient.setColorAt(1, faded);
        QPainterPath capsule;
        // While the fill is narrower than the bar is high, the horizontal radius shrinks with it:
        // a fill of 4 at height 8 gets radii of 2 and 4, a slim ellipse.
        capsule.addRoundedRect(QRectF(0, 0, fill, height), std::min(fill, height) / 2, height / 2);
        painter.fillPath(capsule, gradient);
    }

private:
    ProgressCard* m_card;
};

namespace {

// Only the bar and its track follow the given colour; the card's fill is a pale blue in each
// preset. The track colour is derived before bar is moved from, so these two lines must keep their
// order.
ProgressCardTheme progressPreset(ThemeColor bar) {
    ProgressCardTheme theme;
    theme.backgroundColor = SystemColors::blue().opacity(0.1);
    theme.foregroundColor = SystemColors::label();
    theme.progressBackgroundColor = bar.opacity(0.2);
    theme.progressBarColor = std::move(bar);
    theme.titleFont = ThemeFont::preferred(TextStyle::headline);
    theme.subtitleFont = ThemeFont::preferred(TextStyle::caption1);
    theme.shadowColor = ThemeColor::black().opacity(0.1);
    return theme;
}

} // namespace

// The bar height and progressAnimation are not taken from the app theme and keep the struct's
// defaults.
ProgressCardTheme ProgressCardTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const ThemeShadow shadow = theme.shadows()->small();
    ProgressCardTheme derived;
    derived.cornerRadius = theme.corners()->medium();
    derived.padding = EdgeInsets::all(theme.layout()->spacingMedium());
    derived.spacing = theme.layout()->spacingSmall();
    derived.backgroundColor = colors->secondaryBackground();
    derived.foregroundColor = colors->primaryText();
    derived.progressBarColor = colors->buttonPrimary();
    derived.progressBackgroundColor = colors->tertiaryBackground();
    derived.titleFont = theme.typography()->headline();
    derived.subtitleFont = theme.typography()->caption();
    derived.shadowColor = shadow.color;
    derived.shadowRadius = shadow.radius;
    derived.shadowOffset = QSizeF(shadow.offset.x(), shadow.offset.y());
    derived.appearanceAnimation = theme.animations()->medium();
    derived.usesGlassEffect = theme.usesGlassEffect();
    return derived;
}

ProgressCardTheme ProgressCardTheme::default_() {
    return preset<ProgressCardTheme>([] { return progressPreset(SystemColors::blue()); });
}
ProgressCardTheme ProgressCardTheme::blue() {
    return preset<ProgressCardTheme>([] { return progressPreset(SystemColors::blue()); });
}
ProgressCardTheme ProgressCardTheme::green() {
    return preset<ProgressCardTheme>([] { return progressPreset(SystemColors::green()); });
}
ProgressCardTheme ProgressCardTheme::orange() {
    return preset<ProgressCardTheme>([] { return progressPreset(SystemColors::orange()); });
}
ProgressCardTheme ProgressCardTheme::red() {
    return preset<ProgressCardTheme>([] { return progressPreset(SystemColors::red()); });
}
ProgressCardTheme ProgressCardTheme::purple() {
    return preset<ProgressCardTheme>([] { return progressPreset(SystemColors::purple()); });
}

ThemeColor progressBarColor(const ProgressCardTheme& theme, const ProgressCardModel& model) {
    return model.progressColor.value_or(theme.progressBarColor);
}

// A track of 200 at 0.25 gives 50. A negative width counts as 0, and clamping the fraction keeps
// the result within the track for callers that pass a raw value.
double progressFillWidth(double trackWidth, double animatedProgress) {
    return std::max(0.0, trackWidth) * clampedProgress(animatedProgress);
}

// The view model must not be null, as its model is read straight away. Title, subtitle and
// accessible name are taken once, and the subtitle label is created only if the model has a
// subtitle at this point.
ProgressCard::ProgressCard(ProgressCardViewModel* viewModel, std::optional<ProgressCardTheme> theme, QWidget* parent)
    : CardSurface(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)), m_fill(new QVariantAnimation(this)) {
    const ProgressCardModel& model = viewModel->model();
    setObjectName(model.accessibilityIdentifier.value_or(QStringLiteral("ProgressCard")));
    // Announces the model's progress, not the animated fraction, so a screen reader gets the final
    // figure during the animation. A progress of 0.256 is read as 26 percent.
    setAccessibleName(cardAccessibleName({model.title, model.subtitle.value_or(QString()),
                                          QCoreApplication::translate("ProgressCard", "%1 percent")
                                              .arg(QLocale().toString(static_cast<int>(std::lround(model.progress * 100))))}));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_title = makeCardLabel(QStringLiteral("progressTitle"), true, this);
    m_title->setText(viewModel->model().title);
    texts->addWidget(m_title);
    if (viewModel->model().subtitle) {
        m_subtitle = makeCardLabel(QStringLiteral("progressSubtitle"), true, this);
        m_subtitle->setText(*viewModel->model().subtitle);
        texts->addWidget(m_subtitle);
    }
    column()->addLayout(texts);
    m_bar = new ProgressCardBar(this);
    column()->addWidget(m_bar);
    m_fill->setDuration(800);
    // OutBack runs past its end value and settles back: from 0 to 0.5 it peaks near 0.55.
    // setAnimatedProgress clamps each value, so with a target of 1 the overshoot is cut off and
    // the bar stops at full.
    m_fill->setEasingCurve(QEasingCurve::OutBack);
    connect(m_fill, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_viewModel) {
            m_viewModel->setAnimatedProgress(value.toDouble());
        }
    });
    // The surface is refreshed as well as the bar because the card's opacity depends on the view
    // model's isVisible.
    connect(viewModel, &KitViewModel::changed, this, [this] {
        refreshSurface();
        m_bar->update();
    });
    // Comes last because styleContent needs the title label and the bar to exist.
    refreshSurface();
}

ProgressCardTheme ProgressCard::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

KitCardLook ProgressCard::cardLook() const {
    KitCardLook look;
    if (!m_viewModel) {
        return look;
    }
    const ProgressCardTheme current = effective();
    // Positional values again; they must follow the field order of KitBackground.
    look.background = {current.usesGlassEffect, false,        GlassShape::rect(current.cornerRadius),
                       current.backgroundColor, std::nullopt, current.shadowColor,
                       current.shadowRadius,    current.shadowOffset};
    look.padding = current.padding;
    look.spacing = current.spacing;
    // Before it appears the card is transparent; it fades in as it shows.
    look.opacity = m_viewModel->isVisible() ? 1.0 : 0.0;
    return look;
}

// Uses the same function as the bar's painting, so the reported width matches what is drawn.
double ProgressCard::fillWidth() const {
    return m_viewModel ? progressFillWidth(m_bar->width(), m_viewModel->animatedProgress()) : 0;
}

void ProgressCard::showEvent(QShowEvent* event) {
    CardSurface::showEvent(event);
    if (!m_viewModel) {
        return;
    }
    // Marks the card as appeared before the motion check, so it becomes opaque under reduced
    // motion too.
    m_viewModel->setVisible(true);
    const double target = m_viewModel->model().progress;
    // A card shown again after its fill has finished finds the two values equal and does not
    // replay. The exact comparison works because both sides went through the same clamp.
    if (reducesMotion(this) || m_viewModel->animatedProgress() == target) {
        m_viewModel->setAnimatedProgress(target);
        return;
    }
    m_fill->stop();
    // Starts from the current fraction, so a card hidden halfway carries on from there and does
    // not jump back to 0.
    m_fill->setStartValue(m_viewModel->animatedProgress());
    m_fill->setEndValue(target);
    QVariantAnimation* fill = m_fill;
    // The animation is the timer's context object and a child of the card. If the card is
    // destroyed within the 200 ms, the callback is dropped and the captured pointer is not used.
    QTimer::singleShot(200, fill, [fill] { fill->start(); });
}

void ProgressCard::styleContent() {
    const ProgressCardTheme current = effective();
    const QColor ink = theme().resolve(current.foregroundColor);
    styleCardLabel(m_title, current.titleFont.toQFont(), ink);
    if (m_subtitle) {
        // The subtitle has no colour field in the theme; its ink is derived from the title's.
        styleCardLabel(m_subtitle, current.subtitleFont.toQFont(), cardSecondaryInk(ink));
    }
    // Rounded up so that a fractional bar height, such as 7.5, fits in the widget without being
    // cut.
    m_bar->setFixedHeight(static_cast<int>(std::ceil(current.progressBarHeight)));
}

} // namespace PeloxComponents::Kit

#include "moc_ProgressCard.cpp"
