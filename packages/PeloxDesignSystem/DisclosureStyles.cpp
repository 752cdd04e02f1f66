/*
 * Builds a collapsible group, a form row and a centred title from the design system's labels and
 * buttons. In the group, a chevron click and a direct call both end in setExpanded(), which
 * updates the button and gives a motion object a target of 0 or 1; that object reports amounts
 * back to revealed(), which turns them into the content's visibility and height limit. The row
 * hands the theme's font and accent down to its value widget, and the title takes its type style
 * from the control size.
 */
#include "PeloxDesignSystem/DisclosureStyles.h"

#include "PeloxDesignSystem/DesignGlyph.h"
#include "PeloxDesignSystem/MotionAware.h"
#include "PeloxDesignSystem/Tokens/StyleMetrics.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxDesignSystem {

namespace {

// Expanding and collapsing move with this spring.
const PeloxComponents::ThemeAnimation disclosureSpring = PeloxComponents::ThemeAnimation::spring(0.5, 0.85);

} // namespace

BrandDisclosureGroup::BrandDisclosureGroup(const QString& label, QWidget* content, BrandButtonSizing sizing,
                                           QWidget* parent)
    : DesignThemed<QWidget>(parent), m_content(content) {
    setObjectName(QStringLiteral("brandDisclosureGroup"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    m_header = new QWidget;
    m_header->setObjectName(QStringLiteral("disclosureHeader"));
    auto* row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 0);
    m_label = new DesignLabel(label, DesignTypographyRole::body);
    m_label->setObjectName(QStringLiteral("disclosureLabel"));
    // The chevron carries the label for assistive technologies.
    m_label->setAccessibleName(QString());
    row->addWidget(m_label, 1);
    row->addSpacing(8);
    m_chevron = new BrandButton(QString(), BrandButtonTreatment::secondary(sizing, BrandButtonLabel::icon));
    m_chevron->setObjectName(QStringLiteral("disclosureChevron"));
    m_chevron->setCheckable(true);
    m_chevron->setAccessibleName(label);
    row->addWidget(m_chevron, 0, Qt::AlignVCenter);
    m_header->installEventFilter(this);
    column->addWidget(m_header);

    // The group becomes the content's Qt parent and deletes it with itself; the content must not
    // be null.
    m_content->setParent(this);
    column->addWidget(m_content);
    // Matches m_expanded being false and the motion's starting value of 0.
    m_content->setVisible(false);
    m_motion = new MotionAware(this, disclosureSpring, 0, [this](double amount) { revealed(amount); });
    connect(m_chevron, &QAbstractButton::toggled, this, &BrandDisclosureGroup::setExpanded);
    updateChevron();
}

void BrandDisclosureGroup::setExpanded(bool expanded) {
    // This also ends the loop with the chevron: setChecked() below emits toggled, which calls back
    // here. m_expanded must be stored before that call so the second pass stops at this test.
    if (expanded == m_expanded) {
        return;
    }
    m_expanded = expanded;
    m_chevron->setChecked(expanded);
    updateChevron();
    if (!isVisible()) {
        // Nothing on screen to animate: a hidden group takes its state at once.
        m_motion->jumpTo(expanded ? 1 : 0);
    } else {
        m_motion->setValue(expanded ? 1 : 0);
    }
    // Sent once per change of state, without waiting for the content to finish moving.
    emit expandedChanged(expanded);
}

void BrandDisclosureGroup::revealed(double amount) {
    // Amounts between 0 and 1 cap the content at that share of its size hint: 0.25 of a 200-pixel
    // hint gives 50. A spring that swings past 1 counts as fully open.
    if (amount >= 1) {
        // Lifts the cap left by the last partial step, so the open content can take its full
        // height.
        m_content->setMaximumHeight(QWIDGETSIZE_MAX);
        m_content->setVisible(true);
    } else if (amount <= 0) {
        m_content->setVisible(false);
    } else {
        m_content->setVisible(true);
        m_content->setMaximumHeight(static_cast<int>(std::lround(m_content->sizeHint().height() * amount)));
    }
}

void BrandDisclosureGroup::setControlSize(ControlSize size) {
    m_size = size;
    m_chevron->setControlSize(size);
    updateChevron();
}

QString BrandDisclosureGroup::accessibilityValue() const {
    return m_expanded ? tr("Expanded") : tr("Collapsed");
}

QString BrandDisclosureGroup::accessibilityHint() const {
    return m_expanded ? tr("Collapse details") : tr("Expand details");
}

// Reads both m_expanded and m_size, so callers store the new value before calling. The description
// names what the next click will do.
void BrandDisclosureGroup::updateChevron() {
    m_chevron->setGlyph(DesignGlyph::chevron(m_expanded, isCompactControlSize(m_size)), disclosureChevronSide(m_size));
    m_chevron->setAccessibleDescription(accessibilityHint());
}

bool BrandDisclosureGroup::eventFilter(QObject* watched, QEvent* event) {
    // Clicks just outside the chevron's chrome still reach it.
    if (watched == m_header && event->type() == QEvent::MouseButtonRelease && m_chevron->isEnabled()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The chevron is laid out inside the header, so its geometry and the mouse position share
        // the header's coordinates.
        const QRectF slop = QRectF(m_chevron->geometry())
                                .adjusted(-disclosureHitSlop, -disclosureHitSlop, disclosureHitSlop, disclosureHitSlop);
        if (mouse->button() == Qt::LeftButton && slop.contains(mouse->position())) {
            // click() toggles the checkable chevron, and its toggled signal leads on to
            // setExpanded().
            m_chevron->click();
            return true;
        }
    }
    return DesignThemed<QWidget>::eventFilter(watched, event);
}

BrandFormRow::BrandFormRow(const QString& label, QWidget* value, QWidget* parent)
    : DesignThemed<QWidget>(parent), m_value(value) {
    setObjectName(QStringLiteral("brandFormRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_label = new DesignLabel(label, DesignTypographyRole::body);
    m_label->setObjectName(QStringLiteral("formRowLabel"));
    m_label->setBuddy(value);
    row->addWidget(m_label, 1);
    row->addWidget(m_value, 0, Qt::AlignTrailing | Qt::AlignVCenter);
    // A name the caller already gave the value widget is kept.
    if (m_value->accessibleName().isEmpty()) {
        m_value->setAccessibleName(label);
    }
    applyLook();
}

void BrandFormRow::designThemeDidChange() {
    // The font is set before the base class asks for a new layout, so the row is measured with the
    // new one.
    applyLook();
    DesignThemed<QWidget>::designThemeDidChange();
}

void BrandFormRow::applyLook() {
    // The value widget follows the row's font and tint through the palette
    // (standard widgets) or its own design theme (design-system widgets).
    const DesignTheme theme = currentDesignTheme();
    setFont(theme.font(DesignTypographyRole::body));
    // Starting from the current palette leaves the colours other than the highlight as they are.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Highlight, theme.accent);
    setPalette(palette);
}

BrandTextLabel::BrandTextLabel(const QString& title, ControlSize size, QWidget* parent)
    : DesignLabel(title, DesignTypographyRole::body, Tone::text, parent), m_size(size) {
    setObjectName(QStringLiteral("brandTextLabel"));
    setAlignment(Qt::AlignCenter);
    setContentsMargins(4, 0, 4, 0);
    setDimsWhenDisabled(true);
    // Replaces the body role passed to the base class with the one that belongs to this size.
    setControlSize(size);
}

void BrandTextLabel::setControlSize(ControlSize size) {
    m_size = size;
    const TextTreatment treatment = textLabelTreatment(size);
    setRole(treatment.role, treatment.tracking);
}

} // namespace PeloxDesignSystem

#include "moc_DisclosureStyles.cpp"
