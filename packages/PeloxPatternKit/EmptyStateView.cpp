/*
 * Lays out a centred placeholder of symbol, bold title, dimmed message and optional control, and
 * offers two functions that fill it for common cases. noItemsState() chooses between them by the
 * query: any text leads to searchUnavailableState(), an empty one to the plain view with the
 * caller's symbol.
 */
#include "PeloxPatternKit/EmptyStateView.h"

#include "platform/Symbols/Symbols.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace PeloxPatternKit {

using namespace Symbols::Literals;
namespace {

// The placeholder's symbol, drawn in the scope's placeholder-text colour.
class SymbolGlyph final : public QWidget {
public:
    SymbolGlyph(const QString& name, QWidget* parent) : QWidget(parent), m_name(name) {
        setFixedSize(44, 44);
        setAccessibleName(QString());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Read from the palette at each paint, so no colour is stored that could go stale.
        const QColor colour = palette().color(QPalette::PlaceholderText);
        painter.drawPixmap(0, 0, Symbols::pixmap(m_name, 44, colour, devicePixelRatioF(), layoutDirection()));
    }

private:
    QString m_name;
};

} // namespace

EmptyStateView::EmptyStateView(const QString& title, const QString& systemImage, const QString& message,
                               QWidget* action, QWidget* parent)
    : QWidget(parent), m_systemImage(systemImage), m_action(action) {
    setObjectName(QStringLiteral("emptyState"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    // This stretch and the equal one at the end keep the block vertically centred.
    layout->addStretch(1);
    auto* glyph = new SymbolGlyph(systemImage, this);
    glyph->setObjectName(QStringLiteral("emptyStateSymbol"));
    layout->addWidget(glyph, 0, Qt::AlignHCenter);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("emptyStateTitle"));
    // Plain text keeps a typed query such as "<b>" literal, as QLabel would otherwise detect rich
    // text.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->setWordWrap(true);
    QFont titleFont;
    titleFont.setBold(true);
    // Scales from the application's default font: 10 points give a 14 point title.
    titleFont.setPointSizeF(QFont().pointSizeF() * 1.4);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);
    m_message = new QLabel(message, this);
    m_message->setObjectName(QStringLiteral("emptyStateMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignHCenter);
    m_message->setWordWrap(true);
    m_message->setForegroundRole(QPalette::PlaceholderText);
    // A hidden label takes no room in the layout, so an empty message leaves no gap under the
    // title.
    m_message->setVisible(!message.isEmpty());
    layout->addWidget(m_message);
    if (action != nullptr) {
        action->setParent(this);
        layout->addWidget(action, 0, Qt::AlignHCenter);
    }
    layout->addStretch(1);
}

QString EmptyStateView::title() const {
    return m_title->text();
}

QString EmptyStateView::message() const {
    return m_message->text();
}

EmptyStateView* searchUnavailableState(const QString& text, QWidget* parent) {
    // The query is inserted after translation and in a single arg() call, so a "%1" typed by the
    // user stays as typed.
    auto* view = new EmptyStateView(EmptyStateView::tr("No Results for \u201c%1\u201d").arg(text),
                                    QString::fromLatin1("magnifyingglass"_symbol),
                                    EmptyStateView::tr("Check the spelling or try a new search."), nullptr, parent);
    view->setObjectName(QStringLiteral("searchUnavailable"));
    return view;
}

EmptyStateView* noItemsState(const QString& query, const QString& systemImage, QWidget* parent) {
    // The caller's systemImage is not used on this path; a search shows the magnifying glass.
    if (!query.isEmpty()) {
        return searchUnavailableState(query, parent);
    }
    return new EmptyStateView(EmptyStateView::tr("No items yet"), systemImage, QString(), nullptr, parent);
}

} // namespace PeloxPatternKit

#include "moc_EmptyStateView.cpp"
