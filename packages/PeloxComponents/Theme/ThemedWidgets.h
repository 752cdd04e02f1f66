// The two simplest themed widgets, on which screens build: a surface filled
// with one colour of the theme (optionally with the theme's corner radius)
// and a line of text in one of the theme's fonts and colours. Both read the
// theme at paint time and follow every theme change.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <optional>

class QAbstractItemView;

namespace PeloxComponents {

class ThemedSurface : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit ThemedSurface(ColorRole fill = ColorRole::primaryBackground, QWidget* parent = nullptr);

    ColorRole fillRole() const { return m_fill; }
    void setFillRole(ColorRole role);
    // Rounds the corners with the theme's corner radius of this size: 0 small,
    // 1 medium, 2 large, 3 extra large; none for square corners.
    void setCornerSize(std::optional<int> size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorRole m_fill;
    std::optional<int> m_cornerSize;
};

class ThemedText : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit ThemedText(QString text = {}, FontRole font = FontRole::body, ColorRole color = ColorRole::primaryText,
                        QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    FontRole fontRole() const { return m_font; }
    void setFontRole(FontRole role);
    ColorRole colorRole() const { return m_color; }
    void setColorRole(ColorRole role);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    FontRole m_font;
    ColorRole m_color;
};

// Gives `view` the soft selection of softSelectionColor (ThemePalette.h), with
// the theme's primary text as its selected text, and keeps both with the
// theme. For views whose rows are widgets of their own (setItemWidget): such
// rows draw their text in the theme's text colours, which the strong brand
// highlight would swallow.
void useSoftSelection(QAbstractItemView* view);

} // namespace PeloxComponents
