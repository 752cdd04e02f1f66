// One toast drawn: an optional symbol, the title and an optional subtitle on
// a translucent rounded panel (radius 20), vertically (symbol of 50 over
// centred texts, the subtitle in at most two caption lines) or horizontally
// (symbol of 15, title and one subtitle line capped at 520 points and cut
// with an ellipsis, at least 40 tall). Sizes grow with the user's text size.
// With increased contrast a 1.5-point border in the theme's text colour lines
// the panel. Texts are shown as given (plain text).
#pragma once

#include "PeloxPatternKit/Data/MacToast.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

namespace PeloxPatternKit {

class MacToastView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit MacToastView(MacToast toast, QWidget* parent = nullptr);

    const MacToast& toast() const { return m_toast; }
    bool drawsContrastBorder() const;
    // The subtitle as drawn (elided in the horizontal layout); empty when none.
    QString drawnSubtitle() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout;
    Layout layoutFor(double width) const;

    MacToast m_toast;
};

} // namespace PeloxPatternKit
