/*
 * Keeps a line edit's text equal to its own filtered form and draws a pill behind it. Text changes
 * arrive through textChanged in setCode(), which writes back only when the filter's result
 * differs; that write signals again, and the second pass finds nothing to do. A new length runs
 * the current text through the same path. Painting draws the fill and border first, then leaves
 * the text, caret and selection to QLineEdit.
 */
#include "PeloxPatternKit/OvalynDigitEntry.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"
#include "PeloxDesignSystem/DesignTheme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;

namespace {
constexpr double pillRadius = 30;
}

QString OvalynDigitEntry::sanitize(const QString& text, DigitCodeLength length) {
    return QString::fromStdString(sanitizeDigitCode(text.toStdString(), length));
}

OvalynDigitEntry::OvalynDigitEntry(const QString& title, DigitCodeLength length, QWidget* parent)
    : Themed<QLineEdit>(parent), m_length(length) {
    setObjectName(QStringLiteral("digitEntry"));
    setPlaceholderText(title);
    setAccessibleName(title);
    setAccessibleDescription(tr("Enter %1 digits, zero through nine").arg(digitCount(length)));
    setAlignment(Qt::AlignCenter);
    setFrame(false);
    setTextMargins(20, 18, 20, 18);
    // The border drawn in paintEvent() shows the focus, so the native macOS ring is turned off.
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // Every change of the text, typed, pasted, dropped, undone or set through
    // QLineEdit's own setText or insert, goes through the filter; the filtered
    // text replaces it when it differs, and a clean text causes no write.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& changed) { setCode(changed); });
    applyTheme();
}

void OvalynDigitEntry::setCode(const QString& code) {
    const QString clean = sanitize(code, m_length);
    // Compared with the field's text, not with the argument: setCode("12a") on a field that holds
    // "12" writes nothing.
    if (clean == text()) {
        return;
    }
    // The caret stays after the digits that stood before it.
    const bool edited = code == text();
    // Must be worked out before setText(), which moves the cursor. For "12a3" with the caret at 3,
    // the left part "12a" filters to "12", so the caret goes to 2.
    const auto caret = sanitize(code.left(cursorPosition()), m_length).size();
    setText(clean);
    // Holds when the field already had the unfiltered text, as on the textChanged path. For a
    // caller's new value the caret stays where setText() puts it, at the end.
    if (edited) {
        setCursorPosition(static_cast<int>(std::min(caret, clean.size())));
    }
}

void OvalynDigitEntry::setLength(DigitCodeLength length) {
    // Stored first, because setCode() filters with m_length.
    m_length = length;
    setAccessibleDescription(tr("Enter %1 digits, zero through nine").arg(digitCount(length)));
    setCode(text());
}

double OvalynDigitEntry::borderWidth() const {
    return hasFocus() || PeloxDesignSystem::effectiveIncreasedContrast(this) ? 1.5 : 0;
}

void OvalynDigitEntry::applyTheme() {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    // The action role at the comfortable density, whatever the theme's density.
    QFont font = theme.typography.font(PeloxDesignSystem::DesignTypographyRole::action,
                                       PeloxDesignSystem::DesignDensity::comfortable);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.32);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, theme.text);
    // An opaque base could cover the pill painted beneath it.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Highlight, theme.inputTint);
    palette.setColor(QPalette::PlaceholderText, theme.secondaryText);
    setPalette(palette);
}

void OvalynDigitEntry::themeDidChange() {
    applyTheme();
    Themed<QLineEdit>::themeDidChange();
}

QSize OvalynDigitEntry::sizeHint() const {
    const QSize base = QLineEdit::sizeHint();
    // Only the width has a floor; the height comes from QLineEdit and includes the text margins.
    return {std::max(base.width(), 200), base.height()};
}

void OvalynDigitEntry::paintEvent(QPaintEvent* event) {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    {
        // This painter must end with the block, before QLineEdit opens its own on the same widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath pill;
        // A field 52 high gets radius 26, a half circle at each end; from a height of 60 up it
        // stays at 30.
        const double r = std::min(pillRadius, height() / 2.0);
        pill.addRoundedRect(QRectF(rect()), r, r);
        painter.fillPath(pill, theme.fill);
        const double width = borderWidth();
        if (width > 0) {
            // A stroke is centred on its path, so moving the path in by half the width, 0.75,
            // keeps it inside the widget. The radius shrinks by the same amount to follow the edge
            // of the fill.
            const double half = width / 2;
            painter.setPen(QPen(hasFocus() ? theme.inputTint : theme.text, width));
            painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), r - half, r - half);
        }
    }
    QLineEdit::paintEvent(event);
}

} // namespace PeloxPatternKit

#include "moc_OvalynDigitEntry.cpp"
