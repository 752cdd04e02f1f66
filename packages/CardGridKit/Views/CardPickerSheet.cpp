#include "CardGridKit/Views/CardPickerSheet.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QAbstractItemModel>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace CardGridViews {

using CardGridKit::CardGridStore;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

int points(double value) {
    return static_cast<int>(std::lround(value));
}

// A symbol on a faint square of its own colour, or bare.
class SymbolBadge final : public PeloxComponents::Themed<QWidget> {
public:
    SymbolBadge(QString symbol, ColorRole color, bool framed, QWidget* parent)
        : Themed<QWidget>(parent), m_symbol(std::move(symbol)), m_color(color), m_framed(framed) {
        setFixedSize(framed ? QSize(32, 32) : QSize(20, 20));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor color = theme().color(m_color);
        if (m_framed) {
            QColor fill = color;
            fill.setAlphaF(fill.alphaF() * 0.12);
            const double radius = theme().corners().medium();
            QPainterPath path;
            path.addRoundedRect(QRectF(rect()), radius, radius);
            painter.fillPath(path, fill);
        }
        const int side = points(QFontMetricsF(theme().font(FontRole::body)).height());
        painter.drawPixmap(QPointF(width() / 2.0 - side / 2.0, height() / 2.0 - side / 2.0),
                           Symbols::pixmap(m_symbol, side, color, devicePixelRatioF()));
    }

private:
    QString m_symbol;
    ColorRole m_color;
    bool m_framed;
};

QLabel* text(const QString& value, FontRole font, ColorRole color, const PeloxComponents::ResolvedTheme& theme,
             QWidget* parent, bool oneLine = false) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(theme.font(font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, theme.color(color));
    label->setPalette(palette);
    if (oneLine) {
        // One line, cut at the end: the label shows the elided text and keeps the whole as its tooltip.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setProperty("fullText", value);
        label->setToolTip(value);
    }
    label->setText(value);
    return label;
}

QToolButton* iconButton(const QString& symbol, const QColor& color, const QString& name, double side, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(Symbols::icon(symbol, color));
    button->setIconSize(QSize(points(side), points(side)));
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The preview picture: the card clipped to a rounded rectangle with a hairline
// edge, taking no pointer events.
class PreviewFrame final : public PeloxComponents::Themed<QWidget> {
public:
    PreviewFrame(QWidget* preview, QWidget* parent) : Themed<QWidget>(parent), m_preview(preview) {
        setObjectName(QStringLiteral("cardPreview"));
        setFixedHeight(156);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        if (m_preview != nullptr) {
            m_preview->setParent(this);
            m_preview->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        if (m_preview != nullptr) {
            m_preview->setGeometry(rect());
        }
    }
    void paintEvent(QPaintEvent*) override {
        // The edge is drawn by an overlay child so it lies over the preview.
        if (m_edge == nullptr) {
            m_edge = new Edge(this);
        }
        m_edge->setGeometry(rect());
        m_edge->raise();
        m_edge->show();
    }

private:
    class Edge final : public PeloxComponents::Themed<QWidget> {
    public:
        explicit Edge(QWidget* parent) : Themed<QWidget>(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

    protected:
        void paintEvent(QPaintEvent*) override {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            const double radius = theme().corners().large();
            painter.setPen(QPen(theme().color(ColorRole::separator), 1));
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        }
    };

    QWidget* m_preview;
    QWidget* m_edge = nullptr;
};

} // namespace

CardPickerSheet::CardPickerSheet(std::shared_ptr<CardGridStore> store, Preview cardPreview, QWidget* parent)
    : Themed<QDialog>(parent), m_store(std::move(store)), m_preview(std::move(cardPreview)) {
    setObjectName(QStringLiteral("cardPickerSheet"));
    setWindowTitle(tr("Customize Dashboard"));
    setMinimumSize(480, 400);

    auto* root = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* sections = new QVBoxLayout(body);

    m_activeHeader = new QLabel(body);
    m_activeHeader->setObjectName(QStringLiteral("activeHeader"));
    sections->addWidget(m_activeHeader);
    m_noCards = new QWidget(body);
    m_noCards->setObjectName(QStringLiteral("noCards"));
    sections->addWidget(m_noCards);
    m_activeList = new QListWidget(body);
    PeloxComponents::useSoftSelection(m_activeList);
    m_activeList->setObjectName(QStringLiteral("activeCards"));
    m_activeList->setDragDropMode(QAbstractItemView::InternalMove);
    m_activeList->setDefaultDropAction(Qt::MoveAction);
    m_activeList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_activeList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sections->addWidget(m_activeList);
    connect(m_activeList->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int end, const QModelIndex&, int destination) {
                if (m_rebuilding) {
                    return;
                }
                std::set<std::int64_t> offsets;
                for (int row = start; row <= end; ++row) {
                    offsets.insert(row);
                }
                // The list has already moved its rows; the store rebuilds them in its order.
                QMetaObject::invokeMethod(
                    this, [this, offsets, destination] { m_store->moveCards(offsets, destination); }, Qt::QueuedConnection);
            });

    auto* catalogHeader = new QLabel(tr("Available Cards"), body);
    catalogHeader->setObjectName(QStringLiteral("catalogHeader"));
    sections->addWidget(catalogHeader);
    auto* catalog = new QWidget(body);
    catalog->setObjectName(QStringLiteral("availableCards"));
    m_catalog = new QVBoxLayout(catalog);
    m_catalog->setContentsMargins(0, 0, 0, 0);
    sections->addWidget(catalog);
    sections->addStretch(1);
    scroll->setWidget(body);
    root->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* done = buttons->addButton(tr("Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("doneButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    root->addWidget(buttons);

    m_observer = m_store->addObserver([this](CardGridStore::Property property) {
        if (property == CardGridStore::Property::activeCards) {
            rebuild();
        }
    });
    rebuild();
}

CardPickerSheet::~CardPickerSheet() {
    m_store->removeObserver(m_observer);
}

void CardPickerSheet::themeDidChange() {
    Themed<QDialog>::themeDidChange();
    rebuild();
}

void CardPickerSheet::rebuild() {
    m_rebuilding = true;
    rebuildActive();
    rebuildCatalog();
    m_rebuilding = false;
}

void CardPickerSheet::rebuildActive() {
    const auto& palette = theme();
    const auto& cards = m_store->activeCards();
    m_activeHeader->setText(tr("Active Cards (%1)").arg(cards.size()));
    m_activeHeader->setFont(palette.font(FontRole::headline));

    delete m_noCards->layout();
    qDeleteAll(m_noCards->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    m_noCards->setVisible(cards.empty());
    if (cards.empty()) {
        auto* column = new QVBoxLayout(m_noCards);
        column->setAlignment(Qt::AlignHCenter);
        auto* symbol = new SymbolBadge("square.grid.2x2"_symbol, ColorRole::secondaryText, false, m_noCards);
        column->addWidget(symbol, 0, Qt::AlignHCenter);
        column->addWidget(text(tr("No Cards"), FontRole::headline, ColorRole::primaryText, palette, m_noCards), 0,
                          Qt::AlignHCenter);
        column->addWidget(text(tr("Add cards from the catalog below."), FontRole::callout, ColorRole::secondaryText,
                               palette, m_noCards),
                          0, Qt::AlignHCenter);
    }

    m_activeList->clear();
    m_activeList->setVisible(!cards.empty());
    int height = 2 * m_activeList->frameWidth();
    for (const auto& placement : cards) {
        auto* item = new QListWidgetItem(m_activeList);
        item->setData(Qt::UserRole, qt(placement.id));
        QWidget* row = activeRow(placement);
        row->ensurePolished();
        const QSize hint = row->sizeHint().expandedTo(QSize(0, row->minimumHeight()));
        item->setSizeHint(hint);
        m_activeList->setItemWidget(item, row);
        height += hint.height() + 2 * m_activeList->spacing();
    }
    // The sheet scrolls as a whole: the list shows every active card.
    m_activeList->setFixedHeight(height);
}

QWidget* CardPickerSheet::activeRow(const CardGridKit::CardPlacement& placement) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("activeRow"));
    row->setProperty("cardId", qt(placement.id));
    const auto* definition = m_store->definition(placement.id);
    if (definition == nullptr) {
        // An active card the store does not know is counted but shows nothing.
        row->setFixedHeight(4);
        return row;
    }
    const auto& palette = theme();
    auto* line = new QHBoxLayout(row);
    line->setSpacing(points(palette.layout().spacingMedium()));
    line->addWidget(new SymbolBadge(qt(definition->icon), ColorRole::brandPrimary, true, row));
    auto* column = new QVBoxLayout;
    column->setSpacing(points(palette.layout().spacingXS()));
    column->addWidget(text(qt(definition->displayName), FontRole::body, ColorRole::primaryText, palette, row));
    column->addWidget(text(tr(std::string(CardGridKit::displayName(placement.size)).c_str()), FontRole::caption,
                           ColorRole::tertiaryText, palette, row));
    line->addLayout(column, 1);
    auto* remove = iconButton("minus.circle.fill"_symbol, palette.color(ColorRole::error), tr("Remove"), 18, row);
    remove->setObjectName(QStringLiteral("removeCardButton"));
    const std::string id = placement.id;
    connect(remove, &QToolButton::clicked, this, [this, id] {
        QMetaObject::invokeMethod(this, [this, id] { m_store->removeCard(id); }, Qt::QueuedConnection);
    });
    line->addWidget(remove);
    return row;
}

void CardPickerSheet::rebuildCatalog() {
    while (QLayoutItem* item = m_catalog->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const auto inactive = m_store->inactiveCards();
    if (inactive.empty()) {
        auto* all = text(tr("All cards are active."), FontRole::callout, ColorRole::secondaryText, theme(), nullptr);
        all->setObjectName(QStringLiteral("allCardsActive"));
        m_catalog->addWidget(all);
        return;
    }
    for (const auto& definition : inactive) {
        m_catalog->addWidget(catalogRow(definition));
    }
}

QWidget* CardPickerSheet::catalogRow(const CardGridKit::CardDefinition& definition) {
    const auto& palette = theme();
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("catalogRow"));
    row->setProperty("cardId", qt(definition.id));
    const bool withPreview = static_cast<bool>(m_preview);
    auto* line = new QHBoxLayout;
    line->setSpacing(points(withPreview ? palette.layout().spacingSmall() : palette.layout().spacingMedium()));
    line->addWidget(new SymbolBadge(qt(definition.icon),
                                    withPreview ? ColorRole::brandPrimary : ColorRole::secondaryText, !withPreview, row));
    auto* column = new QVBoxLayout;
    column->setSpacing(points(palette.layout().spacingXS()));
    column->addWidget(text(qt(definition.displayName), withPreview ? FontRole::headline : FontRole::body,
                           ColorRole::primaryText, palette, row));
    column->addWidget(
        text(qt(definition.description), FontRole::caption, ColorRole::tertiaryText, palette, row, true));
    line->addLayout(column, 1);
    auto* add = iconButton("plus.circle.fill"_symbol, palette.color(ColorRole::success),
                           withPreview ? tr("Add %1").arg(qt(definition.displayName)) : tr("Add"),
                           withPreview ? QFontMetricsF(palette.font(FontRole::title2)).height() : 18, row);
    add->setObjectName(QStringLiteral("addCardButton"));
    const CardGridKit::CardDefinition chosen = definition;
    connect(add, &QToolButton::clicked, this, [this, chosen] {
        QMetaObject::invokeMethod(this, [this, chosen] { m_store->addCard(chosen); }, Qt::QueuedConnection);
    });
    line->addWidget(add);

    if (!withPreview) {
        line->setContentsMargins(0, 0, 0, 0);
        row->setLayout(line);
        return row;
    }
    auto* stack = new QVBoxLayout(row);
    const int vertical = points(palette.layout().spacingXS());
    stack->setContentsMargins(0, vertical, 0, vertical);
    stack->setSpacing(points(palette.layout().spacingSmall()));
    stack->addLayout(line);
    const CardGridKit::CardPlacement placement{definition.id, definition.resolvedDefaultSize(), 0};
    stack->addWidget(new PreviewFrame(m_preview(placement), row));
    return row;
}

} // namespace CardGridViews

#include "moc_CardPickerSheet.cpp"
