// A navigating list row: a leading view (typically a thumbnail), a title with
// an optional subtitle, and a trailing view (typically the navigation
// accessory). At standard text sizes it is one row, the texts taking the width
// between the two views with 16 points either side; at the accessibility text
// sizes the same three parts stack 12 points apart, leading view on top. The
// row draws no background, separator or selection; the list supplies those.
// Texts are shown as given (plain text) and wrap instead of being cut.
//
// ListNavigationAccessory is the usual trailing view: an optional detail text,
// then a chevron in a filled disc (32 points compact, 40 comfortable), mirrored
// in right-to-left layouts so that it points toward the trailing edge.
#pragma once

#include "PeloxDesignSystem/DesignThemed.h"

#include <QWidget>

#include <optional>

class QBoxLayout;

namespace PeloxDesignSystem {
class DesignLabel;
}

namespace PeloxPatternKit {

class ChevronDisc;

class ContentListRow : public PeloxDesignSystem::DesignThemed<QWidget> {
    Q_OBJECT

public:
    ContentListRow(QString title, std::optional<QString> subtitle, QWidget* leading, QWidget* trailing,
                   QWidget* parent = nullptr);

    bool isStacked() const { return m_stacked; }
    PeloxDesignSystem::DesignLabel* titleLabel() const { return m_title; }
    PeloxDesignSystem::DesignLabel* subtitleLabel() const { return m_subtitle; }

    void designThemeDidChange() override;

private:
    void applyArrangement();

    QBoxLayout* m_outer;
    QBoxLayout* m_inner;
    QWidget* m_texts;
    PeloxDesignSystem::DesignLabel* m_title;
    PeloxDesignSystem::DesignLabel* m_subtitle = nullptr;
    QWidget* m_leading;
    QWidget* m_trailing;
    bool m_stacked = false;
};

class ListNavigationAccessory : public PeloxDesignSystem::DesignThemed<QWidget> {
    Q_OBJECT

public:
    explicit ListNavigationAccessory(std::optional<QString> detail = std::nullopt, QWidget* parent = nullptr);

    PeloxDesignSystem::DesignLabel* detailLabel() const { return m_detail; }
    // The chevron's side for the theme's density.
    double chevronSide() const;

    void designThemeDidChange() override;

private:
    PeloxDesignSystem::DesignLabel* m_detail = nullptr;
    ChevronDisc* m_chevron;
};

} // namespace PeloxPatternKit
