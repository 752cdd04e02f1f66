// The further sample pages of the safe-area inset: strips on the top and
// bottom edges at once, a list over a bottom toolbar, a document under a top
// header, and tabbed pages comparing inset spacings and alignments.
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviewSupport.h"
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviews.h"
#include "PeloxComponents/Kit/Themed/Layout/ThemedSafeAreaInset.h"
#include "PeloxComponents/Kit/Themed/Media/ThemedImage.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QObject>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace PeloxComponents::Kit {

using namespace LayoutPreviewKit;
using namespace Symbols::Literals;

namespace {

using InsetBackground = ThemedSafeAreaInsetTheme::BackgroundStyle;

// The size every inset sample is drawn at.
constexpr QSize insetPreviewSize(460, 560);

// Sets the edge, alignment and background and leaves the theme's other fields at their defaults.
// The pages also pass the edge and alignment to themedSafeAreaInset as arguments of their own, so
// a change here does not change those.
ThemedSafeAreaInsetTheme insetPreviewTheme(Edge edge, InsetBackground::Kind background) {
    ThemedSafeAreaInsetTheme theme;
    theme.edge = edge;
    theme.alignment = Alignment::center;
    theme.backgroundColor = InsetBackground::of(background);
    return theme;
}

// A row on a tinted rounded card: the content stretched across it.
class InsetPreviewRow final : public QWidget {
public:
    // The row grows to the full width it is offered, while its height follows the layout put on
    // it. The row itself knows nothing of its content: textRow, listRow and insetStrip each
    // install their own layout on it.
    explicit InsetPreviewRow(QColor fill) : m_fill(std::move(fill)) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

protected:
    // Qt paints a parent before its children, so the labels and symbols in the row's layout appear
    // on top of this card.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without this the painter's default pen would draw a thin outline around the card.
        painter.setPen(Qt::NoPen);
        // The fill keeps the opacity it was made with, so a colour at 0.1 lets whatever lies
        // behind the row show through.
        painter.setBrush(m_fill);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }

private:
    QColor m_fill;
};

// The card spans the column while the label, added with a centre alignment, keeps its own size in
// the middle. The returned row has no parent yet; it gets one when a caller adds it to a layout.
QWidget* textRow(const QString& text, const char* color) {
    auto* row = new InsetPreviewRow(previewSystemColor(color, 0.1));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    layout->addWidget(previewText(text), 0, Qt::AlignCenter);
    return row;
}

// Both symbols of a list row come from here at 18 by 18, so they match in size and differ in tint
// alone.
QWidget* insetSymbol(const char* name, ThemedImageTheme::TintStyle tint) {
    return new ThemedImage(ThemedImageModel::systemImage(QString::fromLatin1(name)), ThemedImageTheme{{18, 18}, tint, true});
}

// One list entry, read from left to right: a yellow star, the numbered title, and a chevron in the
// theme's secondary tint.
QWidget* listRow(int number) {
    auto* row = new InsetPreviewRow(previewSystemColor("gray", 0.1));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    layout->addWidget(insetSymbol("star.fill"_symbol, ThemedImageTheme::TintStyle::custom(previewSystemColor("yellow"))));
    layout->addWidget(previewText(QObject::tr("List Item %1").arg(number)));
    // The stretch takes the spare width, which keeps the star and title at the left and pushes the
    // chevron to the right end of the card.
    layout->addStretch(1);
    layout->addWidget(insetSymbol("chevron.right"_symbol,
                                  ThemedImageTheme::TintStyle::of(ThemedImageTheme::TintStyle::Kind::secondary)));
    return row;
}

// A vertical scroll area over a padded column of the given views.
QScrollArea* insetScroll(int spacing, const QList<QWidget*>& views) {
    // Created without a parent, because the scroll area takes ownership of it in setWidget below.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(spacing);
    // Adding a view makes it a child of the content widget, so from here on the views live and die
    // with the scroll area. A caller must not put the same widgets anywhere else.
    for (QWidget* view : views) {
        column->addWidget(view);
    }
    // When the rows are shorter than the viewport, this stretch takes the leftover height. Without
    // it the rows would be spread or enlarged to fill the page.
    column->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the width of the viewport. Without it the content would stay at its
    // own preferred width and the cards would not reach across the page.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Comes last, once the column is filled, so the scroll area receives content whose layout and
    // size hint are complete.
    scroll->setWidget(content);
    return scroll;
}

// The prefix must hold a "%1", which each row replaces with its number, counted from 1. "Content
// %1" with a count of 3 gives "Content 1", "Content 2" and "Content 3"; a count of 0 gives an
// empty list. The rows have no parent, so the list has to be handed on to insetScroll, directly or
// after a title.
QList<QWidget*> contentRows(const QString& prefix, int count) {
    QList<QWidget*> rows;
    for (int number = 1; number <= count; ++number) {
        rows.append(textRow(prefix.arg(number), "gray"));
    }
    return rows;
}

// A caption-sized strip of text across the inset, on a tint at 20 %.
QWidget* insetStrip(const QString& text, QColor tint, FontRole font) {
    // The tint is painted exactly as given, so its opacity is the caller's to set; the two-edges
    // page passes 0.2 for both strips.
    auto* strip = new InsetPreviewRow(tint);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    layout->addWidget(previewText(text, font), 0, Qt::AlignCenter);
    return strip;
}

// The brand-tinted strip the tabbed spacing page shows.
class InsetBrandStrip final : public Themed<QWidget> {
public:
    // Laid out like insetStrip, but the colour is not a constructor argument, since the strip
    // takes it from the theme when it paints.
    explicit InsetBrandStrip(const QString& text) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
        layout->addWidget(previewText(text), 0, Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Asking for the colour on each paint, instead of keeping one from construction, means a
        // repaint uses whatever the theme gives at that moment.
        QColor fill = theme().color(ColorRole::brandPrimary);
        // Works on a local copy and replaces the colour's own opacity, so the strip is at 20 %
        // even if the theme's colour were already translucent.
        fill.setAlphaF(0.2f);
        painter.fillRect(rect(), fill);
    }
};

// A scrolling page of fifteen rows under a bold title.
QScrollArea* insetContentView(const QString& title) {
    // The title is the first view of the same column, so it scrolls away with the rows: sixteen
    // views in all, 16 points apart.
    QList<QWidget*> views{previewText(title, FontRole::title2)};
    views.append(contentRows(QObject::tr("Content Item %1"), 15));
    return insetScroll(16, views);
}

// The prominent look is carried by the button's default flag, which the widget style draws; no
// separate styling is applied. The samples connect no action to these buttons.
QPushButton* insetButton(const QString& title, bool prominent) {
    auto* button = new QPushButton(title);
    button->setDefault(prominent);
    return button;
}

// A button showing only a symbol; its name is said to assistive tools.
QWidget* symbolButton(const char* symbol, const QString& title) {
    auto* button = new QPushButton;
    // The gray is resolved here, once, when the icon is made.
    button->setIcon(Symbols::icon(QString::fromLatin1(symbol), previewSystemColor("gray")));
    // The one title serves both as the tooltip and as the accessible name, as the button has no
    // text of its own to fall back on.
    button->setToolTip(title);
    button->setAccessibleName(title);
    return button;
}

// Fixes the size of the whole tab widget, tab bar included, so each inset inside gets a little
// less than 560 points of height. The heading is passed as the page's first view, and the page's
// own title is left empty.
QWidget* tabbedInsetPage(const QString& id, const QString& heading, QTabWidget* tabs) {
    tabs->setFixedSize(insetPreviewSize);
    auto* page = previewPage(id, 0, {}, {padded(previewText(heading, FontRole::headline)), tabs});
    return page;
}

} // namespace

// The two strips come from nesting: the inset for the top edge wraps the scroll area, and the
// result becomes the content of the inset for the bottom edge.
QWidget* makeThemedSafeAreaInsetTwoEdgesPreview() {
    QList<QWidget*> rows{previewText(QObject::tr("Scroll to see insets on all edges"), FontRole::headline)};
    rows.append(contentRows(QObject::tr("Content Item %1"), 30));
    // One theme serves both calls below, and each call names its own edge as an argument. The
    // background is clear because the strips paint their own tint.
    const ThemedSafeAreaInsetTheme clear = insetPreviewTheme(Edge::bottom, InsetBackground::Kind::clear);
    auto* top = themedSafeAreaInset(insetScroll(24, rows), Edge::top, Alignment::center, std::nullopt, clear,
                                    insetStrip(QObject::tr("Top Inset"), previewSystemColor("green", 0.2), FontRole::caption));
    // Takes the inner inset as its content, so the scroll area and the top strip both belong to
    // the widget built here.
    auto* both = themedSafeAreaInset(top, Edge::bottom, Alignment::center, std::nullopt, clear,
                                     insetStrip(QObject::tr("Bottom Inset"), previewSystemColor("blue", 0.2), FontRole::caption));
    // Sizing the outer inset is enough, because it holds the inner one.
    both->setFixedSize(insetPreviewSize);
    return previewPage(QStringLiteral("themed-safe-area-inset.two-edges-preview"), 24, {}, {both});
}

// Twenty rows are far more than the fixed height can show, so the list has something to scroll
// past the toolbar.
QWidget* makeThemedSafeAreaInsetListToolbarPreview() {
    QList<QWidget*> rows;
    for (int number = 1; number <= 20; ++number) {
        rows.append(listRow(number));
    }
    // Unlike the tinted strips, this is a plain widget that paints no fill of its own, so the
    // toolbar's background has to come from the inset theme, which is given the secondary kind
    // below.
    auto* bar = new QWidget;
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    buttons->setSpacing(16);
    buttons->addWidget(insetButton(QObject::tr("Add"), true));
    buttons->addWidget(insetButton(QObject::tr("Edit"), false));
    // Splits the toolbar into two groups: "Add" and "Edit" stay at the left, "Settings" goes to
    // the right end.
    buttons->addStretch(1);
    buttons->addWidget(insetButton(QObject::tr("Settings"), false));
    auto* inset = themedSafeAreaInset(insetScroll(16, rows), Edge::bottom, Alignment::center, std::nullopt,
                                      insetPreviewTheme(Edge::bottom, InsetBackground::Kind::secondary), bar);
    inset->setFixedSize(insetPreviewSize);
    return previewPage(QStringLiteral("themed-safe-area-inset.list-toolbar-preview"), 24, {}, {inset});
}

// The header is a two-line column, the centred title above a row of symbol buttons, set on the top
// edge over thirty scrolling rows.
QWidget* makeThemedSafeAreaInsetDocumentHeaderPreview() {
    auto* header = new QWidget;
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(8);
    column->addWidget(previewText(QObject::tr("Document Title"), FontRole::headline), 0, Qt::AlignHCenter);
    // This layout has no widget yet. Its buttons get the header as their parent when the column
    // takes the layout in with addLayout; leaving that call out would leave them outside the
    // header.
    auto* actions = new QHBoxLayout;
    actions->addWidget(symbolButton("square.and.arrow.up"_symbol, QObject::tr("Share")));
    // Keeps "Share" at the left and moves "Like" and "Bookmark" together to the right.
    actions->addStretch(1);
    actions->addWidget(symbolButton("heart"_symbol, QObject::tr("Like")));
    actions->addWidget(symbolButton("bookmark"_symbol, QObject::tr("Bookmark")));
    column->addLayout(actions);
    auto* inset = themedSafeAreaInset(insetScroll(16, contentRows(QObject::tr("Content %1"), 30)), Edge::top,
                                      Alignment::center, std::nullopt,
                                      insetPreviewTheme(Edge::top, InsetBackground::Kind::primary), header);
    inset->setFixedSize(insetPreviewSize);
    return previewPage(QStringLiteral("themed-safe-area-inset.document-header-preview"), 24, {}, {inset});
}

QWidget* makeThemedSafeAreaInsetCustomSpacingPreview() {
    // A local table, filled on every call, so the texts are translated with the translator
    // installed at the time the page is made. The title heads the scrolling content and the text
    // goes on the strip.
    const struct {
        QString title;
        StackSpacing spacing;
        QString text;
    } tabs[] = {
        {QObject::tr("No Spacing"), StackSpacing::none(), QObject::tr("Spacing: None")},
        {QObject::tr("Compact Spacing"), StackSpacing::compact(), QObject::tr("Spacing: Compact")},
        {QObject::tr("Comfortable Spacing"), StackSpacing::comfortable(), QObject::tr("Spacing: Comfortable")},
        {QObject::tr("Spacious Spacing"), StackSpacing::spacious(), QObject::tr("Spacing: Spacious")},
    };
    auto* view = new QTabWidget;
    view->setDocumentMode(true);
    // The tabs are labelled by number, "1" to "4", since the full title already stands at the top
    // of each tab's content.
    int index = 1;
    for (const auto& tab : tabs) {
        // Every tab has the same edge, alignment, background and row count. Besides the texts,
        // only the spacing argument differs, which is what makes the tabs comparable. The other
        // pages pass no spacing at all.
        view->addTab(themedSafeAreaInset(insetContentView(tab.title), Edge::bottom, Alignment::center, tab.spacing,
                                         insetPreviewTheme(Edge::bottom, InsetBackground::Kind::clear),
                                         new InsetBrandStrip(tab.text)),
                     QString::number(index++));
    }
    return tabbedInsetPage(QStringLiteral("themed-safe-area-inset.custom-spacing-preview"),
                           QObject::tr("Custom Spacing Examples"), view);
}

// The counterpart of the spacing page: here the spacing is left unset and the alignment varies
// from tab to tab.
QWidget* makeThemedSafeAreaInsetAlignmentsPreview() {
    const struct {
        QString title;
        Alignment alignment;
        QString button;
    } tabs[] = {
        {QObject::tr("Leading Aligned"), Alignment::leading, QObject::tr("Leading")},
        {QObject::tr("Center Aligned"), Alignment::center, QObject::tr("Center")},
        {QObject::tr("Trailing Aligned"), Alignment::trailing, QObject::tr("Trailing")},
    };
    auto* view = new QTabWidget;
    view->setDocumentMode(true);
    int index = 1;
    for (const auto& tab : tabs) {
        // A new bar is needed for each tab, as a widget can have one parent only. It holds a
        // single button and no stretch, so its natural width is the button plus the padding, which
        // is the piece the alignment has to place.
        auto* bar = new QWidget;
        auto* layout = new QHBoxLayout(bar);
        layout->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
        layout->addWidget(insetButton(tab.button, true));
        view->addTab(themedSafeAreaInset(insetContentView(tab.title), Edge::bottom, tab.alignment, std::nullopt,
                                         insetPreviewTheme(Edge::bottom, InsetBackground::Kind::clear), bar),
                     QString::number(index++));
    }
    return tabbedInsetPage(QStringLiteral("themed-safe-area-inset.alignments-preview"), QObject::tr("Alignment Examples"),
                           view);
}

} // namespace PeloxComponents::Kit
