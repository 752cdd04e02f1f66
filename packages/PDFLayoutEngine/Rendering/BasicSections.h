#pragma once

// The plain building blocks of a report: a text block, a title with an
// optional subtitle, vertical space and a horizontal rule. Every text is one
// placement through the renderer, which moves it whole to the next page when
// it does not fit and flows it by lines when it is taller than a page.

#include <optional>

#include <QColor>
#include <QFont>
#include <QString>

#include "PDFLayoutEngine/Rendering/PDFSection.h"

namespace PDFLayoutEngine {

// The system font at a size and weight, the typography of every report text.
QFont reportFont(double pointSize, QFont::Weight weight = QFont::Normal);

class TextSection : public PDFSection {
public:
    TextSection(std::string id, QString text, QFont font, QColor color, Qt::Alignment alignment,
                std::optional<std::string> outlineTitle, bool canSplit, double minimumHeight)
        : PDFSection(std::move(id), std::move(outlineTitle), canSplit, minimumHeight),
          text_(std::move(text)), font_(std::move(font)), color_(color), alignment_(alignment) {}

    double measureHeight(const HybridPDFRenderer& renderer, double width) const override;
    double render(HybridPDFRenderer& renderer, double width) const override;

private:
    QString text_;
    QFont font_;
    QColor color_;
    Qt::Alignment alignment_;
};

class HeaderSection : public PDFSection {
public:
    HeaderSection(std::string id, QString title, std::optional<QString> subtitle,
                  std::optional<std::string> outlineTitle, QColor titleColor = Qt::black,
                  QColor subtitleColor = Qt::gray, std::optional<QFont> titleFont = {},
                  std::optional<QFont> subtitleFont = {});

    double measureHeight(const HybridPDFRenderer& renderer, double width) const override;
    double render(HybridPDFRenderer& renderer, double width) const override;

private:
    QString title_;
    std::optional<QString> subtitle_;
    QFont titleFont_;
    QFont subtitleFont_;
    QColor titleColor_;
    QColor subtitleColor_;
};

class SpacerSection : public PDFSection {
public:
    SpacerSection(std::string id, double spacing)
        : PDFSection(std::move(id), std::nullopt, false, spacing), spacing_(spacing) {}

    double measureHeight(const HybridPDFRenderer&, double) const override { return spacing_; }
    double render(HybridPDFRenderer& renderer, double width) const override;

private:
    double spacing_;
};

class DividerSection : public PDFSection {
public:
    DividerSection(std::string id, QColor color, double thickness, double inset)
        : PDFSection(std::move(id), std::nullopt, false, 10), color_(color), thickness_(thickness),
          inset_(inset) {}

    // Measures thickness + 8 although the rule lowers the cursor by thickness + 4.
    double measureHeight(const HybridPDFRenderer&, double) const override { return thickness_ + 8; }
    double render(HybridPDFRenderer& renderer, double width) const override;

private:
    QColor color_;
    double thickness_;
    double inset_;
};

// The report's opening block: organisation, report title and subtitle, then a rule.
class GenericHeaderSection : public PDFSection {
public:
    GenericHeaderSection(QString organizationName, QString reportTitle, std::optional<QString> subtitle)
        : PDFSection("header", std::nullopt, false, 80), organizationName_(std::move(organizationName)),
          reportTitle_(std::move(reportTitle)), subtitle_(std::move(subtitle)) {}

    double measureHeight(const HybridPDFRenderer&, double) const override { return subtitle_ ? 90 : 70; }
    double render(HybridPDFRenderer& renderer, double width) const override;

private:
    QString organizationName_;
    QString reportTitle_;
    std::optional<QString> subtitle_;
};

// A titled block of prose; it may start where the cursor stands.
class GenericTextSection : public PDFSection {
public:
    GenericTextSection(std::string id, QString title, QString content, bool showInOutline = true)
        : PDFSection(std::move(id), showInOutline ? std::optional(title.toStdString()) : std::nullopt, true, 60),
          title_(std::move(title)), content_(std::move(content)) {}

    double measureHeight(const HybridPDFRenderer& renderer, double width) const override;
    double render(HybridPDFRenderer& renderer, double width) const override;

private:
    QString title_;
    QString content_;
};

} // namespace PDFLayoutEngine
