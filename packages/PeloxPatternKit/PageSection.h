// A titled block of a page: a header (title in the section-title role,
// heading level 2, an optional caption-sized subtitle, and an accessory) over
// the caller's content. The gap between header and content is the theme
// layout's section header spacing (12 comfortable, 10 compact). At the
// accessibility text sizes the header row becomes a column, in place, as the
// page header's does. The section is one accessible group holding both.
#pragma once

#include "PeloxPatternKit/PageSectionActionButton.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace PeloxPatternKit {

class HeadingRow;

class PageSection : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    // `content` and `accessory` (either may be null) are owned by the section.
    PageSection(const QString& title, const std::optional<QString>& subtitle, QWidget* content,
                QWidget* accessory = nullptr, QWidget* parent = nullptr);
    // A section whose accessory is the chevron button of `action`.
    PageSection(const QString& title, const std::optional<QString>& subtitle, PageSectionAction action,
                QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    QWidget* accessory() const { return m_accessory; }
    bool isStacked() const;

    void themeDidChange() override;

protected:
    bool event(QEvent* event) override;

private:
    void applySpacing();

    QVBoxLayout* m_stack = nullptr;
    HeadingRow* m_header = nullptr;
    QWidget* m_content = nullptr;
    QWidget* m_accessory = nullptr;
};

} // namespace PeloxPatternKit
