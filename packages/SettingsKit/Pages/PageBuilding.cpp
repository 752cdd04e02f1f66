#include "SettingsKit/Pages/PageBuilding.h"

#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsRows.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxDesignSystem/FieldStyles.h"
#include "platform/Symbols/Symbols.h"
#include "platform/Desktop/DesktopOpener.h"

#include <QUrl>
#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// The form as tall as its rows: the settings window's detail column scrolls
// the page, so the form itself never needs to.
class PageForm final : public SettingsForm {
public:
    explicit PageForm(QWidget* parent) : SettingsForm(parent) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        // A scroll area does not pass its content's new size on: a page that
        // adds rows after it is shown (one waiting for a status) would stay
        // as tall as it was and cut the new rows off.
        content()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == content() && event->type() == QEvent::LayoutRequest) {
            updateGeometry();
        }
        return SettingsForm::eventFilter(watched, event);
    }

    QSize sizeHint() const override { return content()->sizeHint(); }
    QSize minimumSizeHint() const override {
        return {content()->minimumSizeHint().width(), heightForWidth(width())};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const auto* layout = content()->layout();
        if (layout && layout->hasHeightForWidth()) {
            return layout->totalHeightForWidth(width);
        }
        return content()->sizeHint().height();
    }
};

} // namespace

SettingsForm* makePageForm(QWidget* parent) {
    return new PageForm(parent);
}

PageSection::PageSection(std::optional<QString> title, std::optional<QString> symbol, std::optional<QString> footer,
                         bool markdownFooter, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    if (title) {
        auto* header = new QWidget(this);
        header->setObjectName(QStringLiteral("pageSectionHeader"));
        auto* row = new QHBoxLayout(header);
        row->setContentsMargins(4, 0, 0, 0);
        row->setSpacing(6);
        if (symbol) {
            row->addWidget(new SettingsSymbol(*symbol, 14, ColorRole::secondaryText, header));
        }
        auto* text = new SettingsText(*title, FontRole::headline, ColorRole::primaryText, header);
        text->setObjectName(QStringLiteral("pageSectionTitle"));
        row->addWidget(text, 1);
        layout->addWidget(header);
    }
    m_box = new SettingsSection(std::nullopt, this);
    layout->addWidget(m_box);
    if (footer) {
        m_footer = new SettingsText(*footer, FontRole::caption, ColorRole::secondaryText, this);
        m_footer->setObjectName(QStringLiteral("pageSectionFooter"));
        m_footer->setWordWrap(true);
        m_footer->setContentsMargins(4, 0, 4, 0);
        if (markdownFooter) {
            m_footer->setTextFormat(Qt::MarkdownText);
            // A link ("Get a key") goes through the desktop opener, which
            // offers the address to copy when no browser takes it.
            m_footer->setOpenExternalLinks(false);
            m_footer->setTextInteractionFlags(Qt::TextBrowserInteraction);
            connect(m_footer, &QLabel::linkActivated, this,
                    [this](const QString& link) { Desktop::openOrOffer(QUrl(link), this); });
        } else {
            m_footer->setTextFormat(Qt::PlainText);
        }
        layout->addWidget(m_footer);
    }
}

void PageSection::addRow(QWidget* row) {
    m_box->addRow(row);
}

QWidget* paddedRow(QWidget* content) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->addWidget(content, 1);
    return row;
}

QWidget* labeledRow(const QString& label, QWidget* content) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(12);
    auto* title = new SettingsText(label, FontRole::body, ColorRole::primaryText, row);
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    if (content) {
        content->setParent(row);
        layout->addWidget(content, 0, Qt::AlignVCenter);
    }
    return row;
}

SettingsText* noteText(const QString& text, QWidget* parent) {
    auto* note = new SettingsText(text, FontRole::caption, ColorRole::secondaryText, parent);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    return note;
}

SettingsText* valueText(const QString& text, QWidget* parent) {
    auto* value = new SettingsText(text, FontRole::body, ColorRole::secondaryText, parent);
    value->setTextFormat(Qt::PlainText);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return value;
}

QWidget* switchRow(const QString& label, const QString& objectName, bool isOn, QAbstractButton** toggle) {
    auto* control = new PeloxDesignSystem::BrandSwitch;
    control->setObjectName(objectName);
    control->setCheckable(true);
    control->setChecked(isOn);
    control->setAccessibleName(label);
    if (toggle) {
        *toggle = control;
    }
    return labeledRow(label, control);
}

namespace {

class SymbolTile final : public PeloxComponents::Themed<QWidget> {
public:
    SymbolTile(QString symbol, QColor tint, QWidget* parent)
        : Themed<QWidget>(parent), m_symbol(std::move(symbol)), m_tint(std::move(tint)) {
        setFixedSize(32, 32);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor background = m_tint;
        background.setAlphaF(0.15);
        QPainterPath path;
        const double radius = theme().corners().small();
        path.addRoundedRect(QRectF(rect()), radius, radius);
        painter.fillPath(path, background);
        const int glyph = 18;
        painter.drawPixmap(QPointF((width() - glyph) / 2.0, (height() - glyph) / 2.0),
                           Symbols::pixmap(m_symbol, glyph, m_tint, devicePixelRatioF()));
    }

private:
    QString m_symbol;
    QColor m_tint;
};

class DestructiveButton final : public PeloxComponents::Themed<QPushButton> {
public:
    DestructiveButton(const QString& title, std::optional<QString> symbol)
        : Themed<QPushButton>(title), m_symbol(std::move(symbol)) {
        themeDidChange();
    }

    // The theme's error colour, moved as little as it takes to read at
    // 4.5 to 1 on the button's face (a bright red on the dark theme's grey
    // face does not).
    QColor titleColour() const {
        // A flat button's title sits on the page, a bordered one's on its face.
        const QColor under = palette().color(isFlat() ? QPalette::Window : QPalette::Button);
        return PeloxComponents::readableText(theme().color(ColorRole::error), under);
    }

    void themeDidChange() override {
        const QColor error = titleColour();
        QPalette palette = this->palette();
        palette.setColor(QPalette::ButtonText, error);
        setPalette(palette);
        if (m_symbol) {
            setIcon(Symbols::icon(*m_symbol, error));
        }
        Themed<QPushButton>::themeDidChange();
    }

protected:
    // The application style writes every bordered button's title in the
    // primary text colour; this one draws the frame through the style and
    // its title (and symbol) itself, in the error colour.
    void paintEvent(QPaintEvent* event) override {
        if (isFlat()) {
            Themed<QPushButton>::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        QColor error = titleColour();
        if (!isEnabled()) {
            error.setAlphaF(error.alphaF() * theme().states().disabledOpacity());
        }
        const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        const QString label = option.fontMetrics.elidedText(text(), Qt::ElideRight, content.width());
        const int textWidth = option.fontMetrics.horizontalAdvance(label);
        const int iconWidth = icon().isNull() ? 0 : option.iconSize.width() + 4;
        int x = content.x() + (content.width() - textWidth - iconWidth) / 2;
        if (iconWidth > 0) {
            const QSize size = option.iconSize;
            icon().paint(&painter, QRect(QPoint(x, content.center().y() - size.height() / 2), size));
            x += iconWidth;
        }
        painter.setPen(error);
        painter.drawText(QRect(x, content.y(), textWidth + 1, content.height()), Qt::AlignVCenter | Qt::AlignLeft, label);
    }

private:
    std::optional<QString> m_symbol;
};

} // namespace

QPushButton* destructiveButton(const QString& title, const QString& objectName, std::optional<QString> symbol) {
    auto* button = new DestructiveButton(title, std::move(symbol));
    button->setObjectName(objectName);
    return button;
}

QWidget* tileRow(const QString& symbol, const QColor& tint, const QString& title, const QString& description,
                 QWidget* trailing) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(12);
    layout->addWidget(new SymbolTile(symbol, tint, row), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* heading = new SettingsText(title, FontRole::subheadline, ColorRole::primaryText, row);
    heading->setWeight(QFont::Medium);
    heading->setTextFormat(Qt::PlainText);
    texts->addWidget(heading);
    auto* detail = new SettingsText(description, FontRole::caption, ColorRole::secondaryText, row);
    detail->setTextFormat(Qt::PlainText);
    detail->setWordWrap(true);
    texts->addWidget(detail);
    layout->addLayout(texts, 1);
    if (trailing) {
        trailing->setParent(row);
        layout->addWidget(trailing, 0, Qt::AlignVCenter);
    }
    return row;
}

QPushButton* borderedButton(const QString& title, const QString& objectName, QWidget* parent) {
    auto* button = new QPushButton(title, parent);
    button->setObjectName(objectName);
    return button;
}

} // namespace SettingsKit

#include "moc_PageBuilding.cpp"
