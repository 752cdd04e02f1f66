/*
 * Stacks the caller's field widget over a section of warning rows and swaps those rows when the
 * message list changes. The constructor builds the section once and leaves it hidden; setMessages
 * then rebuilds only the rows under the header and shows the section while the list has entries.
 * Symbol and text both take their colour from the theme, the symbol while painting and the label
 * by rewriting its palette on each theme change.
 */
#include "PeloxPatternKit/ValidatedForm.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxDesignSystem/DesignLabel.h"

#include "PeloxDesignSystem/DesignTheme.h"
#include "platform/Symbols/Symbols.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignLabel;
using PeloxDesignSystem::DesignTypographyRole;

using namespace Symbols::Literals;
namespace {

// The row's warning symbol, in the theme's danger colour.
class WarningGlyph final : public PeloxComponents::Themed<QWidget> {
public:
    explicit WarningGlyph(QWidget* parent) : Themed<QWidget>(parent) { setFixedSize(16, 16); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, Symbols::pixmap(QString::fromLatin1("exclamationmark.circle"_symbol), 16,
                                                 PeloxDesignSystem::designTheme(this).danger, devicePixelRatioF()));
    }
};

// A message in the body font and the theme's danger colour, wrapping onto as
// many lines as it needs.
class MessageLabel final : public PeloxDesignSystem::DesignLabel {
public:
    MessageLabel(const QString& text, QWidget* parent)
        : DesignLabel(text, DesignTypographyRole::body, Tone::text, parent) {
        // A virtual call made while the base is being constructed would not reach this class's
        // override, so the ink is also applied here.
        applyDanger();
    }

    void designThemeDidChange() override {
        // The base goes first so that the danger ink is written over whatever palette it leaves.
        DesignLabel::designThemeDidChange();
        applyDanger();
    }

private:
    void applyDanger() {
        QPalette palette = this->palette();
        // The danger colour, moved as far towards the text as it needs to read on the form's ground.
        const QColor window = palette.color(QPalette::Window);
        const QColor ink = PeloxComponents::readableOnGrounds(currentDesignTheme().danger, currentDesignTheme().text,
                                                              window, {window}, 4.6);
        // All three groups are set, so the message keeps its ink in an inactive window or a
        // disabled form.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::WindowText, ink);
        }
        setPalette(palette);
    }
};

} // namespace

ValidatedForm::ValidatedForm(QWidget* fields, QWidget* parent) : Themed<QWidget>(parent), m_fields(fields) {
    setObjectName(QStringLiteral("validatedForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    if (fields != nullptr) {
        fields->setParent(this);
        layout->addWidget(fields);
    }
    m_section = new QWidget(this);
    m_section->setObjectName(QStringLiteral("validationMessages"));
    auto* sectionLayout = new QVBoxLayout(m_section);
    sectionLayout->setContentsMargins(0, 0, 0, 0);
    sectionLayout->setSpacing(6);
    auto* header = new DesignLabel(tr("Please check"), DesignTypographyRole::headline,
                                 DesignLabel::Tone::secondary, m_section);
    header->setObjectName(QStringLiteral("validationMessagesHeader"));
    sectionLayout->addWidget(header);
    // Created without a parent; addLayout hands it to the section's layout, which then owns it.
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(4);
    sectionLayout->addLayout(m_rows);
    layout->addWidget(m_section);
    layout->addStretch(1);
    m_section->hide();
}

void ValidatedForm::setMessages(const QStringList& messages) {
    // The comparison includes order, so the same messages in another order do rebuild the rows.
    if (messages == m_messages) {
        return;
    }
    m_messages = messages;
    // A layout item does not own its widget, so both are deleted, the widget first because it is
    // reached through the item. The loop ends when takeAt returns null on the empty layout.
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QString& message : messages) {
        auto* row = new QWidget(m_section);
        row->setObjectName(QStringLiteral("validationMessage"));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        // Top alignment keeps the symbol beside the first line when the message wraps.
        rowLayout->addWidget(new WarningGlyph(row), 0, Qt::AlignTop);
        auto* text = new MessageLabel(message, row);
        rowLayout->addWidget(text, 1);
        m_rows->addWidget(row);
    }
    m_section->setVisible(!messages.isEmpty());
}

} // namespace PeloxPatternKit

#include "moc_ValidatedForm.cpp"
