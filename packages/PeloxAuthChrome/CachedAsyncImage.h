// A remote picture shown through the image cache: the picture when it is
// loaded, a placeholder until then. A picture the memory cache holds shows at
// once; otherwise the load starts when the widget is on screen, and again each
// time it comes back on screen after a failure. Setting another address
// replaces the picture with the placeholder and cancels the load under way, so
// a late answer for the old address never shows.
//
// The placeholder is a spinner while loading and the person symbol when there
// is no address or the load failed, so a dead address does not spin forever.
// The picture fills the widget's square (or the whole rectangle) keeping its
// aspect, cropped to a circle or a rounded rectangle.
//
// Main thread.
#pragma once

#include "PeloxComponents/Theme/Themed.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QImage>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace PeloxPatternKit {
class WidgetSpinner;
}

namespace PeloxAuthChrome {

class ImageCacheService;

class CachedAsyncImage : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    enum class State { empty, loading, loaded, failed };
    enum class Shape { circle, roundedRectangle };

    explicit CachedAsyncImage(ImageCacheService& cache, QWidget* parent = nullptr);
    ~CachedAsyncImage() override;

    void setUrl(std::optional<QUrl> url);
    const std::optional<QUrl>& url() const { return m_url; }
    State state() const { return m_state; }
    const QImage& image() const { return m_image; }

    void setShape(Shape shape);
    Shape shape() const { return m_shape; }

    QSize sizeHint() const override { return {64, 64}; }

signals:
    void stateChanged(PeloxAuthChrome::CachedAsyncImage::State state);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setState(State state);
    void startLoad();

    ImageCacheService& m_cache;
    std::optional<QUrl> m_url;
    QImage m_image;
    State m_state = State::empty;
    Shape m_shape = Shape::circle;
    PeloxPatternKit::WidgetSpinner* m_spinner;
    Concurrency::TaskOwner m_load; // last member: destroyed (and cancelled) first
};

} // namespace PeloxAuthChrome
