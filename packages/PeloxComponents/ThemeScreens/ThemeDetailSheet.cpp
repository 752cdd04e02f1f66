/*
 * Builds the whole sheet in its constructor: a title bar and an action column that stay in place,
 * with the scrolling details between them. Choices leave as signals and the owner answers through
 * showStatus(), while the export runs here and reports through the same status line. TagChips
 * works out its rows in one function that serves both layout and painting, so the height it asks
 * for matches what it draws.
 */
#include "PeloxComponents/ThemeScreens/ThemeDetailSheet.h"

#include "PeloxComponents/DesignTokens/TokenBasedTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxComponents/ThemeMarketplace/ThemeExporter.h"
#include "PeloxComponents/ThemeScreens/MarketplaceParts.h"
#include "PeloxComponents/ThemeScreens/ThemePreviewRenderer.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace PeloxComponents {

using namespace Symbols::Literals;

namespace {

QFrame* detailDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

// The text can be selected with the mouse, so a name or description can be copied from the sheet.
// Wrapping is off unless asked for, which suits the short captions.
QLabel* detailLabel(const QString& text, QFont font, QWidget* parent, bool wrap = false) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setWordWrap(wrap);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// The height-for-width flag tells the parent layout that this widget's height follows from its
// width, so narrowing the sheet gives the chips more rows instead of cutting them off.
TagChips::TagChips(QStringList tags, QWidget* parent) : Themed<QWidget>(parent), m_tags(std::move(tags)) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Places the chips left to right and starts a new row when the next one would pass the right edge.
// A chip is its text plus 16, but at least 72 wide. For a width of 200 and texts of 40, 80 and 50,
// the chips are 72, 96 and 72 wide: the first two start at 0 and 78, and the third would end at
// 252, so it opens the second row. The result holds one rectangle per tag, in the same order.
QList<QRectF> TagChips::chipRects(double width) const {
    const QFontMetricsF metrics(theme().font(FontRole::caption2));
    QList<QRectF> rects;
    double x = 0;
    double y = 0;
    const double height = metrics.height() + 8;
    for (const QString& tag : m_tags) {
        const double chipWidth = std::max(72.0, metrics.horizontalAdvance(tag) + 16);
        // The first chip of a row never wraps, however wide it is; without the x > 0 test, an
        // overlong first tag would leave an empty row above itself.
        if (x > 0 && x + chipWidth > width) {
            x = 0;
            y += height + 6;
        }
        // The rectangle is cut to the available width, but x below advances by the uncut width, so
        // whatever follows an overlong chip moves to the next row.
        rects.append(QRectF(x, y, std::min(chipWidth, width), height));
        x += chipWidth + 6;
    }
    return rects;
}

// Rows only grow downwards, so the last chip's bottom is the full height. With a font height of
// 14, two rows of 22 and a gap of 6 give 50. Rounding up keeps a fractional last row from being
// cut, and no tags means no height.
int TagChips::heightForWidth(int width) const {
    const auto rects = chipRects(width);
    return rects.isEmpty() ? 0 : static_cast<int>(std::ceil(rects.last().bottom()));
}

// 320 is only a nominal width for the hint; the real height comes from heightForWidth() once the
// layout knows the width.
QSize TagChips::sizeHint() const {
    return {320, heightForWidth(320)};
}

// Recomputes the rectangles for the current width, so a resize needs no cached layout to be
// refreshed. The index into the rectangles is also the index into m_tags.
void TagChips::paintEvent(QPaintEvent*) {
    const ResolvedTheme& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(resolved.font(FontRole::caption2));
    const QColor brand = resolved.color(ColorRole::brandPrimary);
    QColor fill = brand;
    fill.setAlphaF(0.1F);
    const auto rects = chipRects(width());
    const QFontMetricsF metrics(painter.font());
    for (qsizetype i = 0; i < rects.size(); ++i) {
        QPainterPath path;
        path.addRoundedRect(rects.at(i), 4, 4);
        painter.fillPath(path, fill);
        painter.setPen(brand);
        // A chip normally has 16 to spare around its text, so this limit shortens only a tag whose
        // chip was cut to the widget's width.
        painter.drawText(rects.at(i), Qt::AlignCenter, metrics.elidedText(m_tags.at(i), Qt::ElideRight, rects.at(i).width() - 8));
    }
}

// Fonts, icons and button states are set once from the arguments and the theme found here. The
// active state is not updated later, so an owner that applies the theme has to close or replace
// the sheet.
ThemeDetailSheet::ThemeDetailSheet(MarketplaceThemeEntry entry, bool isActive, QWidget* parent)
    : QWidget(parent), m_entry(std::move(entry)), m_isActive(isActive) {
    setObjectName(QStringLiteral("themeDetailSheet"));
    const ResolvedTheme& resolved = resolvedTheme(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(16, 12, 16, 12);
    bar->addWidget(new ThemedText(tr("Theme Details"), FontRole::headline, ColorRole::primaryText, this));
    bar->addStretch();
    auto* done = new QPushButton(tr("Done"), this);
    done->setObjectName(QStringLiteral("themeDetailDone"));
    // Escape clicks the button, so the keyboard and the mouse both leave through doneRequested().
    done->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(done, &QPushButton::clicked, this, &ThemeDetailSheet::doneRequested);
    bar->addWidget(done);
    outer->addLayout(bar);
    outer->addWidget(detailDivider(this));

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto* preview = new ThemePreviewRenderer(content);
    preview->setObjectName(QStringLiteral("themeDetailPreview"));
    // The theme is set on the preview widget alone; setting it on the content or the sheet would
    // aim it at the surrounding labels and buttons too.
    setTheme(preview, TokenBasedTheme::make(m_entry.tokenFile));
    column->addWidget(preview);

    QFont title = resolved.font(FontRole::title2);
    title.setBold(true);
    auto* name = detailLabel(m_entry.name, title, content, true);
    name->setObjectName(QStringLiteral("themeDetailName"));
    column->addWidget(name);
    auto* description = detailLabel(m_entry.description, resolved.font(FontRole::body), content, true);
    description->setObjectName(QStringLiteral("themeDetailDescription"));
    column->addWidget(description);
    column->addWidget(detailDivider(content));

    auto* categoryRow = new QHBoxLayout;
    QFont captionBold = resolved.font(FontRole::caption);
    captionBold.setWeight(QFont::DemiBold);
    categoryRow->addWidget(detailLabel(tr("Category"), captionBold, content));
    categoryRow->addStretch();
    auto* category = detailLabel(marketplaceCategoryTitle(m_entry.category), resolved.font(FontRole::caption), content);
    category->setObjectName(QStringLiteral("themeDetailCategory"));
    categoryRow->addWidget(category);
    column->addLayout(categoryRow);

    // Without tags both the heading and the chips are left out, so no heading stands over an empty
    // space. Code that looks these two up by object name must expect to find nothing.
    if (!m_entry.tags.isEmpty()) {
        auto* tagsTitle = detailLabel(tr("Tags"), captionBold, content);
        tagsTitle->setObjectName(QStringLiteral("themeDetailTagsTitle"));
        column->addWidget(tagsTitle);
        auto* tags = new TagChips(m_entry.tags, content);
        tags->setObjectName(QStringLiteral("themeDetailTags"));
        column->addWidget(tags);
    }
    column->addWidget(detailLabel(tr("Brand Colors"), captionBold, content));
    // This builds the swatches from the token file again instead of taking them from the caller;
    // the strip is 40 high.
    column->addWidget(new SwatchStrip(themeSwatches(m_entry), 40, content));
    column->addStretch();
    // The content is handed over only after its layout is set, as QScrollArea requires for the
    // widget to be sized properly. The scroll area owns it from here on.
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);
    outer->addWidget(detailDivider(this));

    auto* actions = new QVBoxLayout;
    actions->setContentsMargins(16, 12, 16, 12);
    actions->setSpacing(12);
    auto* apply = new QPushButton(this);
    apply->setObjectName(QStringLiteral("themeDetailApply"));
    // For the applied theme the button only states the fact: it is disabled and has no connection.
    // Otherwise it is the default button, so Enter in a dialog triggers it, and its click passes
    // on the sheet's own entry.
    if (m_isActive) {
        apply->setText(tr("Currently Applied"));
        apply->setIcon(Symbols::icon(QString::fromLatin1("checkmark.circle.fill"_symbol), resolved.color(ColorRole::success)));
        apply->setEnabled(false);
    } else {
        apply->setText(tr("Apply Theme"));
        apply->setIcon(Symbols::icon(QString::fromLatin1("checkmark"_symbol), resolved.color(ColorRole::onButtonPrimary)));
        apply->setDefault(true);
        connect(apply, &QPushButton::clicked, this, [this] { emit applyRequested(m_entry); });
    }
    actions->addWidget(apply);
    auto* exportButton = new QPushButton(tr("Export JSON"), this);
    exportButton->setObjectName(QStringLiteral("themeDetailExport"));
    exportButton->setIcon(Symbols::icon(QString::fromLatin1("square.and.arrow.up"_symbol), resolved.color(ColorRole::primaryText)));
    connect(exportButton, &QPushButton::clicked, this, [this] { exportToClipboard(); });
    actions->addWidget(exportButton);
    // Hidden until there is something to say, so an empty status line takes no room under the
    // buttons.
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("themeDetailStatus"));
    m_status->setWordWrap(true);
    m_status->hide();
    actions->addWidget(m_status);
    outer->addLayout(actions);
}

// The colour is looked up on each call and set on this label's palette only, so an error followed
// by a success does not stay in the error colour. An empty text hides the line again.
void ThemeDetailSheet::showStatus(const QString& text, bool isError) {
    const ResolvedTheme& resolved = resolvedTheme(this);
    QPalette palette = m_status->palette();
    palette.setColor(QPalette::WindowText, resolved.color(isError ? ColorRole::error : ColorRole::secondaryText));
    m_status->setPalette(palette);
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

QString ThemeDetailSheet::statusText() const {
    return m_status->text();
}

bool ThemeDetailSheet::exportToClipboard() {
    // Encoding comes before any use of the clipboard, so a failure leaves the user's current
    // clipboard content alone and only shows the error.
    const auto text = ThemeExporter::exportString(m_entry.tokenFile);
    if (!text) {
        showStatus(text.error(), true);
        return false;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(*text);
    showStatus(tr("The theme's JSON is on the clipboard."), false);
    return true;
}

} // namespace PeloxComponents

#include "moc_ThemeDetailSheet.cpp"
