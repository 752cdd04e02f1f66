/*
 * Assembles the showcase page inside a scroll area. The constructor takes over the content, builds
 * a page box with one column in it, adds the ten sections in order and hands the page to the
 * scroll area. After that only two things act on it: page resizes, which eventFilter uses to keep
 * the column centred, and theme changes, which themeDidChange applies to the viewport.
 */
#include "PeloxComponents/Showcase/DesignSystemShowcase.h"

#include "PeloxComponents/Showcase/ShowcaseSections.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace PeloxComponents::Showcase {

// Nothing ties this list to the constructor, so a section that is added, moved or removed there
// needs the same change here.
QStringList showcaseSectionNames() {
    return {QStringLiteral("masthead"),   QStringLiteral("principles"), QStringLiteral("color"),
            QStringLiteral("typography"), QStringLiteral("spacing"),    QStringLiteral("iconography"),
            QStringLiteral("components"), QStringLiteral("patterns"),   QStringLiteral("voice"),
            QStringLiteral("footer")};
}

DesignSystemShowcase::DesignSystemShowcase(DesignSystemShowcaseContent content, QWidget* parent)
    : Themed<QScrollArea>(parent), m_content(std::move(content)) {
    setObjectName(QStringLiteral("showcase.page"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always shown keeps the viewport width constant, so a change in the page's
    // height cannot alter the width and set off another layout.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The page: the theme background across the whole width, and in it a
    // column of at most 1240 points, centred, padded 40 at the sides and 56
    // above and below.
    auto* page = ShowcaseBox::horizontal(nullptr, 0, Qt::AlignTop);
    page->setObjectName(QStringLiteral("showcase.background"));
    ShowcaseSurface background;
    background.shape = ShowcaseSurface::Shape::rect;
    background.fill = ShowcaseInk::of(ColorRole::primaryBackground);
    page->setSurface(background);
    m_column = page->add(ShowcaseBox::vertical(page, spaceXXL), ShowcaseBox::fillCross, 1);
    m_column->setObjectName(QStringLiteral("showcase.column"));
    // The limit includes the side padding set next, so the sections themselves get at most 1240 −
    // 2 × 40 = 1160.
    m_column->setMaximumWidth(maximumColumnWidth);
    m_column->setPadding(40, 56, 40, 56);
    // The page's side margins centre the column once it reaches its width.
    page->installEventFilter(this);

    const DesignSystemShowcaseContent& c = m_content;
    ShowcaseBox* column = m_column;
    column->add(makeMastheadSection(c.identity, c.hero, c.metadata, column));
    column->add(makePrinciplesSection(c.principles, c.principleCards, column));
    column->add(makeColorSection(c.color, column));
    column->add(makeTypographySection(c.typography, c.typographyPullQuote, column));
    column->add(makeSpacingRadiiElevationSection(c.spacing, column));
    column->add(makeIconographySection(c.iconography, standardShowcaseIcons(), column));
    column->add(makeComponentsSection(c.components, column));
    column->add(makePatternsInSituSection(c.patterns, column));
    column->add(makeVoiceAndEmptyStatesSection(c.voice, c.voiceLines, column));
    column->add(makeFooterSection(c.footer, column));
    // The scroll area takes ownership of the page here. Until this call widget() is null, so
    // eventFilter ignores any earlier resize.
    setWidget(page);
    themeDidChange();
}

bool DesignSystemShowcase::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::Resize) {
        auto* page = static_cast<ShowcaseBox*>(widget());
        // For a page 1500 wide, spare is 260 and 130 goes to each side. At 1240 or less spare is 0
        // and the column uses the whole width.
        const int spare = std::max(0, page->width() - maximumColumnWidth);
        const int left = spare / 2;
        // Setting the padding starts a new layout pass, so it is skipped while the left margin is
        // already right.
        if (page->layout()->contentsMargins().left() != left) {
            page->setPadding(left, 0, spare - left, 0);
        }
    }
    // The event is always passed on, because QScrollArea watches its widget through the same
    // filter to update the scroll bars.
    return Themed<QScrollArea>::eventFilter(watched, event);
}

// Reads the column's layout, so the order is that of the add calls. Items without a widget, such
// as spacers, are skipped. The widgets still belong to the page and must not be deleted by the
// caller.
QList<QWidget*> DesignSystemShowcase::sections() const {
    QList<QWidget*> found;
    QLayout* layout = m_column->layout();
    for (int index = 0; index < layout->count(); ++index) {
        if (QWidget* section = layout->itemAt(index)->widget()) {
            found << section;
        }
    }
    return found;
}

QWidget* DesignSystemShowcase::column() const {
    return m_column;
}

void DesignSystemShowcase::themeDidChange() {
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, theme().color(ColorRole::primaryBackground));
    viewport()->setPalette(palette);
    // Without this flag Qt would not paint the palette's window colour behind the page.
    viewport()->setAutoFillBackground(true);
    Themed<QScrollArea>::themeDidChange();
}

} // namespace PeloxComponents::Showcase

#include "moc_DesignSystemShowcase.cpp"
