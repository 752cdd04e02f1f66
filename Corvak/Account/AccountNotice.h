// A notice pinned under the account dashboard's content: a line of text in
// the footnote font after its symbol, across the full width on the bar's
// background. The refresh notice carries the warning sign in the caution
// tone's colour and its text in the secondary colour; the storage notice
// carries the drive with a warning badge, symbol and text both in the
// secondary colour. Icons come from the symbol table and are drawn in the
// current theme's colours at paint time.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QColor>
#include <QLabel>
#include <QString>

namespace PeloxComponents {
class ResolvedTheme;
}

namespace Corvak {

class AccountNotice final : public PeloxComponents::Themed<QLabel> {
    Q_OBJECT

public:
    enum class Kind { refresh, storage };

    AccountNotice(Kind kind, const QString& objectName, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    QString symbol() const { return symbolOf(m_kind); }

    // The symbol-table name of a notice's icon.
    static QString symbolOf(Kind kind);
    // The colour of a notice's icon in a theme.
    static QColor symbolColor(Kind kind, const PeloxComponents::ResolvedTheme& theme);

    void themeDidChange() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
};

} // namespace Corvak
