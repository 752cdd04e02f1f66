#include "SettingsKit/Pages/APIKeysSettingsPage.h"

#include "SettingsKit/Pages/APIKeyStorage.h"
#include "SettingsKit/Pages/PageBuilding.h"

#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoro/QCoroTask>

#include <cmath>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

APIKeySectionForm apiKeySectionForm(bool isEditing, bool hasStoredKey) {
    if (isEditing) {
        return APIKeySectionForm::editing;
    }
    return hasStoredKey ? APIKeySectionForm::stored : APIKeySectionForm::notConfigured;
}

bool apiKeySaveEnabled(const QString& input) {
    return !input.trimmed().isEmpty();
}

QString apiKeyFooter(APIKeyType type) {
    const auto url = helpURL(type);
    if (!url) {
        return summary(type);
    }
    return summary(type) + QStringLiteral(" [Get a key](") + url->toString(QUrl::FullyEncoded) + QStringLiteral(")");
}

QString apiKeyRemoveTitle(APIKeyType type) {
    return QObject::tr("Remove saved %1?").arg(displayName(type));
}

QString apiKeyRemoveMessage(APIKeyType type) {
    return QObject::tr("Features that depend on %1 will stop working until the key is restored.").arg(displayName(type));
}

QString apiKeyRemoveButtonText(bool keptInMemory) {
    return keptInMemory ? QObject::tr("Delete from Memory") : QObject::tr("Delete from Keyring");
}

APIKeyRemoveConfirmation defaultAPIKeyRemoveConfirmation() {
    return [](QWidget* parent, APIKeyType type) {
        QMessageBox box(QMessageBox::Warning, apiKeyRemoveTitle(type), apiKeyRemoveTitle(type), QMessageBox::NoButton,
                        parent);
        box.setInformativeText(apiKeyRemoveMessage(type));
        // The demonstration keeps its keys in memory: the button names where they are.
        auto* remove = box.addButton(apiKeyRemoveButtonText(APIKeyStorage::keepsKeysInMemory()),
                                     QMessageBox::DestructiveRole);
        auto* cancel = box.addButton(QObject::tr("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(cancel);
        box.exec();
        return box.clickedButton() == remove;
    };
}

namespace {

// The "Key saved" capsule over the top of the page.
class SavedBanner final : public PeloxComponents::Themed<QLabel> {
public:
    explicit SavedBanner(QWidget* parent) : Themed<QLabel>(QObject::tr("Key saved"), parent) {
        setObjectName(QStringLiteral("apiKeySavedBanner"));
        setAlignment(Qt::AlignCenter);
        themeDidChange();
    }

    void themeDidChange() override {
        QFont font = theme().font(FontRole::caption);
        font.setWeight(QFont::Medium);
        setFont(font);
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, theme().color(ColorRole::primaryText));
        setPalette(palette);
        const int horizontal = static_cast<int>(std::lround(theme().layout().spacingMedium()));
        const int vertical = static_cast<int>(std::lround(theme().layout().spacingSmall()));
        setContentsMargins(horizontal, vertical, horizontal, vertical);
        adjustSize();
        Themed<QLabel>::themeDidChange();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = theme().color(ColorRole::secondaryBackground);
        fill.setAlphaF(0.92);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
        painter.end();
        QLabel::paintEvent(event);
    }
};

} // namespace

APIKeySection::APIKeySection(APIKeyType type, std::shared_ptr<APIKeyStorage> storage, std::function<void()> onSaved,
                             APIKeyRemoveConfirmation confirmRemove, QWidget* parent)
    : QWidget(parent), m_type(type), m_storage(std::move(storage)), m_onSaved(std::move(onSaved)),
      m_confirmRemove(std::move(confirmRemove)) {
    setObjectName(QStringLiteral("apiKeySection-") + rawValue(type));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* section = new PageSection(displayName(type), iconName(type), apiKeyFooter(type), true, this);
    layout->addWidget(section);

    m_forms = new QStackedWidget;
    // Editing.
    auto* editing = new QWidget;
    auto* editRow = new QHBoxLayout(editing);
    editRow->setContentsMargins(0, 0, 0, 0);
    m_input = new QLineEdit(editing);
    m_input->setObjectName(QStringLiteral("apiKeyInput"));
    m_input->setEchoMode(QLineEdit::Password);
    m_input->setPlaceholderText(placeholderText(type));
    editRow->addWidget(m_input, 1);
    m_save = borderedButton(tr("Save"), QStringLiteral("apiKeySave"), editing);
    m_save->setEnabled(false);
    editRow->addWidget(m_save);
    auto* cancel = borderedButton(tr("Cancel"), QStringLiteral("apiKeyCancel"), editing);
    editRow->addWidget(cancel);
    connect(m_input, &QLineEdit::textChanged, this, [this](const QString& text) { m_save->setEnabled(apiKeySaveEnabled(text)); });
    connect(m_save, &QPushButton::clicked, this, &APIKeySection::save);
    connect(cancel, &QPushButton::clicked, this, &APIKeySection::cancelEditing);
    m_forms->addWidget(editing);

    // Not configured.
    auto* empty = new QWidget;
    auto* emptyRow = new QHBoxLayout(empty);
    emptyRow->setContentsMargins(0, 0, 0, 0);
    auto* notConfigured = new SettingsText(tr("Not configured"), FontRole::body, ColorRole::tertiaryText, empty);
    notConfigured->setObjectName(QStringLiteral("apiKeyNotConfigured"));
    emptyRow->addWidget(notConfigured);
    emptyRow->addStretch(1);
    auto* add = borderedButton(tr("Add Key"), QStringLiteral("apiKeyAdd"), empty);
    emptyRow->addWidget(add);
    connect(add, &QPushButton::clicked, this, &APIKeySection::beginEditing);
    m_forms->addWidget(empty);

    // Stored.
    auto* stored = new QWidget;
    auto* storedRow = new QHBoxLayout(stored);
    storedRow->setContentsMargins(0, 0, 0, 0);
    m_masked = new SettingsText(QString(), FontRole::body, ColorRole::secondaryText, stored);
    m_masked->setObjectName(QStringLiteral("apiKeyMasked"));
    m_masked->setMonospaced(true);
    storedRow->addWidget(m_masked);
    storedRow->addStretch(1);
    auto* edit = borderedButton(tr("Edit"), QStringLiteral("apiKeyEdit"), stored);
    storedRow->addWidget(edit);
    auto* removeButton = destructiveButton(tr("Remove"), QStringLiteral("apiKeyRemove"));
    storedRow->addWidget(removeButton);
    connect(edit, &QPushButton::clicked, this, &APIKeySection::beginEditing);
    connect(removeButton, &QPushButton::clicked, this, &APIKeySection::remove);
    m_forms->addWidget(stored);

    section->addRow(paddedRow(m_forms));
    refresh();
}

void APIKeySection::refresh() {
    const auto current = form();
    m_forms->setCurrentIndex(current == APIKeySectionForm::editing ? 0 : current == APIKeySectionForm::notConfigured ? 1 : 2);
    m_masked->setText(m_storedKey ? maskedKey(*m_storedKey) : QString());
    m_save->setEnabled(apiKeySaveEnabled(m_input->text()) && !m_busy);
}

void APIKeySection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    reload();
}

void APIKeySection::reload() {
    QCoro::connect(m_storage->readKey(m_type), this, [this](std::optional<QString> key) {
        m_storedKey = std::move(key);
        refresh();
        Q_EMIT settled();
    });
}

void APIKeySection::beginEditing() {
    m_input->clear();
    m_isEditing = true;
    refresh();
    m_input->setFocus();
}

void APIKeySection::cancelEditing() {
    m_input->clear();
    m_isEditing = false;
    refresh();
}

void APIKeySection::save() {
    const QString trimmed = m_input->text().trimmed();
    if (trimmed.isEmpty() || m_busy) {
        return;
    }
    m_busy = true;
    refresh();
    auto storage = m_storage;
    const auto type = m_type;
    auto task = [](std::shared_ptr<APIKeyStorage> storage, APIKeyType type,
                   QString key) -> QCoro::Task<std::pair<bool, std::optional<QString>>> {
        if (!co_await storage->storeKey(key, type)) {
            co_return std::pair{false, std::optional<QString>()};
        }
        co_return std::pair{true, co_await storage->readKey(type)};
    };
    QCoro::connect(task(storage, type, trimmed), this, [this](std::pair<bool, std::optional<QString>> outcome) {
        m_busy = false;
        if (outcome.first) {
            m_storedKey = std::move(outcome.second);
            m_input->clear();
            m_isEditing = false;
        }
        refresh();
        if (outcome.first && m_onSaved) {
            m_onSaved();
        }
        Q_EMIT settled();
    });
}

void APIKeySection::remove() {
    if (m_confirmRemove && !m_confirmRemove(this, m_type)) {
        return;
    }
    auto task = [](std::shared_ptr<APIKeyStorage> storage, APIKeyType type) -> QCoro::Task<std::optional<QString>> {
        co_await storage->deleteKey(type);
        co_return co_await storage->readKey(type);
    };
    QCoro::connect(task(m_storage, m_type), this, [this](std::optional<QString> key) {
        m_storedKey = std::move(key);
        refresh();
        Q_EMIT settled();
    });
}

APIKeysSettingsPage::APIKeysSettingsPage(QWidget* parent) : APIKeysSettingsPage(APIKeyStorage::keychain(), parent) {}

APIKeysSettingsPage::APIKeysSettingsPage(std::shared_ptr<APIKeyStorage> storage, QWidget* parent,
                                         APIKeyRemoveConfirmation confirmRemove)
    : QWidget(parent) {
    setObjectName(QStringLiteral("apiKeysSettingsPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = makePageForm(this);
    layout->addWidget(form);
    for (const auto type : allAPIKeyTypes) {
        auto* section = new APIKeySection(type, storage, [this] { keySaved(); }, confirmRemove);
        m_sections.push_back(section);
        form->addRow(section);
    }
    m_banner = new SavedBanner(this);
    m_banner->hide();
}

APIKeySection* APIKeysSettingsPage::section(APIKeyType type) const {
    for (auto* section : m_sections) {
        if (section->keyType() == type) {
            return section;
        }
    }
    return nullptr;
}

void APIKeysSettingsPage::keySaved() {
    m_showSavedConfirmation = true;
    placeBanner();
    m_banner->show();
    m_banner->raise();
    QTimer::singleShot(std::chrono::seconds(2), this, [this] {
        m_showSavedConfirmation = false;
        m_banner->hide();
    });
}

void APIKeysSettingsPage::placeBanner() {
    m_banner->adjustSize();
    m_banner->move((width() - m_banner->width()) / 2, 8);
}

void APIKeysSettingsPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeBanner();
}

} // namespace SettingsKit

#include "moc_APIKeysSettingsPage.cpp"
