/*
 * Lays settings rows out in a scrolling column and fades a header band in over them once the
 * column has moved. The vertical scroll bar drives scrolledTo, which flips one flag and starts an
 * animation; each animation step writes m_bandLevel, and the material's opacity, its visibility
 * and the shadow line's paint follow from that value. The material and the shadow line are
 * children of the form, not of the scrolled content, and no layout positions them, so placeBand
 * has to run after a resize or a theme change.
 */
#include "SettingsKit/Parts/SettingsForm.h"

#include "SettingsKit/Parts/EffectView.h"

#include <QEvent>
#include <QLinearGradient>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace SettingsKit {

using PeloxComponents::ColorRole;

// The limit itself does not count as scrolled: 20 gives false, 21 gives true.
bool settingsFormIsScrolled(double offset) {
    return offset > 20;
}

SettingsFormShadow settingsFormShadow(PeloxComponents::ColorScheme scheme, bool windowActive) {
    if (scheme == PeloxComponents::ColorScheme::dark) {
        return {0.15, 1};
    }
    return {0.08, windowActive ? 2 : 1};
}

namespace {

// The shadow line over the top of the rows.
class FormBand final : public PeloxComponents::Themed<QWidget> {
public:
    FormBand(SettingsForm* form, QWidget* parent) : Themed<QWidget>(parent), m_form(form) {
        setObjectName(QStringLiteral("settingsFormBand"));
        // The line lies over the rows, so without this it would take the clicks meant for a row
        // beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_form->bandLevel() <= 0) {
            return;
        }
        const auto shadow = settingsFormShadow(theme().colorScheme(), window()->isActiveWindow());
        QColor top = theme().color(ColorRole::primaryText);
        // The fade scales the shadow's own opacity: in the light scheme at level 0.5 the top alpha
        // is 0.08 * 0.5 = 0.04.
        top.setAlphaF(shadow.opacity * m_form->bandLevel());
        QColor clear = top;
        clear.setAlphaF(0);
        QLinearGradient gradient(0, 0, 0, shadow.height);
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, clear);
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, width(), shadow.height), gradient);
    }

private:
    SettingsForm* m_form;
};

} // namespace

SettingsForm::SettingsForm(QWidget* parent)
    : Themed<QScrollArea>(parent), m_content(new QWidget), m_rows(new QVBoxLayout(m_content)),
      m_material(new EffectView(EffectMaterial::menu, this)), m_band(new FormBand(this, this)),
      m_fade(new QVariantAnimation(this)) {
    m_material->setObjectName(QStringLiteral("settingsFormMaterial"));
    // The material fades with the band; hidden while the rows rest at the top.
    m_materialOpacity = new QGraphicsOpacityEffect(m_material);
    m_materialOpacity->setOpacity(0);
    m_material->setGraphicsEffect(m_materialOpacity);
    m_material->hide();
    setObjectName(QStringLiteral("settingsForm"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    m_content->setObjectName(QStringLiteral("settingsFormContent"));
    m_content->setAutoFillBackground(false);
    // This stretch stays the last item: it pushes the rows to the top of a tall form, and addRow
    // counts on it being there.
    m_rows->addStretch(1);
    setWidget(m_content);
    viewport()->setAutoFillBackground(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &SettingsForm::scrolledTo);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_bandLevel = value.toDouble();
        m_materialOpacity->setOpacity(m_bandLevel);
        m_material->setVisible(m_bandLevel > 0);
        m_band->update();
    });
    // Applies the colours, margins and band geometry for the first time; it uses the layout, the
    // material and the band, so it has to come after they exist.
    themeDidChange();
}

void SettingsForm::addRow(QWidget* row) {
    // Inserts just before the closing stretch: with three rows the count is 4, so the new row goes
    // in at index 3.
    m_rows->insertWidget(m_rows->count() - 1, row);
}

void SettingsForm::scrolledTo(int offset) {
    const bool scrolled = settingsFormIsScrolled(offset);
    // The scroll bar reports each step, but only crossing the limit matters. Moving from 25 to 26
    // returns here and leaves a running fade alone instead of restarting it.
    if (scrolled == m_isScrolled) {
        return;
    }
    m_isScrolled = scrolled;
    // A fade may still be running the other way. Starting from the present level avoids a jump:
    // scrolling back at 0.4 fades from 0.4 to 0, not from 1.
    m_fade->stop();
    m_fade->setStartValue(m_bandLevel);
    m_fade->setEndValue(scrolled ? 1.0 : 0.0);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    // Turns seconds into whole milliseconds, so 0.2 becomes 200; a theme duration of zero still
    // gives 1.
    m_fade->setDuration(std::max(1, static_cast<int>(std::lround(theme().animations().fastDuration() * 1000))));
    m_fade->start();
}

void SettingsForm::themeDidChange() {
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, theme().color(ColorRole::primaryBackground));
    viewport()->setPalette(palette);
    const int padding = static_cast<int>(std::lround(theme().layout().spacingLarge()));
    m_rows->setContentsMargins(padding, padding, padding, padding);
    m_rows->setSpacing(static_cast<int>(std::lround(theme().layout().spacingXL())));
    placeBand();
    Themed<QScrollArea>::themeDidChange();
}

void SettingsForm::placeBand() {
    const QRect area = viewport()->geometry();
    // The material covers the form's top margin, where the rows pass under
    // the window's edge; the shadow line hangs just below it.
    const int height = std::max(1, static_cast<int>(std::lround(theme().layout().spacingLarge())));
    m_material->setGeometry(area.x(), area.y(), area.width(), height);
    m_material->raise();
    // Two pixels hold the taller of the shadows settingsFormShadow returns; a shadow of height 1
    // leaves the lower pixel unpainted. A taller shadow would be cut off unless this grows too.
    m_band->setGeometry(area.x(), area.y() + height, area.width(), 2);
    m_band->raise();
}

void SettingsForm::resizeEvent(QResizeEvent* event) {
    // The base class goes first, so that it has fitted the content and scroll bars before
    // placeBand reads the viewport's geometry.
    Themed<QScrollArea>::resizeEvent(event);
    placeBand();
}

void SettingsForm::changeEvent(QEvent* event) {
    Themed<QScrollArea>::changeEvent(event);
    // In the light scheme the shadow's height depends on whether the window is active, so the line
    // has to be painted again.
    if (event->type() == QEvent::ActivationChange) {
        m_band->update();
    }
}

} // namespace SettingsKit

#include "moc_SettingsForm.cpp"
