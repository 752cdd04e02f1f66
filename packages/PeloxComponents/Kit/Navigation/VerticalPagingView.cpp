/*
 * Lays pages out as equal-height frames stacked in a scroll area and moves between them through
 * the vertical scroll bar. The free functions do the geometry from plain numbers; build() creates
 * the frames, and arrange() places them and sets the scroll range whenever size, insets or theme
 * change. The scroll bar is the one channel for movement: keys, wheel and selection changes end in
 * its value, and valueChanged leads to scrollMoved(), which updates position and selection. Frames
 * exist only after build(), and scrolling needs the range that arrange() sets, so showEvent()
 * builds first and seeds the position afterwards.
 */
#include "PeloxComponents/Kit/Navigation/VerticalPagingView.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// One notch of a mouse wheel.
constexpr int pagerWheelNotch = 120;

} // namespace

// A spacing of 0.0 is a set value, so pages touch; it differs from an empty optional, which falls
// back to the theme's spacing.
VerticalPagingConfig VerticalPagingConfig::immersive() {
    return preset<VerticalPagingConfig>([] {
        return VerticalPagingConfig{false, 0.0, Qt::AlignTop | Qt::AlignHCenter,
                                    VerticalPagingSafeAreaMode::automaticPadding, std::nullopt, true};
    });
}

VerticalPagingConfig VerticalPagingConfig::default_() {
    return preset<VerticalPagingConfig>([] {
        return VerticalPagingConfig{true, std::nullopt, Qt::AlignCenter, VerticalPagingSafeAreaMode::automaticPadding,
                                    std::nullopt, true};
    });
}

VerticalPagingContext verticalPagingContext(const QSizeF& size, const EdgeInsets& safeArea,
                                            VerticalPagingSafeAreaMode mode, int pageCount) {
    VerticalPagingContext context;
    context.containerSize = size;
    context.safeAreaInsets = safeArea;
    context.contentInsets = mode == VerticalPagingSafeAreaMode::automaticPadding ? safeArea : EdgeInsets{};
    // Outside `none` the page takes the insets back in: a container of 400 x 600 with insets of 20
    // above and 10 below gives pages of 400 x 630. With `includeInsets` the page grows the same
    // way, but the content insets stay zero, so content may lie under the inset areas.
    context.pageSize = mode == VerticalPagingSafeAreaMode::none
                           ? size
                           : QSizeF(size.width(), size.height() + safeArea.top + safeArea.bottom);
    context.pageIndex = 0;
    context.pageCount = pageCount;
    return context;
}

bool verticalPagingIgnoresSafeArea(const VerticalPagingConfig& config) {
    // An explicit setting wins over the mode, even an explicit false.
    return config.ignoresSafeArea.value_or(config.safeAreaMode != VerticalPagingSafeAreaMode::none);
}

double verticalPagingSpacing(const VerticalPagingConfig& config, const Theme& theme) {
    // Tests whether the optional is set, not its number, so that a configured spacing of 0 is
    // kept.
    return config.pageSpacing ? *config.pageSpacing : theme.layout()->spacingSmall();
}

double verticalPagingOffset(int index, double pageHeight, double spacing) {
    // A negative index counts as 0. With pages of 600 and a spacing of 8, page 2 starts at 2 * 608
    // = 1216.
    return static_cast<double>(std::max(0, index)) * (pageHeight + spacing);
}

int verticalPagingPageAt(double offset, double pageHeight, double spacing, int pageCount) {
    if (pageCount <= 0) {
        return -1;
    }
    const double stride = pageHeight + spacing;
    // Without a positive stride the division below has no meaning, so the first page stands for
    // every offset.
    if (stride <= 0) {
        return 0;
    }
    // Rounding switches pages at half a stride: with a stride of 608, offset 303 still gives page
    // 0 and offset 304 gives page 1. The clamp keeps offsets before the first or past the last
    // page on a valid index.
    const auto nearest = static_cast<int>(std::lround(offset / stride));
    return std::clamp(nearest, 0, pageCount - 1);
}

VerticalPagingView::VerticalPagingView(QStringList pages, QString selection, VerticalPagingConfig config,
                                       BackgroundBuilder background, PageBuilder content, QWidget* parent)
    : Themed<QWidget>(parent), m_pages(std::move(pages)), m_selection(std::move(selection)), m_config(config),
      m_backgroundBuilder(std::move(background)), m_contentBuilder(std::move(content)) {
    setObjectName(QStringLiteral("verticalPager"));
    setFocusPolicy(Qt::StrongFocus);
    m_scroller = new QScrollArea(this);
    m_scroller->setObjectName(QStringLiteral("verticalPager.scroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    // arrange() sizes the stack itself; a resizable widget would be fitted to the viewport
    // instead.
    m_scroller->setWidgetResizable(false);
    // The scroll area takes no focus, so that the keys reach keyPressEvent() of the pager rather
    // than the area's own scrolling.
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroller->setVerticalScrollBarPolicy(m_config.showsIndicators ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_scroller->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget() makes the widget it takes fill its background. The stack inherits
    // this palette, so that fill is transparent and the background layer shows through.
    QPalette clear = m_scroller->palette();
    clear.setColor(QPalette::Window, Qt::transparent);
    m_scroller->setPalette(clear);
    // Wheel events arrive at the viewport, so paging has to catch them there, before the scroll
    // area scrolls by itself.
    m_scroller->viewport()->installEventFilter(this);
    m_stack = new QWidget;
    m_stack->setObjectName(QStringLiteral("verticalPager.stack"));
    m_stack->setAutoFillBackground(false);
    // The scroll area takes ownership of the stack, which is why the stack is created without a
    // parent.
    m_scroller->setWidget(m_stack);
    connect(m_scroller->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) { scrollMoved(value); });
}

double VerticalPagingView::spacing() const { return verticalPagingSpacing(m_config, theme().theme()); }

VerticalPagingContext VerticalPagingView::context() const {
    // Insets larger than the widget leave an empty container, not a negative size.
    const QSizeF container(std::max(0.0, width() - m_safeArea.leading - m_safeArea.trailing),
                           std::max(0.0, height() - m_safeArea.top - m_safeArea.bottom));
    return verticalPagingContext(container, m_safeArea, m_config.safeAreaMode, static_cast<int>(m_pages.size()));
}

void VerticalPagingView::setSafeAreaInsets(const EdgeInsets& insets) {
    if (insets == m_safeArea) {
        return;
    }
    m_safeArea = insets;
    arrange();
}

// Returns the frame around the content, not the content itself. The size check covers the time
// before build(), when page ids exist but frames do not. Lookups by id find the first match, so
// page ids need to be distinct.
QWidget* VerticalPagingView::pageWidget(const QString& page) const {
    const auto index = m_pages.indexOf(page);
    return index >= 0 && index < static_cast<qsizetype>(m_pageWidgets.size()) ? m_pageWidgets[static_cast<std::size_t>(index)]
                                                                              : nullptr;
}

void VerticalPagingView::build() {
    const VerticalPagingContext container = context();
    // The background is made once and kept when the pages are set again; a builder that returned
    // null is asked again at the next build.
    if (!m_background && m_backgroundBuilder) {
        m_background = m_backgroundBuilder(container, this);
        if (m_background) {
            m_background->lower();
        }
    }
    for (QWidget* page : m_pageWidgets) {
        // deleteLater() waits for the event loop, so the old frame is hidden at once and does not
        // show among the new ones. The delay also lets a page's own signal handler call
        // setPages(). The content goes with its frame.
        page->hide();
        page->deleteLater();
    }
    m_pageWidgets.clear();
    for (qsizetype index = 0; index < m_pages.size(); ++index) {
        VerticalPagingContext pageContext = container;
        pageContext.pageIndex = static_cast<int>(index);
        auto* frame = new QWidget(m_stack);
        frame->setObjectName(QStringLiteral("verticalPager.page.%1").arg(index));
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(0, static_cast<int>(std::lround(pageContext.contentInsets.top)), 0,
                                   static_cast<int>(std::lround(pageContext.contentInsets.bottom)));
        if (m_contentBuilder) {
            if (QWidget* content = m_contentBuilder(m_pages[index], pageContext, frame)) {
                // A layout gives an aligned item only its preferred size, so content that expands
                // both ways is added without alignment to fill the page. Expanding in one
                // direction alone is not enough: such content gets the configured alignment.
                const QSizePolicy policy = content->sizePolicy();
                const bool fills = (policy.horizontalPolicy() & QSizePolicy::ExpandFlag) &&
                                   (policy.verticalPolicy() & QSizePolicy::ExpandFlag);
                column->addWidget(content, 1, fills ? Qt::Alignment() : m_config.pageAlignment);
            }
        }
        // A child added to a parent that is already visible stays hidden until shown, as happens
        // when setPages() rebuilds a pager on screen.
        frame->show();
        m_pageWidgets.push_back(frame);
    }
    m_built = true;
    arrange();
}

// Page height is rounded to whole pixels before any offset is computed from it. scrollTo() and
// scrollMoved() round the same way, so scroll targets match the frames' tops.
void VerticalPagingView::arrange() {
    const VerticalPagingContext container = context();
    const bool ignores = verticalPagingIgnoresSafeArea(m_config);
    const QRect containerRect(static_cast<int>(m_safeArea.leading), static_cast<int>(m_safeArea.top),
                              static_cast<int>(container.containerSize.width()),
                              static_cast<int>(container.containerSize.height()));
    if (m_background) {
        m_background->setGeometry(ignores ? rect() : containerRect);
    }
    const int pageWidth = static_cast<int>(std::lround(container.pageSize.width()));
    const int pageHeight = static_cast<int>(std::lround(container.pageSize.height()));
    // Ignoring the safe area stretches the scroll area over the full height only; the leading and
    // trailing insets still apply. The background, by contrast, covers the whole widget.
    const QRect scrollRect = ignores ? QRect(containerRect.left(), 0, pageWidth, height()) : containerRect;
    m_scroller->setGeometry(scrollRect);
    m_scroller->raise();
    const double gap = spacing();
    const int count = static_cast<int>(m_pageWidgets.size());
    // The gap lies between pages, with none after the last: three pages of 600 with a gap of 8
    // need 1216 + 600 = 1816.
    const int total = count == 0 ? 0
                                 : static_cast<int>(std::lround(verticalPagingOffset(count - 1, pageHeight, gap))) +
                                       pageHeight;
    m_stack->resize(pageWidth, std::max(total, 0));
    // The range is set here too: a resize of a widget not yet on screen
    // reaches the scroll area only later, and the position is set now.
    QScrollBar* bar = m_scroller->verticalScrollBar();
    // With that total and a viewport of 600 the maximum is 1216, exactly the top of the last page.
    bar->setRange(0, std::max(0, total - scrollRect.height()));
    bar->setPageStep(scrollRect.height());
    for (int index = 0; index < count; ++index) {
        m_pageWidgets[static_cast<std::size_t>(index)]->setGeometry(
            0, static_cast<int>(std::lround(verticalPagingOffset(index, pageHeight, gap))), pageWidth, pageHeight);
    }
    // The page the pager rests on stays on screen through a resize.
    if (m_scrollPosition) {
        const auto index = m_pages.indexOf(*m_scrollPosition);
        if (index >= 0) {
            scrollTo(static_cast<int>(index));
        }
    }
    emit contextChanged(container);
}

// Before the first build the list is only stored, and showEvent() builds from it. Afterwards every
// call rebuilds all frames, even for an equal list.
void VerticalPagingView::setPages(QStringList pages) {
    m_pages = std::move(pages);
    if (m_built) {
        build();
    }
}

void VerticalPagingView::setSelection(const QString& page) {
    if (page == m_selection) {
        return;
    }
    m_selection = page;
    emit selectionChanged(m_selection);
    const auto index = m_pages.indexOf(page);
    // Before the first show the selection is only recorded; showEvent() scrolls to it. Setting the
    // position ahead of scrollTo() lets scrollMoved() find the target page already current and
    // report nothing more.
    if (m_appeared && index >= 0 && m_scrollPosition != page) {
        m_scrollPosition = page;
        scrollTo(static_cast<int>(index));
    }
}

void VerticalPagingView::scrollTo(int index) {
    const VerticalPagingContext container = context();
    const double target = verticalPagingOffset(index, std::lround(container.pageSize.height()), spacing());
    // The scroll bar limits the value to its range and signals only a real change, so a scroll to
    // the present offset never reaches scrollMoved().
    m_scroller->verticalScrollBar()->setValue(static_cast<int>(std::lround(target)));
}

void VerticalPagingView::scrollMoved(int value) {
    // Until the first show, range changes during layout may move the bar; they must not replace
    // the initial selection.
    if (!m_appeared) {
        return;
    }
    const VerticalPagingContext container = context();
    const int index = verticalPagingPageAt(value, std::lround(container.pageSize.height()), spacing(),
                                           static_cast<int>(m_pages.size()));
    if (index < 0) {
        return;
    }
    const QString& page = m_pages[index];
    if (m_scrollPosition == page) {
        return;
    }
    m_scrollPosition = page;
    if (m_selection != page) {
        // Stored before the signal, so a handler that passes the same page to setSelection()
        // returns early.
        m_selection = page;
        emit selectionChanged(m_selection);
    }
}

bool VerticalPagingView::pageDown() {
    const int count = static_cast<int>(m_pages.size());
    // No position counts as page 0. A position whose page has left the list gives -1, so paging
    // down then leads to page 0, while pageUp() stays put. The new position is recorded by
    // scrollMoved(), not here.
    const int current = m_scrollPosition ? static_cast<int>(m_pages.indexOf(*m_scrollPosition)) : 0;
    if (current + 1 >= count) {
        return false;
    }
    scrollTo(current + 1);
    return true;
}

bool VerticalPagingView::pageUp() {
    const int current = m_scrollPosition ? static_cast<int>(m_pages.indexOf(*m_scrollPosition)) : 0;
    if (current <= 0) {
        return false;
    }
    scrollTo(current - 1);
    return true;
}

void VerticalPagingView::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    if (!m_built) {
        build();
    }
    if (!m_appeared) {
        m_appeared = true;
        // The first appearance seeds the position from the selection; a
        // position already held survives a later one.
        const auto index = m_pages.indexOf(m_selection);
        if (!m_scrollPosition && index >= 0) {
            // Set directly because scrolling to page 0 usually leaves the bar at 0, which signals
            // nothing.
            m_scrollPosition = m_selection;
            scrollTo(static_cast<int>(index));
        }
    }
}

void VerticalPagingView::resizeEvent(QResizeEvent* event) {
    Themed<QWidget>::resizeEvent(event);
    if (m_built) {
        arrange();
    }
}

void VerticalPagingView::themeDidChange() {
    // The gap may come from the theme, and with it every page offset and the scroll range.
    if (m_built) {
        arrange();
    }
    Themed<QWidget>::themeDidChange();
}

bool VerticalPagingView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroller->viewport() && event->type() == QEvent::Wheel && m_config.enablePaging) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Small deltas add up until they make a notch: three steps of 50 give 150, which moves one
        // page up and keeps 30. One step of -240 moves two pages down.
        m_wheelRemainder += wheel->angleDelta().y();
        while (m_wheelRemainder >= pagerWheelNotch) {
            m_wheelRemainder -= pagerWheelNotch;
            pageUp();
        }
        while (m_wheelRemainder <= -pagerWheelNotch) {
            m_wheelRemainder += pagerWheelNotch;
            pageDown();
        }
        // The event is consumed even below a full notch, or the scroll area would also scroll and
        // leave the pager between pages.
        return true;
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

void VerticalPagingView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = m_scroller->verticalScrollBar();
    const bool paging = m_config.enablePaging;
    switch (event->key()) {
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        // Without paging the bar moves by its page step, which arrange() sets to the height of the
        // scroll area.
        paging ? static_cast<void>(pageDown()) : bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return;
    case Qt::Key_PageUp:
        paging ? static_cast<void>(pageUp()) : bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        return;
    case Qt::Key_Down:
        paging ? static_cast<void>(pageDown()) : bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    case Qt::Key_Up:
        paging ? static_cast<void>(pageUp()) : bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Home:
        // Home and End jump to the first and last page whether or not paging is on.
        scrollTo(0);
        return;
    case Qt::Key_End:
        scrollTo(std::max(0, static_cast<int>(m_pages.size()) - 1));
        return;
    default:
        Themed<QWidget>::keyPressEvent(event);
    }
}

} // namespace PeloxComponents::Kit

#include "moc_VerticalPagingView.cpp"
