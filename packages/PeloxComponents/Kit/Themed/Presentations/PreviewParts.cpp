/*
 * Supplies the common building blocks of the preview pages, from theme-aware text to a page frame
 * and time stamps. The frame calls the caller's fill function to put samples between the heading
 * and a closing stretch. The label takes font and colour from the theme at construction and again
 * on each theme change, while the result box looks up its grey whenever it paints.
 */
#include "PeloxComponents/Kit/Themed/Presentations/PreviewParts.h"

#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTime>
#include <QVBoxLayout>

namespace PeloxComponents::Kit::PreviewParts {

RoleLabel::RoleLabel(const QString& text, FontRole font, ColorRole color, bool bold, QWidget* parent)
    : Themed<QLabel>(text, parent), m_font(font), m_color(color), m_bold(bold) {
    setTextFormat(Qt::PlainText);
    restyle();
}

// setBold also runs with false, so m_bold overrides the weight of the role's font. Changing a copy
// of the palette keeps its other colours.
void RoleLabel::restyle() {
    QFont font = theme().font(m_font);
    font.setBold(m_bold);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, theme().color(m_color));
    setPalette(palette);
}

void RoleLabel::themeDidChange() {
    restyle();
    Themed<QLabel>::themeDidChange();
}

ResultBlock::ResultBlock(QWidget* parent)
    : Themed<QWidget>(parent), m_label(new RoleLabel({}, FontRole::caption, ColorRole::secondaryText, false, this)) {
    m_label->setObjectName(QStringLiteral("preview.result.text"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->addWidget(m_label);
}

// An empty text hides the whole block, margins included, so clearing a result needs no further
// call.
void ResultBlock::setText(const QString& text) {
    m_label->setText(text);
    setVisible(!text.isEmpty());
}

QString ResultBlock::text() const { return m_label->text(); }

void ResultBlock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    QColor gray = SystemColors::gray().resolved(theme().colorScheme());
    gray.setAlphaF(0.1f);
    painter.fillPath(shape, gray);
}

QWidget* page(const QString& objectName, const QString& heading, int spacing, bool scrolls,
              const std::function<void(QWidget*, QVBoxLayout*)>& fill, bool leading) {
    auto* body = new ThemedSurface(ColorRole::primaryBackground);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(spacing);
    column->setAlignment(leading ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignHCenter | Qt::AlignTop);
    auto* title = new RoleLabel(heading, FontRole::headline, ColorRole::secondaryText, false, body);
    title->setObjectName(QStringLiteral("preview.heading"));
    title->setAlignment(leading ? Qt::AlignLeft : Qt::AlignHCenter);
    column->addWidget(title);
    // fill runs before page returns, so callers may capture locals by reference. The stretch has
    // to follow it to hold the samples at the top.
    fill(body, column);
    column->addStretch(1);
    if (!scrolls) {
        body->setObjectName(objectName);
        return body;
    }
    // The object name goes to the scroll area, not the body, so the returned widget carries it in
    // both cases. setWidget hands the body over to the scroll area.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(objectName);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidget(body);
    return scroll;
}

QPushButton* triggerButton(const QString& title, const QString& objectName, QWidget* parent, bool red) {
    auto* button = new QPushButton(title, parent);
    button->setObjectName(objectName);
    button->setMinimumWidth(220);
    if (red) {
        QPalette palette = button->palette();
        // Resolved for the light scheme whatever the theme is, and not updated later.
        palette.setColor(QPalette::ButtonText, SystemColors::red().resolved(ColorScheme::light));
        button->setPalette(palette);
    }
    return button;
}

QString stamped(const QString& prefix) {
    const QLocale locale;
    // The locale's long time (with seconds), without its time zone.
    QString format = locale.timeFormat(QLocale::LongFormat);
    // QTime has no time zone, so the t field goes before formatting: h:mm:ss AP t becomes h:mm:ss
    // AP once trimmed. No separator is added, so prefix must bring its own.
    format.remove(QLatin1Char('t'));
    return prefix + locale.toString(QTime::currentTime(), format.trimmed());
}

} // namespace PeloxComponents::Kit::PreviewParts

#include "moc_PreviewParts.cpp"
