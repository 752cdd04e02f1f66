/*
 * Provides painted rows that lead to the theme screens, a settings section that opens those
 * screens, and a small label for the current theme. A click on a row makes a fresh, parentless
 * screen, and one private function then either gives it to the host's presenter or wraps it in a
 * dialog. The painted widgets read the theme on each paint and each size query, and their size
 * hints repeat the offsets used in painting, so the two have to be changed together.
 */
#include "PeloxComponents/ThemeScreens/ThemeEntryPoints.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/ThemeScreens/AIThemeGeneratorView.h"
#include "PeloxComponents/ThemeScreens/ThemeMarketplaceView.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace PeloxComponents {

using namespace Symbols::Literals;

// The title is stored as the button's own text, which assistive tools read as its name, and the
// subtitle becomes the description, since painted text alone is invisible to them. The fixed
// vertical policy holds the row at the height from sizeHint().
ThemeEntryRow::ThemeEntryRow(QString symbol, ColorRole symbolColor, QString title, QString subtitle, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_symbol(std::move(symbol)), m_symbolColor(symbolColor),
      m_subtitle(std::move(subtitle)) {
    setText(title);
    setAccessibleDescription(m_subtitle);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

ThemeEntryRow* ThemeEntryRow::browseThemesButton(QWidget* parent) {
    auto* row = new ThemeEntryRow(QString::fromLatin1("paintbrush.pointed"_symbol), ColorRole::brandPrimary, tr("Browse Themes"),
                                  tr("Explore curated and AI-generated themes"), parent);
    row->setObjectName(QStringLiteral("browseThemesButton"));
    return row;
}

ThemeEntryRow* ThemeEntryRow::aiThemeButton(QWidget* parent) {
    auto* row = new ThemeEntryRow(QString::fromLatin1("sparkles"_symbol), ColorRole::brandAccent, tr("AI Theme Generator"),
                                  tr("Create a custom theme from a text prompt"), parent);
    row->setObjectName(QStringLiteral("aiThemeButton"));
    return row;
}

// The height is the larger of the 32 high icon box and the two text lines with a gap of 2, plus 8
// above and below. Line heights of 17 and 14 give 33 + 16 = 49, while 12 and 12 give only 26, so
// the icon box decides and the row is 48 high.
QSize ThemeEntryRow::sizeHint() const {
    const ResolvedTheme& resolved = theme();
    const double text = QFontMetricsF(resolved.font(FontRole::headline)).height() + 2 +
                        QFontMetricsF(resolved.font(FontRole::caption)).height();
    return {360, static_cast<int>(std::ceil(std::max(32.0, text) + 16))};
}

void ThemeEntryRow::paintEvent(QPaintEvent*) {
    const ResolvedTheme& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keyboard focus and hover share one highlight, so a row reached with Tab is as visible as one
    // under the pointer.
    if (hasFocus() || underMouse()) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
        painter.fillPath(path, resolved.color(ColorRole::secondaryBackground));
    }
    const double middle = height() / 2.0;
    // The 20 wide symbol is centred in a 32 wide box that starts at 8, hence the extra 6 on the
    // left and half its size, 10, above the middle.
    painter.drawPixmap(QPointF(8 + 6, middle - 10),
                       Symbols::pixmap(m_symbol, 20, resolved.color(m_symbolColor), devicePixelRatioF()));
    // The text starts after the margin, the icon box and a gap of 12, at 52.
    const double left = 8 + 32 + 12;
    const QFont headline = resolved.font(FontRole::headline);
    const QFont caption = resolved.font(FontRole::caption);
    const double titleHeight = QFontMetricsF(headline).height();
    const double subtitleHeight = QFontMetricsF(caption).height();
    const double top = middle - (titleHeight + 2 + subtitleHeight) / 2;
    // The 32 kept free on the right covers the chevron (14 wide, 8 from the edge) and a gap of 10
    // before it. In a row 360 wide the text gets 276, and longer text is elided rather than drawn
    // under the chevron.
    const double width = this->width() - left - 32;
    painter.setFont(headline);
    painter.setPen(resolved.color(ColorRole::primaryText));
    painter.drawText(QRectF(left, top, width, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(headline).elidedText(text(), Qt::ElideRight, width));
    painter.setFont(caption);
    painter.setPen(resolved.color(ColorRole::secondaryText));
    painter.drawText(QRectF(left, top + titleHeight + 2, width, subtitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(caption).elidedText(m_subtitle, Qt::ElideRight, width));
    painter.drawPixmap(QPointF(this->width() - 8 - 14, middle - 7),
                       Symbols::pixmap(QString::fromLatin1("chevron.right"_symbol), 14,
                                       resolved.color(ColorRole::tertiaryText), devicePixelRatioF()));
}

// Both callbacks may be empty; they are tested at each click, not here.
ThemeSettingsSection::ThemeSettingsSection(Presenter present, GeneratorFactory makeGenerator, QWidget* parent)
    : QWidget(parent), m_present(std::move(present)), m_makeGenerator(std::move(makeGenerator)) {
    setObjectName(QStringLiteral("themeSettingsSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* header = new QLabel(tr("Appearance"), this);
    column->addWidget(header);
    auto* browse = ThemeEntryRow::browseThemesButton(this);
    auto* generate = ThemeEntryRow::aiThemeButton(this);
    column->addWidget(browse);
    column->addWidget(generate);
    connect(browse, &QAbstractButton::clicked, this, &ThemeSettingsSection::openMarketplace);
    connect(generate, &QAbstractButton::clicked, this, &ThemeSettingsSection::openGenerator);
}

// The null manager makes the view fall back to the shared one. The screen has no parent yet;
// show() settles who owns it.
void ThemeSettingsSection::openMarketplace() {
    show(new ThemeMarketplaceView(ThemeMarketplaceRegistry::shared(), nullptr), tr("Theme Marketplace"));
}

void ThemeSettingsSection::openGenerator() {
    // A factory given by the host also receives a null parent, so its screen arrives in the same
    // state as the built-in one.
    show(m_makeGenerator ? m_makeGenerator(nullptr) : new AIThemeGeneratorView(), tr("AI Theme Generator"));
}

// With a presenter, the screen is handed over still without a parent and the section keeps no
// pointer to it, so the presenter has to see to its lifetime. Otherwise the dialog becomes its
// parent, and closing the dialog deletes both.
void ThemeSettingsSection::show(QWidget* screen, const QString& title) {
    if (m_present) {
        m_present(screen, title);
        return;
    }
    auto* dialog = new QDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    screen->setParent(dialog);
    layout->addWidget(screen);
    dialog->resize(900, 700);
    // open() shows the dialog window-modal and returns at once, so the dialog must live on the
    // heap and delete itself on close.
    dialog->open();
}

CurrentThemeIndicator::CurrentThemeIndicator(QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("currentThemeIndicator"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString CurrentThemeIndicator::themeName() const {
    return theme().theme().name();
}

// The width is a margin of 10, the 8 wide dot, a gap of 6, the name and another margin of 10. A
// name 80 wide gives 114.
QSize CurrentThemeIndicator::sizeHint() const {
    const QFontMetricsF metrics(theme().font(FontRole::caption));
    return {static_cast<int>(std::ceil(10 + 8 + 6 + metrics.horizontalAdvance(themeName()) + 10)),
            static_cast<int>(std::ceil(metrics.height() + 8))};
}

void CurrentThemeIndicator::paintEvent(QPaintEvent*) {
    const ResolvedTheme& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    const QRectF box(rect());
    // A radius of half the height turns the short sides into half circles at whatever height the
    // font gives.
    capsule.addRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.fillPath(capsule, resolved.color(ColorRole::secondaryBackground));
    // The dot is filled without an outline; the pen has to be set again below, or the name would
    // not be drawn.
    painter.setPen(Qt::NoPen);
    painter.setBrush(resolved.color(ColorRole::brandPrimary));
    painter.drawEllipse(QRectF(10, box.center().y() - 4, 8, 8));
    painter.setFont(resolved.font(FontRole::caption));
    painter.setPen(resolved.color(ColorRole::secondaryText));
    // The text begins at 24, after the dot and its gap, and loses 34 of the width in total, which
    // leaves exactly the name's width at the hinted size.
    painter.drawText(QRectF(24, 0, width() - 34, height()), Qt::AlignLeft | Qt::AlignVCenter, themeName());
}

} // namespace PeloxComponents

#include "moc_ThemeEntryPoints.cpp"
