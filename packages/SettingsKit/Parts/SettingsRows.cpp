/*
 * Builds the rows, labels and boxes of settings pages. Constructors that need theme spacing create
 * their children first and then call themeDidChange, the same method that later refreshes margins
 * and spacing when the theme changes. SettingsRow is the shared core: the toggle and action rows
 * wrap one in a layout without margins and hand it a switch or a chevron as trailing content,
 * while the info row has its own layout but uses the same margins. The badge, the symbol and the
 * section box look up theme values while painting, so they keep no copies that could go stale.
 */
#include "SettingsKit/Parts/SettingsRows.h"

#include "SettingsKit/Parts/SettingsText.h"

#include "PeloxComponents/DesignModifiers/GlassBackground.h"
#include "PeloxDesignSystem/FieldStyles.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

namespace {

// Layouts take whole pixels; halves round away from zero, so 7.5 becomes 8.
int rounded(double points) {
    return static_cast<int>(std::lround(points));
}

// The gradient a badge fills with: the colour, a little lighter at the top.
QLinearGradient badgeGradient(const QColor& color, const QRectF& frame) {
    QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
    // A factor of 115 raises the colour's HSV value by 15 %, for example from 200 to 230. A colour
    // already at full value, such as 0x0A84FF, loses some saturation instead.
    gradient.setColorAt(0, color.lighter(115));
    gradient.setColorAt(1, color);
    return gradient;
}

// Shared by SettingsRow and SettingsInfoRow so that their texts keep the same distance from the
// box's edge; change it here to keep them in step.
void setRowMargins(QLayout* layout, const PeloxComponents::ResolvedTheme& theme) {
    const int horizontal = rounded(theme.layout().spacingLarge());
    const int vertical = rounded(theme.layout().spacingMedium());
    layout->setContentsMargins(horizontal, vertical, horizontal, vertical);
}

} // namespace

SettingsIconBadge::SettingsIconBadge(QString symbol, QColor color, QWidget* parent)
    : Themed<QWidget>(parent), m_symbol(std::move(symbol)), m_color(std::move(color)) {
    setFixedSize(size, size);
}

void SettingsIconBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(0, 0, size, size);
    QPainterPath path;
    const double radius = theme().corners().small();
    path.addRoundedRect(frame, radius, radius);
    painter.fillPath(path, badgeGradient(m_color, frame));
    // An empty or unknown symbol name leaves a plain coloured square.
    if (!m_symbol.isEmpty() && Symbols::isKnown(m_symbol)) {
        // The pixmap is requested for the screen's pixel ratio, so the symbol stays sharp on
        // high-density displays.
        const QPixmap symbol = Symbols::pixmap(m_symbol, symbolSize, Qt::white, devicePixelRatioF());
        // Centres the symbol: (28 - 16) / 2 leaves 6 points on each side. Dividing by 2.0 keeps
        // the half point if the sizes ever differ by an odd number.
        painter.drawPixmap(QPointF((size - symbolSize) / 2.0, (size - symbolSize) / 2.0), symbol);
    }
}

SettingsSymbol::SettingsSymbol(QString symbol, int size, PeloxComponents::ColorRole color, QWidget* parent)
    : Themed<QWidget>(parent), m_symbol(std::move(symbol)), m_size(size), m_color(color) {
    setFixedSize(size, size);
}

// Only the role is stored; the colour itself is looked up at the next paint, so a repaint is all
// that is needed.
void SettingsSymbol::setColorRole(PeloxComponents::ColorRole color) {
    m_color = color;
    update();
}

void SettingsSymbol::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Unlike the badge, this passes the layout direction along with the symbol, which matters for
    // one that points somewhere, like the action row's chevron.
    const QPixmap symbol = Symbols::pixmap(m_symbol, m_size, theme().color(m_color), devicePixelRatioF(), layoutDirection());
    painter.drawPixmap(QPointF(0, 0), symbol);
}

SettingsLabel::SettingsLabel(const QString& title, const std::optional<QString>& subtitle, QWidget* parent)
    : Themed<QWidget>(parent), m_layout(new QVBoxLayout(this)), m_hasSubtitle(subtitle.has_value()) {
    setObjectName(QStringLiteral("settingsLabel"));
    auto* titleText = new SettingsText(title, FontRole::body, ColorRole::primaryText, this);
    titleText->setObjectName(QStringLiteral("settingsLabelTitle"));
    titleText->setWordWrap(true);
    m_layout->addWidget(titleText);
    if (subtitle) {
        auto* subtitleText = new SettingsText(*subtitle, FontRole::caption, ColorRole::secondaryText, this);
        subtitleText->setObjectName(QStringLiteral("settingsLabelSubtitle"));
        subtitleText->setWordWrap(true);
        m_layout->addWidget(subtitleText);
    }
    // Has to come last, since it sets spacing on the layout and reads m_hasSubtitle.
    themeDidChange();
}

void SettingsLabel::themeDidChange() {
    const int spacing = rounded(theme().layout().spacingXS());
    m_layout->setSpacing(spacing);
    // The gap between the two texts is also the padding above and below. With an extra-small
    // spacing of 4, a label with a subtitle gets 4 in all three places; a title alone gets no
    // padding.
    const int vertical = m_hasSubtitle ? spacing : 0;
    m_layout->setContentsMargins(0, vertical, 0, vertical);
    Themed<QWidget>::themeDidChange();
}

// Needs no theme hook of its own: the margins are fixed at zero, and the font and colour roles are
// passed to SettingsText.
SettingsCaption::SettingsCaption(const QString& text, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new SettingsText(text, FontRole::caption, ColorRole::secondaryText, this);
    caption->setObjectName(QStringLiteral("settingsCaptionText"));
    caption->setWordWrap(true);
    layout->addWidget(caption);
}

namespace {

// The rounded glass box of a section, with its thin border.
class SectionBox final : public PeloxComponents::Themed<QWidget> {
public:
    using Themed::Themed;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = theme().corners().large();
        // A half-point pen reaches a quarter point to each side of its path. Moving the path in by
        // 0.25 keeps the whole line inside: in a box 100 wide the path runs from 0.25 to 99.75 and
        // the line from 0 to 100.
        const QRectF frame = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
        PeloxComponents::GlassBackground glass;
        glass.usesGlassEffect = true;
        glass.shape = PeloxComponents::GlassShape::rect(radius);
        // The glass is painted before the border, which would otherwise be covered by it.
        glass.paintBehind(painter, frame, theme().colorScheme());
        QColor border = theme().color(ColorRole::separator);
        // Scales the alpha the theme colour already has instead of replacing it: 0.5 becomes 0.15,
        // and an opaque colour becomes 0.3.
        border.setAlphaF(border.alphaF() * 0.3);
        painter.setPen(QPen(border, 0.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, radius, radius);
    }
};

} // namespace

// Without a title no header is created and m_header stays null; an empty string does create one.
// The box must exist before its layout, and the order in which the members are declared ensures
// that.
SettingsSection::SettingsSection(const std::optional<QString>& title, QWidget* parent)
    : Themed<QWidget>(parent), m_layout(new QVBoxLayout(this)), m_box(new SectionBox(this)),
      m_boxLayout(new QVBoxLayout(m_box)) {
    setObjectName(QStringLiteral("settingsSection"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    if (title) {
        m_header = new SettingsText(*title, FontRole::headline, ColorRole::primaryText, this);
        m_header->setObjectName(QStringLiteral("settingsSectionHeader"));
        m_header->setWeight(QFont::DemiBold);
        m_layout->addWidget(m_header);
    }
    m_box->setObjectName(QStringLiteral("settingsSectionBox"));
    m_boxLayout->setContentsMargins(0, 0, 0, 0);
    // Rows touch each other; the space seen between them comes from their own margins.
    m_boxLayout->setSpacing(0);
    m_layout->addWidget(m_box);
    themeDidChange();
}

// Adding the row to the box's layout makes the box its parent and owner. Rows appear in the order
// they are added.
void SettingsSection::addRow(QWidget* row) {
    m_boxLayout->addWidget(row);
}

void SettingsSection::themeDidChange() {
    m_layout->setSpacing(rounded(theme().layout().spacingMedium()));
    // Null for a section without a title. The height below is measured again on each theme change,
    // as the header's font may have changed with it.
    if (m_header) {
        const int inset = rounded(theme().layout().spacingXS());
        m_header->setContentsMargins(inset, 0, inset, 0);
        // An empty title keeps its line.
        m_header->setMinimumHeight(m_header->fontMetrics().height());
    }
    Themed<QWidget>::themeDidChange();
}

// The content may be null, for a row that ends after its texts; otherwise the row becomes its
// parent and so owns it.
SettingsRow::SettingsRow(const QString& title, const std::optional<QString>& subtitle, const QString& icon,
                         const QColor& iconColor, QWidget* content, QWidget* parent)
    : Themed<QWidget>(parent), m_layout(new QHBoxLayout(this)), m_texts(nullptr), m_content(content) {
    // The texts sit in a box of their own, centred beside a taller content.
    auto* texts = new QWidget(this);
    texts->setObjectName(QStringLiteral("settingsRowTexts"));
    // Maximum caps the box at the height its texts ask for, so the extra height of a taller
    // content does not open a gap between title and subtitle.
    texts->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_texts = new QVBoxLayout(texts);
    m_texts->setContentsMargins(0, 0, 0, 0);
    setObjectName(QStringLiteral("settingsRow"));
    auto* badge = new SettingsIconBadge(icon, iconColor, this);
    badge->setObjectName(QStringLiteral("settingsRowBadge"));
    m_layout->addWidget(badge, 0, Qt::AlignVCenter);

    auto* titleText = new SettingsText(title, FontRole::body, ColorRole::primaryText, texts);
    titleText->setObjectName(QStringLiteral("settingsRowTitle"));
    titleText->setWeight(QFont::Medium);
    titleText->setWordWrap(true);
    m_texts->addWidget(titleText);
    if (subtitle) {
        auto* subtitleText = new SettingsText(*subtitle, FontRole::caption, ColorRole::secondaryText, texts);
        subtitleText->setObjectName(QStringLiteral("settingsRowSubtitle"));
        subtitleText->setWordWrap(true);
        // At most two lines.
        subtitleText->setMaximumHeight(subtitleText->fontMetrics().lineSpacing() * 2 + 1);
        // With a line spacing of 14 the cap above is 29, two lines and a spare pixel. The lower
        // bound of one line keeps a tight layout from squeezing the subtitle away.
        subtitleText->setMinimumHeight(subtitleText->fontMetrics().height());
        m_texts->addWidget(subtitleText);
    }
    // Only the texts stretch, so the content keeps its own width and sits at the trailing edge.
    m_layout->addWidget(texts, 1, Qt::AlignVCenter);
    if (m_content) {
        m_content->setParent(this);
        m_layout->addWidget(m_content, 0, Qt::AlignVCenter);
    }
    themeDidChange();
}

// Passing null removes the content and leaves the row without any. The old widget leaves the
// layout and is hidden at once, but deleteLater frees it only when control is back in the event
// loop, so this can be called from one of its own signals.
void SettingsRow::setContent(QWidget* content) {
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = content;
    if (m_content) {
        m_content->setParent(this);
        m_layout->addWidget(m_content, 0, Qt::AlignVCenter);
        // A child added to a parent that is already visible stays hidden until it is shown.
        m_content->show();
    }
}

void SettingsRow::themeDidChange() {
    m_layout->setSpacing(rounded(theme().layout().spacingLarge()));
    m_texts->setSpacing(rounded(theme().layout().spacingXS()));
    setRowMargins(m_layout, theme());
    Themed<QWidget>::themeDidChange();
}

// The switch is created without a parent; the SettingsRow it is handed to adopts it as content.
// The title is also set as its accessible name, since the visible title is a separate widget.
SettingsToggleRow::SettingsToggleRow(const QString& title, const std::optional<QString>& subtitle,
                                     const QString& icon, const QColor& iconColor, bool isOn, QWidget* parent)
    : QWidget(parent), m_toggle(new PeloxDesignSystem::BrandSwitch) {
    setObjectName(QStringLiteral("settingsToggleRow"));
    m_toggle->setObjectName(QStringLiteral("settingsToggle"));
    // Must come before setChecked, which has no effect on a button that is not checkable.
    m_toggle->setCheckable(true);
    m_toggle->setChecked(isOn);
    m_toggle->setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new SettingsRow(title, subtitle, icon, iconColor, m_toggle, this));
    // Connected after the starting state is set, so creating a row that is on does not emit
    // toggled.
    connect(m_toggle, &QAbstractButton::toggled, this, &SettingsToggleRow::toggled);
}

bool SettingsToggleRow::isOn() const {
    return m_toggle->isChecked();
}

// Emits toggled just as a click does when the state changes; setting the state it already has
// emits nothing.
void SettingsToggleRow::setOn(bool on) {
    m_toggle->setChecked(on);
}

SettingsActionRow::SettingsActionRow(const QString& title, const std::optional<QString>& subtitle,
                                     const QString& icon, const QColor& iconColor, std::function<void()> action,
                                     QWidget* parent)
    : QWidget(parent), m_action(std::move(action)) {
    setObjectName(QStringLiteral("settingsActionRow"));
    // Lets the row take focus by Tab as well as by click, which keyPressEvent needs to receive its
    // keys.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    auto* chevron = new SettingsSymbol(QString::fromLatin1("chevron.right"_symbol), 12, ColorRole::tertiaryText);
    chevron->setObjectName(QStringLiteral("settingsActionChevron"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new SettingsRow(title, subtitle, icon, iconColor, chevron, this);
    // The whole row, its empty middle included, is the button.
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(row);
}

void SettingsActionRow::trigger() {
    // An empty std::function would throw when called, so a row without an action does nothing.
    if (m_action) {
        m_action();
    }
}

// Acts on release, and only when the pointer is still over the row: pressing and then dragging off
// before letting go cancels the click. Other buttons go to the base class.
void SettingsActionRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        trigger();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SettingsActionRow::keyPressEvent(QKeyEvent* event) {
    // Return is the main key and Enter the one on the keypad. Other keys go to the base class,
    // which leaves them for the parent to handle.
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        trigger();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

SettingsInfoRow::SettingsInfoRow(const QString& title, const QString& value, QWidget* parent)
    : Themed<QWidget>(parent), m_layout(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("settingsInfoRow"));
    auto* titleText = new SettingsText(title, FontRole::body, ColorRole::primaryText, this);
    titleText->setObjectName(QStringLiteral("settingsInfoTitle"));
    auto* valueText = new SettingsText(value, FontRole::body, ColorRole::secondaryText, this);
    valueText->setObjectName(QStringLiteral("settingsInfoValue"));
    // Allows selecting by mouse and by keyboard, so the value can be copied but not edited.
    valueText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    valueText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_layout->addWidget(titleText);
    // The stretch between the two texts pushes the value to the far edge of the row.
    m_layout->addStretch(1);
    m_layout->addWidget(valueText);
    themeDidChange();
}

// Only the margins follow the theme here; the fonts and colours are given to the two texts as
// roles.
void SettingsInfoRow::themeDidChange() {
    setRowMargins(m_layout, theme());
    Themed<QWidget>::themeDidChange();
}

} // namespace SettingsKit

#include "moc_SettingsRows.cpp"
