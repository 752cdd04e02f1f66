/*
 * Measures and paints one toast without child widgets, as a single row or as a centred column
 * depending on its style. layoutFor() derives fonts, text sizes and the total size from the toast
 * and the theme; sizeHint(), drawnSubtitle() and paintEvent() all start from its result. The
 * paddings and gaps appear again as numbers in paintEvent() and must match those in layoutFor().
 */
#include "PeloxPatternKit/MacToastView.h"

#include "PeloxComponents/Kit/Themed/Toast/ToastPainting.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/DesignTheme.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

namespace {

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// A subtitle that is present but empty counts as none, so no gap is reserved for it.
bool hasSubtitle(const MacToast& toast) {
    return toast.subtitle && !toast.subtitle->empty();
}

} // namespace

// The result of one measurement. A symbolSize of 0 means no symbol and an empty subtitle means
// none is drawn; `subtitle` holds the text as it will be drawn, already shortened in the
// horizontal style.
struct MacToastView::Layout {
    bool horizontal = false;
    double scale = 1;
    QFont titleFont;
    QFont subtitleFont;
    double symbolSize = 0;
    QSizeF titleSize;
    QSizeF subtitleSize;
    QString subtitle;
    QSizeF size;
};

MacToastView::MacToastView(MacToast toast, QWidget* parent) : Themed<QWidget>(parent), m_toast(std::move(toast)) {
    setObjectName(QStringLiteral("macToastView"));
    // The texts are painted, not held in labels, so assistive technology needs this name to read
    // the toast.
    setAccessibleName(text(m_toast.announcementText()));
    // Keeps the corners outside the rounded card see-through.
    setAttribute(Qt::WA_TranslucentBackground);
}

bool MacToastView::drawsContrastBorder() const {
    return PeloxDesignSystem::effectiveIncreasedContrast(this);
}

// The sizes depend on the toast and the theme alone, whatever width is passed, so the size hint
// and the painting agree.
MacToastView::Layout MacToastView::layoutFor(double) const {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    Layout l;
    l.horizontal = m_toast.toastStyle == MacToast::ToastStyle::horizontal;
    l.scale = theme.typography.textScale();
    l.titleFont = theme.font(l.horizontal ? DesignTypographyRole::body : DesignTypographyRole::title);
    l.subtitleFont = theme.font(l.horizontal ? DesignTypographyRole::body : DesignTypographyRole::caption);
    // The vertical symbol scales with the large-title style, the others with body.
    l.symbolSize = m_toast.symbol ? (l.horizontal ? 15 : 50) * l.scale : 0;
    const QFontMetricsF titleMetrics(l.titleFont);
    l.titleSize = {titleMetrics.horizontalAdvance(text(m_toast.title)), titleMetrics.height()};
    if (hasSubtitle(m_toast)) {
        const QFontMetricsF metrics(l.subtitleFont);
        const QString full = text(*m_toast.subtitle);
        if (l.horizontal) {
            // The limit grows with the text size: 520 at scale 1, 780 at scale 1.5. Longer text
            // ends in an ellipsis.
            const double cap = 520 * l.scale;
            l.subtitle = metrics.elidedText(full, Qt::ElideRight, cap);
            l.subtitleSize = {std::min(cap, metrics.horizontalAdvance(l.subtitle)), metrics.height()};
        } else {
            // The subtitle wraps at 240 times the scale, or at the title's width if that is
            // larger: a title 300 wide at scale 1 lets it use 300.
            const double wrapWidth = std::max(l.titleSize.width(), 240 * l.scale);
            const QRectF bounds = metrics.boundingRect(QRectF(0, 0, wrapWidth, metrics.height() * 2),
                                                       Qt::AlignHCenter | Qt::TextWordWrap, full);
            // The full text is kept, but its height is capped at two lines; drawing into that
            // rectangle clips whatever would follow.
            l.subtitle = full;
            l.subtitleSize = {std::min(wrapWidth, bounds.width()), std::min(bounds.height(), metrics.height() * 2)};
        }
    }
    if (l.horizontal) {
        const double texts = l.titleSize.width() + (l.subtitle.isEmpty() ? 0 : 6 + l.subtitleSize.width());
        // For example, a symbol of 15, a title 100 wide and a subtitle 80 wide give 15 + 23 + 186
        // + 15 = 239, where 186 includes the gap of 6 between the texts.
        const double w = 15 + (l.symbolSize > 0 ? l.symbolSize + 8 : 0) + texts + 15;
        const double h = std::max({40 * l.scale, l.titleSize.height(), l.subtitleSize.height(), l.symbolSize});
        l.size = {w, h};
    } else {
        const double texts = l.titleSize.height() + (l.subtitle.isEmpty() ? 0 : 4 + l.subtitleSize.height());
        const double w = 20 + std::max({l.symbolSize, l.titleSize.width(), l.subtitleSize.width()}) + 20;
        // For example, a symbol of 50, a title 20 high and a subtitle 14 high give 20 + 65 + 38 +
        // 20 = 143, where 38 includes the gap of 4.
        const double h = 20 + (l.symbolSize > 0 ? l.symbolSize + 15 : 0) + texts + 20;
        l.size = {w, h};
    }
    return l;
}

QString MacToastView::drawnSubtitle() const {
    return layoutFor(width()).subtitle;
}

QSize MacToastView::sizeHint() const {
    // toSize() rounds to the nearest whole number, so the extra pixel makes up for a fraction
    // rounded down: 239.4 becomes 239, then 240.
    return layoutFor(0).size.toSize() + QSize(1, 1);
}

void MacToastView::paintEvent(QPaintEvent*) {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    const Layout l = layoutFor(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The glass: the theme's surface, mostly opaque, so the toast reads over
    // anything; drawn by the kit's one toast card painter.
    const bool solid = PeloxDesignSystem::effectiveReduceTransparency(this);
    PeloxComponents::Kit::ToastSurfaceLook surface;
    surface.background.shape = PeloxComponents::GlassShape::rect(20);
    surface.background.backgroundColor = PeloxDesignSystem::withOpacity(theme.surface, solid ? 1.0 : 0.92);
    surface.background.borderColor = PeloxDesignSystem::withOpacity(theme.separator, 0.8);
    if (drawsContrastBorder()) {
        surface.contrastBorder = theme.text;
        surface.contrastBorderWidth = 1.5;
    }
    PeloxComponents::Kit::paintToastSurface(painter, QRectF(rect()), surface, this->theme().colorScheme());

    const auto drawSymbol = [&](const QRectF& box) {
        if (!m_toast.symbol) {
            return;
        }
        // The pixmap is requested in whole pixels: a box 18.75 wide, from 15 at scale 1.25, asks
        // for 19.
        const QPixmap pixmap = Symbols::pixmap(text(*m_toast.symbol), static_cast<int>(std::lround(box.width())),
                                               theme.text, devicePixelRatioF());
        painter.drawPixmap(box.topLeft(), pixmap);
    };

    if (l.horizontal) {
        // Takes off the two side paddings of 15 so that the content can be centred in the real
        // width. At a width of 240 and a measured 239, x starts at (240 - 209) / 2 = 15.5.
        const double contentWidth = l.size.width() - 30;
        double x = (width() - contentWidth) / 2;
        const double cy = height() / 2.0;
        if (l.symbolSize > 0) {
            drawSymbol(QRectF(x, cy - l.symbolSize / 2, l.symbolSize, l.symbolSize));
            x += l.symbolSize + 8;
        }
        painter.setFont(l.titleFont);
        painter.setPen(theme.text);
        // The spare pixel of width keeps rounding from clipping the end of the text.
        painter.drawText(QRectF(x, cy - l.titleSize.height() / 2, l.titleSize.width() + 1, l.titleSize.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text(m_toast.title));
        x += l.titleSize.width() + 6;
        if (!l.subtitle.isEmpty()) {
            painter.setFont(l.subtitleFont);
            painter.setPen(theme.secondaryText);
            painter.drawText(QRectF(x, cy - l.subtitleSize.height() / 2, l.subtitleSize.width() + 1, l.subtitleSize.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, l.subtitle);
        }
        return;
    }
    // The column starts at the top padding and is not centred vertically, so extra height ends up
    // below the texts.
    double y = 20;
    const double cx = width() / 2.0;
    if (l.symbolSize > 0) {
        drawSymbol(QRectF(cx - l.symbolSize / 2, y, l.symbolSize, l.symbolSize));
        y += l.symbolSize + 15;
    }
    painter.setFont(l.titleFont);
    painter.setPen(theme.text);
    // The title's rectangle spans the whole widget, so centring it needs no measured width.
    painter.drawText(QRectF(0, y, width(), l.titleSize.height()), Qt::AlignHCenter | Qt::AlignVCenter, text(m_toast.title));
    y += l.titleSize.height() + 4;
    if (!l.subtitle.isEmpty()) {
        painter.setFont(l.subtitleFont);
        painter.setPen(theme.secondaryText);
        painter.drawText(QRectF(cx - l.subtitleSize.width() / 2, y, l.subtitleSize.width(), l.subtitleSize.height()),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, l.subtitle);
    }
}

} // namespace PeloxPatternKit

#include "moc_MacToastView.cpp"
