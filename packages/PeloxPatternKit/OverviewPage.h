// A scrolling overview page: a page header with the title and subtitle, an
// optional hero, then the caller's content, stacked with the theme layout's
// section spacing (32 comfortable, 28 compact). The column is at most
// contentMaxWidth (1200) wide, padded by the page margin (20 comfortable, 24
// compact) and centred in the window, on the theme's canvas colour. The page
// draws its title itself and gives it to the window as its title.
#pragma once

#include "PeloxComponents/Theme/Themed.h"

#include <QScrollArea>

#include <optional>

class QVBoxLayout;

namespace PeloxPatternKit {

class PageHeader;

class OverviewPage : public PeloxComponents::Themed<QScrollArea> {
    Q_OBJECT

public:
    // `content` and `hero` (either may be null) are owned by the page.
    OverviewPage(const QString& title, const std::optional<QString>& subtitle, QWidget* content,
                 QWidget* hero = nullptr, QWidget* parent = nullptr);

    PageHeader* header() const { return m_header; }
    QWidget* column() const { return m_column; }

    void themeDidChange() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyMetrics();

    PageHeader* m_header = nullptr;
    QWidget* m_column = nullptr;
    QVBoxLayout* m_stack = nullptr;
};

} // namespace PeloxPatternKit
