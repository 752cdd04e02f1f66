#include "PeloxComponents/Kit/Themed/Containers/ContainerPreviews.h"

#include "PeloxComponents/Kit/Themed/Containers/ThemedContentUnavailableView.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedDisclosureGroup.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedForEach.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedForm.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedGrid.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedGroupBox.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedLazyGrids.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedLazyStacks.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedList.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedOutlineGroup.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedScrollView.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedSection.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedViewThatFits.h"
#include "PeloxComponents/Kit/Themed/Gauges/ThemedTimelineView.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QUuid>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// The platform's default padding.
constexpr int previewPadding = 16;

// A text on a rounded fill of a fixed colour, as the sample rows draw.
class PreviewChip final : public QWidget {
public:
    PreviewChip(const QString& text, QColor fill, double radius, int padding, Qt::Alignment alignment,
                QWidget* parent = nullptr)
        : QWidget(parent), m_fill(fill), m_radius(radius) {
        setObjectName(QStringLiteral("preview.chip"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(padding, padding, padding, padding);
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(alignment);
        column->addWidget(label);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill);
        painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    }

private:
    QColor m_fill;
    double m_radius;
};

// A view on a rounded fill of a fixed colour, padded.
class PreviewPanel final : public QWidget {
public:
    PreviewPanel(QWidget* content, QColor fill, double radius, int padding, QWidget* parent = nullptr)
        : QWidget(parent), m_fill(fill), m_radius(radius) {
        setObjectName(QStringLiteral("preview.panel"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(padding, padding, padding, padding);
        column->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill);
        painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    }

private:
    QColor m_fill;
    double m_radius;
};

QColor previewTint(Qt::GlobalColor color, double opacity) {
    QColor tint(color);
    tint.setAlphaF(static_cast<float>(opacity));
    return tint;
}

QString previewItemText(const char* key, int index) { return QObject::tr(key).arg(QLocale().toString(index)); }

QWidget* previewHeadline(const QString& text, QWidget* parent = nullptr) {
    return new ThemedText(text, FontRole::headline, ColorRole::secondaryText, parent);
}

QLabel* previewSymbol(const QString& symbol, const QColor& color, int side) {
    auto* label = new QLabel;
    label->setPixmap(Symbols::pixmap(symbol, side, color, label->devicePixelRatioF()));
    label->setFixedSize(side, side);
    return label;
}

// A page: the samples on the theme's primary background.
QWidget* previewSurface(QWidget* content, int padding = 0) {
    auto* page = new ThemedSurface(ColorRole::primaryBackground);
    page->setObjectName(QStringLiteral("preview.page"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(padding, padding, padding, padding);
    column->addWidget(content);
    return page;
}

// A vertical scroll view around a padded column.
QWidget* previewScrollingColumn(int spacing, const std::function<void(QVBoxLayout*)>& fill) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("preview.scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(spacing);
    fill(column);
    column->addStretch(1);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

struct PreviewForEachItem {
    QUuid id;
    QString title;
    QString subtitle;
    QString icon;
};

const std::vector<PreviewForEachItem>& previewForEachItems() {
    static const std::vector<PreviewForEachItem> items = {
        {QUuid::createUuid(), QObject::tr("Dashboard"), QObject::tr("Overview and stats"), QString::fromLatin1("chart.bar.fill"_symbol)},
        {QUuid::createUuid(), QObject::tr("Messages"), QObject::tr("12 unread"), QString::fromLatin1("envelope.fill"_symbol)},
        {QUuid::createUuid(), QObject::tr("Calendar"), QObject::tr("Upcoming events"), QString::fromLatin1("calendar"_symbol)},
        {QUuid::createUuid(), QObject::tr("Tasks"), QObject::tr("5 pending"), QString::fromLatin1("checklist"_symbol)},
        {QUuid::createUuid(), QObject::tr("Settings"), QObject::tr("Preferences"), QString::fromLatin1("gear"_symbol)},
    };
    return items;
}

struct PreviewListItem {
    QUuid id;
    QString title;
    QString subtitle;
    QString icon;
};

const std::vector<PreviewListItem>& previewListItems() {
    static const std::vector<PreviewListItem> items = {
        {QUuid::createUuid(), QObject::tr("Inbox"), QObject::tr("12 messages"), QString::fromLatin1("tray.fill"_symbol)},
        {QUuid::createUuid(), QObject::tr("Sent"), QObject::tr("45 messages"), QString::fromLatin1("paperplane.fill"_symbol)},
        {QUuid::createUuid(), QObject::tr("Drafts"), QObject::tr("3 messages"), QString::fromLatin1("doc.text.fill"_symbol)},
        {QUuid::createUuid(), QObject::tr("Archive"), QObject::tr("127 messages"), QString::fromLatin1("archivebox.fill"_symbol)},
        {QUuid::createUuid(), QObject::tr("Trash"), QObject::tr("8 messages"), QString::fromLatin1("trash.fill"_symbol)},
    };
    return items;
}

struct PreviewFileItem {
    QUuid id;
    QString name;
    bool isFolder;
    std::optional<QString> size;
    std::optional<std::vector<PreviewFileItem>> children;
};

PreviewFileItem previewFile(const char* name, const char* size) {
    return {QUuid::createUuid(), QString::fromUtf8(name), false, QString::fromUtf8(size), std::nullopt};
}

PreviewFileItem previewFolder(const char* name, std::vector<PreviewFileItem> children) {
    return {QUuid::createUuid(), QString::fromUtf8(name), true, std::nullopt, std::move(children)};
}

const std::vector<PreviewFileItem>& previewFiles() {
    static const std::vector<PreviewFileItem> files = {
        previewFolder("Documents", {previewFile("Resume.pdf", "125 KB"), previewFile("Cover Letter.docx", "48 KB"),
                                    previewFolder("Projects", {previewFile("Project A.sketch", "2.3 MB"),
                                                               previewFile("Project B.psd", "15.7 MB")})}),
        previewFolder("Pictures", {previewFolder("Vacation", {previewFile("Beach.jpg", "3.2 MB"),
                                                              previewFile("Sunset.jpg", "2.8 MB")}),
                                   previewFile("Family.jpg", "1.9 MB")}),
        previewFolder("Music", {previewFile("Playlist 1.m3u", "12 KB"), previewFile("Song.mp3", "4.5 MB")}),
    };
    return files;
}

struct PreviewPerson {
    QUuid id;
    QString name;
    int age;
    QString email;
    QString department;
};

const std::vector<PreviewPerson>& previewPeople() {
    static const std::vector<PreviewPerson> people = {
        {QUuid::createUuid(), QStringLiteral("Ada Brennan"), 28, QStringLiteral("ada@example.com"), QObject::tr("Engineering")},
        {QUuid::createUuid(), QStringLiteral("Bruno Castell"), 35, QStringLiteral("bruno@example.com"), QObject::tr("Design")},
        {QUuid::createUuid(), QStringLiteral("Clara Duval"), 42, QStringLiteral("clara@example.com"), QObject::tr("Marketing")},
        {QUuid::createUuid(), QStringLiteral("Dmitri Evans"), 31, QStringLiteral("dmitri@example.com"), QObject::tr("Sales")},
        {QUuid::createUuid(), QStringLiteral("Elena Fischer"), 26, QStringLiteral("elena@example.com"), QObject::tr("Engineering")},
        {QUuid::createUuid(), QStringLiteral("Farid Grant"), 39, QStringLiteral("farid@example.com"), QObject::tr("HR")},
        {QUuid::createUuid(), QStringLiteral("Greta Holm"), 33, QStringLiteral("greta@example.com"), QObject::tr("Finance")},
        {QUuid::createUuid(), QStringLiteral("Hugo Ibarra"), 45, QStringLiteral("hugo@example.com"), QObject::tr("Operations")},
    };
    return people;
}

// A numbered cell of the lazy grids: the index over a 30 % tint.
QWidget* previewNumberedCell(int index, Qt::GlobalColor color, std::optional<int> width, std::optional<int> height) {
    auto* cell = new PreviewChip(QLocale().toString(index), previewTint(color, 0.3), 8, 0, Qt::AlignCenter);
    // Free along the other axis: the cell takes its line's length there.
    cell->setSizePolicy(width ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                        height ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    if (width) {
        cell->setFixedWidth(*width);
    }
    if (height) {
        cell->setFixedHeight(*height);
    }
    return cell;
}

QCheckBox* previewToggle(const QString& title, bool on) {
    auto* toggle = new QCheckBox(title);
    toggle->setChecked(on);
    return toggle;
}

QWidget* previewTexts(const QStringList& texts, int spacing) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    for (const QString& text : texts) {
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        column->addWidget(label);
    }
    return box;
}

QWidget* previewWidgets(const QList<QWidget*>& widgets, int spacing) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    for (QWidget* widget : widgets) {
        column->addWidget(widget);
    }
    return box;
}

} // namespace

QWidget* makeThemedForEachPreview() {
    return previewSurface(previewScrollingColumn(8, [](QVBoxLayout* column) {
        // The rows stand in the page's column, the theme's small spacing apart.
        column->addWidget(new ThemedForEach<PreviewForEachItem>(
            previewForEachItems(), ThemedForEachTheme::default_(),
            [](const PreviewForEachItem& item) -> QWidget* {
                return new PreviewChip(item.title, previewTint(Qt::blue, 0.1), 0, previewPadding,
                                       Qt::AlignLeft | Qt::AlignVCenter);
            },
            Qt::Vertical, SpacingStep::small));
    }));
}

QWidget* makeThemedLazyHGridPreview() {
    auto* grid = new ThemedLazyHGrid(ThemedLazyHGridTheme::twoRows());
    grid->widget()->layout()->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    for (int index = 0; index < 20; ++index) {
        grid->addCell(previewNumberedCell(index, Qt::blue, 100, std::nullopt));
    }
    grid->setFixedHeight(300);
    return previewSurface(grid);
}

QWidget* makeThemedLazyHStackPreview() {
    auto* stack = new ThemedLazyHStack(ThemedLazyHStackTheme::default_());
    for (int index = 0; index < 50; ++index) {
        stack->addView(new PreviewChip(previewItemText("Item %1", index), previewTint(Qt::blue, 0.1), 8, previewPadding,
                                       Qt::AlignCenter));
    }
    return previewSurface(stack);
}

QWidget* makeThemedLazyVGridPreview() {
    auto* grid = new ThemedLazyVGrid(ThemedLazyVGridTheme::twoColumns());
    grid->widget()->layout()->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    for (int index = 0; index < 20; ++index) {
        grid->addCell(previewNumberedCell(index, Qt::blue, std::nullopt, 100));
    }
    return previewSurface(grid);
}

QWidget* makeThemedLazyVStackPreview() {
    // Full-width rows: the stack's views fill across it.
    ThemedLazyVStackTheme stackTheme = ThemedLazyVStackTheme::default_();
    stackTheme.alignment = Qt::Alignment();
    auto* stack = new ThemedLazyVStack(stackTheme);
    for (int index = 0; index < 50; ++index) {
        stack->addView(new PreviewChip(previewItemText("Item %1", index), previewTint(Qt::blue, 0.1), 8, previewPadding,
                                       Qt::AlignCenter));
    }
    return previewSurface(stack);
}

QWidget* makeThemedListPreview() {
    return previewSurface(new ThemedList<PreviewListItem>(previewListItems(), ThemedListTheme::default_(),
                                                          [](const PreviewListItem& item) {
                                                              return ThemedListRow{item.title, std::nullopt, item.icon};
                                                          }));
}

QWidget* makeThemedOutlineGroupPreview() {
    return previewSurface(new ThemedOutlineGroup<PreviewFileItem>(
        previewFiles(), [](const PreviewFileItem& item) { return item.children; }, ThemedOutlineGroupTheme::default_(),
        [](const PreviewFileItem& item) {
            return ThemedListRow{item.name, std::nullopt,
                                 QString::fromLatin1(item.isFolder ? "folder.fill"_symbol : "doc.fill"_symbol)};
        }));
}

QWidget* makeThemedScrollViewPreview() {
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    for (int index = 0; index < 20; ++index) {
        column->addWidget(new PreviewChip(previewItemText("Item %1", index), previewTint(Qt::blue, 0.1), 8, previewPadding,
                                          Qt::AlignCenter));
    }
    return previewSurface(new ThemedScrollView(rows, ThemedScrollViewTheme::default_()));
}

QWidget* makeThemedTablePreview() {
    auto* table = new ThemedTable<PreviewPerson>(previewPeople(), ThemedTableTheme::default_(), [] {
        return std::vector<ThemedTableColumn<PreviewPerson>>{
            {QObject::tr("Name"), [](const PreviewPerson& person) { return person.name; }},
            {QObject::tr("Age"), [](const PreviewPerson& person) { return QLocale().toString(person.age); }},
            {QObject::tr("Email"), [](const PreviewPerson& person) { return person.email; }}};
    });
    table->setMinimumHeight(300);
    return previewSurface(table);
}

QWidget* makeThemedContentUnavailableViewPreview() {
    return previewSurface(new ThemedContentUnavailableView(ThemedContentUnavailableViewModel::noResults(),
                                                           ThemedContentUnavailableViewTheme::default_()));
}

QWidget* makeThemedDisclosureGroupPreview() {
    auto* column = new QWidget;
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    stack->setSpacing(16);
    stack->addWidget(new ThemedDisclosureGroup(
        QObject::tr("Basic Information"), std::nullopt, ThemedDisclosureGroupTheme::default_(),
        previewTexts({QObject::tr("Name: %1").arg(QStringLiteral("Jordan Avery")),
                      QObject::tr("Email: %1").arg(QStringLiteral("jordan@example.com")), QObject::tr("Phone: +1234567890")},
                     6)));
    stack->addWidget(new ThemedDisclosureGroup(
        QObject::tr("Settings"), QString::fromLatin1("gear"_symbol), ThemedDisclosureGroupTheme::default_(),
        previewWidgets({previewToggle(QObject::tr("Notifications"), true), previewToggle(QObject::tr("Dark Mode"), false),
                        previewToggle(QObject::tr("Auto-sync"), true)},
                       6)));
    stack->addWidget(ThemedDisclosureGroup::expanded(
        QObject::tr("Expanded by Default"), ThemedDisclosureGroupTheme::default_(),
        previewTexts({QObject::tr("This group starts expanded"), QObject::tr("And contains multiple items")}, 6)));
    stack->addStretch(1);
    return previewSurface(column);
}

QWidget* makeThemedFormPreview() {
    const auto formSection = [](const QString& header, const QList<QPair<QString, QWidget*>>& rows) {
        auto* fields = new QWidget;
        auto* layout = new QFormLayout(fields);
        for (const auto& [label, field] : rows) {
            layout->addRow(label, field);
        }
        return new ThemedSection(header, std::nullopt, ThemedSectionTheme::default_(), fields);
    };
    auto* content = previewWidgets(
        {formSection(QObject::tr("Profile"), {{QObject::tr("Name"), new QLineEdit(QStringLiteral("Jordan Avery"))},
                                              {QObject::tr("Email"), new QLineEdit(QStringLiteral("jordan@example.com"))}}),
         formSection(QObject::tr("Preferences"), {{QString(), previewToggle(QObject::tr("Notifications"), true)},
                                                  {QString(), previewToggle(QObject::tr("Dark Mode"), false)}})},
        16);
    return previewSurface(new ThemedForm(QStringLiteral("User Settings"), ThemedFormTheme::default_(), content));
}

QWidget* makeThemedGridPreview() {
    auto* grid = new ThemedGrid(Qt::AlignCenter, ThemedGridTheme::standard());
    const auto cell = [](const QString& text, Qt::GlobalColor color) {
        return new PreviewChip(text, previewTint(color, 0.2), 0, previewPadding, Qt::AlignCenter);
    };
    grid->addRow({cell(QObject::tr("Row 1, Col 1"), Qt::blue), cell(QObject::tr("Row 1, Col 2"), Qt::green)});
    grid->addRow({cell(QObject::tr("Row 2, Col 1"), Qt::red), cell(QObject::tr("Row 2, Col 2"), Qt::darkYellow)});
    grid->addRow({cell(QObject::tr("Row 3, Col 1"), Qt::darkMagenta), cell(QObject::tr("Row 3, Col 2"), Qt::magenta)});
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->addWidget(grid, 0, Qt::AlignTop | Qt::AlignHCenter);
    return previewSurface(page);
}

QWidget* makeThemedGroupBoxPreview() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(16);
    column->addWidget(new ThemedGroupBox(
        QObject::tr("User Information"), std::nullopt, ThemedGroupBoxTheme::standard(),
        previewTexts({QObject::tr("Name: %1").arg(QStringLiteral("Jordan Avery")),
                      QObject::tr("Email: %1").arg(QStringLiteral("jordan@example.com")), QObject::tr("Role: Developer")},
                     8)));
    column->addWidget(new ThemedGroupBox(
        QObject::tr("Settings"), QString::fromLatin1("gear"_symbol), ThemedGroupBoxTheme::standard(),
        previewWidgets({previewToggle(QObject::tr("Notifications"), true), previewToggle(QObject::tr("Dark Mode"), false)},
                       8)));
    column->addStretch(1);
    return previewSurface(page);
}

QWidget* makeThemedSectionPreview() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(20);
    column->addWidget(new ThemedSection(
        QObject::tr("Account Settings"), std::nullopt, ThemedSectionTheme::default_(),
        previewTexts({QObject::tr("Profile"), QObject::tr("Privacy"), QObject::tr("Security")}, 8)));
    column->addWidget(new ThemedSection(
        QObject::tr("Notifications"), QObject::tr("Configure how you receive updates"), ThemedSectionTheme::default_(),
        previewWidgets({previewToggle(QObject::tr("Email"), true), previewToggle(QObject::tr("Push"), false)}, 8)));
    column->addStretch(1);
    return previewSurface(page);
}

QWidget* makeThemedTimelineViewPreview() {
    ThemedTimelineContent content{
        [] {
            auto* box = new QWidget;
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
            column->setSpacing(16);
            column->addWidget(new ThemedText(QObject::tr("Current Time"), FontRole::headline, ColorRole::primaryText), 0,
                              Qt::AlignHCenter);
            auto* time = new QLabel;
            time->setObjectName(QStringLiteral("preview.time"));
            QFont font = time->font();
            font.setPointSizeF(28);
            font.setBold(true);
            time->setFont(font);
            QPalette palette = time->palette();
            // The platform's blue, readable on light and dark backgrounds.
            palette.setColor(QPalette::WindowText, QColor(10, 132, 255));
            time->setPalette(palette);
            column->addWidget(time, 0, Qt::AlignHCenter);
            column->addWidget(new ThemedText(QObject::tr("Updates every second"), FontRole::caption, ColorRole::secondaryText),
                              0, Qt::AlignHCenter);
            column->addStretch(1);
            return box;
        },
        [](QWidget* box, const ThemedTimelineContext& context) {
            if (auto* time = box->findChild<QLabel*>(QStringLiteral("preview.time"))) {
                time->setText(QLocale().toString(context.date.toLocalTime().time(), QLocale::ShortFormat));
            }
        }};
    return previewSurface(ThemedTimelineView::everySecond(ThemedTimelineViewTheme::standard(), std::move(content)));
}

QWidget* makeThemedViewThatFitsPreview() {
    const auto star = [] { return previewSymbol(QString::fromLatin1("star.fill"_symbol), QColor(Qt::darkYellow), 16); };
    auto* wide = new QWidget;
    auto* row = new QHBoxLayout(wide);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(star());
    row->addWidget(new QLabel(QObject::tr("Wide Layout - Shows when there's enough horizontal space")));
    row->addWidget(star());
    auto* narrow = new QWidget;
    auto* column = new QVBoxLayout(narrow);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(star(), 0, Qt::AlignHCenter);
    column->addWidget(new QLabel(QObject::tr("Narrow Layout")), 0, Qt::AlignHCenter);
    column->addWidget(new QLabel(QObject::tr("Shows in tight spaces")), 0, Qt::AlignHCenter);
    column->addWidget(star(), 0, Qt::AlignHCenter);
    auto* fits = new ThemedViewThatFits(ThemedViewThatFitsModel::both(), ThemedViewThatFitsTheme::default_(), {wide, narrow});
    // The wrapper on a 10 % blue panel, under the section's headline.
    auto* panel = new PreviewPanel(fits, previewTint(Qt::blue, 0.1), 8, previewPadding);
    auto* page = new QWidget;
    auto* frame = new QVBoxLayout(page);
    frame->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    frame->setSpacing(20);
    frame->addWidget(previewHeadline(QObject::tr("ViewThatFits adapts to available space")), 0, Qt::AlignHCenter);
    frame->addWidget(panel);
    frame->addStretch(1);
    return previewSurface(page);
}

TimelinePreviewCountdown timelinePreviewCountdown(const QDateTime& target, const QDateTime& tick) {
    const double remaining = static_cast<double>(tick.msecsTo(target)) / 1000.0;
    if (!(remaining > 0)) {
        return {true, 0};
    }
    return {false, static_cast<long long>(std::trunc(remaining))};
}

double timelinePreviewProgress(const QDateTime& tick) {
    const double seconds = static_cast<double>(tick.toMSecsSinceEpoch()) / 1000.0;
    return std::sin(seconds) * 0.5 + 0.5;
}

QString timelinePreviewPercentText(double progress) {
    const double percent = std::isfinite(progress) ? std::trunc(progress * 100) : 0;
    return QObject::tr("%1%").arg(QLocale().toString(static_cast<long long>(percent)));
}

QString timelinePreviewRelativeText(const QDateTime& posted, const QDateTime& now) {
    const qint64 seconds = std::max<qint64>(0, posted.secsTo(now));
    const auto count = [](qint64 value, const char* one, const char* many) {
        return value == 1 ? QObject::tr(one) : QObject::tr(many).arg(QLocale().toString(value));
    };
    if (seconds < 60) {
        return count(seconds, "Posted 1 second ago", "Posted %1 seconds ago");
    }
    if (seconds < 3600) {
        return count(seconds / 60, "Posted 1 minute ago", "Posted %1 minutes ago");
    }
    if (seconds < 86400) {
        return count(seconds / 3600, "Posted 1 hour ago", "Posted %1 hours ago");
    }
    return count(seconds / 86400, "Posted 1 day ago", "Posted %1 days ago");
}

namespace {

QLabel* timelinePreviewText(const QString& text, FontRole role, std::optional<QColor> colour, QFont::Weight weight,
                            const char* objectName = nullptr) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    if (objectName != nullptr) {
        label->setObjectName(QString::fromLatin1(objectName));
    }
    // The text styles' point sizes, as the platform's: a caption is small,
    // a large title about twice the body.
    QFont font = label->font();
    const double body = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    switch (role) {
    case FontRole::caption:
        font.setPointSizeF(body * 0.85);
        break;
    case FontRole::headline:
        font.setPointSizeF(body * 1.05);
        weight = std::max(weight, QFont::DemiBold);
        break;
    case FontRole::title2:
        font.setPointSizeF(body * 1.6);
        break;
    case FontRole::title3:
        font.setPointSizeF(body * 1.4);
        break;
    case FontRole::largeTitle:
        font.setPointSizeF(body * 2.6);
        break;
    default:
        break;
    }
    font.setWeight(weight);
    label->setFont(font);
    if (colour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *colour);
        label->setPalette(palette);
    }
    return label;
}

QColor timelinePreviewBlue() { return QColor(10, 132, 255); }

// A timeline over a new view model: the schedule, the style and the mark.
QWidget* timelinePreviewView(ThemedTimelineViewModel::ScheduleType schedule, ThemedTimelineViewTheme timelineTheme,
                             ThemedTimelineContent content) {
    auto* viewModel = new ThemedTimelineViewViewModel({std::move(schedule), false});
    auto* view = new ThemedTimelineView(viewModel, timelineTheme, std::move(content));
    viewModel->setParent(view);
    return view;
}

QString timelinePreviewClock(const QDateTime& date) {
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return QLocale().toString(date.toLocalTime().time(), format.trimmed());
}

QWidget* timelinePreviewColumn(int spacing, const QList<QWidget*>& children, int padding = previewPadding) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    for (QWidget* child : children) {
        column->addWidget(child, 0, Qt::AlignHCenter);
    }
    return box;
}

} // namespace

QWidget* makeThemedTimelineViewDigitalClockPreview() {
    ThemedTimelineContent content{
        [] {
            QWidget* card = timelinePreviewColumn(
                8, {timelinePreviewText(QObject::tr("Digital Clock"), FontRole::headline, std::nullopt, QFont::DemiBold),
                    timelinePreviewText(QString(), FontRole::title2, std::nullopt, QFont::DemiBold, "preview.clock"),
                    timelinePreviewText(QString(), FontRole::caption, std::nullopt, QFont::Normal, "preview.day")});
            return static_cast<QWidget*>(new PreviewPanel(card, previewTint(Qt::blue, 0.1), 12, 0));
        },
        [](QWidget* card, const ThemedTimelineContext& context) {
            auto* clock = card->findChild<QLabel*>(QStringLiteral("preview.clock"));
            QFont mono = clock->font();
            mono.setStyleHint(QFont::Monospace);
            mono.setFamily(QStringLiteral("monospace"));
            clock->setFont(mono);
            clock->setText(timelinePreviewClock(context.date));
            card->findChild<QLabel*>(QStringLiteral("preview.day"))
                ->setText(QLocale().toString(context.date.toLocalTime().date(), QStringLiteral("d MMM yyyy")));
        }};
    return previewSurface(timelinePreviewView(ThemedTimelineViewModel::ScheduleType::everySecond(),
                                              ThemedTimelineViewTheme::withIndicator(), std::move(content)),
                          previewPadding);
}

QWidget* makeThemedTimelineViewCountdownPreview() {
    // The countdown's target, set once when the view is built and by Reset.
    auto target = std::make_shared<QDateTime>(QDateTime::currentDateTimeUtc().addSecs(60));
    ThemedTimelineContent content{
        [] {
            auto* box = timelinePreviewColumn(
                8, {timelinePreviewText(QString(), FontRole::largeTitle, timelinePreviewBlue(), QFont::Bold, "preview.seconds"),
                    timelinePreviewText(QObject::tr("seconds remaining"), FontRole::caption, std::nullopt, QFont::Normal,
                                        "preview.secondsCaption"),
                    timelinePreviewText(QObject::tr("Time's Up!"), FontRole::title2, QColor(Qt::red), QFont::Bold,
                                        "preview.timeUp"),
                    previewSymbol(QString::fromLatin1("checkmark.circle.fill"_symbol), QColor(40, 180, 80), 50)});
            box->layout()->itemAt(3)->widget()->setObjectName(QStringLiteral("preview.check"));
            auto* panel = new PreviewPanel(box, previewTint(Qt::gray, 0.1), 12, 0);
            panel->setFixedHeight(150);
            return static_cast<QWidget*>(panel);
        },
        [target](QWidget* panel, const ThemedTimelineContext& context) {
            const TimelinePreviewCountdown shown = timelinePreviewCountdown(*target, context.date);
            panel->findChild<QLabel*>(QStringLiteral("preview.seconds"))->setText(QLocale().toString(shown.secondsLeft));
            panel->findChild<QLabel*>(QStringLiteral("preview.seconds"))->setVisible(!shown.timeUp);
            panel->findChild<QLabel*>(QStringLiteral("preview.secondsCaption"))->setVisible(!shown.timeUp);
            panel->findChild<QLabel*>(QStringLiteral("preview.timeUp"))->setVisible(shown.timeUp);
            panel->findChild<QLabel*>(QStringLiteral("preview.check"))->setVisible(shown.timeUp);
        }};
    auto* reset = new QPushButton(QObject::tr("Reset (60s)"));
    reset->setObjectName(QStringLiteral("preview.reset"));
    QObject::connect(reset, &QPushButton::clicked, reset,
                     [target] { *target = QDateTime::currentDateTimeUtc().addSecs(60); });
    QWidget* timeline = timelinePreviewView(ThemedTimelineViewModel::ScheduleType::everySecond(),
                                            ThemedTimelineViewTheme::prominent(), std::move(content));
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(20);
    column->addWidget(timelinePreviewText(QObject::tr("Countdown Timer"), FontRole::headline, std::nullopt, QFont::DemiBold),
                      0, Qt::AlignHCenter);
    column->addWidget(timeline);
    column->addWidget(reset, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return previewSurface(page);
}

QWidget* makeThemedTimelineViewAnimatedProgressPreview() {
    ThemedTimelineContent content{
        [] {
            auto* bar = new QProgressBar;
            bar->setObjectName(QStringLiteral("preview.progress"));
            bar->setRange(0, 1000);
            bar->setTextVisible(false);
            bar->setMinimumWidth(240);
            return timelinePreviewColumn(
                16, {timelinePreviewText(QObject::tr("Animated Progress"), FontRole::headline, std::nullopt, QFont::DemiBold),
                     bar, timelinePreviewText(QString(), FontRole::title2, timelinePreviewBlue(), QFont::Bold, "preview.percent"),
                     timelinePreviewText(QObject::tr("Animation timeline"), FontRole::caption, std::nullopt, QFont::Normal)});
        },
        [](QWidget* box, const ThemedTimelineContext& context) {
            const double progress = timelinePreviewProgress(context.date);
            box->findChild<QProgressBar*>(QStringLiteral("preview.progress"))
                ->setValue(static_cast<int>(std::lround(progress * 1000)));
            box->findChild<QLabel*>(QStringLiteral("preview.percent"))->setText(timelinePreviewPercentText(progress));
        }};
    return previewSurface(timelinePreviewView(ThemedTimelineViewModel::ScheduleType::animation(),
                                              ThemedTimelineViewTheme::debug(), std::move(content)),
                          previewPadding);
}

QWidget* makeThemedTimelineViewUpdateIndicatorPreview() {
    ThemedTimelineContent content{
        [] {
            QWidget* box = timelinePreviewColumn(
                4, {timelinePreviewText(QObject::tr("Last Update:"), FontRole::caption, std::nullopt, QFont::Normal),
                    timelinePreviewText(QString(), FontRole::title2, std::nullopt, QFont::DemiBold, "preview.lastUpdate")},
                previewPadding);
            return static_cast<QWidget*>(new PreviewPanel(box, previewTint(Qt::gray, 0.1), 8, 0));
        },
        [](QWidget* card, const ThemedTimelineContext& context) {
            card->findChild<QLabel*>(QStringLiteral("preview.lastUpdate"))
                ->setText(QLocale().toString(context.date.toLocalTime().time(), QLocale::ShortFormat));
        }};
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(20);
    column->addWidget(timelinePreviewText(QObject::tr("Timeline with Update Indicator"), FontRole::headline, std::nullopt,
                                          QFont::DemiBold),
                      0, Qt::AlignHCenter);
    column->addWidget(timelinePreviewView(ThemedTimelineViewModel::ScheduleType::everySecond(),
                                          ThemedTimelineViewTheme::withIndicator(), std::move(content)));
    column->addStretch(1);
    return previewSurface(page);
}

QWidget* makeThemedTimelineViewUpdateRatesPreview() {
    struct RateRow {
        ThemedTimelineViewModel::ScheduleType schedule;
        const char* key;
        QString format;
        Qt::GlobalColor tint;
    };
    const RateRow rows[] = {
        {ThemedTimelineViewModel::ScheduleType::everySecond(), "Every Second: %1", QStringLiteral("s"), Qt::blue},
        {ThemedTimelineViewModel::ScheduleType::everyMinute(), "Every Minute: %1", QLocale().timeFormat(QLocale::ShortFormat),
         Qt::green},
        {ThemedTimelineViewModel::ScheduleType::periodic(5.0), "Every 5s: %1", QStringLiteral("s"), Qt::darkYellow},
    };
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(previewPadding, previewPadding, previewPadding, previewPadding);
    column->setSpacing(20);
    column->addWidget(timelinePreviewText(QObject::tr("Different Update Rates"), FontRole::headline, std::nullopt,
                                          QFont::DemiBold),
                      0, Qt::AlignHCenter);
    for (const RateRow& row : rows) {
        ThemedTimelineContent content{
            [tint = row.tint] {
                auto* line = new QWidget;
                auto* items = new QHBoxLayout(line);
                items->setContentsMargins(0, 0, 0, 0);
                items->addWidget(previewSymbol(QString::fromLatin1("clock"_symbol), QColor(Qt::gray), 16));
                auto* text = new QLabel;
                text->setObjectName(QStringLiteral("preview.rate"));
                items->addWidget(text, 1);
                return static_cast<QWidget*>(new PreviewPanel(line, previewTint(tint, 0.1), 8, previewPadding));
            },
            [key = row.key, format = row.format](QWidget* card, const ThemedTimelineContext& context) {
                card->findChild<QLabel*>(QStringLiteral("preview.rate"))
                    ->setText(QObject::tr(key).arg(QLocale().toString(context.date.toLocalTime().time(), format)));
            }};
        column->addWidget(timelinePreviewView(row.schedule, ThemedTimelineViewTheme::standard(), std::move(content)));
    }
    column->addStretch(1);
    return previewSurface(page);
}

QWidget* makeThemedTimelineViewRelativeTimePreview() {
    ThemedTimelineContent content{
        [] {
            return timelinePreviewColumn(
                16, {timelinePreviewText(QObject::tr("Relative Time Display"), FontRole::headline, std::nullopt, QFont::DemiBold),
                     timelinePreviewText(QString(), FontRole::title3, timelinePreviewBlue(), QFont::Normal, "preview.posted"),
                     timelinePreviewText(QObject::tr("Updates in real-time"), FontRole::caption, std::nullopt, QFont::Normal)});
        },
        [](QWidget* box, const ThemedTimelineContext& context) {
            // The post is an hour old at every tick.
            const QDateTime posted = QDateTime::currentDateTimeUtc().addSecs(-3600);
            box->findChild<QLabel*>(QStringLiteral("preview.posted"))
                ->setText(timelinePreviewRelativeText(posted, context.date));
        }};
    return previewSurface(timelinePreviewView(ThemedTimelineViewModel::ScheduleType::everySecond(),
                                              ThemedTimelineViewTheme::standard(), std::move(content)),
                          previewPadding);
}

const ThemedPreviewList& themedContainerPreviews() {
    static const ThemedPreviewList previews = {
        {QStringLiteral("themed-for-each"), QObject::tr("Themed For Each"), makeThemedForEachPreview},
        {QStringLiteral("themed-lazy-h-grid"), QObject::tr("Themed Lazy H Grid"), makeThemedLazyHGridPreview},
        {QStringLiteral("themed-lazy-h-stack"), QObject::tr("Themed Lazy H Stack"), makeThemedLazyHStackPreview},
        {QStringLiteral("themed-lazy-v-grid"), QObject::tr("Themed Lazy V Grid"), makeThemedLazyVGridPreview},
        {QStringLiteral("themed-lazy-v-stack"), QObject::tr("Themed Lazy V Stack"), makeThemedLazyVStackPreview},
        {QStringLiteral("themed-list"), QObject::tr("Themed List"), makeThemedListPreview},
        {QStringLiteral("themed-outline-group"), QObject::tr("Themed Outline Group"), makeThemedOutlineGroupPreview},
        {QStringLiteral("themed-scroll-view"), QObject::tr("Themed Scroll View"), makeThemedScrollViewPreview},
        {QStringLiteral("themed-table"), QObject::tr("Themed Table"), makeThemedTablePreview},
        {QStringLiteral("themed-content-unavailable-view"), QObject::tr("Themed Content Unavailable View"),
         makeThemedContentUnavailableViewPreview},
        {QStringLiteral("themed-disclosure-group"), QObject::tr("Themed Disclosure Group"), makeThemedDisclosureGroupPreview},
        {QStringLiteral("themed-form"), QObject::tr("Themed Form"), makeThemedFormPreview},
        {QStringLiteral("themed-grid"), QObject::tr("Themed Grid"), makeThemedGridPreview},
        {QStringLiteral("themed-group-box"), QObject::tr("Themed Group Box"), makeThemedGroupBoxPreview},
        {QStringLiteral("themed-section"), QObject::tr("Themed Section"), makeThemedSectionPreview},
        {QStringLiteral("themed-timeline-view"), QObject::tr("Themed Timeline View"), makeThemedTimelineViewPreview},
        {QStringLiteral("themed-view-that-fits"), QObject::tr("Themed View That Fits"), makeThemedViewThatFitsPreview},
    };
    return previews;
}

} // namespace PeloxComponents::Kit
