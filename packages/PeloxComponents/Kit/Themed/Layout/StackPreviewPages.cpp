// The further sample pages of the row, column and depth stacks: the spacing
// presets, the alignments, composed content, layered content and a badge.
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviewSupport.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedStacks.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedImage.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QObject>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace PeloxComponents::Kit {

using namespace LayoutPreviewKit;
using namespace Symbols::Literals;

namespace {

// The star symbol in the system yellow, `side` points square.
QWidget* stackPreviewStar(double side) {
    // The width and height both come from the one side, so the star's frame is square at any size;
    // the pages use 40, 50 and 60.
    return new ThemedImage(ThemedImageModel::systemImage(QString::fromLatin1("star.fill"_symbol)),
                           ThemedImageTheme{{side, side}, ThemedImageTheme::TintStyle::custom(previewSystemColor("yellow")), true});
}

// A button in the prominent (default) or the plain bordered style.
QPushButton* stackPreviewButton(const QString& title, bool prominent) {
    // As with the inset samples, prominence is the default flag and nothing else, and no action is
    // connected.
    auto* button = new QPushButton(title);
    button->setDefault(prominent);
    return button;
}

// The caption over a row or column of three shapes spaced by one preset.
QWidget* horizontalPresetExample(const QString& title, StackSpacing spacing) {
    // The stack takes a function that makes its views. It creates new shapes on each call and
    // captures nothing, so it depends on no state of this function. Three circles have two gaps: a
    // spacing of 32 makes the row 3 × 40 + 2 × 32 = 184 points wide.
    auto* stack = new ThemedHStack(ThemedHStackModel{VerticalAlignment::center, spacing}, [] {
        using Kind = PreviewShape::Kind;
        return QList<QWidget*>{new PreviewShape(Kind::circle, {40, 40}, ColorRole::brandPrimary),
                               new PreviewShape(Kind::circle, {40, 40}, ColorRole::brandSecondary),
                               new PreviewShape(Kind::circle, {40, 40}, ColorRole::brandPrimary)};
    });
    // The left alignment sets the caption and the row on the same left edge, so the widths of
    // different presets can be compared down the page.
    return sampleCard(previewColumn(8, {previewCaption(title), stack}, Qt::AlignLeft));
}

// The same example turned upright: three bars 30 points high with two gaps, so a spacing of 24
// makes the column 3 × 30 + 2 × 24 = 138 points high.
QWidget* verticalPresetExample(const QString& title, StackSpacing spacing) {
    auto* stack = new ThemedVStack(ThemedVStackModel{HorizontalAlignment::center, spacing}, [] {
        using Kind = PreviewShape::Kind;
        return QList<QWidget*>{new PreviewShape(Kind::rectangle, {150, 30}, ColorRole::brandPrimary),
                               new PreviewShape(Kind::rectangle, {150, 30}, ColorRole::brandSecondary),
                               new PreviewShape(Kind::rectangle, {150, 30}, ColorRole::brandPrimary)};
    });
    return sampleCard(previewColumn(8, {previewCaption(title), stack}, Qt::AlignLeft));
}

// The five spacing presets with their captions.
const std::pair<const char*, StackSpacing> stackPreviewPresets[] = {
    {QT_TRANSLATE_NOOP("QObject", "None"), StackSpacing::none()},
    {QT_TRANSLATE_NOOP("QObject", "Compact"), StackSpacing::compact()},
    {QT_TRANSLATE_NOOP("QObject", "Comfortable"), StackSpacing::comfortable()},
    {QT_TRANSLATE_NOOP("QObject", "Spacious"), StackSpacing::spacious()},
};

// A sample stretched across the page on the gray card, corners square.
QWidget* stretchedPanel(QWidget* sample) {
    auto* panel = sampleCard(sample, false);
    // Lets the card itself take the page's full width, while the sample inside it stays at its
    // own.
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Relies on sampleCard giving its card a QVBoxLayout that holds the sample directly. The cast
    // is not checked, and setAlignment changes nothing if the sample is not an item of that very
    // layout.
    static_cast<QVBoxLayout*>(panel->layout())->setAlignment(sample, Qt::AlignHCenter);
    return panel;
}

// A rounded rectangle filled with the system blue's gradient.
class StackPreviewGradient final : public QWidget {
public:
    // A fixed square, so the gradient and the corner radius always cover the same area.
    explicit StackPreviewGradient(int side) { setFixedSize(side, side); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Runs from top to bottom in the widget's own coordinates, so it has to end at the current
        // height to cover the whole shape.
        QLinearGradient fill(0, 0, 0, height());
        // A factor of 130 makes the colour's brightness 1.3 times as high, so a value of 150
        // becomes 195. The layered page names the same two blues as the grounds of its caption, so
        // a change here has to be made there too.
        fill.setColorAt(0, previewSystemColor("blue").lighter(130));
        fill.setColorAt(1, previewSystemColor("blue"));
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(rect()), 16, 16);
    }
};

// A caption over a tile with a small brand dot placed by `alignment`.
QWidget* alignmentExample(const QString& title, Alignment alignment) {
    // The tile and the dot are layers of one depth stack, and the stack's alignment is what moves
    // the dot about the larger tile.
    auto* stack = new ThemedZStack(ThemedZStackModel{alignment}, [] {
        auto* dot = new QWidget;
        auto* dotLayout = new QVBoxLayout(dot);
        dotLayout->setContentsMargins(8, 8, 8, 8);
        dotLayout->addWidget(new PreviewShape(PreviewShape::Kind::circle, {20, 20}, ColorRole::brandPrimary));
        // The 20-point circle plus 8 points on either side gives 36. The margin keeps the circle
        // off the tile's edge: at bottom trailing the box starts at 140 - 36 = 104, so the circle
        // spans 112 to 132 and leaves 8 points.
        dot->setFixedSize(36, 36);
        // The list runs from back to front, so the dot has to follow the tile or it would be
        // hidden behind it.
        return QList<QWidget*>{new PreviewShape(PreviewShape::Kind::rounded, {140, 100}, ColorRole::secondaryBackground), dot};
    });
    return previewColumn(8, {previewCaption(title), stack});
}

} // namespace

QWidget* makeThemedHStackSpacingPresetsPreview() {
    QList<QWidget*> samples;
    for (const auto& [title, spacing] : stackPreviewPresets) {
        // The table's titles are only marked for translation; the lookup happens here, when the
        // page is made, in the same "QObject" context.
        samples.append(horizontalPresetExample(QObject::tr(title), spacing));
    }
    // The custom spacing is not in the shared table, because the row page and the column page each
    // show a different number.
    samples.append(horizontalPresetExample(QObject::tr("Custom (32)"), StackSpacing::custom(32)));
    return scrollingPreviewPage(QStringLiteral("themed-hstack.spacing-presets-preview"), 24, QObject::tr("Spacing Presets"),
                                samples);
}

// Each row sets a shape 80 points high between two lower texts, so the vertical alignment shows in
// where the texts sit against it.
QWidget* makeThemedHStackAlignmentOptionsPreview() {
    const std::pair<QString, VerticalAlignment> rows[] = {
        {QObject::tr("Top"), VerticalAlignment::top},
        {QObject::tr("Center"), VerticalAlignment::center},
        {QObject::tr("Bottom"), VerticalAlignment::bottom},
    };
    QList<QWidget*> samples;
    for (const auto& [label, alignment] : rows) {
        // The label is copied into the builder, so the builder does not refer to the local table,
        // which ends with this function.
        auto* stack = new ThemedHStack(ThemedHStackModel{alignment, StackSpacing::comfortable()}, [label = label] {
            return QList<QWidget*>{previewText(label),
                                   new PreviewShape(PreviewShape::Kind::rectangle, {50, 80}, ColorRole::primaryText),
                                   previewText(QObject::tr("Aligned"))};
        });
        samples.append(stretchedPanel(stack));
    }
    // The empty alignment matters: an item with an alignment is held at its preferred size, while
    // one without fills the column's width, as these panels should.
    auto* inner = previewColumn(16, samples, {});
    inner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* page = previewPage(QStringLiteral("themed-hstack.alignment-options-preview"), 24, QObject::tr("Alignment Options"),
                             {inner});
    // Clears the alignment of the inner column within the page, so that it can stretch; otherwise
    // the panels' expanding policy would have no effect. It relies on the page's layout being a
    // QVBoxLayout that holds the column directly.
    static_cast<QVBoxLayout*>(page->layout())->setAlignment(inner, {});
    return page;
}

QWidget* makeThemedHStackComplexContentPreview() {
    auto* stack = new ThemedHStack(ThemedHStackModel{VerticalAlignment::center, StackSpacing::comfortable()}, [] {
        auto* titles = previewColumn(4, {previewText(QObject::tr("Title"), FontRole::headline),
                                         previewCaption(QObject::tr("Subtitle"))},
                                     Qt::AlignLeft);
        // The builder returns widgets, not layout items, so an empty expanding widget takes the
        // part of a stretch and pushes the button to the right end.
        auto* spacer = new QWidget;
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        return QList<QWidget*>{stackPreviewStar(40), titles, spacer, stackPreviewButton(QObject::tr("Action"), true)};
    });
    // Gives the row more width than its content needs. At its natural width the spacer would have
    // next to nothing to fill and the button would sit close to the titles.
    stack->setMinimumWidth(420);
    return previewPage(QStringLiteral("themed-hstack.complex-content-preview"), 24, {}, {padded(stack)});
}

// Runs the same preset table as the row page through the upright example, then adds its own custom
// spacing of 24.
QWidget* makeThemedVStackSpacingPresetsPreview() {
    QList<QWidget*> samples;
    for (const auto& [title, spacing] : stackPreviewPresets) {
        samples.append(verticalPresetExample(QObject::tr(title), spacing));
    }
    samples.append(verticalPresetExample(QObject::tr("Custom (24)"), StackSpacing::custom(24)));
    return scrollingPreviewPage(QStringLiteral("themed-vstack.spacing-presets-preview"), 24, QObject::tr("Spacing Presets"),
                                samples);
}

QWidget* makeThemedVStackAlignmentOptionsPreview() {
    const std::pair<QString, HorizontalAlignment> rows[] = {
        {QObject::tr("Leading"), HorizontalAlignment::leading},
        {QObject::tr("Center"), HorizontalAlignment::center},
        {QObject::tr("Trailing"), HorizontalAlignment::trailing},
    };
    QList<QWidget*> samples;
    for (const auto& [label, alignment] : rows) {
        // The three words differ in length, which is what makes leading, centre and trailing look
        // different. As on the row page, the builder keeps its own copy of the label.
        auto* stack = new ThemedVStack(ThemedVStackModel{alignment, StackSpacing::comfortable()}, [label = label] {
            return previewWords({label, QObject::tr("Aligned"), QObject::tr("Content")});
        });
        // The card is stretched as in stretchedPanel, but the stack's own alignment within the
        // card is left as sampleCard sets it.
        auto* panel = sampleCard(stack, false);
        panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        samples.append(panel);
    }
    auto* page = previewPage(QStringLiteral("themed-vstack.alignment-options-preview"), 24, QObject::tr("Alignment Options"),
                             samples);
    // Here the panels are direct items of the page, so each needs its alignment cleared to fill
    // the width. The row page wraps its panels in one column and clears it once.
    for (QWidget* sample : samples) {
        static_cast<QVBoxLayout*>(page->layout())->setAlignment(sample, {});
    }
    return page;
}

// Four views of different widths, from title to button, listed from top to bottom and centred on
// one another.
QWidget* makeThemedVStackComplexContentPreview() {
    auto* stack = new ThemedVStack(ThemedVStackModel{HorizontalAlignment::center, StackSpacing::comfortable()}, [] {
        auto* description = new ThemedText(QObject::tr("Description text goes here"), FontRole::body, ColorRole::primaryText);
        return QList<QWidget*>{previewText(QObject::tr("Header"), FontRole::title1), stackPreviewStar(50), description,
                               stackPreviewButton(QObject::tr("Action"), true)};
    });
    return previewPage(QStringLiteral("themed-vstack.complex-content-preview"), 24, {}, {padded(stack)});
}

QWidget* makeThemedZStackAlignmentOptionsPreview() {
    const std::pair<QString, Alignment> examples[] = {
        {QObject::tr("Top Leading"), Alignment::topLeading},
        {QObject::tr("Top"), Alignment::top},
        {QObject::tr("Top Trailing"), Alignment::topTrailing},
        {QObject::tr("Leading"), Alignment::leading},
        {QObject::tr("Center"), Alignment::center},
        {QObject::tr("Trailing"), Alignment::trailing},
        {QObject::tr("Bottom Leading"), Alignment::bottomLeading},
        {QObject::tr("Bottom"), Alignment::bottom},
        {QObject::tr("Bottom Trailing"), Alignment::bottomTrailing},
    };
    auto* grid = new QWidget;
    auto* cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(16);
    int index = 0;
    // The examples must stay in reading order, because their place in the grid comes from the
    // running index. "Trailing" is index 5, so 5 / 3 = 1 and 5 % 3 = 2 put it in the middle row at
    // the right, which matches the alignment it shows.
    for (const auto& [title, alignment] : examples) {
        cells->addWidget(alignmentExample(title, alignment), index / 3, index % 3, Qt::AlignCenter);
        ++index;
    }
    return scrollingPreviewPage(QStringLiteral("themed-zstack.alignment-options-preview"), 24, QObject::tr("Alignment Options"),
                                {grid});
}

QWidget* makeThemedZStackLayeredContentPreview() {
    auto* stack = new ThemedZStack(ThemedZStackModel{Alignment::center}, [] {
        // Used both as the fill of the middle square and for working out the caption's grounds, so
        // the two cannot drift apart. At 0.7 the gradient shows through the square.
        QColor purple = previewSystemColor("purple", 0.7);
        auto* caption = new PreviewOnColorText(QObject::tr("Layered Content"), FontRole::title2, true);
        // The caption lies on the purple square over the blue gradient.
        caption->setGrounds({opaqueOver(purple, previewSystemColor("blue").lighter(130)),
                             opaqueOver(purple, previewSystemColor("blue"))});
        // The star and caption form one layer, so the stack centres them as a group and does not
        // lay one over the other.
        auto* front = previewColumn(12, {stackPreviewStar(60), caption});
        // Listed from back to front. The 250-point square centred on the 300-point gradient leaves
        // a border of (300 - 250) / 2 = 25 points on each side.
        return QList<QWidget*>{new StackPreviewGradient(300),
                               new PreviewShape(PreviewShape::Kind::rounded, {250, 250}, std::nullopt, purple, 16), front};
    });
    return previewPage(QStringLiteral("themed-zstack.layered-content-preview"), 24, {}, {padded(stack)});
}

QWidget* makeThemedZStackBadgeOverlayPreview() {
    auto* stack = new ThemedZStack(ThemedZStackModel{Alignment::topTrailing}, [] {
        // The square keeps 8 points clear above and to its right, where the
        // badge overhangs its corner.
        auto* square = new QWidget;
        // The margins make this widget 158 by 158 around the 150-point square. The 30-point badge,
        // aligned to its top right, spans 128 to 158 across and 0 to 30 down, while the blue ends
        // at 150 across and starts at 8 down. The badge therefore overhangs the corner by 8 points
        // both ways.
        auto* squareLayout = new QVBoxLayout(square);
        squareLayout->setContentsMargins(0, 8, 8, 0);
        squareLayout->addWidget(
            new PreviewShape(PreviewShape::Kind::rounded, {150, 150}, std::nullopt, previewSystemColor("blue"), 12));
        auto* badge = new PreviewShape(PreviewShape::Kind::circle, {30, 30}, std::nullopt, previewSystemColor("red"));
        // Installed on the badge itself, which makes the number a child of the circle, so the two
        // move together and the number is painted on top.
        auto* count = new QVBoxLayout(badge);
        count->setContentsMargins(0, 0, 0, 0);
        auto* number = new PreviewOnColorText(QStringLiteral("5"), FontRole::caption, true);
        // Names the same red as the badge's fill, as that is the one colour behind the number; the
        // two have to be changed together.
        number->setGrounds({previewSystemColor("red")});
        count->addWidget(number, 0, Qt::AlignCenter);
        // The badge comes second so that it lies over the square's corner.
        return QList<QWidget*>{square, badge};
    });
    return previewPage(QStringLiteral("themed-zstack.badge-overlay-preview"), 24, QObject::tr("Badge Overlay Example"), {stack});
}

} // namespace PeloxComponents::Kit
