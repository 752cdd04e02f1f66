// A vertical pager: one page per page id, stacked top to bottom in a
// vertical scroll area, each page as tall as the pager (plus the safe-area
// insets, by mode); with paging on, the wheel and the keys (PgDown, PgUp,
// Down, Up, Space, Home, End) move one page at a time. A background layer
// lies behind all pages.
//
// The selection and the page on screen keep in step both ways:
// setSelection() scrolls to a page that is among the pages and not already
// on screen; scrolling to another page (by the user or by paging) makes it
// the selection and reports it through selectionChanged. A selection that is
// not among the pages is never scrolled to: the pager stays where it is, and
// the next scroll replaces the selection with the page on screen. Changing
// the pages alone leaves selection and position as they are. Each write
// happens only when the value differs, so none comes back as a second one.
//
// The builders run when the pager first gets its size and again whenever
// the pages are set; each receives a VerticalPagingContext (container size,
// safe-area and content insets, page size, page index and count), and
// contextChanged reports the geometry afterwards. A page whose content
// expands both ways fills its frame; other content sits at the
// configuration's alignment. A desktop window has no safe area, so the
// insets are zero unless a host sets them (setSafeAreaInsets).
#pragma once

#include "PeloxComponents/Theme/Theme.h"
#include "PeloxComponents/Theme/ThemeMetrics.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QScrollArea;

namespace PeloxComponents::Kit {

enum class VerticalPagingSafeAreaMode { none, includeInsets, automaticPadding };

struct VerticalPagingConfig {
    bool showsIndicators = true;
    // Nothing: the theme's small spacing.
    std::optional<double> pageSpacing;
    Qt::Alignment pageAlignment = Qt::AlignCenter;
    VerticalPagingSafeAreaMode safeAreaMode = VerticalPagingSafeAreaMode::automaticPadding;
    // Nothing: derived from the mode (true unless it is `none`).
    std::optional<bool> ignoresSafeArea;
    bool enablePaging = true;

    static VerticalPagingConfig immersive();
    static VerticalPagingConfig default_();
    bool operator==(const VerticalPagingConfig&) const = default;
};

struct VerticalPagingContext {
    QSizeF containerSize;
    EdgeInsets safeAreaInsets;
    EdgeInsets contentInsets;
    QSizeF pageSize;
    int pageIndex = 0;
    int pageCount = 0;

    bool operator==(const VerticalPagingContext&) const = default;
};

// The container's context (page index 0) for a container of `size` with
// `safeArea` insets.
VerticalPagingContext verticalPagingContext(const QSizeF& size, const EdgeInsets& safeArea,
                                            VerticalPagingSafeAreaMode mode, int pageCount);
bool verticalPagingIgnoresSafeArea(const VerticalPagingConfig& config);
double verticalPagingSpacing(const VerticalPagingConfig& config, const Theme& theme);
// The top of page `index`, and the page whose top lies nearest `offset`
// (-1 without pages).
double verticalPagingOffset(int index, double pageHeight, double spacing);
int verticalPagingPageAt(double offset, double pageHeight, double spacing, int pageCount);

class VerticalPagingView final : public Themed<QWidget> {
    Q_OBJECT

public:
    using BackgroundBuilder = std::function<QWidget*(const VerticalPagingContext&, QWidget* parent)>;
    using PageBuilder = std::function<QWidget*(const QString& page, const VerticalPagingContext&, QWidget* parent)>;

    VerticalPagingView(QStringList pages, QString selection, VerticalPagingConfig config, BackgroundBuilder background,
                       PageBuilder content, QWidget* parent = nullptr);

    const QStringList& pages() const { return m_pages; }
    void setPages(QStringList pages);
    const QString& selection() const { return m_selection; }
    void setSelection(const QString& page);
    // The page the scroll area rests on; nothing until the pager was shown.
    const std::optional<QString>& scrollPosition() const { return m_scrollPosition; }
    const VerticalPagingConfig& config() const { return m_config; }
    void setSafeAreaInsets(const EdgeInsets& insets);
    VerticalPagingContext context() const;

    // Moves one page down or up (the keys and, with paging, the wheel).
    bool pageDown();
    bool pageUp();

    QScrollArea* scrollArea() const { return m_scroller; }
    QWidget* pageWidget(const QString& page) const;
    QWidget* background() const { return m_background; }

    void themeDidChange() override;

signals:
    void selectionChanged(const QString& page);
    void contextChanged(const VerticalPagingContext& context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void arrange();
    void scrollTo(int index);
    void scrollMoved(int value);
    double spacing() const;

    QStringList m_pages;
    QString m_selection;
    VerticalPagingConfig m_config;
    BackgroundBuilder m_backgroundBuilder;
    PageBuilder m_contentBuilder;
    EdgeInsets m_safeArea;
    std::optional<QString> m_scrollPosition;
    QWidget* m_background = nullptr;
    QScrollArea* m_scroller;
    QWidget* m_stack;
    std::vector<QWidget*> m_pageWidgets;
    bool m_built = false;
    bool m_appeared = false;
    int m_wheelRemainder = 0;
};

} // namespace PeloxComponents::Kit
