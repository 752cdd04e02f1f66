/*
 * Builds the column that control preview pages are laid out in, with the small labels, buttons and
 * menu items placed on it. A ControlPreviewPage creates its root widget and headline at once,
 * takes samples through add(), addRow() and addCaptioned(), and closes with finish(), which hands
 * back the root or a scroll area around it. Headlines and captions both go through
 * ControlPreviewText, so one themeDidChange() styles them. The free functions turn string literals
 * into translated text or symbol names before a widget sees them.
 */
#include "PeloxComponents/Kit/Themed/Controls/ControlPreviewParts.h"

#include "platform/Symbols/Symbols.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

QString controlPreviewText(const char* text) { return QCoreApplication::translate("ThemedControlPreviews", text); }

std::optional<QString> controlPreviewOptionalText(const char* text) {
    return text ? std::optional<QString>(controlPreviewText(text)) : std::nullopt;
}

std::optional<QString> controlPreviewSymbol(const char* symbol) {
    return symbol ? std::optional<QString>(QString::fromLatin1(symbol)) : std::nullopt;
}

ControlPreviewText::ControlPreviewText(const QString& text, FontRole role, QWidget* parent)
    : Themed<QLabel>(text, parent), m_role(role) {
    // Without this, QLabel would guess the format and could render text that looks like markup as
    // rich text.
    setTextFormat(Qt::PlainText);
    // A base class constructor cannot reach this override, so the first font and colour are
    // applied here, once m_role is set.
    themeDidChange();
}

void ControlPreviewText::themeDidChange() {
    setFont(theme().font(m_role));
    QPalette ink = palette();
    ink.setColor(QPalette::WindowText, theme().color(ColorRole::secondaryText));
    setPalette(ink);
    Themed<QLabel>::themeDidChange();
}

ControlPreviewSymbolButton::ControlPreviewSymbolButton(const QString& symbol, QWidget* parent)
    : Themed<QToolButton>(parent), m_symbol(symbol) {
    setAccessibleName(symbol);
    setProperty("symbol", symbol);
    themeDidChange();
}

void ControlPreviewSymbolButton::themeDidChange() {
    setIcon(Symbols::icon(m_symbol, theme().color(ColorRole::primaryText)));
    Themed<QToolButton>::themeDidChange();
}

QList<QWidget*> controlPreviewTextButtons(QWidget* group, std::initializer_list<const char*> titles) {
    QList<QWidget*> buttons;
    for (const char* title : titles) {
        buttons.append(new QPushButton(controlPreviewText(title), group));
    }
    return buttons;
}

QList<QWidget*> controlPreviewSymbolButtons(QWidget* group, std::initializer_list<const char*> symbols) {
    QList<QWidget*> buttons;
    for (const char* symbol : symbols) {
        buttons.append(new ControlPreviewSymbolButton(QString::fromLatin1(symbol), group));
    }
    return buttons;
}

void addControlPreviewItems(QMenu& menu, std::initializer_list<const char*> titles) {
    for (const char* title : titles) {
        menu.addAction(controlPreviewText(title));
    }
}

void addControlPreviewDestructiveItem(QMenu& menu, const char* title) {
    menu.addAction(controlPreviewText(title))->setProperty("destructive", true);
}

// The layout is built on m_page, so m_page must stay declared before m_column. The root starts
// without a parent: whoever receives the widget from finish() has to place or delete it.
ControlPreviewPage::ControlPreviewPage(const char* headline, int spacing, bool leading)
    : m_page(new Themed<QWidget>), m_column(new QVBoxLayout(m_page)), m_leading(leading) {
    m_page->setObjectName(QStringLiteral("control-preview-page"));
    m_column->setContentsMargins(16, 16, 16, 16);
    m_column->setSpacing(spacing);
    auto* title = new ControlPreviewText(controlPreviewText(headline), FontRole::headline, m_page);
    title->setObjectName(QStringLiteral("preview-headline"));
    addWidget(title, false);
}

void ControlPreviewPage::addWidget(QWidget* widget, bool fillsWidth) {
    // An empty alignment lets the widget take the full column width; with a flag it keeps its
    // preferred width, at the left or centred as m_leading says.
    m_column->addWidget(widget, 0, fillsWidth ? Qt::Alignment() : (m_leading ? Qt::AlignLeft : Qt::AlignHCenter));
}

void ControlPreviewPage::addRow(const QList<QWidget*>& widgets, int spacing) {
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    // Equal stretches at both ends keep the row centred, on a leading page too.
    row->addStretch(1);
    for (QWidget* widget : widgets) {
        row->addWidget(widget, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
    m_column->addLayout(row);
}

QWidget* ControlPreviewPage::addCaptioned(const QString& caption, QWidget* sample, int spacing, bool fillsWidth) {
    auto* cell = new QWidget(m_page);
    cell->setObjectName(QStringLiteral("preview-cell"));
    auto* stack = new QVBoxLayout(cell);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(spacing);
    auto* label = new ControlPreviewText(caption, FontRole::caption, cell);
    label->setObjectName(QStringLiteral("preview-caption"));
    stack->addWidget(label, 0, Qt::AlignLeft);
    stack->addWidget(sample, 0, fillsWidth ? Qt::Alignment() : Qt::AlignLeft);
    addWidget(cell, fillsWidth);
    return cell;
}

QWidget* ControlPreviewPage::finish(bool scrolls) {
    // The stretch takes the spare height and keeps the samples at the top. A sample added after
    // finish() would land below it, so finish() comes last, once per page.
    m_column->addStretch(1);
    if (!scrolls) {
        return m_page;
    }
    // Themed, so that moving the scroll area into a window re-themes the page
    // inside it.
    auto* scroll = new Themed<QScrollArea>;
    scroll->setObjectName(QStringLiteral("control-preview-scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // setWidget() makes the scroll area the page's owner and turns the page's autoFillBackground
    // on, so the clearing below has to come after it.
    scroll->setWidget(m_page);
    // The page keeps the host's background, as the unscrolled pages do.
    m_page->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

QUrl controlPreviewUrl() { return QUrl(QStringLiteral("https://www.example.com")); }

KitAction controlPreviewNoAction() {
    // The lambda captures nothing, so the coroutine holds no reference to state that could end
    // before it.
    return []() -> QCoro::Task<> { co_return; };
}

} // namespace PeloxComponents::Kit
