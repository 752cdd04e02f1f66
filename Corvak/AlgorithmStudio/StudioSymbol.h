// A small icon drawn from the theme at paint time: a symbol of the icon table
// in one of the theme's colours, or a filled circle holding a number (the
// step numbers of an algorithm, which come from data and have no icons).
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace Corvak {

class StudioSymbol : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    StudioSymbol(QString symbol, PeloxComponents::ColorRole color, int size, QWidget* parent = nullptr);
    static StudioSymbol* numbered(int number, PeloxComponents::ColorRole color, int size, QWidget* parent = nullptr);

    void setSymbol(const QString& symbol);
    const QString& symbol() const { return m_symbol; }
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    std::optional<int> m_number;
    PeloxComponents::ColorRole m_color;
    int m_size;
};

} // namespace Corvak
