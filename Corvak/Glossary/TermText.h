// Marks of a glossary term that open its popover on a click:
//
// - TermText: a label of its own, the term's name (or a text given in its
//   place) with a dotted underline in the text's colour, then an information
//   symbol; its accessibility hint names the term.
// - InlineTermText: a run of text shown unchanged, with a dotted underline in
//   the accent colour at half strength, and no hint.
//
// A key the glossary does not hold gives plain text that cannot be clicked
// and has no hint: the given text, or else the key itself. There is no hover
// tooltip; the definition opens on a click.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QAbstractButton>

#include <optional>

namespace Corvak {

class TermMark;

class TermMarkText : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT
public:
    // The term's mark, or null when the key is not in the glossary.
    TermMark* mark() const { return m_mark; }
    bool showingDetail() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    enum class Style { term, inlineRun };
    TermMarkText(const QString& termKey, const std::optional<QString>& displayText, Style style, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;

private:
    int symbolSize() const;

    Style m_style;
    TermMark* m_mark = nullptr;
};

class TermText : public TermMarkText {
    Q_OBJECT
public:
    explicit TermText(const QString& termKey, const std::optional<QString>& displayText = std::nullopt,
                      QWidget* parent = nullptr);
};

class InlineTermText : public TermMarkText {
    Q_OBJECT
public:
    InlineTermText(const QString& text, const QString& termKey, QWidget* parent = nullptr);
};

} // namespace Corvak
