/*
 * Shows one holder's refusal text in a wrapped, selectable label, read at construction and again
 * whenever the service's refusals change.
 */
#include "Corvak/Schwab/StreamRefusalLine.h"

#include "Corvak/Schwab/SchwabStreamingService.h"

namespace Corvak {

StreamRefusalLine::StreamRefusalLine(SchwabStreamingService* streaming, const QObject* holder, QWidget* parent)
    : QLabel(parent), m_streaming(streaming), m_holder(holder) {
    setObjectName(QStringLiteral("streamRefusalLine"));
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (m_streaming) {
        connect(m_streaming, &SchwabStreamingService::refusalsChanged, this, &StreamRefusalLine::refresh);
    }
    refresh();
}

// If the service has been destroyed, the text is empty, so a refresh clears and hides the line
// instead of keeping old refusals.
void StreamRefusalLine::refresh() {
    const auto text = m_streaming ? m_streaming->refusalText(m_holder) : QString();
    setText(text);
    setAccessibleName(text);
    setHidden(text.isEmpty());
}

} // namespace Corvak

#include "moc_StreamRefusalLine.cpp"
