/*
 * Supplies the pieces that preview pages are assembled from: themed texts, page columns, rows,
 * cards, shapes and text laid over colour. Callers create samples without a parent and hand them
 * to a helper whose layout adopts them, so deleting the returned widget deletes what it holds;
 * that widget itself has no parent yet. Plain and scrolling pages share one column filler and so
 * look alike inside. The painted classes ask the theme for its colours and fonts while painting,
 * not when they are built.
 */
#include "PeloxComponents/Kit/Themed/Layout/LayoutPreviewSupport.h"

#include "PeloxComponents/Kit/Themed/Media/ThemedImage.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstring>
#include <utility>

namespace PeloxComponents::Kit::LayoutPreviewKit {

namespace {

// Draws a light gray card behind its content, its corners rounded or square.
class PreviewCard final : public QWidget {
public:
    explicit PreviewCard(bool rounded) : m_rounded(rounded) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without this the default pen would stroke an outline round the card.
        painter.setPen(Qt::NoPen);
        painter.setBrush(previewSystemColor("gray", 0.1));
        if (m_rounded) {
            painter.drawRoundedRect(QRectF(rect()), 8, 8);
        } else {
            painter.drawRect(rect());
        }
    }

private:
    bool m_rounded;
};

// Leaves the column as an optional heading, the samples, then one stretch.
// makeThemedPhotosPickerPreview counts on the stretch being the last item and inserts its pickers
// just before it.
void fillPreviewColumn(QVBoxLayout* column, int spacing, const QString& heading, const QList<QWidget*>& samples) {
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(spacing);
    if (!heading.isEmpty()) {
        auto* title = previewText(heading, FontRole::headline, ColorRole::secondaryText);
        title->setObjectName(QStringLiteral("themed.preview.heading"));
        column->addWidget(title, 0, Qt::AlignHCenter);
    }
    for (QWidget* sample : samples) {
        // An aligned widget gets the width of its size hint instead of the full column, so a
        // sample that should be wide has to set a minimum width itself.
        column->addWidget(sample, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
}

} // namespace

QWidget* previewText(const QString& text, FontRole font, ColorRole color) { return new ThemedText(text, font, color); }

QWidget* previewCaption(const QString& text) { return previewText(text, FontRole::caption, ColorRole::secondaryText); }

QWidget* previewPage(const QString& id, int spacing, const QString& heading, const QList<QWidget*>& samples) {
    auto* page = new ThemedSurface(ColorRole::primaryBackground);
    page->setObjectName(id);
    fillPreviewColumn(new QVBoxLayout(page), spacing, heading, samples);
    return page;
}

QWidget* scrollingPreviewPage(const QString& id, int spacing, const QString& heading, const QList<QWidget*>& samples) {
    auto* content = new ThemedSurface(ColorRole::primaryBackground);
    // The column is filled before setWidget, because a layout added to the content afterwards
    // would leave it invisible.
    fillPreviewColumn(new QVBoxLayout(content), spacing, heading, samples);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(id);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the viewport's width; otherwise it would keep its own size and the
    // samples would be centred within that.
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidget(content);
    return scroll;
}

QWidget* previewRow(int spacing, const QList<QWidget*>& samples) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* sample : samples) {
        layout->addWidget(sample, 0, Qt::AlignVCenter);
    }
    return row;
}

QWidget* previewColumn(int spacing, const QList<QWidget*>& views, Qt::Alignment alignment) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* view : views) {
        layout->addWidget(view, 0, alignment);
    }
    return box;
}

QWidget* captionedSample(const QString& caption, QWidget* sample, int spacing, Qt::Alignment alignment) {
    return previewColumn(spacing, {previewCaption(caption), sample}, alignment);
}

QWidget* padded(QWidget* view) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    layout->addWidget(view);
    return box;
}

QWidget* sampleCard(QWidget* view, bool rounded, int padding) {
    auto* card = new PreviewCard(rounded);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->addWidget(view);
    return card;
}

// The texts have no parent until a layout or stack adopts them, which is up to the caller.
QList<QWidget*> previewWords(const QStringList& words) {
    QList<QWidget*> texts;
    for (const QString& word : words) {
        texts.append(previewText(word));
    }
    return texts;
}

// `name` must be a non-null C string, as strcmp reads it. An unlisted name yields the gray set
// below. `opacity` runs from 0 to 1, so "gray" with 0.1 gives the faint fill of PreviewCard.
QColor previewSystemColor(const char* name, double opacity) {
    static const struct {
        const char* name;
        QColor color;
    } systemColors[] = {
        {"blue", QColor(0, 122, 255)},   {"red", QColor(255, 59, 48)},     {"green", QColor(52, 199, 89)},
        {"yellow", QColor(255, 204, 0)}, {"orange", QColor(255, 149, 0)},  {"purple", QColor(175, 82, 222)},
        {"gray", QColor(142, 142, 147)},
    };
    QColor color(142, 142, 147);
    for (const auto& entry : systemColors) {
        if (std::strcmp(entry.name, name) == 0) {
            color = entry.color;
        }
    }
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

QWidget* numberedCircleSymbol(int number, double side, const QColor& color) {
    const QString name = QString::number(number) + QStringLiteral(".circle.fill");
    QWidget* symbol = nullptr;
    if (Symbols::isKnown(name)) {
        symbol = new ThemedImage(ThemedImageModel::systemImage(name),
                                 ThemedImageTheme{{side, side}, ThemedImageTheme::TintStyle::custom(color), true});
    } else {
        // QSize holds whole numbers, so a side of 30.5 makes a circle 30 wide.
        const int whole = static_cast<int>(side);
        symbol = new PreviewShape(PreviewShape::Kind::circle, {whole, whole}, std::nullopt, color);
        auto* layout = new QVBoxLayout(symbol);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* caption = new PreviewOnColorText(QString::number(number), FontRole::title1, true);
        // Tells the digits which colour lies under them, so ink() judges against the circle
        // instead of assuming the brand's fill.
        caption->setGrounds({color});
        layout->addWidget(caption, 0, Qt::AlignCenter);
    }
    symbol->setProperty("symbolName", name);
    return symbol;
}

// A role wins over `fixed`, and `radius` counts for the rounded kind alone. The size is pinned in
// both directions; a caller that wants a stretching shape has to relax the limits afterwards.
PreviewShape::PreviewShape(Kind kind, QSize size, std::optional<ColorRole> role, QColor fixed, double radius)
    : m_kind(kind), m_role(role), m_fixed(std::move(fixed)), m_radius(radius) {
    setFixedSize(size);
}

void PreviewShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_role ? theme().color(*m_role) : m_fixed);
    switch (m_kind) {
    case Kind::rectangle:
        painter.drawRect(rect());
        break;
    case Kind::circle:
        painter.drawEllipse(QRectF(rect()));
        break;
    case Kind::rounded:
        painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
        break;
    }
}

PreviewOnColorText::PreviewOnColorText(QString text, FontRole font, bool bold)
    : m_text(std::move(text)), m_font(font), m_bold(bold) {}

void PreviewOnColorText::setGrounds(QList<QColor> grounds) {
    m_grounds = std::move(grounds);
    update();
}

QColor PreviewOnColorText::ink() const {
    const QColor onColor = theme().color(ColorRole::onBrandPrimary);
    // front() below is undefined on an empty list, so this case has to leave first.
    if (m_grounds.isEmpty()) {
        // On the brand's fill its on-colour reads.
        return onColor;
    }
    return readableOnGrounds(onColor, onColor, m_grounds.front(), m_grounds);
}

// Measuring and painting both take their font from here, so the size hint fits the drawn text. A
// false m_bold keeps the theme font's own weight.
QFont PreviewOnColorText::shownFont() const {
    QFont font = theme().font(m_font);
    if (m_bold) {
        font.setBold(true);
    }
    return font;
}

QSize PreviewOnColorText::sizeHint() const {
    const QFontMetrics metrics(shownFont());
    // An advance of 40 gives a width of 42; centred painting then leaves one spare pixel on either
    // side.
    return {metrics.horizontalAdvance(m_text) + 2, metrics.height()};
}

void PreviewOnColorText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(shownFont());
    painter.setPen(ink());
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

} // namespace PeloxComponents::Kit::LayoutPreviewKit
