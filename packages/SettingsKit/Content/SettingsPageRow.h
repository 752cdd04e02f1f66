// A row that stands for one settings page (a sidebar entry, a search hit, a
// single-column link). It carries the page's group configuration as its tag;
// clicking it, or pressing Return or Space while it has focus, hands the tag
// to the nearest SettingsRowHost above it (the sidebar list selects the page,
// the single-column stack opens it). Up and Down move the focus to the
// previous or next row of the same host. The row shows whether its page is
// the host's selected one.
#pragma once

#include "SettingsKit/Content/SettingsStyle.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <optional>

namespace SettingsKit {

class SettingsPageRow;

class SettingsRowHost {
public:
    virtual ~SettingsRowHost() = default;
    virtual void activateRow(const SettingsGroupConfiguration& tag) = 0;
    // The page the host shows as selected, if any.
    virtual std::optional<SettingsGroupConfiguration> selectedRow() const = 0;
    // The widget whose rows belong to this host.
    virtual QWidget* rowHostWidget() = 0;

    // The host above `widget`, or null.
    static SettingsRowHost* find(QWidget* widget);
    // Marks the rows inside the host's widget whose tag is the selection.
    void refreshSelectionMarks();
};

class SettingsPageRow : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    // `label` is the row's content, owned by the row. `indent` is added on the leading edge.
    SettingsPageRow(SettingsGroupConfiguration tag, QWidget* label, int indent = 0, QWidget* parent = nullptr);

    const SettingsGroupConfiguration& tag() const { return m_tag; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    int indent() const { return m_indent; }
    // Hands the tag to the host, as a click does.
    void activate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    SettingsGroupConfiguration m_tag;
    int m_indent;
    bool m_selected = false;
    bool m_hovered = false;
};

} // namespace SettingsKit
