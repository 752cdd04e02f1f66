// The field for a short numeric code (four, five or six digits) in the design
// kit's pill: the digits centred on the theme's fill in a rounded rectangle of
// radius 30, a 1.5-point border in the input tint while focused, or in the
// text colour with increased contrast. Whatever reaches it, typed, pasted or
// set by the caller (setCode, or QLineEdit's setText and insert), is filtered
// to its leading ASCII digits 0 to 9.
#pragma once

#include "PeloxPatternKit/Data/DigitCode.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QLineEdit>

namespace PeloxPatternKit {

class OvalynDigitEntry : public PeloxComponents::Themed<QLineEdit> {
    Q_OBJECT

public:
    OvalynDigitEntry(const QString& title, DigitCodeLength length, QWidget* parent = nullptr);

    QString code() const { return text(); }
    // Stores the filtered form; a clean value causes no further change.
    void setCode(const QString& code);
    DigitCodeLength length() const { return m_length; }
    // Filters the code again with the new length ("123456" to four: "1234").
    void setLength(DigitCodeLength length);

    // The border drawn now: none (width 0), or its width and colour.
    double borderWidth() const;

    static QString sanitize(const QString& text, DigitCodeLength length);

    void themeDidChange() override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyTheme();

    DigitCodeLength m_length;
};

} // namespace PeloxPatternKit
