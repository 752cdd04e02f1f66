#include "Corvak/AlgorithmStudio/StudioLabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include <algorithm>

namespace Corvak {

StudioLabel::StudioLabel(const QString& text, PeloxComponents::FontRole font, PeloxComponents::ColorRole color,
                         QWidget* parent)
    : Themed<QLabel>(text, parent), m_font(font), m_color(color) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    applyTheme();
}

void StudioLabel::setRoles(PeloxComponents::FontRole font, PeloxComponents::ColorRole color) {
    m_font = font;
    m_color = color;
    applyTheme();
}

void StudioLabel::setMonospaced(bool monospaced) {
    m_monospaced = monospaced;
    applyTheme();
}

void StudioLabel::setElidedText(const QString& text) {
    m_elides = true;
    m_fullText = text;
    setWordWrap(false);
    setToolTip(text);
    elide();
}

void StudioLabel::resizeEvent(QResizeEvent* event) {
    Themed<QLabel>::resizeEvent(event);
    if (m_elides) elide();
}

void StudioLabel::elide() {
    const int margin = this->margin();
    const int width = contentsRect().width() - 2 * margin;
    QLabel::setText(QFontMetrics(font()).elidedText(m_fullText, Qt::ElideMiddle, std::max(0, width)));
}

void StudioLabel::themeDidChange() {
    applyTheme();
    Themed<QLabel>::themeDidChange();
}

void StudioLabel::applyTheme() {
    const auto& resolved = theme();
    QFont font = resolved.font(m_font);
    if (m_monospaced) font.setStyleHint(QFont::Monospace), font.setFamily(QStringLiteral("monospace"));
    setFont(font);
    if (m_elides) elide();
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, resolved.color(m_color));
    palette.setColor(QPalette::Text, resolved.color(m_color));
    setPalette(palette);
}

} // namespace Corvak

#include "moc_StudioLabel.cpp"
