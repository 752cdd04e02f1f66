/*
 * Builds one gallery page: captioned samples fill a grid four columns wide, and a theme picker
 * spans the row beneath them. Some samples are small widgets that paint themselves, asking for the
 * theme's colours inside paintEvent so that none are kept in a member; the others are plain
 * widgets or labels handed to a styling function. makeBackdropGallery is the way in, and the order
 * of its add calls decides where each sample lands. Samples start without a parent and join the
 * page's widget tree through the layouts that take them in.
 */
#include "PeloxComponents/Showcase/BackdropGallery.h"

#include "PeloxComponents/Background/BrandGradients.h"
#include "PeloxComponents/Background/UnifiedBackground.h"
#include "PeloxComponents/Background/UnifiedBackgroundView.h"
#include "PeloxComponents/DesignModifiers/CardStyle.h"
#include "PeloxComponents/DesignModifiers/ConditionalModifier.h"
#include "PeloxComponents/DesignModifiers/GradientBackground.h"
#include "PeloxComponents/DesignModifiers/PressEffect.h"
#include "PeloxComponents/DesignModifiers/Shimmer.h"
#include "PeloxComponents/DesignSystemUtilities/DesignSystemUtilities.h"
#include "PeloxComponents/Lorenz/LorenzAttractorPanel.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/Theme/ThemePicker.h"
#include "PeloxComponents/Theme/ThemeStyles.h"
#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/Theme/ThemedView.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <utility>
#include <variant>
#include <vector>

namespace PeloxComponents::Showcase {

namespace {

// A sample over its caption.
QWidget* captioned(const QString& caption, QWidget* sample) {
    // The cell is created without a parent and passes to the page when the grid adds it. The
    // sample is likewise taken over by the cell once the column is installed on it, so callers
    // must not delete a sample they have passed in.
    auto* cell = new QWidget;
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 against the caption's default 0 gives spare height to the sample, so captions stay
    // at the bottom of their cells.
    column->addWidget(sample, 1);
    auto* label = new QLabel(caption);
    label->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(label);
    return cell;
}

// One unified background type, drawn the way the kit's background view draws it.
class BackgroundSample final : public Themed<QWidget> {
public:
    // The type is taken by value and moved into the member, so a caller may pass a temporary of
    // either kind used below, a gradient or a theme colour.
    explicit BackgroundSample(UnifiedBackground::BackgroundType type) : m_type(std::move(type)) {
        setMinimumSize(200, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        UnifiedBackground::paint(painter, QRectF(rect()), m_type, this);
    }

private:
    UnifiedBackground::BackgroundType m_type;
};

// The picture backdrop's fallback: the brand diagonal, orbs and veil.
class FallbackSample final : public Themed<QWidget> {
public:
    FallbackSample() { setMinimumSize(200, 120); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        UnifiedBackgroundView::paintFallback(painter, QRectF(rect()), theme());
    }
};

// A placeholder card under the loading shimmer.
class ShimmerSample final : public Themed<QWidget> {
public:
    // paintEvent uses the pointer without a check, so the shimmer has to exist before the first
    // paint; creating it in the initializer list ensures that.
    ShimmerSample() : m_shimmer(new Shimmer(this)) { setMinimumSize(200, 120); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area(rect());
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme().color(ColorRole::secondaryBackground));
        painter.drawRoundedRect(area, 8, 8);
        painter.setBrush(theme().color(ColorRole::separator));
        for (int line = 0; line < 3; ++line) {
            // The bars stand in for text, with a shorter last line as at the end of a paragraph.
            // At the minimum 200 by 120 they start at y 20, 48 and 76, are 160, 160 and 90 wide,
            // and the last one ends at y 90, inside the card.
            painter.drawRoundedRect(QRectF(16, 20 + line * 28, area.width() * (line == 2 ? 0.45 : 0.8), 14), 4, 4);
        }
        // Painted last, because the shimmer has to lie over both the card and the bars.
        m_shimmer->paint(painter, area);
    }

private:
    Shimmer* m_shimmer;
};

// A button face that shrinks and fades while it is pressed.
class PressSample final : public Themed<QWidget> {
public:
    PressSample() : m_press(new PressEffect(this)) {
        setMinimumSize(200, 56);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The face is inset by 8 on each side; at the minimum 200 by 56 it measures 184 by 40.
        const QRectF face = QRectF(rect()).adjusted(8, 8, -8, -8);
        // This has to come before the drawing calls: changes to a painter affect only what is
        // drawn afterwards, so a later call would leave the face or its text unpressed.
        m_press->apply(painter, face);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme().color(ColorRole::buttonPrimary));
        painter.drawRoundedRect(face, 10, 10);
        // The face was drawn with no pen, and text is drawn with the pen, so without this line the
        // caption would not appear.
        painter.setPen(theme().color(ColorRole::onButtonPrimary));
        painter.setFont(theme().font(FontRole::headline));
        painter.drawText(face, Qt::AlignCenter, tr("Press and hold"));
    }

private:
    PressEffect* m_press;
};

// The primary button colour running into the info colour, drawn at 60 %
// opacity over the page's background.
class GradientWashSample final : public Themed<QWidget> {
public:
    GradientWashSample() { setMinimumSize(200, 120); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Built anew in each paint from the current button and text colours, running from the top
        // leading corner to the bottom trailing one.
        const LinearGradientSpec gradient{{backgroundColor(ThemeButtonStyle::primary), color(ThemeTextStyle::info)},
                                          UnitPoint::topLeading,
                                          UnitPoint::bottomTrailing};
        paintGradientBackground(painter, QRectF(rect()), gradient, 0.6, theme().colorScheme());
    }
};

// A soft glow of the success colour on a card.
class GlowSample final : public Themed<QWidget> {
public:
    GlowSample() { setMinimumSize(200, 120); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area(rect());
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme().color(ColorRole::secondaryBackground));
        painter.drawRoundedRect(area, 8, 8);
        // The glow fades out over 100 points from its centre: give it a
        // circle that wide, clipped to the card, so it ends softly.
        painter.setClipRect(area);
        // On a card of the minimum 200 by 120 the centre is (100, 60), so the circle's box runs
        // from (0, -40) to (200, 160) and the clip trims 40 points above and below.
        const QRectF glow(area.center() - QPointF(100, 100), QSizeF(200, 200));
        DesignSystemUtilities::paintGlow(painter, glow, color(ThemeTextStyle::success), 0.8, theme().colorScheme());
    }
};

// A themed card holding a line in each of the theme's text styles; the
// primary line is set in bold.
QWidget* textStylesSample() {
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("backdropThemedCard"));
    card->setMinimumSize(200, 120);
    themedCard(card);
    auto* lines = new QVBoxLayout(card);
    lines->setContentsMargins(12, 8, 12, 8);
    lines->setSpacing(2);
    const std::pair<QString, ThemeTextStyle> styles[] = {
        {QObject::tr("Primary text"), ThemeTextStyle::primary}, {QObject::tr("Secondary text"), ThemeTextStyle::secondary},
        {QObject::tr("Success"), ThemeTextStyle::success},      {QObject::tr("Warning"), ThemeTextStyle::warning},
        {QObject::tr("Error"), ThemeTextStyle::error},
    };
    for (const auto& [text, style] : styles) {
        auto* line = new QLabel(text, card);
        themedText(line, style);
        // The font is read after themedText has run, so whatever font the line has by then is the
        // one made bold. applyIf answers with a variant, holding either the changed font or the
        // untouched one.
        const auto font = applyIf(style == ThemeTextStyle::primary, line->font(), [](QFont bold) {
            bold.setBold(true);
            return bold;
        });
        // Visiting works whichever alternative the variant holds, and it would still compile if
        // both alternatives were QFont, where std::get by type would not.
        line->setFont(std::visit([](const QFont& chosen) { return chosen; }, font));
        lines->addWidget(line);
    }
    return card;
}

// The desktop's own light or dark appearance, as the theme manager is told it
// each time the sample is shown.
QWidget* desktopAppearanceSample() {
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("backdropDesktopAppearance"));
    label->setMinimumSize(200, 56);
    label->setWordWrap(true);
    themedText(label, ThemeTextStyle::secondary);
    themed(label);
    // No text is set until this callback runs. It keeps a bare pointer to the label, so it must
    // not be called once the label is gone; the detector is attached to that same label.
    colorSchemeDetector(label, [label](ColorScheme scheme) {
        label->setText(scheme == ColorScheme::dark ? QObject::tr("The desktop shows its dark appearance")
                                                   : QObject::tr("The desktop shows its light appearance"));
    });
    return label;
}

} // namespace

// A non-null parent owns the returned page; with a null parent the caller does.
QWidget* makeBackdropGallery(QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("backdropGallery"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setSpacing(16);
    int index = 0;
    // Fills the grid row by row: index 5, for example, goes to row 1, column 1. The column count
    // of 4 is repeated in the picker's row and span and in the stretch loop at the end, so all of
    // these have to change together.
    const auto add = [&](const QString& caption, QWidget* sample) {
        grid->addWidget(captioned(caption, sample), index / 4, index % 4);
        ++index;
    };

    auto* lorenz = new LorenzAttractorPanel();
    lorenz->setObjectName(QStringLiteral("backdropLorenz"));
    lorenz->setMinimumSize(200, 120);
    add(QObject::tr("Lorenz attractor"), lorenz);
    add(QObject::tr("Picture backdrop fallback"), new FallbackSample);
    using Gradient = UnifiedBackground::GradientStyle;
    const std::pair<QString, Gradient> gradients[] = {
        {QObject::tr("Gradient: authentication"), Gradient::authentication},
        {QObject::tr("Gradient: hero"), Gradient::hero},
        {QObject::tr("Gradient: mesh"), Gradient::mesh},
        {QObject::tr("Gradient: diagonal"), Gradient::diagonal},
    };
    for (const auto& [caption, style] : gradients) {
        add(caption, new BackgroundSample(UnifiedBackground::GradientBackground{style}));
    }
    add(QObject::tr("Theme colour: secondary"),
        new BackgroundSample(UnifiedBackground::ThemeColorBackground{UnifiedBackground::ThemeColorStyle::secondary}));
    using Brand = BrandGradientStyle;
    const std::pair<QString, Brand> brands[] = {
        {QObject::tr("Brand gradient: subtle"), Brand::subtle},
        {QObject::tr("Brand gradient: hero"), Brand::hero},
    };
    for (const auto& [caption, style] : brands) {
        // A bare widget is enough here, since brandGradientBackground supplies what it shows; the
        // minimum size keeps its cell from collapsing.
        auto* sample = new QWidget;
        sample->setMinimumSize(200, 120);
        brandGradientBackground(sample, style);
        add(caption, sample);
    }
    auto* card = new QLabel(QObject::tr("A card with the theme's padding, corners and shadow"));
    card->setWordWrap(true);
    // The two empty optionals pass no explicit values, in keeping with the label's promise of the
    // theme's own measures.
    cardStyle(card, std::nullopt, std::nullopt, true);
    add(QObject::tr("Card style"), card);
    add(QObject::tr("Loading shimmer"), new ShimmerSample);
    add(QObject::tr("Press effect"), new PressSample);
    add(QObject::tr("Gradient background at 60% opacity"), new GradientWashSample);
    add(QObject::tr("Glow"), new GlowSample);
    add(QObject::tr("Themed card and text styles"), textStylesSample());
    add(QObject::tr("Desktop appearance"), desktopAppearanceSample());

    // There may be no current theme, in which case the picker starts with an empty id. The id is
    // read once, while the page is being built.
    auto* picker = new ThemePickerSection(ThemeManager::shared().currentTheme() ? ThemeManager::shared().currentTheme()->id()
                                                                                 : QString());
    picker->setObjectName(QStringLiteral("backdropThemePicker"));
    // The added 1 keeps the picker below the samples even when their last row is only partly
    // filled. With the 16 samples added above, they occupy rows 0 to 3 and the picker goes to row
    // 5, across all four columns.
    grid->addWidget(captioned(QObject::tr("Theme picker"), picker), index / 4 + 1, 0, 1, 4);
    // Equal stretch shares spare width evenly, so a wide sample does not take it all.
    for (int column = 0; column < 4; ++column) grid->setColumnStretch(column, 1);
    return page;
}

} // namespace PeloxComponents::Showcase
