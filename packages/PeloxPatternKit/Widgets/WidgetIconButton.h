// A small action button of a widget: one symbol, drawn in the compact icon
// treatment of the widget button style at the small control size, carrying
// its own spoken label (also its tooltip). The symbol is tinted with the
// treatment's text colour and follows theme changes.
#pragma once

#include "PeloxDesignSystem/ButtonStyles.h"

namespace PeloxPatternKit {

class WidgetIconButton : public PeloxDesignSystem::BrandButton {
    Q_OBJECT

public:
    WidgetIconButton(QString symbol, QString spokenLabel, QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }
    void themeDidChange() override;

private:
    void retint();

    QString m_symbol;
};

} // namespace PeloxPatternKit
