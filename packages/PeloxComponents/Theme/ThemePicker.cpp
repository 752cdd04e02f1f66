/*
 * Shows the available themes as clickable rows grouped by category, and reports the one picked.
 * The section owns the selected id, and each row keeps only a flag copied from it. A click runs
 * the row's callback into `choose`, which updates the flags, emits the signal and then calls the
 * change handler. Rebuilding the rows reads the library again and restores the flag from the
 * stored id.
 */
#include "PeloxComponents/Theme/ThemePicker.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace Symbols::Literals;

namespace PeloxComponents {

namespace {

// The size hint and the painting both use these sizes, so a change here keeps the two in step.
constexpr double swatchCircle = 16;
constexpr double swatchSpacing = 2;
constexpr double swatchPadding = 4;
constexpr double rowSpacing = 12;
constexpr double checkSize = 18;

QSizeF swatchSize() {
    // Three circles, two gaps and padding on both sides: 48 + 4 + 8 = 60 wide and 16 + 8 = 24
    // high.
    return {3 * swatchCircle + 2 * swatchSpacing + 2 * swatchPadding, swatchCircle + 2 * swatchPadding};
}

} // namespace

ThemeOptionRow::ThemeOptionRow(ThemeLibrary::ThemeEntry entry, bool isSelected, std::function<void()> onSelect,
                               QWidget* parent)
    : Themed<QAbstractButton>(parent), m_entry(std::move(entry)), m_isSelected(isSelected) {
    setCursor(Qt::PointingHandCursor);
    // The row stretches sideways but keeps the height from `sizeHint`.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [onSelect = std::move(onSelect)] {
        // An empty callback is allowed; calling one would throw.
        if (onSelect) {
            onSelect();
        }
    });
}

void ThemeOptionRow::setSelected(bool selected) {
    // Repaints only on a real change, as the section calls this on each of its rows for every
    // selection.
    if (selected != m_isSelected) {
        m_isSelected = selected;
        update();
    }
}

QSize ThemeOptionRow::sizeHint() const {
    const ResolvedTheme& current = theme();
    const QFontMetricsF name(current.font(FontRole::body));
    const QFontMetricsF description(current.font(FontRole::caption));
    // The gap of 2 between the lines must match the one in `paintEvent`.
    const double textHeight = name.height() + 2 + description.height();
    // Room for the check mark is counted whether or not the row is selected, so selecting it does
    // not change the hint.
    const double width = swatchSize().width() + rowSpacing +
                         std::max(name.horizontalAdvance(m_entry.name), description.horizontalAdvance(m_entry.description)) +
                         rowSpacing + checkSize;
    // Rounding up avoids clipping fractional font sizes; the extra 8 becomes 4 above and 4 below,
    // since painting centres the content.
    return QSize(static_cast<int>(std::ceil(width)),
                 static_cast<int>(std::ceil(std::max(textHeight, swatchSize().height()) + 8)));
}

void ThemeOptionRow::paintEvent(QPaintEvent*) {
    const ResolvedTheme& current = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto resolve = [&](const ThemeColor& color) { return current.resolve(color); };

    const QSizeF swatch = swatchSize();
    const QRectF swatchRect(QPointF(0, (height() - swatch.height()) / 2), swatch);
    QPainterPath outline;
    // The inset of half a pixel keeps the outline, 1 wide, inside the swatch and on pixel centres.
    outline.addRoundedRect(swatchRect.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(outline, resolve(m_entry.preview.background));
    const ThemeColor circles[] = {m_entry.preview.primary, m_entry.preview.accent, m_entry.preview.secondary};
    for (int i = 0; i < 3; ++i) {
        // Circles start 4, 22 and 40 from the swatch's left edge; the last ends at 56, leaving the
        // padding of 4.
        const QRectF circle(swatchRect.left() + swatchPadding + i * (swatchCircle + swatchSpacing),
                            swatchRect.top() + swatchPadding, swatchCircle, swatchCircle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(resolve(circles[i]));
        painter.drawEllipse(circle);
    }
    // The outline is drawn after the fill and without a brush, so it edges the swatch without
    // covering the circles.
    QColor stroke(Qt::gray);
    stroke.setAlphaF(0.2f);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(stroke, 1));
    painter.drawPath(outline);

    const double textLeft = swatchRect.right() + rowSpacing;
    // An unselected row lets its text run to the right edge; a selected one gives up 12 + 18 = 30
    // for the check mark.
    const double textRight = width() - (m_isSelected ? rowSpacing + checkSize : 0);
    const QFont nameFont = current.font(FontRole::body);
    const QFont descriptionFont = current.font(FontRole::caption);
    const QFontMetricsF nameMetrics(nameFont);
    const QFontMetricsF descriptionMetrics(descriptionFont);
    const double textHeight = nameMetrics.height() + 2 + descriptionMetrics.height();
    const double top = (height() - textHeight) / 2;
    painter.setFont(nameFont);
    painter.setPen(current.color(ColorRole::primaryText));
    // The same width bounds the rectangle and the eliding, so a long name ends in an ellipsis
    // before the check mark.
    painter.drawText(QRectF(textLeft, top, textRight - textLeft, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     nameMetrics.elidedText(m_entry.name, Qt::ElideRight, textRight - textLeft));
    painter.setFont(descriptionFont);
    painter.setPen(current.color(ColorRole::secondaryText));
    painter.drawText(QRectF(textLeft, top + nameMetrics.height() + 2, textRight - textLeft, descriptionMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     descriptionMetrics.elidedText(m_entry.description, Qt::ElideRight, textRight - textLeft));

    if (m_isSelected) {
        const QRectF check(width() - checkSize, (height() - checkSize) / 2, checkSize, checkSize);
        // Passing the device pixel ratio lets the symbol be rendered for the screen's density.
        painter.drawPixmap(check.topLeft(), Symbols::pixmap("checkmark.circle.fill"_symbol, static_cast<int>(checkSize),
                                                            QColor(0, 122, 255), devicePixelRatioF()));
    }
}

ThemePickerSection::ThemePickerSection(QString selectedThemeId, std::function<void(const QString&)> onChange,
                                       ThemeLibrary& library, QWidget* parent)
    : QWidget(parent), m_library(library), m_selectedThemeId(std::move(selectedThemeId)),
      m_onChange(std::move(onChange)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ThemedText(tr("Theme"), FontRole::headline));
    // Must come after the layout is installed, because `reload` adds the rows to it.
    reload();
}

void ThemePickerSection::reload() {
    // Deleting the container also deletes its child rows and takes it out of the layout; the
    // heading stays. The row pointers are stale from here until the list is cleared.
    delete m_content;
    m_rows.clear();
    m_content = new QWidget(this);
    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    for (const auto category : Coding::allCases<ThemeLibrary::ThemeCategory>()) {
        const auto entries = m_library.themes(category);
        // A category without themes gets no caption.
        if (entries.isEmpty()) {
            continue;
        }
        content->addWidget(
            new ThemedText(ThemeLibrary::title(category), FontRole::caption, ColorRole::secondaryText, m_content));
        for (const auto& entry : entries) {
            const QString id = entry.id;
            // The callback holds its own copy of the id, so it outlasts this loop's entries.
            auto* row = new ThemeOptionRow(entry, id == m_selectedThemeId, [this, id] { choose(id); }, m_content);
            row->setObjectName(id);
            content->addWidget(row);
            m_rows.append(row);
        }
    }
    // The cast relies on the constructor having installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_content);
}

void ThemePickerSection::setSelectedThemeId(const QString& id) {
    m_selectedThemeId = id;
    for (ThemeOptionRow* row : m_rows) {
        // An id that matches no row clears every mark.
        row->setSelected(row->entry().id == id);
    }
    // Emitted even when the id is unchanged. The change handler is not called here, so selecting
    // from code does not trigger it.
    emit selectedThemeIdChanged(id);
}

void ThemePickerSection::choose(const QString& id) {
    setSelectedThemeId(id);
    if (m_onChange) {
        m_onChange(id);
    }
}

} // namespace PeloxComponents

#include "moc_ThemePicker.cpp"
