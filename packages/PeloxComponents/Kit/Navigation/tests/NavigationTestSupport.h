// Test support of the navigation, search and document views: the kit test
// theme with the separator and input colours told apart, and a small PDF
// written with Qt's PDF writer.
#pragma once

#include "PeloxComponents/Kit/tests/KitTestSupport.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace NavigationTests {

using namespace PeloxComponents;

inline const QColor navigationSeparator(150, 150, 160);
inline const QColor navigationSecondaryText(90, 90, 100);
inline const QColor navigationInputBackground(245, 245, 250);
inline const QColor navigationPlaceholder(160, 160, 170);

inline ThemePointer navigationTheme(const QString& id = QStringLiteral("navigation-test"), bool glass = false) {
    ThemeDefinition definition = PeloxComponentsTests::oneColorDefinition(id, QColor(240, 240, 240));
    ThemeColorValues& c = definition.colors;
    c.brandPrimary = KitTests::kitBrand;
    c.primaryBackground = KitTests::kitPrimaryBackground;
    c.secondaryBackground = KitTests::kitSecondaryBackground;
    c.tertiaryBackground = KitTests::kitTertiaryBackground;
    c.primaryText = KitTests::kitPrimaryText;
    c.secondaryText = navigationSecondaryText;
    c.tertiaryText = KitTests::kitTertiaryText;
    c.error = KitTests::kitError;
    c.inputBorder = KitTests::kitInputBorder;
    c.inputBackground = navigationInputBackground;
    c.placeholderText = navigationPlaceholder;
    c.separator = navigationSeparator;
    definition.usesGlassEffect = glass;
    return BasicTheme::make(definition);
}

// Writes a document of `pages` pages, each titled with its number, to `path`.
inline bool writeNumberedPdf(const QString& path, int pages) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            writer.newPage();
        }
        painter.drawText(QPointF(72, 72), QStringLiteral("Page %1").arg(page + 1));
    }
    return painter.end();
}

} // namespace NavigationTests
