/*
 * Builds the gradient editor and carries each edit from its controls to the settings and back to
 * the screen. A stop edit changes m_stops, saves the list through the binding, switches the
 * background mode and rebuilds the row of stop controls. An angle edit goes to the binding first,
 * and refreshAngle then reads it back for the slider, label and preview. The preview shares the
 * view's stop list by reference and fetches the angle at paint time, so a repaint is enough to
 * bring it up to date.
 */
#include "SettingsKit/Parts/GradientBuilderView.h"

#include "SettingsKit/Parts/GradientModel.h"
#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Parts/SettingsSheets.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace SettingsKit {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using namespace Symbols::Literals;

namespace {

// Theme spacings are fractional while Qt layouts take whole pixels; halves go away from zero, so
// 12.5 becomes 13.
int rounded(double points) {
    return static_cast<int>(std::lround(points));
}

// The live preview: the stops evenly spaced along the angle.
class GradientPreview final : public PeloxComponents::Themed<QWidget> {
public:
    // The stop list is kept by reference, not copied: it has to outlive this widget and stay the
    // same object. The view meets this by assigning new contents to m_stops and following with an
    // update of the preview.
    GradientPreview(const QList<QColor>& stops, std::function<double()> angle, QWidget* parent)
        : Themed<QWidget>(parent), m_stops(stops), m_angle(std::move(angle)) {
        setObjectName(QStringLiteral("gradientPreview"));
        setFixedHeight(120);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto points = gradientPoints(m_angle ? m_angle() : 0);
        // The points are fractions of the frame. At 0 degrees in a frame 200 wide and 120 high,
        // the gradient runs from (200, 60) to (0, 60).
        const QRectF frame = rect();
        QLinearGradient gradient(frame.left() + points.start.x() * frame.width(),
                                 frame.top() + points.start.y() * frame.height(),
                                 frame.left() + points.end.x() * frame.width(),
                                 frame.top() + points.end.y() * frame.height());
        const qsizetype count = m_stops.size();
        for (qsizetype index = 0; index < count; ++index) {
            // Three stops land at 0, 0.5 and 1. A single stop goes to 0, since the division would
            // otherwise be by zero.
            gradient.setColorAt(count > 1 ? static_cast<double>(index) / static_cast<double>(count - 1) : 0,
                                m_stops.at(index));
        }
        QPainterPath path;
        const double radius = theme().corners().extraLarge();
        path.addRoundedRect(frame, radius, radius);
        painter.fillPath(path, gradient);
    }

private:
    const QList<QColor>& m_stops;
    std::function<double()> m_angle;
};

// The colour is fixed in the icon when the button is made, so a later theme change reaches it only
// by making a new button.
QToolButton* symbolButton(const QString& symbol, const QColor& color, int size, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(Symbols::icon(symbol, color));
    button->setIconSize({size, size});
    return button;
}

} // namespace

GradientSettingsBinding GradientSettingsBinding::of(Settings& store) {
    // The closures hold a guarded pointer because they may outlive the store. Once it is gone, the
    // getters answer an empty list and 0, and the setters do nothing.
    QPointer<Settings> guarded(&store);
    return {
        [guarded] {
            QStringList colors;
            if (guarded) {
                for (const std::string& text : guarded->preferences().appearance.gradientColors) {
                    colors.append(QString::fromStdString(text));
                }
            }
            return colors;
        },
        [guarded](const QStringList& colors) {
            if (!guarded) return;
            // The list is cleared and refilled inside one update call, so the document does not
            // pass through a separate change with an empty list.
            guarded->update([&](SettingsData& document) {
                document.appearance.gradientColors.clear();
                for (const QString& text : colors) {
                    document.appearance.gradientColors.push_back(text.toStdString());
                }
            });
        },
        [guarded] { return guarded ? guarded->preferences().appearance.gradientAngle : 0.0; },
        [guarded](double angle) {
            if (guarded) guarded->update([angle](SettingsData& document) { document.appearance.gradientAngle = angle; });
        },
        [guarded] {
            if (guarded && guarded->preferences().appearance.backgroundMode != BackgroundMode::gradient) {
                guarded->update([](SettingsData& document) { document.appearance.backgroundMode = BackgroundMode::gradient; });
            }
        },
    };
}

GradientBuilderView::GradientBuilderView(Settings& store, QWidget* parent)
    : GradientBuilderView(GradientSettingsBinding::of(store), parent) {
    // Only the angle follows changes made elsewhere while the view is showing; stored colours are
    // read again at the next show event.
    connect(&store, &Settings::preferencesChanged, this, &GradientBuilderView::refreshAngle);
}

// Members are initialised in the order of their declaration, and m_preview takes both m_stops and
// m_binding.gradientAngle. Those two must therefore stay declared before it.
GradientBuilderView::GradientBuilderView(GradientSettingsBinding binding, QWidget* parent)
    : Themed<QWidget>(parent), m_binding(std::move(binding)), m_stops(GradientStops::initial()),
      m_chooseColor([](const QColor& current, QWidget* owner) -> std::optional<QColor> {
          // A cancelled dialog returns an invalid colour, which becomes an empty result so that
          // the click handler leaves the stop alone.
          const QColor chosen = QColorDialog::getColor(current, owner, QObject::tr("Colors"),
                                                       QColorDialog::ShowAlphaChannel);
          return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
      }),
      m_preview(new GradientPreview(m_stops, m_binding.gradientAngle, this)), m_stopRow(new QHBoxLayout),
      m_slider(new QSlider(Qt::Horizontal, this)),
      m_angleLabel(new SettingsText(QString(), FontRole::body, ColorRole::secondaryText, this)) {
    setObjectName(QStringLiteral("gradientBuilder"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_preview);

    auto* colours = new QVBoxLayout;
    colours->setObjectName(QStringLiteral("gradientColours"));
    auto* heading = new SettingsText(tr("Colors"), FontRole::subheadline, ColorRole::secondaryText, this);
    colours->addWidget(heading);
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("gradientStopScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    auto* stopHolder = new QWidget(scroller);
    // This gives the row its parent widget, which rebuildStops later fetches through
    // parentWidget() to own the new controls. It must happen before the first rebuild at the end
    // of the constructor.
    stopHolder->setLayout(m_stopRow);
    scroller->setWidget(stopHolder);
    scroller->setFixedHeight(90);
    colours->addWidget(scroller);
    layout->addLayout(colours);

    auto* angleRow = new QHBoxLayout;
    angleRow->setObjectName(QStringLiteral("gradientAngleRow"));
    angleRow->addWidget(new SettingsText(tr("Angle"), FontRole::body, ColorRole::primaryText, this));
    m_slider->setObjectName(QStringLiteral("gradientAngle"));
    // The slider counts steps of 15 degrees, not degrees: position 24 stands for 360.
    m_slider->setRange(0, 24);
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setAccessibleName(tr("Angle"));
    angleRow->addWidget(m_slider, 1);
    m_angleLabel->setObjectName(QStringLiteral("gradientAngleLabel"));
    m_angleLabel->setFixedWidth(44);
    m_angleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    angleRow->addWidget(m_angleLabel);
    layout->addLayout(angleRow);
    layout->addStretch(1);
    // Reacts to value changes of the slider, by mouse or keyboard. refreshAngle also moves the
    // slider and must block this signal while it does.
    connect(m_slider, &QSlider::valueChanged, this, [this](int step) { setAngle(step * 15.0); });

    refreshAngle();
    // Beyond the spacing, this call creates the first row of stop controls, from the initial
    // stops; stored ones arrive with the first show event.
    themeDidChange();
}

void GradientBuilderView::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    loadStops();
}

void GradientBuilderView::loadStops() {
    if (m_binding.gradientColors) {
        if (auto loaded = loadedGradientStops(m_binding.gradientColors())) {
            m_stops = std::move(*loaded);
        }
    }
    // Runs even when the stored list was refused, in which case the row shows the stops the view
    // already held.
    rebuildStops();
    refreshAngle();
}

void GradientBuilderView::setStop(qsizetype index, const QColor& color) {
    if (index < 0 || index >= m_stops.size()) {
        return;
    }
    // The list changes first because saving and rebuilding both read it. The rebuild discards the
    // very swatch whose click may have led here, which is why old controls are deleted later.
    m_stops[index] = color;
    saveStops();
    rebuildStops();
}

void GradientBuilderView::addStop() {
    // The new stop repeats the last colour, so stops A and B become A, B and B, and the preview
    // changes through the shifted positions.
    m_stops = addingGradientStop(std::move(m_stops));
    saveStops();
    rebuildStops();
}

void GradientBuilderView::removeStop(qsizetype index) {
    // An index outside the list leaves the stops as they were, yet the save and the switch to
    // gradient mode still take place.
    m_stops = removingGradientStop(std::move(m_stops), index);
    saveStops();
    rebuildStops();
}

void GradientBuilderView::setAngle(double degrees) {
    if (m_binding.setGradientAngle) {
        m_binding.setGradientAngle(degrees);
    }
    if (m_binding.useGradientMode) {
        m_binding.useGradientMode();
    }
    // Reads the angle back through the binding, so the controls show what is stored and not merely
    // what was asked for.
    refreshAngle();
}

void GradientBuilderView::refreshAngle() {
    const double angle = m_binding.gradientAngle ? m_binding.gradientAngle() : 0;
    {
        // Without the blocker, moving the slider would call setAngle and overwrite the stored
        // angle with the nearest step, besides switching the background mode.
        const QSignalBlocker quiet(m_slider);
        // The slider shows the nearest step within its range while the label keeps the stored
        // angle: 50 degrees gives 50 / 15 = 3.33, so position 3, with a label of 50°. A stored 400
        // is clamped to 360 and gives position 24.
        m_slider->setValue(static_cast<int>(std::lround(std::clamp(angle, 0.0, 360.0) / 15.0)));
    }
    m_angleLabel->setText(gradientAngleLabel(angle));
    m_preview->update();
}

void GradientBuilderView::saveStops() {
    if (m_binding.setGradientColors) {
        m_binding.setGradientColors(savedGradientStops(m_stops));
    }
    if (m_binding.useGradientMode) {
        m_binding.useGradientMode();
    }
}

void GradientBuilderView::rebuildStops() {
    // Each layout item taken out belongs to this loop and is deleted here. The trailing stretch is
    // an item without a widget, hence the inner test.
    while (QLayoutItem* item = m_stopRow->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Out of the view at once; deleted once the click that got here returns.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    QWidget* holder = m_stopRow->parentWidget();
    const bool removable = GradientStops::canRemove(m_stops.size());
    for (qsizetype index = 0; index < m_stops.size(); ++index) {
        auto* column = new QWidget(holder);
        column->setObjectName(QStringLiteral("gradientStop%1").arg(index));
        auto* columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        auto* swatch = new ColorSwatch(m_stops.at(index), 32, column);
        swatch->setObjectName(QStringLiteral("gradientStopColour%1").arg(index));
        swatch->setToolTip(tr("Change this color"));
        columnLayout->addWidget(swatch, 0, Qt::AlignHCenter);
        // The index is captured by value and stays right because each change of m_stops is
        // followed by a rebuild with fresh handlers. setStop checks the range once more after the
        // chooser returns, as the list could have changed while it was open.
        connect(swatch, &ColorSwatch::clicked, this, [this, index] {
            if (!m_chooseColor || index >= m_stops.size()) {
                return;
            }
            if (auto chosen = m_chooseColor(m_stops.at(index), this)) {
                setStop(index, *chosen);
            }
        });
        if (removable) {
            auto* remove = symbolButton(QString::fromLatin1("xmark.circle.fill"_symbol), theme().color(ColorRole::error), 16,
                                        column);
            remove->setObjectName(QStringLiteral("gradientStopRemove%1").arg(index));
            remove->setAccessibleName(tr("Remove color"));
            columnLayout->addWidget(remove, 0, Qt::AlignHCenter);
            connect(remove, &QToolButton::clicked, this, [this, index] { removeStop(index); });
        }
        m_stopRow->addWidget(column);
    }
    // At six stops the button is simply left out; this is where the upper limit takes effect for
    // the user.
    if (GradientStops::canAdd(m_stops.size())) {
        auto* add = symbolButton(QString::fromLatin1("plus.circle"_symbol), theme().color(ColorRole::brandPrimary), 24, holder);
        add->setObjectName(QStringLiteral("gradientStopAdd"));
        add->setAccessibleName(tr("Add color"));
        connect(add, &QToolButton::clicked, this, &GradientBuilderView::addStop);
        m_stopRow->addWidget(add, 0, Qt::AlignVCenter);
    }
    // Takes up the spare width so the columns stay together at the leading side.
    m_stopRow->addStretch(1);
    m_preview->update();
}

void GradientBuilderView::themeDidChange() {
    // The cast is unchecked and relies on the constructor having installed a QVBoxLayout as the
    // top layout.
    auto* outer = static_cast<QVBoxLayout*>(layout());
    outer->setSpacing(rounded(theme().layout().spacingLarge()));
    m_stopRow->setSpacing(rounded(theme().layout().spacingMedium()));
    // The stop buttons' symbols take the theme's colours.
    rebuildStops();
    Themed<QWidget>::themeDidChange();
}

} // namespace SettingsKit

#include "moc_GradientBuilderView.cpp"
