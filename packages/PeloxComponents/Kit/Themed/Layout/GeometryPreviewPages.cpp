// The further sample pages of the geometry reader: a layout that turns from
// a column into a row at 400 points, the safe-area insets and usable space,
// a grid whose column count follows the width, and a circle sized to the
// space it is given.
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviewSupport.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedDividerSpacer.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedGeometryReader.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QObject>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

using namespace LayoutPreviewKit;

// Builds four sample pages, each around a ThemedGeometryReader whose callback receives the current
// geometry and theme and returns a widget tree. The arithmetic sits in small functions on plain
// numbers, and the callbacks only turn the results into widgets. geometryPreviewPage gives every
// page the same frame, so the pages differ just in id, height and callback. The compact test is
// strict: a width of 399.9 gives the column, exactly 400 gives the row.
bool geometryPreviewIsCompact(double width) { return width < 400; }

// Counts how many 80-point cells fit side by side. n cells need n * 80 + (n - 1) * spacing, so
// adding one spacing to the width makes every cell cost the same 80 + spacing. With a spacing of
// 16 and a width of 360 that is 376 / 96 = 3.9, so 3 columns, which take 272 points.
int geometryPreviewColumnCount(double spacing, double usableWidth) {
    const double columns = std::trunc((spacing + usableWidth) / (spacing + 80));
    // A width too small for one cell, an infinite one or a NaN all end as one column. The grid
    // page divides by this result, so it must not be zero.
    if (!std::isfinite(columns) || columns < 1) {
        return 1;
    }
    // The cap is applied while the value is still a double, because casting a double beyond the
    // range of int is undefined.
    return static_cast<int>(std::min(columns, 1000.0));
}

// Takes four fifths of the shorter side, so the circle fits in both directions: 400 by 300 gives
// 240. An empty or negative size gives 0, which is still a valid fixed size for the widget.
double geometryPreviewCircleSide(const QSizeF& size) {
    const double side = std::min(size.width(), size.height()) * 0.8;
    return std::isfinite(side) && side > 0 ? side : 0;
}

// Drops the fraction instead of rounding, so 59.9 reads "59". NaN and infinity read "0", as they
// have no integer value to cast to.
QString geometryPreviewWhole(double value) {
    return QString::number(static_cast<qint64>(std::isfinite(value) ? std::trunc(value) : 0));
}

namespace {

// A tile of the brand colour at a fifth of its strength with a title.
class GeometryPreviewBox final : public Themed<QWidget> {
public:
    explicit GeometryPreviewBox(const QString& title) {
        setFixedHeight(60);
        setMinimumWidth(100);
        // Expanding sideways lets the three tiles share the width of a row, or fill the width of a
        // column, while the height stays at 60.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new ThemedText(title, FontRole::body, ColorRole::primaryText), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor fill = theme().color(ColorRole::brandPrimary);
        // The alpha is set on a local copy of the colour and used just for the brush, so the title
        // on top keeps its full strength.
        fill.setAlphaF(0.2f);
        painter.setBrush(fill);
        const double radius = theme().corners().medium();
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
};

// A circle filled with the system blue's gradient, showing its side.
class GeometryPreviewCircle final : public QWidget {
public:
    explicit GeometryPreviewCircle(double side) : m_side(side) {
        // The cast cuts the fraction just as the caption does, so a side of 240.7 gives a widget
        // of 240 that is labelled 240pt.
        setFixedSize(static_cast<int>(side), static_cast<int>(side));
        auto* layout = new QVBoxLayout(this);
        auto* caption = new PreviewOnColorText(geometryPreviewWhole(side) + QStringLiteral("pt"), FontRole::body, true);
        // These are the two end colours of the gradient in paintEvent. Change them in both places,
        // so that the caption is told the ground it really stands on.
        caption->setGrounds({previewSystemColor("blue").lighter(130), previewSystemColor("blue")});
        layout->addWidget(caption, 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, previewSystemColor("blue").lighter(130));
        fill.setColorAt(1, previewSystemColor("blue"));
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(rect()));
    }

private:
    double m_side;
};

// Wraps the callback in a reader of fixed height and free width and puts it on a padded preview
// page. The calls after previewPage undo the page's placement of the reader, so that its width
// follows the page and the samples have something to react to.
QWidget* geometryPreviewPage(const QString& id, int height, ThemedGeometryContent content) {
    auto* reader = new ThemedGeometryReader(std::move(content));
    reader->setFixedHeight(height);
    // The minimum lies below the 400-point threshold, so the compact layout can still be reached.
    reader->setMinimumWidth(320);
    reader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* page = previewPage(id, 0, {}, {padded(reader)});
    // Relies on padded() leaving its wrapper as the reader's direct parent, so this can be asked
    // only after padded() has run.
    QWidget* frame = reader->parentWidget();
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A layout item with an alignment is held at its preferred size. Clearing the alignment lets
    // the frame fill the page's width. The cast requires the page's layout to be a QVBoxLayout.
    static_cast<QVBoxLayout*>(page->layout())->setAlignment(frame, {});
    return page;
}

// Rounds to the nearest whole number, since Qt's margins and spacings take int: 11.5 becomes 12.
int themeSpacing(double value) { return static_cast<int>(std::lround(value)); }

} // namespace

QWidget* makeThemedGeometryReaderResponsiveLayoutPreview() {
    return geometryPreviewPage(
        QStringLiteral("themed-geometry-reader.responsive-layout-preview"), 300,
        [](const ThemedGeometry& geometry, const ResolvedTheme& theme) -> QWidget* {
            // Tests the reader's full width, not the usable width inside the insets.
            const bool compact = geometryPreviewIsCompact(geometry.size.width());
            const int large = themeSpacing(theme.layout().spacingLarge());
            const int medium = themeSpacing(theme.layout().spacingMedium());
            auto* box = new QWidget;
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(large, large, large, large);
            column->setSpacing(large);
            // Together with the stretch at the end this centres the content vertically in the
            // fixed height.
            column->addStretch(1);
            column->addWidget(new ThemedText(compact ? QObject::tr("Compact Layout") : QObject::tr("Regular Layout"),
                                             FontRole::title1, ColorRole::primaryText),
                              0, Qt::AlignHCenter);
            // The cast gives both branches of the conditional a common type; the two layout
            // classes are siblings and do not convert to each other.
            QBoxLayout* tiles = compact ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
            tiles->setSpacing(medium);
            for (const QString& title : {QObject::tr("Box 1"), QObject::tr("Box 2"), QObject::tr("Box 3")}) {
                tiles->addWidget(new GeometryPreviewBox(title));
            }
            // The tiles have no parent until here: adding their layout to the column hands them
            // over to the box.
            column->addLayout(tiles);
            column->addWidget(new ThemedText(QObject::tr("Threshold: 400pt"), FontRole::caption, ColorRole::secondaryText), 0,
                              Qt::AlignHCenter);
            column->addStretch(1);
            return box;
        });
}

QWidget* makeThemedGeometryReaderSafeAreaPreview() {
    return geometryPreviewPage(
        QStringLiteral("themed-geometry-reader.safe-area-preview"), 250,
        [](const ThemedGeometry& geometry, const ResolvedTheme& theme) -> QWidget* {
            const int large = themeSpacing(theme.layout().spacingLarge());
            const int small = themeSpacing(theme.layout().spacingSmall());
            auto* box = new ThemedSurface(ColorRole::secondaryBackground);
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(large, large, large, large);
            column->setSpacing(small);
            column->addWidget(new ThemedText(QObject::tr("Safe Area Information"), FontRole::headline), 0, Qt::AlignLeft);
            const QMarginsF& insets = geometry.safeAreaInsets;
            const std::pair<QString, double> edges[] = {
                {QObject::tr("Top: %1"), insets.top()},
                {QObject::tr("Leading: %1"), insets.left()},
                {QObject::tr("Bottom: %1"), insets.bottom()},
                {QObject::tr("Trailing: %1"), insets.right()},
            };
            for (const auto& [text, inset] : edges) {
                // The number goes in after translation, so a translation can place %1 where it
                // needs it. Insets lose their fraction: 47.6 shows as 47.
                column->addWidget(new ThemedText(text.arg(geometryPreviewWhole(inset)), FontRole::body, ColorRole::secondaryText),
                                  0, Qt::AlignLeft);
            }
            // The wrapper's margins add to the column's own spacing, so with a small spacing of 8
            // the rule stands 16 away from its neighbours.
            auto* rule = new QWidget;
            auto* ruleLayout = new QVBoxLayout(rule);
            ruleLayout->setContentsMargins(0, small, 0, small);
            ruleLayout->addWidget(new ThemedDivider(ThemedDividerModel::default_()));
            column->addWidget(rule);
            column->addWidget(
                new ThemedText(QObject::tr("Usable Width: %1").arg(geometryPreviewWhole(geometry.usableWidth()))), 0,
                Qt::AlignLeft);
            column->addWidget(
                new ThemedText(QObject::tr("Usable Height: %1").arg(geometryPreviewWhole(geometry.usableHeight()))), 0,
                Qt::AlignLeft);
            column->addStretch(1);
            return box;
        });
}

QWidget* makeThemedGeometryReaderDynamicGridPreview() {
    return geometryPreviewPage(
        QStringLiteral("themed-geometry-reader.dynamic-grid-preview"), 400,
        [](const ThemedGeometry& geometry, const ResolvedTheme& theme) -> QWidget* {
            const int large = themeSpacing(theme.layout().spacingLarge());
            // Kept as a double for the column count and rounded only where the grid layout needs
            // an int.
            const double spacing = theme.layout().spacingMedium();
            const int columns = geometryPreviewColumnCount(spacing, geometry.usableWidth());
            auto* box = new QWidget;
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(large, large, large, large);
            column->setSpacing(large);
            column->addWidget(new ThemedText(QObject::tr("Dynamic Grid"), FontRole::title1), 0, Qt::AlignHCenter);
            auto* grid = new QGridLayout;
            grid->setSpacing(themeSpacing(spacing));
            for (int index = 0; index < 12; ++index) {
                // The 80 by 80 cell must match the 80 in geometryPreviewColumnCount, or the count
                // no longer fits the cells.
                auto* cell = new PreviewShape(PreviewShape::Kind::rounded, {80, 80}, ColorRole::brandPrimary, {},
                                              theme.corners().medium());
                auto* number = new QVBoxLayout(cell);
                number->setContentsMargins(0, 0, 0, 0);
                number->addWidget(new PreviewOnColorText(QString::number(index + 1), FontRole::headline, false), 0,
                                  Qt::AlignCenter);
                // Fills row by row: with 5 columns, index 7 goes to row 1, column 2.
                grid->addWidget(cell, index / columns, index % columns);
            }
            auto* gridRow = new QHBoxLayout;
            // The stretches on both sides take the spare width, so the cells stay together in the
            // middle.
            gridRow->addStretch(1);
            gridRow->addLayout(grid);
            gridRow->addStretch(1);
            column->addLayout(gridRow);
            column->addWidget(new ThemedText(QObject::tr("%1 columns").arg(columns), FontRole::caption, ColorRole::secondaryText),
                              0, Qt::AlignHCenter);
            column->addStretch(1);
            return box;
        });
}

QWidget* makeThemedGeometryReaderProportionalCirclePreview() {
    return geometryPreviewPage(QStringLiteral("themed-geometry-reader.proportional-circle-preview"), 300,
                               [](const ThemedGeometry& geometry, const ResolvedTheme&) -> QWidget* {
                                   auto* box = new QWidget;
                                   auto* layout = new QVBoxLayout(box);
                                   // The side is worked out from the full size. At the page's
                                   // height of 300 and a greater width it is 240, which leaves 30
                                   // above and below for the layout's margins.
                                   layout->addWidget(new GeometryPreviewCircle(geometryPreviewCircleSide(geometry.size)), 0,
                                                     Qt::AlignCenter);
                                   return box;
                               });
}

} // namespace PeloxComponents::Kit
