#include "testing/Screens/ScreenCheck.h"

#include "testing/Screens/ButtonContrast.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "testing/Screens/PaintedText.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGraphicsEffect>
#include <QImage>
#include <QPixmap>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QRegion>
#include <QStyle>
#include <QTabBar>
#include <QTextEdit>
#include <QTextDocumentFragment>
#include <QTableView>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Screens::ScreenCheck {

namespace {

// One pixel of slack for rounding in the styles' own size hints.
constexpr int slack = 1;
// The rows of a table or tree read per view: the ones on screen at most.
constexpr int rowsPerView = 60;

const QString months = QStringLiteral("(?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)");
const QString longMonths =
    QStringLiteral("(?:January|February|March|April|June|July|August|September|October|November|December)");

struct Rule {
    QRegularExpression pattern;
    // Why a match is not a shown form; for money matches, checked further
    // by `money` below.
    QString problem;
};

const std::vector<Rule>& rules() {
    static const std::vector<Rule> all{
        {QRegularExpression(QStringLiteral(R"((?<![\w.,])\d[\d.,]*\s?\$(?![\w$]))")),
         QStringLiteral("a dollar sign after the amount (English writes \"$100,000\")")},
        {QRegularExpression(QStringLiteral(R"(\d\s%)")), QStringLiteral("a space before the percent sign")},
        {QRegularExpression(QStringLiteral(R"(\b\d{4}-\d{2}-\d{2}\b)")),
         QStringLiteral("an ISO date (shown dates read \"Jun 12, 2025\")")},
        {QRegularExpression(QStringLiteral(R"(\b\d{1,2}/\d{1,2}/\d{2,4}\b)")),
         QStringLiteral("a numeric date (shown dates read \"Jun 12, 2025\")")},
        {QRegularExpression(QStringLiteral(R"(\b\d{1,2}\.? %1\.? \d{4}\b)").arg(months)),
         QStringLiteral("a day before its month (English writes \"Jun 12, 2025\")")},
        {QRegularExpression(QStringLiteral(R"(\b%1 \d{1,2} \d{4}\b)").arg(months)),
         QStringLiteral("a date without the comma before its year")},
        {QRegularExpression(QStringLiteral(R"(\b%1 \d{1,2}\b)").arg(longMonths)),
         QStringLiteral("a month written out (shown dates use the short month)")},
        {QRegularExpression(QStringLiteral(R"((?<![\d:])(?:[01]\d|2[0-3]):[0-5]\d(?::[0-5]\d)?(?![\d:])(?![\s\x{00A0}\x{202F}]?[AaPp]\.?[Mm]))")),
         QStringLiteral("a 24-hour time (English writes \"2:05 PM\")")},
    };
    return all;
}

// Amounts with a leading dollar sign: grouped digits with no or two
// fraction digits, or a compact amount ("$1.2M").
const QRegularExpression& dollarAmount() {
    static const QRegularExpression pattern(QStringLiteral(R"((?<![\w$])[+\-\x{2212}]?\$\d(?:[\d,]*\d)?(?:\.\d+)?[KMB]?(?![\d]))"));
    return pattern;
}

bool shownMoney(const QString& amount, const QString& after) {
    static const QRegularExpression grouped(QStringLiteral(R"(^[+\-\x{2212}]?\$\d{1,3}(?:,\d{3})*(?:\.\d{2})?$)"));
    static const QRegularExpression compact(QStringLiteral(R"(^[+\-\x{2212}]?\$\d{1,3}(?:\.\d{1,2})?[KMB]$)"));
    static const QRegularExpression strike(QStringLiteral(R"(^\$\d{1,3}(?:,\d{3})*(?:\.\d{1,2})?$)"));
    if (grouped.match(amount).hasMatch() || compact.match(amount).hasMatch()) {
        return true;
    }
    // A strike shows up to two fraction digits ("SPY $452.5 Call").
    return strike.match(amount).hasMatch() &&
           (after.startsWith(QLatin1String(" Call")) || after.startsWith(QLatin1String(" Put")));
}

bool allowed(const QString& path, const QString& text) {
    struct Compiled {
        QRegularExpression where;
        QRegularExpression pattern;
    };
    static const std::vector<Compiled> compiled = [] {
        std::vector<Compiled> all;
        for (const auto& allowed : allowedPatterns()) {
            all.push_back({QRegularExpression(allowed.where),
                           QRegularExpression(QRegularExpression::anchoredPattern(allowed.pattern))});
        }
        return all;
    }();
    for (const auto& allowed : compiled) {
        if (allowed.pattern.match(text).hasMatch() &&
            (allowed.where.pattern().isEmpty() || allowed.where.match(path).hasMatch())) {
            return true;
        }
    }
    return false;
}

QString pathOf(const QWidget* widget, const QWidget* root) {
    QStringList names;
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        names.prepend(at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                                 : at->objectName());
        if (at == root) {
            break;
        }
    }
    return names.join(QLatin1Char('/'));
}

// The text as drawn: a label with a buddy, and every button, draws "&&" as
// "&" and leaves out the "&" that marks the shortcut letter.
QString withoutMnemonics(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        shown.append(text.at(i));
    }
    return shown;
}

QString shownText(const QLabel& label) {
    return label.buddy() != nullptr ? withoutMnemonics(label.text()) : label.text();
}

bool isRichText(const QLabel& label) {
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

std::optional<QString> labelFit(const QLabel& label) {
    if (isRichText(label) || label.text().isEmpty() || !label.pixmap().isNull()) {
        return std::nullopt;
    }
    const int margin = label.margin();
    const QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const QFontMetrics metrics(label.font());
    if (label.wordWrap()) {
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height() + slack) {
            return QStringLiteral("wrapped lines need %1 px of height, the label has %2").arg(needed).arg(label.height());
        }
        return std::nullopt;
    }
    const QStringList lines = shownText(label).split(QLatin1Char('\n'));
    int width = 0;
    for (const auto& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    if (width > area.width() + slack) {
        return QStringLiteral("needs %1 px of width, the label has %2").arg(width).arg(area.width());
    }
    const int height = static_cast<int>(lines.size()) * metrics.height();
    if (height > area.height() + slack + 2) {
        return QStringLiteral("needs %1 px of height, the label has %2").arg(height).arg(area.height());
    }
    return std::nullopt;
}

std::optional<QString> buttonFit(const QAbstractButton& button) {
    if (button.text().isEmpty()) {
        return std::nullopt;
    }
    if (const auto* tool = qobject_cast<const QToolButton*>(&button); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
        return std::nullopt;
    }
    int needed = button.sizeHint().width();
    if (qobject_cast<const QPushButton*>(&button) != nullptr) {
        // What the text and the icon take inside the bevel: the style's size
        // hint also widens a short push button to its preferred least width,
        // which cuts nothing.
        const QStyle* style = button.style();
        needed = QFontMetrics(button.font()).horizontalAdvance(withoutMnemonics(button.text())) +
                 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                      style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
        if (!button.icon().isNull()) {
            needed += button.iconSize().width() + 4;
        }
        needed = std::min(needed, button.sizeHint().width());
    }
    if (button.width() + slack < needed) {
        return QStringLiteral("needs %1 px of width, the button has %2").arg(needed).arg(button.width());
    }
    return std::nullopt;
}

// How many of a table's first text columns name its rows (a time, an
// instrument, a side) and so must read whole without a tooltip.
constexpr int leadingTextColumnCount = 2;

// The first text columns of a view, in the order shown: columns whose first
// row is not right-aligned (a right-aligned column holds figures).
std::vector<int> leadingTextColumns(const QAbstractItemView& view) {
    std::vector<int> columns;
    const QAbstractItemModel* model = view.model();
    if (model->rowCount(view.rootIndex()) == 0) {
        return columns;
    }
    const auto* table = qobject_cast<const QTableView*>(&view);
    const int count = model->columnCount(view.rootIndex());
    for (int visual = 0; visual < count && static_cast<int>(columns.size()) < leadingTextColumnCount; ++visual) {
        const int column = table ? table->horizontalHeader()->logicalIndex(visual) : visual;
        if (table && table->isColumnHidden(column)) {
            continue;
        }
        const QModelIndex index = model->index(0, column, view.rootIndex());
        const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        if (!(alignment & Qt::AlignRight) && !index.data(Qt::DisplayRole).toString().isEmpty()) {
            columns.push_back(column);
        }
    }
    return columns;
}

void checkView(const QAbstractItemView& view, const QWidget* root, std::vector<Finding>& findings) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) {
        return;
    }
    const QString path = pathOf(&view, root);
    // A table whose columns run past its right edge at the screen's size
    // hides its last column behind the scroll bar.
    if (const auto* table = qobject_cast<const QTableView*>(&view); table && table->horizontalHeader()->isVisible()) {
        const QHeaderView* header = table->horizontalHeader();
        int right = 0;
        for (int section = 0; section < header->count(); ++section) {
            if (!header->isSectionHidden(section)) {
                right = std::max(right, header->sectionViewportPosition(section) + header->sectionSize(section));
            }
        }
        const int shown = table->viewport()->width();
        if (header->offset() == 0 && right > shown + slack) {
            findings.push_back({path, model->headerData(header->logicalIndex(header->count() - 1), Qt::Horizontal).toString(),
                                QStringLiteral("cut: the columns need %1 px, the table shows %2").arg(right).arg(shown)});
        }
    }
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int rows = std::min(model->rowCount(view.rootIndex()), rowsPerView);
    const std::vector<int> leading = leadingTextColumns(view);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view.rootIndex());
            const QRect cell = view.visualRect(index);
            if (cell.isEmpty() || !view.viewport()->rect().intersects(cell) || view.indexWidget(index) != nullptr) {
                continue;
            }
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty()) {
                continue;
            }
            const QString cellPath = path + QStringLiteral("[%1,%2]").arg(row).arg(column);
            if (!allowed(cellPath, text)) {
                if (const auto problem = formatProblem(text)) {
                    findings.push_back({cellPath, text, *problem});
                }
            }
            // A column that elides its cells gives each its whole text as the
            // tooltip; the leading text columns, which name the row, must read whole.
            const bool names = std::find(leading.begin(), leading.end(), column) != leading.end();
            if (!names && index.data(Qt::ToolTipRole).toString().startsWith(text)) {
                continue;
            }
            const QVariant fontData = index.data(Qt::FontRole);
            const QFont font = fontData.isValid() ? fontData.value<QFont>() : view.font();
            // A view that wraps its texts shows a long one on more lines.
            if (view.property("wordWrap").toBool() && cell.height() >= 2 * QFontMetrics(font).height()) {
                continue;
            }
            int needed = QFontMetrics(font).horizontalAdvance(text.section(QLatin1Char('\n'), 0, 0)) + 2 * margin;
            if (index.data(Qt::DecorationRole).isValid()) {
                needed += view.iconSize().isValid() ? view.iconSize().width() + 4 : 20;
            }
            if (needed > cell.width() + slack) {
                findings.push_back({cellPath, text,
                                    QStringLiteral("the cell needs %1 px of width, its column shows %2")
                                        .arg(needed)
                                        .arg(cell.width())});
            }
        }
    }
}

// How the check reads what a widget paints: not at all (an item view's
// viewport, whose cells are read from the model, a surface the graphics
// card draws, the user's own words in an editor), its figures only (texts
// that scroll inside their widget, such as a line edit or a document, or
// that are meant to run past its edges), or its figures and whether each
// run stands inside what the widget may draw.
enum class PaintedReading { none, figures, figuresAndFit };

PaintedReading paintedReading(const QWidget& widget) {
    for (const char* surface : {"QOpenGLWidget", "QQuickWidget", "QWebEngineView", "QRhiWidget", "QCustomPlot"}) {
        if (widget.inherits(surface)) {
            return PaintedReading::none;
        }
    }
    if (QString::fromLatin1(widget.metaObject()->className()).startsWith(QLatin1String("QtWebEngineCore::"))) {
        return PaintedReading::none;
    }
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
        area != nullptr && area->viewport() == &widget) {
        if (qobject_cast<const QAbstractItemView*>(area) != nullptr) {
            return PaintedReading::none;
        }
        if (const auto* text = qobject_cast<const QTextEdit*>(area)) {
            return text->isReadOnly() ? PaintedReading::figures : PaintedReading::none;
        }
        if (const auto* text = qobject_cast<const QPlainTextEdit*>(area)) {
            return text->isReadOnly() ? PaintedReading::figures : PaintedReading::none;
        }
        return PaintedReading::figures;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        if (qobject_cast<const QAbstractSpinBox*>(widget.parentWidget()) != nullptr) {
            return PaintedReading::figuresAndFit;
        }
        return edit->isReadOnly() ? PaintedReading::figures : PaintedReading::none;
    }
    // A tab bar scrolls its tabs; the kit's artwork scatters words as a
    // background texture, running off its edges by design.
    if (qobject_cast<const QTabBar*>(&widget) != nullptr || widget.inherits("PeloxComponents::Kit::ArtworkView")) {
        return PaintedReading::figures;
    }
    return PaintedReading::figuresAndFit;
}

// Whether a run of text shows whole: the parts of the widget the painter
// could draw on while runs of this text stood here cover it (a progress bar
// paints its text twice, clipped once to the filled part and once to the
// rest).
bool paintedWhole(const PaintedText::Run& run, const std::vector<PaintedText::Run>& all) {
    QRegion room;
    for (const auto& other : all) {
        if (other.text == run.text && std::abs(other.rect.left() - run.rect.left()) < 0.5 &&
            std::abs(other.rect.top() - run.rect.top()) < 0.5) {
            room += other.drawable.toAlignedRect();
        }
    }
    const QRect shown = run.rect.toAlignedRect().adjusted(slack, slack + 2, -slack, -slack - 2);
    return shown.isEmpty() || QRegion(shown).subtracted(room).isEmpty();
}

// What a widget paints itself: its figures in their shown forms, each run
// of text inside the part of the widget it may draw on.
void checkPainted(QWidget& widget, const QWidget* root, std::vector<Finding>& findings) {
    const PaintedReading reading = paintedReading(widget);
    if (reading == PaintedReading::none) {
        return;
    }
    const QString path = pathOf(&widget, root);
    const std::vector<PaintedText::Run> runs = PaintedText::runs(widget);
    QStringList reported;
    for (const auto& run : runs) {
        if (reported.contains(run.text)) {
            continue;
        }
        if (reading == PaintedReading::figuresAndFit && !paintedWhole(run, runs)) {
            reported.append(run.text);
            findings.push_back({path, run.text,
                                QStringLiteral("cut: painted at x %1 to %2, y %3 to %4, the widget draws there at x %5 to %6, y %7 to %8")
                                    .arg(qRound(run.rect.left()))
                                    .arg(qRound(run.rect.right()))
                                    .arg(qRound(run.rect.top()))
                                    .arg(qRound(run.rect.bottom()))
                                    .arg(qRound(run.drawable.left()))
                                    .arg(qRound(run.drawable.right()))
                                    .arg(qRound(run.drawable.top()))
                                    .arg(qRound(run.drawable.bottom()))});
            continue;
        }
        if (!allowed(path, run.text)) {
            if (const auto problem = formatProblem(run.text)) {
                reported.append(run.text);
                findings.push_back({path, run.text, QStringLiteral("painted: ") + *problem});
            }
        }
    }
}

} // namespace

const std::vector<AllowedPattern>& allowedPatterns() {
    // Each line is a text a screen shows as it stands.
    static const std::vector<AllowedPattern> patterns{
        // Run and file identifiers carry their date stamps.
        {{}, QStringLiteral(R"(.*\b\d{4}-\d{2}-\d{2}[T_]\d{2}[-:]?\d{2}.*)")},
        // Market hours as a range in the session banner.
        {{}, QStringLiteral(R"(.*9:30 AM.*4:00 PM.*)")},
        // A night of the research loop is named by its tag, a day stamp.
        {{}, QStringLiteral(R"(.*\bnight \d{4}-\d{2}-\d{2}\b.*)")},
        {{}, QStringLiteral(R"(.*\bnight · \d{4}-\d{2}-\d{2}\b.*)")},
        {QStringLiteral("autoResearch"), QStringLiteral(R"(\d{4}-\d{2}-\d{2})")},
        // A research trade's entry and exit as minutes of the session clock
        // ("09:35 → 10:02 · $1.25 → $1.80 · target").
        {{}, QStringLiteral(R"(\d{2}:\d{2} → \d{2}:\d{2} · .*)")},
        // A stock study's declared history: its first and last day as the
        // study's configuration writes them.
        {QStringLiteral("(stockRow-History/value|previewRows/.*)$"),
         QStringLiteral(R"(\d{4}-\d{2}-\d{2} to \d{4}-\d{2}-\d{2})")},
        // The payment cards of the container previews' sample pages, by
        // their last four digits: a card, not an account number.
        {QStringLiteral("preview"), QStringLiteral(R"((Visa |Mastercard )?\*{4}\d{4})")},
        // A stock study's signal table names each observation by the time of
        // day of its UTC time stamp, cut from the stamp.
        {QStringLiteral(R"(stockSignalTable\[\d+,0\]$)"), QStringLiteral(R"(\d{2}:\d{2}:\d{2})")},
        // Its price and indicator charts mark their time axis the same way,
        // in hours and minutes, under a subtitle that says the time is UTC;
        // its sessions are named by their day stamps.
        {QStringLiteral(R"(stock(Price|Indicator)Chart$)"), QStringLiteral(R"(\d{2}:\d{2})")},
        {QStringLiteral(R"(stockSessionPicker$)"), QStringLiteral(R"(\d{4}-\d{2}-\d{2})")},
        // The card kit's sample bank account and payment card show their
        // numbers masked as the cards' data has them.
        {QStringLiteral(R"((accountNumber|CardGridCards::CardText)$)"), QStringLiteral(R"(\x{2022}+ \d{4})")},
        // A countdown's minutes and seconds.
        {QStringLiteral(R"(timerRing$)"), QStringLiteral(R"(\d{1,2}:\d{2})")},
        // A PDF page is a file: its texts are written without the locale.
        {QStringLiteral(R"(reportPagesPreview$)"), QStringLiteral(".*")},
        // The design showcase's specimen pages show the sample texts of the
        // design they present, dates and times as that design writes them.
        {QStringLiteral(R"(/showcase\.page/)"), QStringLiteral(".*")},
    };
    return patterns;
}

std::optional<QString> formatProblem(const QString& text) {
    for (const auto& rule : rules()) {
        if (rule.pattern.match(text).hasMatch()) {
            return rule.problem;
        }
    }
    // Account numbers are shown one way: three bullets and the last four
    // digits ("•••5678"), as the account number mask writes them.
    static const QRegularExpression masked(QStringLiteral(R"((?<![*\x{2022}\x{25CF}])(?:\*{2,}|\x{2022}{2,}|\x{25CF}{2,})(\s?)[0-9]{2,})"));
    static const QRegularExpression shownMask(QStringLiteral("^\\x{2022}{3}[0-9]{4}$"));
    auto maskedNumbers = masked.globalMatch(text);
    while (maskedNumbers.hasNext()) {
        const auto match = maskedNumbers.next();
        if (!shownMask.match(match.captured()).hasMatch()) {
            return QStringLiteral("an account number masked \"%1\" (shown masks read \"\u2022\u2022\u20225678\")")
                .arg(match.captured());
        }
    }
    auto amounts = dollarAmount().globalMatch(text);
    while (amounts.hasNext()) {
        const auto match = amounts.next();
        if (!shownMoney(match.captured(), text.mid(match.capturedEnd()))) {
            return QStringLiteral("money written \"%1\" (shown money reads \"$1,840\" or \"$1,840.00\")")
                .arg(match.captured());
        }
    }
    return std::nullopt;
}

// Where a text reaches past the side of a side pane read downwards (a pane of
// a splitter that scrolls down and whose content follows its width: a form
// wider than its inspector): the reader sees it only after scrolling
// sideways as well. A row of items that scrolls only across (a horizontal
// stack), or content of a width of its own, is meant to.
std::optional<QString> paneFit(const QWidget& widget) {
    for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
        const auto* area = qobject_cast<const QScrollArea*>(parent->parentWidget());
        if (!area || area->viewport() != parent) {
            continue;
        }
        // Only a pane whose content follows its width, that scrolls down, beside others.
        bool besideOthers = false;
        for (const QWidget* up = area->parentWidget(); up && !besideOthers; up = up->parentWidget()) {
            besideOthers = qobject_cast<const QSplitter*>(up) != nullptr;
        }
        if (!besideOthers || !area->widgetResizable() || area->verticalScrollBar()->maximum() <= 0) {
            return std::nullopt;
        }
        const QRect inPane(widget.mapTo(parent, QPoint(0, 0)), widget.size());
        if (inPane.left() < -slack || inPane.right() + 1 > parent->width() + slack) {
            return QStringLiteral("reaches past its pane: x %1 to %2, the pane shows 0 to %3")
                .arg(inPane.left())
                .arg(inPane.right() + 1)
                .arg(parent->width());
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::vector<Finding> check(QWidget* root) {
    std::vector<Finding> findings;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0) {
            continue;
        }
        QString text;
        std::optional<QString> fit;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = isRichText(*label) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : shownText(*label);
            fit = labelFit(*label);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = withoutMnemonics(button->text());
            fit = buttonFit(*button);
        } else if (const auto* themed = qobject_cast<const PeloxComponents::ThemedText*>(widget)) {
            // One line in the theme's font, clipped at the widget's edge.
            text = themed->text();
            if (!text.isEmpty() && themed->sizeHint().width() > themed->width() + slack) {
                fit = QStringLiteral("needs %1 px of width, the text has %2").arg(themed->sizeHint().width()).arg(themed->width());
            }
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            checkView(*view, root, findings);
            continue;
        } else {
            checkPainted(*widget, root, findings);
            continue;
        }
        if (text.isEmpty()) {
            continue;
        }
        const QString path = pathOf(widget, root);
        if (!fit) {
            fit = paneFit(*widget);
        }
        if (fit) {
            findings.push_back({path, text, QStringLiteral("cut: ") + *fit});
        }
        if (!allowed(path, text)) {
            if (const auto problem = formatProblem(text)) {
                findings.push_back({path, text, *problem});
            }
        }
    }
    auto contrast = checkContrast(root);
    findings.insert(findings.end(), contrast.begin(), contrast.end());
    return findings;
}

namespace {

// A surface whose pixels the graphics card or a web engine draws: its texts
// are not the widget's to read.
bool drawnElsewhere(const QWidget& widget) {
    for (const char* surface : {"QOpenGLWidget", "QQuickWidget", "QWebEngineView", "QRhiWidget", "QCustomPlot"}) {
        if (widget.inherits(surface)) {
            return true;
        }
    }
    return QString::fromLatin1(widget.metaObject()->className()).startsWith(QLatin1String("QtWebEngineCore::"));
}

// Widgets that show a document or another design as it stands: a PDF page
// as the file prints it, the design showcase's specimen pages in the design
// they present.
const std::vector<QRegularExpression>& exemptFromContrast() {
    static const std::vector<QRegularExpression> where{
        QRegularExpression(QStringLiteral(R"(reportPagesPreview$)")),
        QRegularExpression(QStringLiteral(R"(/showcase\.page/)")),
    };
    return where;
}

// A widget drawn through a graphics effect (a banner fading in) shows
// colours the effect composes, which its pen does not tell: it is read
// without its effect, by the pixels of the screen as drawn, only once the
// effect is gone.
bool drawnThroughEffect(const QWidget* widget, const QWidget* root) {
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (at->graphicsEffect() != nullptr && at->graphicsEffect()->isEnabled()) {
            return true;
        }
        if (at == root) {
            break;
        }
    }
    return false;
}

QString contrastProblem(const ButtonContrast& reading, double minimum) {
    return QStringLiteral("text contrast %1 : 1 (%2 on %3), under %4 : 1")
        .arg(reading.ratio, 0, 'f', 2)
        .arg(reading.text.name(QColor::HexRgb).toUpper(), reading.fill.name(QColor::HexRgb).toUpper())
        .arg(minimum, 0, 'f', 1);
}

} // namespace

std::vector<Finding> checkContrast(QWidget* root) {
    std::vector<Finding> findings;
    // The screen as drawn, once. At twice the size a small title's stems
    // cover whole pixels in its own colour, which the button measure reads;
    // at the screen's own size a thin one shows only blends and reads
    // lighter than it is.
    QPixmap pixels(root->size() * 2);
    pixels.setDevicePixelRatio(2);
    pixels.fill(Qt::transparent);
    root->render(&pixels);
    QImage drawn = pixels.toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = 2;
    const auto onScreen = [&](const QWidget* widget, const QRectF& rect) {
        const QPointF at = QPointF(widget->mapTo(root, QPoint(0, 0))) + rect.topLeft();
        return QRectF(at * scale, rect.size() * scale).toAlignedRect();
    };
    // Filled buttons are read by their face (below); their text is not read again.
    QList<const QWidget*> readAsButtons;
    for (auto* button : root->findChildren<QAbstractButton*>()) {
        const QString text = withoutMnemonics(button->text());
        if (text.isEmpty() || !button->isVisible() || button->width() <= 0) {
            continue;
        }
        const auto reading = measureButtonContrast(drawn, onScreen(button, QRectF(button->rect())));
        // A grey disabled button is exempt, as WCAG exempts inactive
        // controls; a primary one dimmed while its form is incomplete keeps
        // its colour and is still read as the screen's action.
        if (!reading || !(isPrimaryReading(*reading) || isDestructiveReading(*reading))) {
            continue;
        }
        readAsButtons.append(button);
        const bool measured = button->isEnabled() || isPrimaryReading(*reading);
        if (measured && reading->ratio < minimumTextContrast) {
            findings.push_back({pathOf(button, root), text, contrastProblem(*reading, minimumTextContrast)});
        }
    }
    // Every other text as painted: its pen against the colour most of the
    // ground under it shows. Text of a disabled control is exempt; the part
    // of a text that another widget covers or its parent clips is not read.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->width() <= 0 || widget->height() <= 0 ||
            readAsButtons.contains(widget) || drawnElsewhere(*widget) || drawnThroughEffect(widget, root)) {
            continue;
        }
        const QRegion visible = widget->visibleRegion();
        if (visible.isEmpty()) {
            continue;
        }
        const QString path = pathOf(widget, root);
        if (std::any_of(exemptFromContrast().cbegin(), exemptFromContrast().cend(),
                        [&path](const QRegularExpression& where) { return where.match(path).hasMatch(); })) {
            continue;
        }
        QStringList reported;
        const std::vector<PaintedText::Run> runs = PaintedText::runs(*widget);
        for (std::size_t index = 0; index < runs.size(); ++index) {
            const auto& run = runs[index];
            if (!run.colour.isValid() || run.colour.alpha() == 0 || reported.contains(run.text)) {
                continue;
            }
            // A text painted again over itself (a shadow, then the text) reads
            // as the last one painted.
            const bool paintedOver = std::any_of(runs.begin() + static_cast<std::ptrdiff_t>(index) + 1, runs.end(),
                                                 [&run](const PaintedText::Run& later) {
                                                     return later.text == run.text &&
                                                            std::abs(later.rect.left() - run.rect.left()) <= 3 &&
                                                            std::abs(later.rect.top() - run.rect.top()) <= 3;
                                                 });
            if (paintedOver) {
                continue;
            }
            const QRect shown = (run.rect & run.drawable).toAlignedRect();
            const QRegion seen = visible.intersected(shown);
            long long seenArea = 0;
            for (const QRect& part : seen) {
                seenArea += static_cast<long long>(part.width()) * part.height();
            }
            if (shown.isEmpty() || seenArea * 2 < static_cast<long long>(shown.width()) * shown.height()) {
                continue;
            }
            const auto reading = measureTextContrast(drawn, onScreen(widget, QRectF(seen.boundingRect())), run.colour);
            const double minimum = isLargeText(run.pixelSize, run.bold) ? minimumLargeTextContrast : minimumTextContrast;
            if (reading && reading->ratio < minimum) {
                reported.append(run.text);
                findings.push_back({path, run.text, contrastProblem(*reading, minimum)});
            }
        }
    }
    return findings;
}

} // namespace Screens::ScreenCheck
