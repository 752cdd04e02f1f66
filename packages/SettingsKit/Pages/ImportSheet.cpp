#include "SettingsKit/Pages/ImportSheet.h"

#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace SettingsKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

QString importSourceTitle(ImportFormat source) {
    switch (source) {
    case ImportFormat::csv: return QStringLiteral("CSV File");
    case ImportFormat::json: return QStringLiteral("JSON File");
    case ImportFormat::markdown: return QStringLiteral("Markdown");
    }
    return {};
}

std::optional<ImportFormat> importSourceFromRawValue(const QString& raw) {
    for (const auto source : allImportSources) {
        if (importSourceTitle(source) == raw) {
            return source;
        }
    }
    return std::nullopt;
}

QString importSourceDescription(ImportFormat source) {
    switch (source) {
    case ImportFormat::csv: return QObject::tr("Import from CSV file with column mapping");
    case ImportFormat::json: return QObject::tr("Import from LLM-generated JSON");
    case ImportFormat::markdown: return QObject::tr("Import from markdown files");
    }
    return {};
}

QString importSourceSymbol(ImportFormat source) {
    switch (source) {
    case ImportFormat::csv: return QString::fromLatin1("tablecells"_symbol);
    case ImportFormat::json: return QString::fromLatin1("doc.text"_symbol);
    case ImportFormat::markdown: return QString::fromLatin1("text.alignleft"_symbol);
    }
    return {};
}

QString importSourceFilter(ImportFormat source) {
    switch (source) {
    case ImportFormat::csv: return csvFilter();
    case ImportFormat::json: return jsonFilter();
    case ImportFormat::markdown: return plainTextFilter();
    }
    return {};
}

namespace {

// One format as a card: tile, title and description, a check when selected.
class SourceOption final : public PeloxComponents::Themed<QWidget> {
public:
    SourceOption(ImportFormat source, std::function<void()> pressed, QWidget* parent)
        : Themed<QWidget>(parent), m_source(source), m_pressed(std::move(pressed)) {
        setObjectName(QStringLiteral("importSource-") + importSourceTitle(source));
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(importSourceTitle(source));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(12, 12, 12, 12);
        layout->setSpacing(12);
        layout->addSpacing(48 + 12);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        auto* title = new SettingsText(importSourceTitle(source), FontRole::subheadline, ColorRole::primaryText, this);
        title->setWeight(QFont::DemiBold);
        texts->addWidget(title);
        texts->addWidget(new SettingsText(importSourceDescription(source), FontRole::caption, ColorRole::secondaryText, this));
        layout->addLayout(texts, 1);
        layout->addSpacing(24);
        setMinimumHeight(72);
    }

    void setSelected(bool selected) {
        m_selected = selected;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = theme().corners().medium();
        const QColor brand = theme().color(ColorRole::brandPrimary);
        QPainterPath card;
        card.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius, radius);
        painter.fillPath(card, theme().color(ColorRole::secondaryBackground));
        if (m_selected) {
            painter.setPen(QPen(brand, 2));
            painter.drawPath(card);
        }
        const QRectF tile(12, (height() - 48) / 2.0, 48, 48);
        QColor tileColor = brand;
        if (!m_selected) {
            tileColor.setAlphaF(0.15);
        }
        QPainterPath tilePath;
        tilePath.addRoundedRect(tile, radius, radius);
        painter.fillPath(tilePath, tileColor);
        const QColor glyph = m_selected ? theme().color(ColorRole::onBrandPrimary) : brand;
        const int glyphSize = 22;
        painter.drawPixmap(QPointF(tile.center().x() - glyphSize / 2.0, tile.center().y() - glyphSize / 2.0),
                           Symbols::pixmap(importSourceSymbol(m_source), glyphSize, glyph, devicePixelRatioF()));
        if (m_selected) {
            const int check = 20;
            painter.drawPixmap(QPointF(width() - 12 - check, (height() - check) / 2.0),
                               Symbols::pixmap(QString::fromLatin1("checkmark.circle.fill"_symbol), check, brand,
                                               devicePixelRatioF()));
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (rect().contains(event->position().toPoint()) && m_pressed) {
            m_pressed();
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return) && m_pressed) {
            m_pressed();
            return;
        }
        Themed<QWidget>::keyPressEvent(event);
    }

private:
    ImportFormat m_source;
    std::function<void()> m_pressed;
    bool m_selected = false;
};

} // namespace

ImportSheet::ImportSheet(QString importType, OnImport onImport, FileChooser chooser, QWidget* parent)
    : Themed<QDialog>(parent), m_importType(std::move(importType)), m_onImport(std::move(onImport)),
      m_chooser(std::move(chooser)) {
    setObjectName(QStringLiteral("importSheet"));
    const QString title = tr("Import %1").arg(m_importType);
    setWindowTitle(title);
    setFixedSize(500, 550);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 32, 24, 24);
    layout->setSpacing(24);

    auto* header = new QVBoxLayout;
    header->setSpacing(8);
    header->addWidget(new SettingsSymbol(QString::fromLatin1("square.and.arrow.down"_symbol), 40, ColorRole::brandPrimary, this),
                      0, Qt::AlignHCenter);
    auto* heading = new SettingsText(title, FontRole::title2, ColorRole::primaryText, this);
    heading->setObjectName(QStringLiteral("importSheetTitle"));
    heading->setWeight(QFont::DemiBold);
    header->addWidget(heading, 0, Qt::AlignHCenter);
    header->addWidget(new SettingsText(tr("Choose your import source"), FontRole::caption, ColorRole::secondaryText, this),
                      0, Qt::AlignHCenter);
    layout->addLayout(header);

    auto* options = new QVBoxLayout;
    options->setSpacing(12);
    for (const auto source : allImportSources) {
        auto* option = new SourceOption(source, [this, source] { selectSource(source); }, this);
        m_options.push_back(option);
        options->addWidget(option);
    }
    layout->addLayout(options);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("importSheetCancel"));
    auto* select = new QPushButton(tr("Select File"), this);
    select->setObjectName(QStringLiteral("importSheetSelectFile"));
    select->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(select);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(select, &QPushButton::clicked, this, &ImportSheet::selectFile);
    refreshOptions();
}

void ImportSheet::selectSource(ImportFormat source) {
    m_selected = source;
    refreshOptions();
}

void ImportSheet::refreshOptions() {
    for (std::size_t index = 0; index < m_options.size(); ++index) {
        static_cast<SourceOption*>(m_options[index])->setSelected(allImportSources[index] == m_selected);
    }
}

void ImportSheet::selectFile() {
    FileRequest request;
    request.mode = FileRequest::Mode::open;
    request.message = windowTitle();
    request.filters = {importSourceFilter(m_selected)};
    const auto source = m_selected;
    QPointer<ImportSheet> self(this);
    m_chooser(this, request, [self, source](std::optional<QString> path) {
        if (!self || !path) {
            return;
        }
        if (self->m_onImport) {
            self->m_onImport(*path, source);
        }
        self->accept();
    });
}

} // namespace SettingsKit

#include "moc_ImportSheet.cpp"
