#include "PeloxComponents/ComponentRegistry/PreviewMockups.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cmath>

namespace PeloxComponents {

using namespace Symbols::Literals;

namespace {

constexpr double mockupPadding = 16;

QColor mockupColor(const ThemeColor& color, const ResolvedTheme& theme, double opacity = 1) {
    QColor resolved = theme.resolve(color);
    resolved.setAlphaF(static_cast<float>(resolved.alphaF() * opacity));
    return resolved;
}

QColor mockupWhite(double opacity) { return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity)); }

void mockupRounded(QPainter& painter, const QRectF& rect, double radius, const QBrush& fill) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, fill);
}

void mockupSymbol(QPainter& painter, const QString& name, const QPointF& centre, double size, const QColor& color) {
    const int side = static_cast<int>(std::lround(size));
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap pixmap = Symbols::pixmap(name, side, color, ratio);
    painter.drawPixmap(QPointF(centre.x() - side / 2.0, centre.y() - side / 2.0), pixmap);
}

void mockupText(QPainter& painter, const QString& text, const QRectF& rect, const QFont& font, const QColor& color,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, int(alignment | Qt::TextSingleLine),
                     QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width()));
}

// The accent ink of a tinted capsule, moved as little as it takes to read on
// the capsule laid over `under` (a band the button sits on, or nothing) over
// any of the theme's backgrounds.
QColor mockupCapsuleInk(const QColor& ink, const QColor& capsule, const QColor& under, const ResolvedTheme& theme) {
    const QColor window = opaqueOver(theme.color(ColorRole::primaryBackground), Qt::white);
    QList<QColor> grounds;
    for (const ColorRole role : {ColorRole::primaryBackground, ColorRole::secondaryBackground,
                                 ColorRole::tertiaryBackground, ColorRole::groupedBackground,
                                 ColorRole::secondaryGroupedBackground, ColorRole::tertiaryGroupedBackground}) {
        grounds.append(opaqueOver(capsule, opaqueOver(under, opaqueOver(theme.color(role), window))));
    }
    return readableOnGrounds(ink, ink, window, grounds, 4.6);
}

// A bordered button of the platform: a tinted capsule with its label, lying
// on `under` (transparent where it lies on the bare background).
void mockupBorderedButton(QPainter& painter, const QRectF& rect, const QString& title, std::optional<QString> symbol,
                          const QFont& font, const ResolvedTheme& theme, const QColor& under = Qt::transparent) {
    const QColor capsule = mockupColor(SystemColors::accent(), theme, 0.15);
    mockupRounded(painter, rect, 6, capsule);
    const QColor ink = mockupCapsuleInk(mockupColor(SystemColors::accent(), theme), capsule, under, theme);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(title);
    const double symbolSide = symbol ? QFontMetricsF(font).height() : 0;
    const double gap = symbol ? 6 : 0;
    double x = rect.center().x() - (textWidth + symbolSide + gap) / 2;
    if (symbol) {
        mockupSymbol(painter, *symbol, QPointF(x + symbolSide / 2, rect.center().y()), symbolSide, ink);
        x += symbolSide + gap;
    }
    mockupText(painter, title, QRectF(x, rect.top(), textWidth + 2, rect.height()), font, ink);
}

QFont mockupFont(const ResolvedTheme& theme, FontRole role) { return theme.font(role); }

void paintFormComponents(QPainter& painter, const QRectF& frame, const ResolvedTheme& theme, const ComponentMockup&) {
    const QRectF inner = frame.adjusted(mockupPadding, mockupPadding, -mockupPadding, -mockupPadding);
    const QFont label = mockupFont(theme, FontRole::subheadline);
    const QFont body = mockupFont(theme, FontRole::body);
    const QColor secondary = theme.color(ColorRole::secondaryText);
    const QColor primary = theme.color(ColorRole::primaryText);
    const QColor fill = theme.color(ColorRole::quaternaryText);
    double y = inner.top();
    const auto field = [&](const QString& title, const QString& symbol, const QString& value, bool secure) {
        const double labelHeight = QFontMetricsF(label).height();
        mockupText(painter, title, QRectF(inner.left(), y, inner.width(), labelHeight), label, secondary);
        y += labelHeight + 8;
        const QRectF row(inner.left(), y, inner.width(), 40);
        mockupRounded(painter, row, 10, fill);
        mockupSymbol(painter, symbol, QPointF(row.left() + 22, row.center().y()), 16, secondary);
        mockupText(painter, value, QRectF(row.left() + 40, row.top(), row.width() - 76, row.height()), body, primary);
        if (secure) {
            mockupSymbol(painter, QString::fromLatin1("eye.slash"_symbol), QPointF(row.right() - 22, row.center().y()),
                         16, secondary);
        }
        y += row.height() + 20;
    };
    field(QObject::tr("Email"), QString::fromLatin1("envelope"_symbol), QStringLiteral("ada@example.com"), false);
    field(QObject::tr("Password"), QString::fromLatin1("lock"_symbol), QStringLiteral("••••••••"), true);
}

void paintImagePicker(QPainter& painter, const QRectF& frame, const ResolvedTheme& theme, const ComponentMockup&) {
    const QColor secondary = theme.color(ColorRole::secondaryText);
    const QRectF drop(frame.center().x() - 60, frame.top() + mockupPadding, 120, 120);
    mockupRounded(painter, drop, 12, theme.color(ColorRole::quaternaryText));
    mockupSymbol(painter, QString::fromLatin1("photo.on.rectangle.angled"_symbol), QPointF(drop.center().x(), drop.center().y() - 10),
                 32, secondary);
    mockupText(painter, QObject::tr("Tap to select"), QRectF(drop.left(), drop.center().y() + 12, drop.width(), 18),
               mockupFont(theme, FontRole::caption), secondary, Qt::AlignCenter);
    const QFont font = mockupFont(theme, FontRole::body);
    const double top = drop.bottom() + 16;
    mockupBorderedButton(painter, QRectF(frame.center().x() - 6 - 104, top, 104, 30), QObject::tr("Camera"),
                         QString::fromLatin1("camera"_symbol), font, theme);
    mockupBorderedButton(painter, QRectF(frame.center().x() + 6, top, 104, 30), QObject::tr("Library"),
                         QString::fromLatin1("photo.stack"_symbol), font, theme);
}

void paintTimeoutImage(QPainter& painter, const QRectF& frame, const ResolvedTheme& theme, const ComponentMockup&) {
    const QColor secondary = theme.color(ColorRole::secondaryText);
    const QFont caption = mockupFont(theme, FontRole::caption);
    const QRectF loading(frame.center().x() - 100, frame.top() + mockupPadding, 200, 150);
    mockupRounded(painter, loading, 12, theme.color(ColorRole::quaternaryText));
    // An indeterminate indicator, drawn as a still three-quarter ring.
    painter.setPen(QPen(secondary, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(loading.center().x() - 10, loading.center().y() - 22, 20, 20), 90 * 16, -270 * 16);
    mockupText(painter, QObject::tr("Loading..."), QRectF(loading.left(), loading.center().y() + 4, loading.width(), 18),
               caption, secondary, Qt::AlignCenter);
    const QRectF loaded = loading.translated(0, 150 + 16);
    QLinearGradient gradient(loaded.topLeft(), loaded.bottomRight());
    gradient.setColorAt(0, mockupColor(SystemColors::blue(), theme));
    gradient.setColorAt(1, mockupColor(SystemColors::purple(), theme));
    mockupRounded(painter, loaded, 12, gradient);
    mockupSymbol(painter, QString::fromLatin1("photo.fill"_symbol), loaded.center(), 40, mockupWhite(0.8));
    mockupText(painter, QObject::tr("With timeout & placeholder support"),
               QRectF(frame.left(), loaded.bottom() + 16, frame.width(), 18), caption, secondary, Qt::AlignCenter);
}

void paintSearchBar(QPainter& painter, const QRectF& frame, const ResolvedTheme& theme, const ComponentMockup&) {
    const QRectF inner = frame.adjusted(mockupPadding, mockupPadding, -mockupPadding, -mockupPadding);
    const QFont body = mockupFont(theme, FontRole::body);
    const QColor secondary = theme.color(ColorRole::secondaryText);
    const auto bar = [&](double top, const QBrush& fill, const QColor& glass, const QString& text, const QColor& ink,
                         const QString& trailing) {
        const QRectF row(inner.left(), top, inner.width(), 44);
        mockupRounded(painter, row, 12, fill);
        mockupSymbol(painter, QString::fromLatin1("magnifyingglass"_symbol), QPointF(row.left() + 24, row.center().y()),
                     16, glass);
        mockupText(painter, text, QRectF(row.left() + 44, row.top(), row.width() - 88, row.height()), body, ink);
        mockupSymbol(painter, trailing, QPointF(row.right() - 24, row.center().y()), 16, secondary);
    };
    bar(inner.top(), theme.color(ColorRole::quaternaryText), secondary, QObject::tr("Search components..."),
        theme.color(ColorRole::tertiaryText), QString::fromLatin1("mic.fill"_symbol));
    bar(inner.top() + 44 + 16, mockupColor(SystemColors::blue(), theme, 0.1), mockupColor(SystemColors::blue(), theme),
        QStringLiteral("Button"), theme.color(ColorRole::primaryText), QString::fromLatin1("xmark.circle.fill"_symbol));
}

void paintMessages(QPainter& painter, const QRectF& frame, const ResolvedTheme& theme, const ComponentMockup&) {
    const QRectF inner = frame.adjusted(mockupPadding, mockupPadding, -mockupPadding, -mockupPadding);
    const QFont text = mockupFont(theme, FontRole::subheadline);
    struct Row {
        ThemeColor color;
        const char* symbol;
        QString text;
        bool retry;
    };
    const Row rows[] = {
        {SystemColors::green(), "checkmark.circle.fill"_symbol, QObject::tr("Successfully saved!"), false},
        {SystemColors::red(), "xmark.circle.fill"_symbol, QObject::tr("Connection failed"), true},
        {SystemColors::orange(), "exclamationmark.triangle.fill"_symbol, QObject::tr("Low storage space"), false},
    };
    double y = inner.top();
    for (const Row& row : rows) {
        const QRectF band(inner.left(), y, inner.width(), 44);
        mockupRounded(painter, band, 10, mockupColor(row.color, theme, 0.1));
        mockupSymbol(painter, QString::fromLatin1(row.symbol), QPointF(band.left() + 24, band.center().y()), 18,
                     mockupColor(row.color, theme));
        mockupText(painter, row.text, QRectF(band.left() + 44, band.top(), band.width() - 120, band.height()), text,
                   theme.color(ColorRole::primaryText));
        if (row.retry) {
            mockupBorderedButton(painter, QRectF(band.right() - 12 - 60, band.center().y() - 12, 60, 24),
                                 QObject::tr("Retry"), std::nullopt, mockupFont(theme, FontRole::caption), theme,
                                 mockupColor(row.color, theme, 0.1));
        }
        y += 44 + 12;
    }
}

QRectF artworkPanel(const QRectF& frame) { return QRectF(frame.center().x() - 100, frame.center().y() - 75, 200, 150); }

void paintAnalyticsArtwork(QPainter& painter, const QRectF& frame, const ResolvedTheme& theme,
                           const ComponentMockup& mockup) {
    const QRectF panel = artworkPanel(frame);
    QPainterPath clip;
    clip.addRoundedRect(panel, 16, 16);
    painter.setClipPath(clip);
    QLinearGradient gradient(panel.topLeft(), panel.bottomRight());
    gradient.setColorAt(0, mockupColor(SystemColors::blue(), theme, 0.3));
    gradient.setColorAt(0.5, mockupColor(SystemColors::purple(), theme, 0.2));
    gradient.setColorAt(1, mockupColor(SystemColors::pink(), theme, 0.1));
    painter.fillRect(panel, gradient);
    // Bars (row as high as the tallest) above circles, 20 apart, centred.
    const QList<double>& bars = mockup.barHeights();
    const double rowHeight = 100;
    const double contentHeight = rowHeight + 20 + 60;
    const double top = panel.center().y() - contentHeight / 2;
    const double barsWidth = bars.size() * 40 + (bars.size() - 1) * 16;
    double x = panel.center().x() - barsWidth / 2;
    for (const double height : bars) {
        mockupRounded(painter, QRectF(x, top + (rowHeight - height) / 2, 40, height), 4, mockupWhite(0.3));
        x += 40 + 16;
    }
    const struct {
        ThemeColor color;
        double opacity;
        double diameter;
    } circles[] = {{SystemColors::blue(), 0.5, 60}, {SystemColors::purple(), 0.4, 40}, {SystemColors::pink(), 0.3, 30}};
    const double circlesTop = top + rowHeight + 20;
    x = panel.center().x() - (60 + 40 + 30 + 2 * 8) / 2.0;
    painter.setPen(Qt::NoPen);
    for (const auto& circle : circles) {
        painter.setBrush(mockupColor(circle.color, theme, circle.opacity));
        painter.drawEllipse(QRectF(x, circlesTop + (60 - circle.diameter) / 2, circle.diameter, circle.diameter));
        x += circle.diameter + 8;
    }
}

void paintBrowserArtwork(QPainter& painter, const QRectF& frame, const ResolvedTheme& theme,
                         const ComponentMockup& mockup) {
    const QRectF panel = artworkPanel(frame);
    QPainterPath clip;
    clip.addRoundedRect(panel, 16, 16);
    painter.setClipPath(clip);
    QLinearGradient gradient(panel.topLeft(), panel.bottomLeft());
    gradient.setColorAt(0, mockupColor(SystemColors::cyan(), theme, 0.4));
    gradient.setColorAt(0.5, mockupColor(SystemColors::blue(), theme, 0.3));
    gradient.setColorAt(1, mockupColor(SystemColors::indigo(), theme, 0.2));
    painter.fillRect(panel, gradient);
    const double rowHeight = 60;
    const double top = panel.center().y() - (80 + 16 + rowHeight) / 2;
    const QPointF compass(panel.center().x(), top + 40);
    painter.setPen(QPen(mockupWhite(0.3), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(compass, 39, 39);
    mockupSymbol(painter, QString::fromLatin1("safari"_symbol), compass, 36, mockupWhite(0.7));
    const QList<double>& bars = mockup.barHeights();
    const double barsWidth = bars.size() * 20 + (bars.size() - 1) * 8;
    double x = panel.center().x() - barsWidth / 2;
    const double rowTop = top + 80 + 16;
    for (const double height : bars) {
        mockupRounded(painter, QRectF(x, rowTop + (rowHeight - height) / 2, 20, height), 2, mockupWhite(0.4));
        x += 20 + 8;
    }
}

void paintArtworkView(QPainter& painter, const QRectF& frame, const ResolvedTheme& theme, const ComponentMockup&) {
    const double top = frame.top() + mockupPadding;
    const QRectF first(frame.center().x() - 6 - 80, top, 80, 80);
    const QRectF second(frame.center().x() + 6, top, 80, 80);
    QLinearGradient warm(first.topLeft(), first.bottomRight());
    warm.setColorAt(0, mockupColor(SystemColors::orange(), theme));
    warm.setColorAt(0.5, mockupColor(SystemColors::pink(), theme));
    warm.setColorAt(1, mockupColor(SystemColors::purple(), theme));
    mockupRounded(painter, first, 12, warm);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mockupWhite(0.3));
    painter.drawEllipse(first.center() + QPointF(10, -10), 15, 15);
    QLinearGradient cool(second.topLeft(), second.bottomLeft());
    cool.setColorAt(0, mockupColor(SystemColors::green(), theme));
    cool.setColorAt(0.5, mockupColor(SystemColors::teal(), theme));
    cool.setColorAt(1, mockupColor(SystemColors::blue(), theme));
    mockupRounded(painter, second, 12, cool);
    mockupSymbol(painter, QString::fromLatin1("leaf.fill"_symbol), second.center(), 24, mockupWhite(0.5));
    mockupText(painter, QObject::tr("Decorative artwork elements"), QRectF(frame.left(), first.bottom() + 16, frame.width(), 18),
               mockupFont(theme, FontRole::caption), theme.color(ColorRole::secondaryText), Qt::AlignCenter);
}

} // namespace

ComponentMockup::ComponentMockup(QString id, QSizeF size, std::optional<int> maximumWidth, Painter painter,
                                 QList<double> barHeights, QWidget* parent)
    : Themed<QWidget>(parent),
      m_id(std::move(id)),
      m_size(size),
      m_painter(std::move(painter)),
      m_barHeights(std::move(barHeights)) {
    setObjectName(QStringLiteral("componentPreview.") + m_id);
    if (maximumWidth) setMaximumWidth(*maximumWidth);
    setSizePolicy(maximumWidth ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumHeight(static_cast<int>(std::ceil(m_size.height())));
}

QSize ComponentMockup::sizeHint() const {
    return QSize(static_cast<int>(std::ceil(m_size.width())), static_cast<int>(std::ceil(m_size.height())));
}

void ComponentMockup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_painter(painter, QRectF(rect()), theme(), *this);
}

QList<double> analyticsArtworkBarHeights() {
    QList<double> heights;
    for (int index = 0; index < 4; ++index) heights.append(40 + 20 * index);
    return heights;
}

QList<double> randomBrowserArtworkBarHeights() {
    QList<double> heights;
    for (int index = 0; index < 5; ++index) heights.append(QRandomGenerator::global()->bounded(20, 61));
    return heights;
}

ComponentMockup* makeComponentMockup(const QString& id, QWidget* parent) {
    const auto make = [&](QSizeF size, std::optional<int> maximumWidth, ComponentMockup::Painter painter,
                          QList<double> bars = {}) {
        return new ComponentMockup(id, size, maximumWidth, std::move(painter), std::move(bars), parent);
    };
    if (id == u"form-components") return make({300, 196}, 300, paintFormComponents);
    if (id == u"image-picker") return make({260, 198}, std::nullopt, paintImagePicker);
    if (id == u"timeout-async-image") return make({232, 382}, std::nullopt, paintTimeoutImage);
    if (id == u"search-bar") return make({320, 136}, 320, paintSearchBar);
    if (id == u"message-view") return make({320, 188}, 320, paintMessages);
    if (id == u"analytics-artwork") return make({200, 150}, std::nullopt, paintAnalyticsArtwork, analyticsArtworkBarHeights());
    if (id == u"safari-analytics-artwork") {
        return make({200, 150}, std::nullopt, paintBrowserArtwork, randomBrowserArtworkBarHeights());
    }
    if (id == u"artwork-view") return make({200, 146}, std::nullopt, paintArtworkView);
    return nullptr;
}

} // namespace PeloxComponents

#include "moc_PreviewMockups.cpp"
