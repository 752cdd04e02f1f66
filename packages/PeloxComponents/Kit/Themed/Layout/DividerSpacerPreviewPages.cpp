// The further sample pages of the divider and the spacer: thicknesses,
// upright dividers, colour styles, dividers at work in cards, and spacer
// lengths in columns, rows, a toolbar and a form.
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviewSupport.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedDividerSpacer.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedImage.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QObject>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace PeloxComponents::Kit {

using namespace LayoutPreviewKit;
using namespace Symbols::Literals;

namespace {

using DividerThickness = ThemedDividerModel::Thickness;
using DividerColor = ThemedDividerModel::ColorStyle;
using DividerOrientation = ThemedDividerModel::Orientation;

// The widest a divider or spacer sample grows on its page.
constexpr int dividerPreviewSampleWidth = 480;

// Joins the three independent choices into one model. The divider comes back without a parent, so
// the caller has to put it into a layout or a row, which then takes ownership of it.
ThemedDivider* dividerSample(DividerOrientation orientation, DividerThickness thickness, DividerColor color) {
    return new ThemedDivider(ThemedDividerModel{orientation, thickness, color});
}

// Takes only a named thickness, so a custom one cannot come through here, and the colour is held
// at the separator style. The caller picks the height because an upright line has no natural
// length of its own.
ThemedDivider* uprightDivider(DividerThickness::Kind thickness, int height) {
    auto* divider = dividerSample(DividerOrientation::vertical, DividerThickness::of(thickness),
                                  DividerColor::of(DividerColor::Kind::separator));
    // A fixed height sets the minimum and the maximum together, so the line keeps its length
    // whatever the height of the row around it.
    divider->setFixedHeight(height);
    return divider;
}

// A caption over a flat divider, as wide as the page allows.
QWidget* dividerExample(const QString& title, ThemedDivider* divider) {
    // The box starts without a parent. The caption and the divider become its children as they
    // enter the column, so whoever takes the box owns all three.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The left alignment keeps the caption at its natural width. The divider below is added
    // without one, so it is stretched over the full width of the box.
    column->addWidget(previewCaption(title), 0, Qt::AlignLeft);
    column->addWidget(divider);
    // The width is fixed and not just limited, so the sample stays 480 wide however wide the page
    // becomes.
    box->setFixedWidth(dividerPreviewSampleWidth);
    return box;
}

// A padded row: the title, then a chevron at the far end.
QWidget* dividerListItem(const QString& title) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    layout->addWidget(previewText(title));
    // The stretch takes the spare width between the title and the chevron. Without it the chevron
    // would not be held at the right end of the row.
    layout->addStretch(1);
    layout->addWidget(new ThemedImage(ThemedImageModel::systemImage(QString::fromLatin1("chevron.right"_symbol)),
                                      ThemedImageTheme{{14, 14}, ThemedImageTheme::TintStyle::of(ThemedImageTheme::TintStyle::Kind::secondary), true}));
    return row;
}

// Prominence is expressed through Qt's default-button flag, so the widget style decides how it
// looks. Nothing is connected to the button here, and a click on it has no effect of its own.
QPushButton* spacerPreviewButton(const QString& title, bool prominent) {
    auto* button = new QPushButton(title);
    button->setDefault(prominent);
    return button;
}

// Two brand bars with the spacer between them, in a column 150 high or a
// row 60 high, on a rounded gray card across the page.
QWidget* spacingExample(const QString& title, ThemedSpacer* spacer, bool vertical) {
    auto* track = new QWidget;
    // The two arms of the conditional have unrelated pointer types, so one of them is cast to the
    // common base to give the expression a single type.
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(track)) : new QHBoxLayout(track);
    layout->setContentsMargins(0, 0, 0, 0);
    // With no margins and no spacing, the gap seen between the bars is the spacer's length and
    // nothing else.
    layout->setSpacing(0);
    auto* first = new PreviewShape(PreviewShape::Kind::rectangle, {50, 30}, ColorRole::brandPrimary);
    auto* second = new PreviewShape(PreviewShape::Kind::rectangle, {50, 30}, ColorRole::brandSecondary);
    for (PreviewShape* bar : {first, second}) {
        // The limits on both axes are opened first, then only the axis along the layout is fixed
        // again. In a column the bars are 30 high and free to spread sideways; in a row they are
        // 50 wide and free to grow in height. The order matters, since opening the limits
        // afterwards would undo the fixed size.
        bar->setMinimumSize(0, 0);
        bar->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (vertical) {
            bar->setFixedHeight(30);
        } else {
            bar->setFixedWidth(50);
        }
    }
    layout->addWidget(first);
    layout->addWidget(spacer);
    layout->addWidget(second);
    // In a column the two bars use 60 of the 150, which leaves 90 for the spacer. A minimum length
    // above 90 would no longer fit.
    track->setFixedHeight(vertical ? 150 : 60);
    auto* card = sampleCard(track, true, 0);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(previewCaption(title), 0, Qt::AlignLeft);
    column->addWidget(card);
    box->setFixedWidth(dividerPreviewSampleWidth);
    return box;
}

// Builds five examples in a set order: four named spacers, then one with a minimum length in
// points. Each call makes new spacers, because a widget can sit in only one layout at a time.
QList<QWidget*> spacingExamples(bool vertical) {
    QList<QWidget*> samples{spacingExample(QObject::tr("Flexible"), ThemedSpacer::flexible(), vertical),
                            spacingExample(QObject::tr("Compact"), ThemedSpacer::compact(), vertical),
                            spacingExample(QObject::tr("Comfortable"), ThemedSpacer::comfortable(), vertical),
                            spacingExample(QObject::tr("Spacious"), ThemedSpacer::spacious(), vertical)};
    // Only the chosen arm is evaluated, so no unused example is left behind without an owner.
    samples.append(vertical ? spacingExample(QObject::tr("Fixed (50)"), ThemedSpacer::withMinLength(50), true)
                            : spacingExample(QObject::tr("Fixed (80)"), ThemedSpacer::withMinLength(80), false));
    return samples;
}

} // namespace

QWidget* makeThemedDividerHorizontalThicknessPreview() {
    // The point sizes in the captions are plain text, while the line itself follows the thickness
    // beside it. If a named thickness changes its size, the caption here has to be changed too.
    const std::pair<QString, DividerThickness> rows[] = {
        {QObject::tr("Thin (1pt)"), DividerThickness::of(DividerThickness::Kind::thin)},
        {QObject::tr("Medium (2pt)"), DividerThickness::of(DividerThickness::Kind::medium)},
        {QObject::tr("Thick (4pt)"), DividerThickness::of(DividerThickness::Kind::thick)},
        {QObject::tr("Custom (8pt)"), DividerThickness::custom(8)},
    };
    QList<QWidget*> samples;
    for (const auto& [title, thickness] : rows) {
        // Every row gets a divider of its own. Orientation and colour stay the same throughout, so
        // the samples differ in thickness alone.
        samples.append(dividerExample(
            title, dividerSample(DividerOrientation::horizontal, thickness, DividerColor::of(DividerColor::Kind::separator))));
    }
    return previewPage(QStringLiteral("themed-divider.horizontal-thickness-preview"), 24, QObject::tr("Horizontal Thickness"),
                       samples);
}

QWidget* makeThemedDividerVerticalDividersPreview() {
    QWidget* texts = previewRow(20, {previewText(QObject::tr("Left")), uprightDivider(DividerThickness::Kind::thin, 100),
                                     previewText(QObject::tr("Center")), uprightDivider(DividerThickness::Kind::medium, 100),
                                     previewText(QObject::tr("Right"))});
    const auto column = [](const QString& text) {
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(previewText(text), 0, Qt::AlignHCenter);
        // The stretch under the text keeps it at the top when the column is taller than its one
        // line.
        layout->addStretch(1);
        return box;
    };
    // The first column goes in before the loop, and the loop then adds a divider ahead of each
    // further column. The result is five widgets: column, divider, column, divider, column.
    QList<QWidget*> columns{column(QObject::tr("Column 1"))};
    for (const QString& title : {QObject::tr("Column 2"), QObject::tr("Column 3")}) {
        ThemedDivider* divider = ThemedDivider::vertical();
        divider->setFixedHeight(80);
        columns.append(divider);
        columns.append(column(title));
    }
    QWidget* framed = previewRow(20, columns);
    framed->setFixedHeight(100);
    // Clearing the alignment lets the text columns fill the whole 100 of the row, so their text
    // starts at its top edge. The dividers are skipped and keep both their height of 80 and the
    // alignment the row gave them.
    for (QWidget* child : columns) {
        if (qobject_cast<ThemedDivider*>(child) == nullptr) {
            // The cast relies on previewRow installing a horizontal box layout on the widget it
            // returns.
            static_cast<QHBoxLayout*>(framed->layout())->setAlignment(child, {});
        }
    }
    return previewPage(QStringLiteral("themed-divider.vertical-dividers-preview"), 24, QObject::tr("Vertical Dividers"),
                       {texts, framed});
}

QWidget* makeThemedDividerColorStylesPreview() {
    const std::pair<QString, DividerColor> rows[] = {
        {QObject::tr("Separator"), DividerColor::of(DividerColor::Kind::separator)},
        {QObject::tr("Primary"), DividerColor::of(DividerColor::Kind::primary)},
        {QObject::tr("Secondary"), DividerColor::of(DividerColor::Kind::secondary)},
        {QObject::tr("Accent"), DividerColor::of(DividerColor::Kind::accent)},
        {QObject::tr("Custom"), DividerColor::custom(previewSystemColor("blue"))},
    };
    QList<QWidget*> samples;
    for (const auto& [title, color] : rows) {
        // The thickness is held at medium, so the samples differ in colour alone.
        samples.append(dividerExample(
            title, dividerSample(DividerOrientation::horizontal, DividerThickness::of(DividerThickness::Kind::medium), color)));
    }
    return previewPage(QStringLiteral("themed-divider.color-styles-preview"), 24, QObject::tr("Color Styles"), samples);
}

QWidget* makeThemedDividerPracticalExamplesPreview() {
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int index = 1; index <= 3; ++index) {
        // The divider goes in front of every item but the first, so three items get two lines and
        // none follows the last.
        if (index > 1) {
            rows->addWidget(new ThemedDivider(ThemedDividerModel::default_()));
        }
        rows->addWidget(dividerListItem(QObject::tr("Item %1").arg(index)));
    }
    QWidget* listCard = sampleCard(list, true, 0);

    auto* sections = new QWidget;
    auto* sectionColumn = new QVBoxLayout(sections);
    sectionColumn->setContentsMargins(0, 0, 0, 0);
    sectionColumn->setSpacing(16);
    const auto sectionTitle = [](const QString& text) {
        auto* title = new ThemedText(text, FontRole::title3, ColorRole::primaryText);
        return title;
    };
    sectionColumn->addWidget(sectionTitle(QObject::tr("Section 1")), 0, Qt::AlignHCenter);
    sectionColumn->addWidget(previewText(QObject::tr("Content for section 1"), FontRole::body, ColorRole::secondaryText), 0,
                             Qt::AlignHCenter);
    // The wrapper adds 8 above and below the accent line. Together with the column's spacing of
    // 16, the line stands 24 away from the text on either side.
    auto* rule = new QWidget;
    auto* ruleLayout = new QVBoxLayout(rule);
    ruleLayout->setContentsMargins(0, 8, 0, 8);
    ruleLayout->addWidget(dividerSample(DividerOrientation::horizontal, DividerThickness::of(DividerThickness::Kind::medium),
                                        DividerColor::of(DividerColor::Kind::accent)));
    sectionColumn->addWidget(rule);
    sectionColumn->addWidget(sectionTitle(QObject::tr("Section 2")), 0, Qt::AlignHCenter);
    sectionColumn->addWidget(previewText(QObject::tr("Content for section 2"), FontRole::body, ColorRole::secondaryText), 0,
                             Qt::AlignHCenter);
    QWidget* sectionsCard = sampleCard(sections);

    auto* toolbar = new QWidget;
    auto* tools = new QHBoxLayout(toolbar);
    tools->setContentsMargins(0, 8, 0, 8);
    tools->setSpacing(0);
    for (int index = 1; index <= 3; ++index) {
        // The same rule as in the list above: three actions are parted by two upright lines, each
        // 30 high.
        if (index > 1) {
            tools->addWidget(uprightDivider(DividerThickness::Kind::thin, 30));
        }
        auto* cell = new QWidget;
        auto* cellLayout = new QHBoxLayout(cell);
        // The side padding belongs to the cell and not to the toolbar, so a divider keeps the same
        // distance from the buttons on both of its sides.
        cellLayout->setContentsMargins(previewPadding, 0, previewPadding, 0);
        cellLayout->addWidget(new QPushButton(QObject::tr("Action %1").arg(index)));
        tools->addWidget(cell);
    }
    QWidget* toolbarCard = sampleCard(toolbar, true, 0);
    // The toolbar card is left out on purpose of this loop's effect: its width is not fixed here
    // and follows from its buttons and the page.
    for (QWidget* card : {listCard, sectionsCard}) {
        card->setFixedWidth(dividerPreviewSampleWidth);
    }
    return scrollingPreviewPage(QStringLiteral("themed-divider.practical-examples-preview"), 24,
                                QObject::tr("Practical Examples"), {listCard, sectionsCard, toolbarCard});
}

QWidget* makeThemedSpacerVerticalSpacingPreview() {
    // The five tracks alone are 750 high, before captions and spacing, so this page is one that
    // scrolls.
    return scrollingPreviewPage(QStringLiteral("themed-spacer.vertical-spacing-preview"), 24, QObject::tr("Vertical Spacing"),
                                spacingExamples(true));
}

QWidget* makeThemedSpacerHorizontalSpacingPreview() {
    return scrollingPreviewPage(QStringLiteral("themed-spacer.horizontal-spacing-preview"), 24,
                                QObject::tr("Horizontal Spacing"), spacingExamples(false));
}

QWidget* makeThemedSpacerToolbarLayoutPreview() {
    auto* toolbar = new QWidget;
    auto* bar = new QHBoxLayout(toolbar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(spacerPreviewButton(QObject::tr("Back"), false));
    // One flexible spacer on each side of the title shares out the spare width. The title is
    // therefore centred between the two buttons, and in the middle of the bar only when both
    // buttons are equally wide.
    bar->addWidget(ThemedSpacer::flexible());
    bar->addWidget(previewText(QObject::tr("Title"), FontRole::headline));
    bar->addWidget(ThemedSpacer::flexible());
    bar->addWidget(spacerPreviewButton(QObject::tr("Action"), true));
    QWidget* toolbarCard = sampleCard(toolbar);

    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    // With the column's own spacing at zero, the gaps in the form come only from the spacers and
    // from the padding around the parts.
    column->setSpacing(0);
    column->addWidget(padded(previewText(QObject::tr("Form Header"), FontRole::headline)));
    column->addWidget(ThemedSpacer::comfortable());
    column->addWidget(padded(previewText(QObject::tr("Form content would go here"), FontRole::body, ColorRole::secondaryText)),
                      0, Qt::AlignHCenter);
    column->addWidget(ThemedSpacer::flexible());
    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    buttonRow->addWidget(spacerPreviewButton(QObject::tr("Cancel"), false));
    buttonRow->addWidget(ThemedSpacer::compact());
    buttonRow->addWidget(spacerPreviewButton(QObject::tr("Submit"), true));
    column->addWidget(buttons, 0, Qt::AlignHCenter);
    // The fixed height gives the flexible spacer room to fill, which pushes the buttons towards
    // the bottom. At its natural height the form would have no spare space to show.
    form->setFixedHeight(300);
    QWidget* formCard = sampleCard(form, true, 0);
    for (QWidget* card : {toolbarCard, formCard}) {
        card->setFixedWidth(dividerPreviewSampleWidth);
    }
    return previewPage(QStringLiteral("themed-spacer.toolbar-layout-preview"), 16, QObject::tr("Toolbar Layout Example"),
                       {toolbarCard, formCard});
}

} // namespace PeloxComponents::Kit
