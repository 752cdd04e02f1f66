/*
 * Draws a sidebar row's icon beside its title. The choice of look is a plain function of icon
 * name, colours and chrome that touches no widget; the label feeds it the current theme's colours
 * and turns the answer into a badge or a symbol widget. Since those colours are handed over at
 * construction, a theme change replaces the icon widget while the title stays.
 */
#include "SettingsKit/Content/SidebarRowLabel.h"

#include "SettingsKit/Content/FeatureIcon.h"

#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace SettingsKit {

namespace {

class SymbolView final : public QWidget {
public:
    SymbolView(QString name, std::optional<QColor> tint, QWidget* parent)
        : QWidget(parent), m_name(std::move(name)), m_tint(std::move(tint)) {
        setObjectName(QStringLiteral("sidebarSymbol"));
        setFixedSize(18, 18);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Without a tint the colour comes from the palette at paint time. The 16-point symbol
        // drawn at 1, 1 leaves one point free on each side of the 18-point widget.
        const QColor colour = m_tint.value_or(palette().color(QPalette::WindowText));
        painter.drawPixmap(1, 1, Symbols::pixmap(m_name, 16, colour, devicePixelRatioF(), layoutDirection()));
    }

private:
    QString m_name;
    std::optional<QColor> m_tint;
};

} // namespace

SidebarIconLook sidebarIconLook(const std::optional<QString>& icon, const std::optional<QColor>& baseColor,
                                SidebarChrome chrome, SidebarBadgeColor badgeColor, const QColor& brandPrimary,
                                const QColor& onBrandPrimary) {
    SidebarIconLook look;
    if (!icon) {
        return look;
    }
    // For the page colour, an absent base colour stays absent in the look and is left to the icon
    // widget to deal with; the brand colour is always present.
    look.tint = badgeColor == SidebarBadgeColor::page ? baseColor : std::optional<QColor>(brandPrimary);
    if (chrome == SidebarChrome::native) {
        look.kind = SidebarIconLook::Kind::symbol;
    } else {
        look.kind = SidebarIconLook::Kind::badge;
        look.glyph = badgeColor == SidebarBadgeColor::page ? QColor(Qt::white) : onBrandPrimary;
    }
    return look;
}

QWidget* sidebarTitle(const QString& title, QWidget* parent) {
    auto* label = new QLabel(title, parent);
    label->setObjectName(QStringLiteral("sidebarRowTitle"));
    label->setTextFormat(Qt::PlainText);
    return label;
}

SidebarRowLabel::SidebarRowLabel(QWidget* title, std::optional<QString> icon, std::optional<QColor> baseColor,
                                 SidebarChrome chrome, SidebarBadgeColor badgeColor, QWidget* parent)
    : Themed<QWidget>(parent),
      m_icon(std::move(icon)),
      m_baseColor(std::move(baseColor)),
      m_chrome(chrome),
      m_badgeColor(badgeColor) {
    setObjectName(QStringLiteral("sidebarRowLabel"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The title is used without a check, so it must not be null.
    title->setParent(this);
    if (m_chrome == SidebarChrome::pelox) {
        title->setContentsMargins(2, 0, 0, 0);
    }
    layout->addWidget(title, 1);
    rebuildIcon();
}

void SidebarRowLabel::themeDidChange() {
    rebuildIcon();
    Themed<QWidget>::themeDidChange();
}

void SidebarRowLabel::rebuildIcon() {
    // Deleted at once and cleared before the switch, so a look of kind none returns without
    // leaving a dangling pointer. On the first call the pointer is null and the delete does
    // nothing.
    delete m_iconWidget;
    m_iconWidget = nullptr;
    const auto& colours = theme();
    const auto look = sidebarIconLook(m_icon, m_baseColor, m_chrome, m_badgeColor,
                                      colours.color(PeloxComponents::ColorRole::brandPrimary),
                                      colours.color(PeloxComponents::ColorRole::onBrandPrimary));
    switch (look.kind) {
    case SidebarIconLook::Kind::none:
        return;
    case SidebarIconLook::Kind::badge:
        m_iconWidget = new FeatureIcon(m_icon, look.tint, look.glyph, badgeSize, this);
        break;
    case SidebarIconLook::Kind::symbol:
        // Kind symbol is returned only when an icon name is present, so the name can be
        // dereferenced here.
        m_iconWidget = new SymbolView(*m_icon, look.tint, this);
        break;
    }
    // The title is already in the layout, so the icon goes in at index 0 to stand before it.
    static_cast<QHBoxLayout*>(layout())->insertWidget(0, m_iconWidget);
}

} // namespace SettingsKit

#include "moc_SidebarRowLabel.cpp"
