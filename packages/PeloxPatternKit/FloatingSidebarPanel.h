// The floating sidebar: a card on the theme's surface with rounded corners
// (the theme's panel radius) and a soft shadow, floating inside the sidebar
// column, listing the destinations, or, when there are groups, each group's
// heading followed by its destinations while it is open. Destinations in no
// group are then not listed. Artwork is 48 points (28 at compact density).
//
// The panel draws the shell's state: it is given the selection and the open
// group ids and reports clicks (destinationChosen, groupToggled). A heading
// never changes the selection. Increased contrast (the setting or the design
// system's switch) adds a 2-point border in the text colour; reduce
// transparency removes the shadow. A footer sits under the card.
//
// Object names: "sidebar-destination-<id>", "sidebar-group-<id>".
#pragma once

#include "PeloxPatternKit/SidebarGroup.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QSet>
#include <QWidget>

class QVBoxLayout;

namespace PeloxPatternKit {

class FloatingSidebarPanel : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    // `footer` (may be null) is owned by the panel.
    FloatingSidebarPanel(QList<SidebarDestination> destinations, QList<SidebarGroup> groups, SidebarIcon icon,
                         QWidget* footer = nullptr, QWidget* parent = nullptr);

    void setSelection(const std::optional<QString>& id);
    void setExpandedGroups(const QSet<QString>& ids);

    // The panel's paddings and artwork size for the current density.
    double innerPadding() const;
    double outerPadding() const;
    double artworkSize() const;

    void themeDidChange() override;

signals:
    void destinationChosen(const QString& id);
    void groupToggled(const QString& id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    QWidget* destinationRow(const SidebarDestination& destination);
    QWidget* groupHeading(const SidebarGroup& group);

    QList<SidebarDestination> m_destinations;
    QList<SidebarGroup> m_groups;
    SidebarIcon m_icon;
    std::optional<QString> m_selection;
    QSet<QString> m_expanded;
    QWidget* m_card = nullptr;
    QVBoxLayout* m_rows = nullptr;
    QVBoxLayout* m_outer = nullptr;
};

} // namespace PeloxPatternKit
