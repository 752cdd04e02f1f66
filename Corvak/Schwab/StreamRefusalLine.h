// One line under a screen's quotes saying which of the symbols it asked for
// the broker refused to stream, and why ("Schwab won't stream 3 symbols:
// symbol limit reached (code 19)."). It follows the streaming service's
// refusals for one holder (the screen's state holder) and hides while there
// are none.
#pragma once

#include <QLabel>
#include <QPointer>

namespace Corvak {

class SchwabStreamingService;

class StreamRefusalLine final : public QLabel {
    Q_OBJECT
public:
    StreamRefusalLine(SchwabStreamingService* streaming, const QObject* holder, QWidget* parent = nullptr);

    void refresh();

private:
    QPointer<SchwabStreamingService> m_streaming;
    const QObject* m_holder;
};

} // namespace Corvak
