#include "SettingsKit/Pages/ThemeToolsPages.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/DesignTokens/DesignTokenValidator.h"
#include "PeloxComponents/MacOSDesignTokens/MacOSTokenBasedTheme.h"
#include "PeloxComponents/MacOSDesignTokens/MacOSTokenLoader.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "PeloxComponents/ThemeVariations/ThemeVariationEngine.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace SettingsKit {

namespace {

using namespace PeloxComponents;

QString pairText(const ThemeColor& color) {
    return color.light().name(QColor::HexRgb).toUpper() + QStringLiteral(" / ") +
           color.dark().name(QColor::HexRgb).toUpper();
}

QString fontText(const ThemeFont& font) {
    const QString family = font.isSystemFamily() ? QObject::tr("System") : font.family;
    return QObject::tr("%1, %2 pt").arg(family, QLocale().toString(font.pointSize, 'g', 4));
}

QString points(double value) {
    return QObject::tr("%1 pt").arg(QLocale().toString(value, 'g', 5));
}

// A token file colour as its pair of texts, or the system colour it names.
QString flexibleText(const FlexibleColor& color) {
    if (const auto* custom = color.customColor()) {
        return custom->light + QStringLiteral(" / ") + custom->dark;
    }
    return QObject::tr("system colour");
}

} // namespace

TokenFileInspection inspectTokenFile(const MacOSDesignTokenFile& file, const QString& source) {
    const MacOSTokenBasedTheme theme(file);
    TokenFileInspection inspection;
    inspection.source = source;
    inspection.loaded = true;
    inspection.values = {
        {QObject::tr("Name"), theme.name()},
        {QObject::tr("Identifier"), theme.id()},
        {QObject::tr("Brand primary"), pairText(theme.brandPrimary())},
        {QObject::tr("Brand secondary"), pairText(theme.brandSecondary())},
        {QObject::tr("Brand accent"), pairText(theme.brandAccent())},
        {QObject::tr("Body font"), fontText(theme.font(&MacOSTokenTypography::body))},
        {QObject::tr("Headline font"), fontText(theme.font(&MacOSTokenTypography::headline))},
        {QObject::tr("Sidebar width"), points(theme.layout().sidebarWidth)},
        {QObject::tr("Toolbar height"), points(theme.layout().toolbarHeight)},
        {QObject::tr("Table row height"), points(theme.layout().tableRowHeight)},
        {QObject::tr("Smallest window"), QObject::tr("%1 × %2").arg(points(theme.windowSizing().minWidth),
                                                                  points(theme.windowSizing().minHeight))},
        {QObject::tr("Window corner radius"), points(theme.corners().window)},
    };
    for (const auto& issue : DesignTokenValidator::validateMacOSTokenFile(file)) {
        inspection.messages << issue.text();
    }
    return inspection;
}

TokenFileInspection inspectTokenFileAt(const QString& path) {
    auto loaded = MacOSTokenLoader::loadTokenFile(path);
    if (!loaded) {
        TokenFileInspection refused;
        refused.source = path;
        refused.messages << loaded.error().errorDescription();
        return refused;
    }
    return inspectTokenFile(*loaded, path);
}

std::vector<ThemeVariation> themeVariations(const DesignTokenFile& base) {
    using namespace ThemeVariationEngine;
    std::vector<ThemeVariation> variations{{QObject::tr("Dark"), darkVariant(base)},
                                           {QObject::tr("Light"), lightVariant(base)},
                                           {QObject::tr("High Contrast"), highContrastVariant(base)}};
    const QString seasonTitles[] = {QObject::tr("Spring"), QObject::tr("Summer"), QObject::tr("Autumn"),
                                    QObject::tr("Winter")};
    for (std::size_t i = 0; i < allSeasons.size(); ++i) {
        variations.push_back({seasonTitles[i], seasonalVariant(base, allSeasons[i])});
    }
    return variations;
}

DesktopTokenInspector::DesktopTokenInspector(QWidget* parent, ChooseFile chooseFile)
    : QWidget(parent), m_chooseFile(std::move(chooseFile)) {
    setObjectName(QStringLiteral("desktopTokenInspector"));
    if (!m_chooseFile) {
        m_chooseFile = [](QWidget* owner) {
            return QFileDialog::getOpenFileName(owner, tr("Load Token File"), QString(),
                                                tr("Desktop token files (*.json)"));
        };
    }
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    auto* load = new QPushButton(tr("Load Token File…"), this);
    load->setObjectName(QStringLiteral("tokenInspectorLoad"));
    auto* builtIn = new QPushButton(tr("Built-in Default"), this);
    builtIn->setObjectName(QStringLiteral("tokenInspectorDefault"));
    buttons->addWidget(load);
    buttons->addWidget(builtIn);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("tokenInspectorSource"));
    m_source->setWordWrap(true);
    layout->addWidget(m_source);
    auto* values = new QWidget(this);
    values->setObjectName(QStringLiteral("tokenInspectorValues"));
    m_values = new QFormLayout(values);
    layout->addWidget(values);
    layout->addWidget(new QLabel(tr("Validation"), this));
    // The messages wrap at the page's width, a long path anywhere: a
    // refusal names the whole path of the file.
    m_messages = new QPlainTextEdit(this);
    m_messages->setObjectName(QStringLiteral("tokenInspectorMessages"));
    m_messages->setReadOnly(true);
    m_messages->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_messages->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_messages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_messages, 1);
    connect(load, &QPushButton::clicked, this, [this] {
        const auto path = m_chooseFile(this);
        if (!path.isEmpty()) {
            showInspection(inspectTokenFileAt(path));
        }
    });
    connect(builtIn, &QPushButton::clicked, this, [this] {
        showInspection(inspectTokenFile(MacOSTokenLoader::systemDefaultTokenFile(), tr("Built-in default")));
    });
    showInspection(inspectTokenFile(MacOSTokenLoader::systemDefaultTokenFile(), tr("Built-in default")));
}

void DesktopTokenInspector::showInspection(const TokenFileInspection& inspection) {
    m_inspection = inspection;
    m_source->setText(inspection.loaded ? tr("Showing %1").arg(inspection.source)
                                        : tr("%1 could not be loaded").arg(inspection.source));
    while (m_values->rowCount() > 0) {
        m_values->removeRow(0);
    }
    for (const auto& [label, value] : inspection.values) {
        auto* text = new QLabel(value);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_values->addRow(label, text);
    }
    m_messages->setPlainText(inspection.messages.isEmpty() ? tr("No issues") : inspection.messages.join(QLatin1Char('\n')));
}

ThemeVariationsPage::ThemeVariationsPage(CurrentTokenFile current, QWidget* parent)
    : QWidget(parent), m_current(std::move(current)) {
    setObjectName(QStringLiteral("themeVariationsPage"));
    auto* layout = new QVBoxLayout(this);
    m_base = new QLabel(this);
    m_base->setObjectName(QStringLiteral("themeVariationsBase"));
    m_base->setWordWrap(true);
    layout->addWidget(m_base);
    auto* rows = new QWidget(this);
    m_rows = new QVBoxLayout(rows);
    m_rows->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rows);
    layout->addStretch(1);
    rebuild();
}

void ThemeVariationsPage::rebuild() {
    while (auto* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto base = m_current ? m_current() : std::nullopt;
    m_variations = base ? themeVariations(*base) : std::vector<ThemeVariation>{};
    m_base->setText(base ? tr("Variations of %1").arg(base->name)
                         : tr("The current theme has no token file, so it has no variations."));
    for (std::size_t i = 0; i < m_variations.size(); ++i) {
        const auto& variation = m_variations[i];
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("themeVariation-") + variation.file.id);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(variation.title.toHtmlEscaped()), row);
        line->addWidget(title);
        auto* colours = new QLabel(flexibleText(variation.file.colors.brandPrimary) + QStringLiteral(" · ") +
                                       flexibleText(variation.file.colors.brandAccent),
                                   row);
        colours->setTextInteractionFlags(Qt::TextSelectableByMouse);
        line->addWidget(colours, 1);
        auto* applyButton = new QPushButton(tr("Apply"), row);
        applyButton->setObjectName(QStringLiteral("themeVariationApply"));
        connect(applyButton, &QPushButton::clicked, this, [this, i] {
            // The list may have been rebuilt; the index is of the list the row came from.
            if (i < m_variations.size()) {
                const auto chosen = m_variations[i];
                apply(chosen);
            }
        });
        line->addWidget(applyButton);
        m_rows->addWidget(row);
    }
}

void ThemeVariationsPage::apply(const ThemeVariation& variation) {
    ThemeManager::shared().library().registerEntry(DesignTokenLoader::themeEntry(variation.file));
    ThemeMarketplaceRegistry::shared().registerTokenFile(variation.file);
    ThemeManager::shared().setThemeById(variation.file.id);
}

} // namespace SettingsKit

#include "moc_ThemeToolsPages.cpp"
