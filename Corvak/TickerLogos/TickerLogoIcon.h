// A ticker's square logo: the rendered logo from the back end when it has
// arrived, else the resource logo or the drawn placeholder, clipped to a
// rounded square (radius max(0.24 × size, 4) unless given) with an optional
// hairline border. All lookups and drawing of fallbacks run off the main
// thread (TickerLogoProvider); until the first image arrives the square is
// empty. Hidden from accessibility: the label's text carries the symbol.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

namespace Corvak {

class TickerLogoProvider;

class TickerLogoIcon : public QWidget {
    Q_OBJECT
public:
    TickerLogoIcon(QString symbol, int size, std::optional<double> cornerRadius = std::nullopt,
                   bool showsBorder = true, QWidget* parent = nullptr, TickerLogoProvider* provider = nullptr);

    bool hasImage() const { return !m_image.isNull(); }
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fetch();

    QString m_symbol;
    int m_size;
    double m_radius;
    bool m_showsBorder;
    TickerLogoProvider* m_provider;
    QString m_key;
    QImage m_image;
};

} // namespace Corvak
