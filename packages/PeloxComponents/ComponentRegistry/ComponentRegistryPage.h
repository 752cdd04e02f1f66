// The developer pages of the component registry:
//   - ComponentRegistryPage: a search field, category and platform filters,
//     the matching records (sorted by name), the selected record's details
//     and its live preview (or a plain note that the id has no preview yet),
//     and "Export JSON", which shows the export document (or why it failed);
//   - GenericTableDemoPage: the generic table with one column of each cell
//     kind over sample tasks, the clicked row shown below it.
// What the registry page lists and says is computed by the functions below.
#pragma once

#include "PeloxComponents/ComponentRegistry/ComponentMetadata.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;

namespace PeloxComponents {

class ComponentRegistry;
class ThemedText;

struct RegistryPageFilter {
    QString query;
    std::optional<ComponentCategory> category;
    // A platform name matched in the record's platform summary ("macOS").
    std::optional<QString> platform;
    bool operator==(const RegistryPageFilter&) const = default;
};

// The records the page lists: the registry's search (in the category when
// one is chosen), then those supporting the platform.
QList<ComponentMetadata> registryPageRecords(ComponentRegistry& registry, const RegistryPageFilter& filter);
// "sheet · Modals · iOS 26.0 · macOS 26.0 · visionOS 2.0" ("no platform" when none).
QString registryRecordSummary(const ComponentMetadata& metadata);
QString registryNoPreviewText(const QString& id);
QString registryCountText(qsizetype shown, qsizetype total);
// The platform names the filter offers, in field order.
QStringList registryPlatformNames();

class ComponentRegistryPage final : public Themed<QWidget> {
    Q_OBJECT

public:
    explicit ComponentRegistryPage(ComponentRegistry& registry, QWidget* parent = nullptr);

    RegistryPageFilter filter() const;
    void setFilter(const RegistryPageFilter& filter);
    // The ids listed, in order.
    QStringList listedIds() const;
    std::optional<QString> selectedId() const;
    void selectId(const QString& id);
    // Runs "Export JSON".
    void exportDocument();
    // The exported text shown, or the failure.
    QString exportedText() const;
    QWidget* currentPreview() const { return m_preview; }

private:
    void refreshList();
    void showSelected();

    ComponentRegistry& m_registry;
    QLineEdit* m_query;
    QComboBox* m_category;
    QComboBox* m_platform;
    QPushButton* m_export;
    ThemedText* m_count;
    QListWidget* m_list;
    QSplitter* m_splitter;
    ThemedText* m_name;
    ThemedText* m_purpose;
    ThemedText* m_summary;
    ThemedText* m_tags;
    QScrollArea* m_previewArea;
    QPointer<QWidget> m_preview;
    QPlainTextEdit* m_document;
};

class GenericTableDemoPage final : public Themed<QWidget> {
    Q_OBJECT

public:
    // `now` dates the sample due dates and their relative texts.
    explicit GenericTableDemoPage(QDateTime now = QDateTime::currentDateTime(), QWidget* parent = nullptr);
    QString selectionText() const;

private:
    ThemedText* m_selection;
};

} // namespace PeloxComponents
