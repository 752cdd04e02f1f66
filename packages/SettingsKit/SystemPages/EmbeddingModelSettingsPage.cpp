#include "SettingsKit/SystemPages/EmbeddingModelSettingsPage.h"

#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"
#include "SettingsKit/SystemPages/PageParts.h"
#include "SettingsKit/SystemPages/SystemServices.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace SettingsKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// One line of text elided in the middle to the width it has.
class MiddleElidedText final : public SettingsText {
public:
    MiddleElidedText(QString text, QWidget* parent)
        : SettingsText(text, FontRole::body, ColorRole::secondaryText, parent), m_full(std::move(text)) {
        setToolTip(m_full);
        setMinimumWidth(60);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    const QString& fullText() const { return m_full; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        SettingsText::resizeEvent(event);
        setText(fontMetrics().elidedText(m_full, Qt::ElideMiddle, event->size().width()));
    }

private:
    QString m_full;
};

} // namespace

ModelStatusLine embeddingModelStatus(const EmbeddingModelSettings& settings) {
    if (!settings.useLocalModels) {
        return {QString::fromLatin1("arrow.down.circle"_symbol), ColorRole::secondaryText,
                QObject::tr("Models are downloaded on first use")};
    }
    const QString folder = expandTilde(QString::fromStdString(settings.localModelsPath));
    switch (modelFolderState(folder, modelDisplayName(QString::fromStdString(settings.embeddingModelId)))) {
    case ModelFolderState::missing:
        return {QString::fromLatin1("xmark.circle.fill"_symbol), ColorRole::error, QObject::tr("Models folder not found")};
    case ModelFolderState::empty:
        return {QString::fromLatin1("exclamationmark.triangle.fill"_symbol), ColorRole::warning,
                QObject::tr("Embedding model not in the models folder")};
    case ModelFolderState::ready:
        return {QString::fromLatin1("checkmark.circle.fill"_symbol), ColorRole::success, QObject::tr("Embedding model ready")};
    }
    return {};
}

QString modelStorageFooter(bool useLocalModels) {
    return useLocalModels ? QObject::tr("Models are loaded from your local directory. Faster startup, no downloads needed.")
                          : QObject::tr("Models are downloaded from HuggingFace on first use and cached locally.");
}

EmbeddingModelSettingsPage::EmbeddingModelSettingsPage(QWidget* parent)
    : EmbeddingModelSettingsPage(Settings::shared(), parent) {}

EmbeddingModelSettingsPage::EmbeddingModelSettingsPage(Settings& store, QWidget* parent)
    : QWidget(parent), m_store(&store) {
    setObjectName(QStringLiteral("embeddingModelSettingsPage"));
    auto* form = makeLaidOutPageForm(this);
    m_body = new QWidget(form);
    new QVBoxLayout(m_body);
    m_body->layout()->setContentsMargins(0, 0, 0, 0);
    form->addRow(m_body);
    build();
    connect(&store, &Settings::preferencesChanged, this, [this] { build(); });
}

void EmbeddingModelSettingsPage::build() {
    auto* layout = static_cast<QVBoxLayout*>(m_body->layout());
    while (auto* item = layout->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    layout->setSpacing(6);
    const auto settings = m_store->preferences().embeddingModel;
    const auto section = [&](const QString& title) {
        auto* box = new SettingsSection(title, m_body);
        layout->addWidget(box);
        return box;
    };
    const auto footer = [&](const QString& text) {
        layout->addWidget(noteText(text, ColorRole::secondaryText, m_body));
        layout->addSpacing(14);
    };
    const auto value = [](SettingsSection* box, const QString& label, const QString& text, const QString& name) {
        auto* shown = new SettingsText(text, FontRole::body, ColorRole::secondaryText, box);
        shown->setObjectName(name);
        box->addRow(labelledRow(label, shown, box));
    };

    auto* storage = section(tr("Model Storage"));
    const auto useLocal = settingsField(*m_store, [](SettingsData& d) -> bool& { return d.embeddingModel.useLocalModels; });
    storage->addRow(labelledRow(tr("Use Local Models"),
                                boundSwitch(useLocal, QStringLiteral("useLocalModels"), tr("Use Local Models"), storage),
                                storage));
    if (settings.useLocalModels) {
        auto* path = new MiddleElidedText(QString::fromStdString(settings.localModelsPath), storage);
        path->setObjectName(QStringLiteral("modelsPath"));
        auto* row = new QWidget(storage);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 10, 16, 10);
        line->addWidget(new SettingsText(tr("Models Path"), FontRole::body, ColorRole::primaryText, row));
        line->addSpacing(24);
        line->addWidget(path, 1);
        storage->addRow(row);
        auto* choose = new QPushButton(tr("Choose Folder..."), storage);
        choose->setObjectName(QStringLiteral("chooseModelsFolder"));
        connect(choose, &QPushButton::clicked, this, [this] { chooseModelsFolder(); });
        auto* holder = new QWidget(storage);
        auto* buttonLine = new QHBoxLayout(holder);
        buttonLine->setContentsMargins(0, 0, 0, 0);
        buttonLine->addWidget(choose);
        buttonLine->addStretch(1);
        storage->addRow(paddedRow(holder, storage));
    }
    footer(modelStorageFooter(settings.useLocalModels));

    auto* embedding = section(tr("Embedding Model"));
    value(embedding, tr("Model"), modelDisplayName(QString::fromStdString(settings.embeddingModelId)),
          QStringLiteral("embeddingModel"));
    value(embedding, tr("Dimensions"), QString::number(EmbeddingModelSettings::embeddingDimensions),
          QStringLiteral("dimensions"));
    value(embedding, tr("Platform"), tr("Desktop (8B model)"), QStringLiteral("platform"));
    footer(tr("The embedding model converts text into vectors for semantic search. Platform-specific models are used "
              "automatically."));

    auto* reranker = section(tr("Reranker Model"));
    value(reranker, tr("Model"), modelDisplayName(QString::fromStdString(settings.rerankerModelId)),
          QStringLiteral("rerankerModel"));
    value(reranker, tr("Size"), tr("~350 MB"), QStringLiteral("rerankerSize"));
    footer(tr("The reranker improves search result ordering after initial retrieval."));

    auto* database = section(tr("Database"));
    value(database, tr("Database"), QStringLiteral("Embeddings-desktop.sqlite"), QStringLiteral("database"));
    value(database, tr("Vector Type"), tr("vec0 (SQLiteVec)"), QStringLiteral("vectorType"));
    value(database, tr("Search Index"), tr("FTS5 (BM25)"), QStringLiteral("searchIndex"));
    footer(tr("Platform-specific databases prevent dimension conflicts between mobile (1024-dim) and desktop (4096-dim)."));

    auto* status = section(tr("Status"));
    const auto line = embeddingModelStatus(settings);
    auto* row = new QWidget(status);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(16, 10, 16, 10);
    rowLayout->addWidget(new SettingsSymbol(line.symbol, 16, line.color, row));
    auto* text = new SettingsText(line.text, FontRole::body, ColorRole::primaryText, row);
    text->setObjectName(QStringLiteral("embeddingStatus"));
    rowLayout->addWidget(text, 1);
    status->addRow(row);
}

void EmbeddingModelSettingsPage::chooseModelsFolder() {
    const auto& choose = SystemServices::shared().chooseFolder;
    if (!choose) {
        return;
    }
    if (const auto folder = choose(this, tr("Select the folder containing your language models"))) {
        m_store->update([&](SettingsData& d) { d.embeddingModel.localModelsPath = folder->toStdString(); });
    }
}

} // namespace SettingsKit

#include "moc_EmbeddingModelSettingsPage.cpp"
