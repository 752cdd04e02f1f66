// The building blocks the layout, indicator, media and navigation preview
// pages share: the page column under its heading, captions, padding, sample
// cards and fixed shapes. Only the preview sources of this library use them.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace PeloxComponents::Kit::LayoutPreviewKit {

// The platform's default padding.
inline constexpr int previewPadding = 16;

QWidget* previewText(const QString& text, FontRole font = FontRole::body, ColorRole color = ColorRole::primaryText);
// A caption: caption font, secondary text colour.
QWidget* previewCaption(const QString& text);
// A page: a centred column with the page's spacing and the default padding,
// optionally under a heading (object name "themed.preview.heading").
QWidget* previewPage(const QString& id, int spacing, const QString& heading, const QList<QWidget*>& samples);
// The same page inside a vertical scroll area that shows its scroll bar; the
// scroll area carries the id.
QWidget* scrollingPreviewPage(const QString& id, int spacing, const QString& heading, const QList<QWidget*>& samples);
// A row of samples, centred vertically, with the given spacing.
QWidget* previewRow(int spacing, const QList<QWidget*>& samples);
// A column of views with the given spacing; `alignment` places each view.
QWidget* previewColumn(int spacing, const QList<QWidget*>& views, Qt::Alignment alignment = Qt::AlignHCenter);
// A caption above a sample, in a column of its own.
QWidget* captionedSample(const QString& caption, QWidget* sample, int spacing,
                         Qt::Alignment alignment = Qt::AlignHCenter);
// A view padded by the default padding.
QWidget* padded(QWidget* view);
// A view on a light gray card (gray at 10 %), padded by the default padding
// unless told otherwise, with rounded corners when `rounded`.
QWidget* sampleCard(QWidget* view, bool rounded = true, int padding = previewPadding);
QList<QWidget*> previewWords(const QStringList& words);
// The system colours the samples use.
QColor previewSystemColor(const char* name, double opacity = 1);

// The symbol "<number>.circle.fill" at `side` points in `color`; where the
// icon table has no such symbol, a circle of that colour with the number in
// white. Either carries the symbol's name in its "symbolName" property.
QWidget* numberedCircleSymbol(int number, double side, const QColor& color);

// A fixed-size shape in a theme colour (or a fixed colour).
class PreviewShape final : public Themed<QWidget> {
public:
    enum class Kind { rectangle, circle, rounded };
    PreviewShape(Kind kind, QSize size, std::optional<ColorRole> role, QColor fixed = {}, double radius = 8);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    std::optional<ColorRole> m_role;
    QColor m_fixed;
    double m_radius;
};

// White text in a theme font, for text laid over a coloured shape.
class PreviewOnColorText final : public Themed<QWidget> {
public:
    PreviewOnColorText(QString text, FontRole font, bool bold);
    const QString& text() const { return m_text; }
    // The colours the words lie on (the ends of a gradient, a tint over one):
    // the on-colour where it reads on all of them, else the nearest ink that
    // does. Without them the words are taken to lie on the brand's fill.
    void setGrounds(QList<QColor> grounds);
    QColor ink() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont shownFont() const;
    QString m_text;
    FontRole m_font;
    bool m_bold;
    QList<QColor> m_grounds;
};

} // namespace PeloxComponents::Kit::LayoutPreviewKit
