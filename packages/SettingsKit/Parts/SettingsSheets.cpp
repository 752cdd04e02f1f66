/*
 * Builds two fixed-size dialogs on Qt widgets: one picks a colour, the other shows text to read
 * and copy. In the picker, every change of colour goes through setWorkingColor(), which updates
 * the preview and the rings together; the owner hears of the result only through colorChosen, sent
 * by done(). The export dialog keeps its own copy of the text, so copying does not depend on what
 * the text widget holds or has selected. Both constructors build their children first and call
 * themeDidChange() last, because that method looks up layouts and named children that must already
 * exist.
 */
#include "SettingsKit/Parts/SettingsSheets.h"

#include "SettingsKit/Parts/SettingsText.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"

#include <QClipboard>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// Used for both the division and the remainder in swatchGridPosition(), so changing it reflows the
// whole grid.
constexpr int columns = 6;

// Theme measures are fractional while layouts take whole pixels. Halves round away from zero, so
// 12.5 becomes 13.
int rounded(double points) {
    return static_cast<int>(std::lround(points));
}

// A one-pixel line in the theme's separator colour. The parent owns it, so callers need not keep
// the pointer.
QWidget* divider(QWidget* parent) {
    auto* line = new PeloxComponents::ThemedSurface(ColorRole::separator, parent);
    line->setFixedHeight(1);
    return line;
}

} // namespace

// Compares the 8-bit red, green, blue and alpha values rather than the QColor objects, so the same
// colour given as HSV and as RGB still matches. Alpha counts: a half-transparent red preset gets
// no ring when the working colour is opaque red.
int swatchRingWidth(const QColor& preset, const QColor& working) {
    return preset.rgba() == working.rgba() ? 2 : 0;
}

// Fills row by row from zero: index 8 gives row 8 / 6 = 1 and column 8 % 6 = 2. The index must not
// be negative.
std::pair<int, int> swatchGridPosition(int index) {
    return {index / columns, index % columns};
}

ColorSwatch::ColorSwatch(QColor color, int size, QWidget* parent)
    : Themed<QWidget>(parent), m_color(std::move(color)), m_size(size) {
    // Two spare pixels on each side of the circle leave room for the focus outline: a 44-pixel
    // swatch takes a 48-pixel widget.
    setFixedSize(size + 4, size + 4);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(m_color.name());
}

// The accessible name is the colour's hex name, so it has to be renewed with the colour. The ring
// is left alone; its width is set separately by the owner.
void ColorSwatch::setColor(const QColor& color) {
    m_color = color;
    setAccessibleName(color.name());
    update();
}

void ColorSwatch::setRingWidth(int width) {
    m_ringWidth = width;
    update();
}

// Paints from the inside out: the disc, then the selection ring within its edge, then the focus
// outline around it. Ring and outline occupy different pixels, so a swatch can show both at once.
void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(2, 2, m_size, m_size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawEllipse(circle);
    if (m_ringWidth > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(theme().color(ColorRole::primaryText), m_ringWidth));
        // A pen is centred on its path, so the circle is shrunk by half the pen width to keep the
        // ring inside the disc. With size 44 and ring 2 the path runs from 3 to 45 and the stroke
        // covers 2 to 4 at the left edge.
        painter.drawEllipse(circle.adjusted(m_ringWidth / 2.0, m_ringWidth / 2.0, -m_ringWidth / 2.0, -m_ringWidth / 2.0));
    }
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(theme().color(ColorRole::brandPrimary), 1, Qt::DotLine));
        // The half-pixel inset centres the one-pixel pen within the outermost pixels; without it
        // half the line would be cut off at the widget's edge.
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

// Acts on release, not press, so dragging off the swatch before letting go cancels the click.
// Other buttons and outside releases go to the base class.
void ColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
        return;
    }
    Themed<QWidget>::mouseReleaseEvent(event);
}

// Handling Return here also keeps it from reaching the dialog, where it would press the default
// "Done" button. A focused swatch can thus be picked by keyboard without closing the sheet.
void ColorSwatch::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT clicked();
        return;
    }
    Themed<QWidget>::keyPressEvent(event);
}

// The initial colour need not be among the presets; in that case no swatch is ringed. The default
// chooser blocks in the system colour dialog and turns the invalid colour returned on cancel into
// an empty optional. Tests or other owners can replace it through setCustomColorChooser().
ColorPickerSheet::ColorPickerSheet(QColor selectedColor, QList<QColor> presets, QWidget* parent)
    : Themed<QDialog>(parent), m_working(std::move(selectedColor)), m_preview(new ColorSwatch(m_working, 60, this)),
      m_chooseCustom([](const QColor& current, QWidget* owner) -> std::optional<QColor> {
          const QColor chosen = QColorDialog::getColor(current, owner, QObject::tr("Custom Color"));
          return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
      }) {
    setObjectName(QStringLiteral("colorPickerSheet"));
    setWindowTitle(tr("Choose Color"));
    setFixedSize(400, 500);
    auto* layout = new QVBoxLayout(this);

    m_preview->setObjectName(QStringLiteral("colorPickerPreview"));
    // The preview reuses ColorSwatch for its painting only. Its clicked signal is not connected,
    // so the focus stop and the hand cursor are taken away again.
    m_preview->setFocusPolicy(Qt::NoFocus);
    m_preview->setCursor(Qt::ArrowCursor);
    layout->addWidget(m_preview, 0, Qt::AlignHCenter);
    auto* caption = new SettingsText(tr("Selected Color"), FontRole::caption, ColorRole::secondaryText, this);
    caption->setAlignment(Qt::AlignHCenter);
    layout->addWidget(caption);

    auto* grid = new QGridLayout;
    // themeDidChange() finds the grid by this name, so the two strings must stay the same.
    grid->setObjectName(QStringLiteral("colorPickerGrid"));
    for (int index = 0; index < presets.size(); ++index) {
        auto* swatch = new ColorSwatch(presets.at(index), 44, this);
        swatch->setObjectName(QStringLiteral("colorSwatch%1").arg(index));
        const auto [row, column] = swatchGridPosition(index);
        grid->addWidget(swatch, row, column, Qt::AlignCenter);
        // The colour is captured by value, because the presets list is gone once the constructor
        // returns.
        connect(swatch, &ColorSwatch::clicked, this, [this, color = presets.at(index)] { setWorkingColor(color); });
        m_swatches.append(swatch);
    }
    layout->addLayout(grid);

    auto* custom = new QPushButton(tr("Custom Color"), this);
    custom->setObjectName(QStringLiteral("colorPickerCustom"));
    connect(custom, &QPushButton::clicked, this, &ColorPickerSheet::chooseCustomColor);
    layout->addWidget(custom);
    // Takes up the spare height of the fixed-size sheet, which keeps the buttons at the bottom.
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("colorPickerCancel"));
    auto* doneButton = new QPushButton(tr("Done"), this);
    doneButton->setObjectName(QStringLiteral("colorPickerDone"));
    doneButton->setDefault(true);
    QFont bold;
    bold.setWeight(QFont::DemiBold);
    doneButton->setFont(bold);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(doneButton);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(doneButton, &QPushButton::clicked, this, &ColorPickerSheet::done);
    // Sets the rings for the starting colour, so it must come after the swatches have been added
    // to m_swatches.
    setWorkingColor(m_working);
    themeDidChange();
}

// Recomputes the ring of every swatch instead of tracking the last selected one. Duplicate presets
// are therefore ringed together, and a custom colour that equals no preset clears all rings.
void ColorPickerSheet::setWorkingColor(const QColor& color) {
    m_working = color;
    m_preview->setColor(color);
    for (ColorSwatch* swatch : m_swatches) {
        swatch->setRingWidth(swatchRingWidth(swatch->color(), m_working));
    }
}

// Does nothing when the chooser is an empty function or returns no colour, so the working colour
// survives a cancelled dialog.
void ColorPickerSheet::chooseCustomColor() {
    if (!m_chooseCustom) {
        return;
    }
    if (auto chosen = m_chooseCustom(m_working, this)) {
        QColor opaque = *chosen;
        // A replaced chooser may return a translucent colour; alpha 128, for instance, becomes 255
        // here. Preset colours do not pass this step and keep their own alpha.
        opaque.setAlpha(255);
        setWorkingColor(opaque);
    }
}

// Takes no argument and so hides QDialog::done(int) for calls made through this class; accept()
// still reaches that one inside QDialog. The signal goes out first, so directly connected
// receivers run before the sheet is closed.
void ColorPickerSheet::done() {
    Q_EMIT colorChosen(m_working);
    accept();
}

void ColorPickerSheet::themeDidChange() {
    // The cast is unchecked and relies on the constructor having installed a QVBoxLayout.
    auto* outer = static_cast<QVBoxLayout*>(layout());
    outer->setSpacing(rounded(theme().layout().spacingXXL()));
    const int large = rounded(theme().layout().spacingLarge());
    outer->setContentsMargins(large, large, large, large);
    if (auto* grid = findChild<QGridLayout*>(QStringLiteral("colorPickerGrid"))) {
        grid->setVerticalSpacing(large);
    }
    Themed<QDialog>::themeDidChange();
}

// A missing subtitle creates no label at all, whereas a present but empty one still takes up a
// line.
ExportDataSheet::ExportDataSheet(QString title, std::optional<QString> subtitle, QString data, QWidget* parent)
    : Themed<QDialog>(parent), m_data(std::move(data)), m_text(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("exportDataSheet"));
    setWindowTitle(title);
    setFixedSize(600, 500);
    auto* layout = new QVBoxLayout(this);
    // Without outer margins the dividers run from edge to edge; the header and the button row get
    // their padding in themeDidChange() instead.
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("exportHeader"));
    auto* headerLayout = new QVBoxLayout(header);
    auto* titleText = new SettingsText(title, FontRole::title2, ColorRole::primaryText, header);
    titleText->setObjectName(QStringLiteral("exportTitle"));
    titleText->setWeight(QFont::DemiBold);
    headerLayout->addWidget(titleText);
    if (subtitle) {
        auto* subtitleText = new SettingsText(*subtitle, FontRole::caption, ColorRole::secondaryText, header);
        subtitleText->setObjectName(QStringLiteral("exportSubtitle"));
        headerLayout->addWidget(subtitleText);
    }
    layout->addWidget(header);
    layout->addWidget(divider(this));

    m_text->setObjectName(QStringLiteral("exportText"));
    m_text->setReadOnly(true);
    m_text->setPlainText(m_data);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setFrameShape(QFrame::NoFrame);
    // Has to follow setReadOnly(), which sets these flags itself. Naming both allows selection by
    // keyboard as well as by mouse.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(m_text, 1);
    layout->addWidget(divider(this));

    auto* buttonRow = new QWidget(this);
    buttonRow->setObjectName(QStringLiteral("exportButtons"));
    auto* buttons = new QHBoxLayout(buttonRow);
    auto* copyButton = new QPushButton(tr("Copy"), buttonRow);
    copyButton->setObjectName(QStringLiteral("exportCopy"));
    auto* close = new QPushButton(tr("Close"), buttonRow);
    close->setObjectName(QStringLiteral("exportClose"));
    auto* doneButton = new QPushButton(tr("Done"), buttonRow);
    doneButton->setObjectName(QStringLiteral("exportDone"));
    doneButton->setDefault(true);
    buttons->addWidget(copyButton);
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addWidget(doneButton);
    layout->addWidget(buttonRow);
    connect(copyButton, &QPushButton::clicked, this, &ExportDataSheet::copy);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);
    themeDidChange();
}

// Copies m_data rather than the selection or the widget's text, so line endings that the text
// widget normalises for display go out as they were given.
void ExportDataSheet::copy() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_data);
}

// Also safe to call repeatedly, since each value is set afresh from the theme instead of being
// adjusted from the last one.
void ExportDataSheet::themeDidChange() {
    const auto insets = theme().layout().containerPadding();
    const QMargins margins(rounded(insets.leading), rounded(insets.top), rounded(insets.trailing),
                           rounded(insets.bottom));
    // The names must match the object names given in the constructor; a part that is not found is
    // skipped without notice and keeps its old margins.
    for (const char* name : {"exportHeader", "exportButtons"}) {
        if (auto* part = findChild<QWidget*>(QLatin1String(name))) {
            part->layout()->setContentsMargins(margins);
        }
    }
    // A text document has a single margin for all four sides, so the top inset stands in for the
    // others.
    m_text->document()->setDocumentMargin(insets.top);
    // The family comes from the system's fixed-width font, while the size follows the theme's body
    // font.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(theme().font(FontRole::body).pointSizeF());
    m_text->setFont(mono);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, theme().color(ColorRole::primaryBackground));
    palette.setColor(QPalette::Text, theme().color(ColorRole::primaryText));
    m_text->setPalette(palette);
    Themed<QDialog>::themeDidChange();
}

} // namespace SettingsKit

#include "moc_SettingsSheets.cpp"
