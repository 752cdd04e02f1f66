// The design system showcase: one long, vertically scrolling specimen page of
// a design language, section by section (masthead, principles, colour,
// typography, spacing and elevation, iconography, components, patterns in
// situ, voice and empty states, footer), drawn from one content value in the
// current kit theme. A theme change restyles the page in place; the page
// holds no state, starts no timer and makes no network request.
#pragma once

#include "PeloxComponents/Showcase/DesignSystemShowcaseContent.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QList>
#include <QScrollArea>
#include <QStringList>

namespace PeloxComponents::Showcase {

class ShowcaseBox;

class DesignSystemShowcase : public Themed<QScrollArea> {
    Q_OBJECT

public:
    explicit DesignSystemShowcase(DesignSystemShowcaseContent content = DesignSystemShowcaseContent::standard(),
                                  QWidget* parent = nullptr);

    const DesignSystemShowcaseContent& content() const { return m_content; }
    // The ten sections, in page order.
    QList<QWidget*> sections() const;
    // The column the sections stand in: at most 1240 points wide, centred.
    QWidget* column() const;

    void themeDidChange() override;

    static constexpr int maximumColumnWidth = 1240;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DesignSystemShowcaseContent m_content;
    ShowcaseBox* m_column = nullptr;
};

// The sections' names in page order ("masthead" ... "footer"); each section's
// root is named "showcase.section.<name>".
QStringList showcaseSectionNames();

} // namespace PeloxComponents::Showcase
