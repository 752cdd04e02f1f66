/*
 * Paints theme-coloured surfaces and text, and keeps an item view's selection colours in step with
 * the theme. The setters store a role or size and ask for a repaint; colours, fonts and radii are
 * looked up from theme() when painting or measuring, so no resolved value is kept that could go
 * stale. The selection helper works differently: it writes colours into the view's palette, so it
 * has to write them again after theme, parent or palette changes.
 */
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include "PeloxComponents/Theme/ThemePalette.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace PeloxComponents {

namespace {

// A hidden child of the view that re-colours the view's selection whenever
// the theme it finds may have changed, including after the view moves, and
// whenever a palette coming down from an ancestor has put the strong
// highlight back.
class SoftSelection final : public Themed<QWidget> {
public:
    explicit SoftSelection(QAbstractItemView* view) : Themed<QWidget>(view), m_view(view) {
        setObjectName(QStringLiteral("softSelection"));
        hide();
        // Being a child of the view, this object dies with it, so m_view stays valid for as long
        // as the filter is installed.
        view->installEventFilter(this);
        apply();
    }

    void themeDidChange() override { apply(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_view && (event->type() == QEvent::ParentChange || event->type() == QEvent::PaletteChange)) {
            apply();
        }
        return Themed<QWidget>::eventFilter(watched, event);
    }

private:
    void apply() {
        const ResolvedTheme& current = theme();
        const QColor fill = softSelectionColor(current);
        const QColor text = current.color(ColorRole::primaryText);
        QPalette palette = m_view->palette();
        bool changed = false;
        // The Disabled group keeps the colours it has.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            for (const auto& [role, color] : {std::pair{QPalette::Highlight, fill}, std::pair{QPalette::HighlightedText, text}}) {
                if (palette.color(group, role) != color) {
                    palette.setColor(group, role, color);
                    changed = true;
                }
            }
        }
        // Setting the palette sends a palette change of its own; it finds
        // nothing left to change.
        if (changed) {
            m_view->setPalette(palette);
        }
    }

    QAbstractItemView* m_view;
};

} // namespace

void useSoftSelection(QAbstractItemView* view) {
    // The object name marks a view that already has its helper, so calling this twice adds
    // nothing. Only direct children are searched, so a helper in a nested view does not count.
    if (view != nullptr &&
        view->findChild<QWidget*>(QStringLiteral("softSelection"), Qt::FindDirectChildrenOnly) == nullptr) {
        new SoftSelection(view);
    }
}

ThemedSurface::ThemedSurface(ColorRole fill, QWidget* parent) : Themed<QWidget>(parent), m_fill(fill) {}

void ThemedSurface::setFillRole(ColorRole role) {
    m_fill = role;
    update();
}

void ThemedSurface::setCornerSize(std::optional<int> size) {
    m_cornerSize = size;
    update();
}

void ThemedSurface::paintEvent(QPaintEvent*) {
    const ResolvedTheme& current = theme();
    QPainter painter(this);
    const QColor fill = current.color(m_fill);
    if (!m_cornerSize) {
        painter.fillRect(rect(), fill);
        return;
    }
    const auto& corners = current.corners();
    // Sizes outside 0 to 3 go to the nearest end: -1 gives the small radius and 7 the extra large
    // one.
    const double radius = *m_cornerSize <= 0   ? corners.small()
                          : *m_cornerSize == 1 ? corners.medium()
                          : *m_cornerSize == 2 ? corners.large()
                                               : corners.extraLarge();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(path, fill);
}

ThemedText::ThemedText(QString text, FontRole font, ColorRole color, QWidget* parent)
    : Themed<QWidget>(parent), m_text(std::move(text)), m_font(font), m_color(color) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ThemedText::setText(const QString& text) {
    m_text = text;
    // A new text can change the width, so layouts must ask for sizeHint again; setColorRole needs
    // only the repaint.
    updateGeometry();
    update();
}

void ThemedText::setFontRole(FontRole role) {
    m_font = role;
    updateGeometry();
    update();
}

void ThemedText::setColorRole(ColorRole role) {
    m_color = role;
    update();
}

QSize ThemedText::sizeHint() const {
    const QFontMetricsF metrics(theme().font(m_font));
    // Rounded up, since a text 41.2 wide needs 42 whole pixels; rounding down would cut its end.
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(m_text))),
                 static_cast<int>(std::ceil(metrics.height())));
}

QSize ThemedText::minimumSizeHint() const {
    const QFontMetricsF metrics(theme().font(m_font));
    // Width 0 lets a layout squeeze the text below its full width, while the height of one line is
    // kept.
    return QSize(0, static_cast<int>(std::ceil(metrics.height())));
}

void ThemedText::paintEvent(QPaintEvent*) {
    const ResolvedTheme& current = theme();
    QPainter painter(this);
    painter.setFont(current.font(m_font));
    painter.setPen(current.color(m_color));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}

} // namespace PeloxComponents

#include "moc_ThemedWidgets.cpp"
