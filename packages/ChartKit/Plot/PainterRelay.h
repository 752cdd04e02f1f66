// A paint device whose painting goes straight on to another, already active
// QPainter. The plot draws only through its own painter type, which must
// begin on a device of its own; this device lets it draw into whatever painter
// a report holds (a PDF page, a picture, an image) as the same vector
// operations, under that painter's transform and inside its clip.
//
// Every drawing call and state change is replayed on the target in order:
// pen, brush, font, transform (on top of the target's own), clip (within the
// target's own clip), hints, composition mode and opacity. Text is replayed
// as text in the item's font, so the target's device sizes it: a chart font
// of 10 pixels becomes 10 units of the target's coordinates.
//
// The relay reports 96 dots per inch and the size it is given. The target
// painter must stay active while a painter is open on the relay, and its
// state is left as the relay found it when that painter ends.
#pragma once

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QTransform>

#include <memory>

namespace ChartKit {

class PainterRelay final : public QPaintDevice {
public:
    PainterRelay(QPainter& target, QSize size);
    ~PainterRelay() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;

    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};

} // namespace ChartKit
