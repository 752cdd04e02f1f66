#include "Corvak/AlgorithmStudio/StudioSymbol.h"

#include "platform/Symbols/Symbols.h"

#include <QPainter>

namespace Corvak {

StudioSymbol::StudioSymbol(QString symbol, PeloxComponents::ColorRole color, int size, QWidget* parent)
    : Themed<QWidget>(parent), m_symbol(std::move(symbol)), m_color(color), m_size(size) {
    setFixedSize(size, size);
}

StudioSymbol* StudioSymbol::numbered(int number, PeloxComponents::ColorRole color, int size, QWidget* parent) {
    auto* badge = new StudioSymbol(QString(), color, size, parent);
    badge->m_number = number;
    return badge;
}

void StudioSymbol::setSymbol(const QString& symbol) {
    m_symbol = symbol;
    update();
}

void StudioSymbol::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = theme().color(m_color);
    if (m_number) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(std::max(8, m_size / 2));
        painter.setFont(font);
        painter.setPen(theme().color(PeloxComponents::ColorRole::onBrandAccent));
        painter.drawText(rect(), Qt::AlignCenter, QString::number(*m_number));
        return;
    }
    painter.drawPixmap(rect(), Symbols::pixmap(m_symbol, m_size, colour, devicePixelRatioF()));
}

} // namespace Corvak

#include "moc_StudioSymbol.cpp"
