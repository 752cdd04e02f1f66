// The detail sheet of one marketplace entry: a live preview of the sample
// screen in the entry's own theme (built once, when the sheet is made), the
// entry's name, description, category, tags and brand colours, and three
// actions: "Apply Theme" (or a disabled "Currently Applied" for the applied
// theme), "Export JSON", which puts the token file's JSON (pretty, keys
// sorted, as a saved theme file) on the clipboard as plain text, and "Done".
// The sheet neither applies nor closes itself: it asks its owner through
// applyRequested() and doneRequested(). The chrome uses the theme the sheet
// finds; only the preview uses the entry's.
#pragma once

#include "PeloxComponents/Theme/Themed.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

namespace PeloxComponents {

class ThemePreviewRenderer;

// Tag chips that wrap onto as many rows as the width needs, in tag order.
class TagChips final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit TagChips(QStringList tags, QWidget* parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // The chips' rectangles for a width.
    QList<QRectF> chipRects(double width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_tags;
};

class ThemeDetailSheet final : public QWidget {
    Q_OBJECT

public:
    ThemeDetailSheet(MarketplaceThemeEntry entry, bool isActive, QWidget* parent = nullptr);

    const MarketplaceThemeEntry& entry() const { return m_entry; }
    bool isActive() const { return m_isActive; }
    // Shows a line under the actions (an apply that failed, an export).
    void showStatus(const QString& text, bool isError);
    QString statusText() const;

    // Copies the token file's JSON to the clipboard; false (and a status
    // line) when it cannot be encoded.
    bool exportToClipboard();

signals:
    void applyRequested(const PeloxComponents::MarketplaceThemeEntry& entry);
    void doneRequested();

private:
    MarketplaceThemeEntry m_entry;
    bool m_isActive;
    QLabel* m_status = nullptr;
};

} // namespace PeloxComponents
