// The demonstration's chat-completions peer: an OpenAI-style web API on
// 127.0.0.1 that answers the theme generator without an account.
//
// POST /v1/chat/completions takes the request the generator sends (a JSON
// object with "model" and "messages") with the key it was made with as a
// bearer token, and answers as the real API does: a "chat.completion"
// object whose first choice's message content is the reply. The reply is a
// complete design-token file built from the last user message: its name from
// the prompt's first words (never ending on a joining word such as "with"), its brand, button and info colours from the
// palette the prompt's words call for (a blue for "ocean", a green for
// "forest", ...; otherwise one chosen by the prompt's text), the rest from a
// fixed light and dark base that draws no validation finding.
//
// Failures use the real API's error object: 401 for a missing or wrong key,
// 400 for a body that is not such a request, 404 for any other path.
//
// Lives on the thread that made it; needs its event loop to answer.
#pragma once

#include "testing/LoopbackHttpServer.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace Clock {
class TimeSource;
}

namespace Testing {

class DemoChatCompletions {
public:
    DemoChatCompletions(const Clock::TimeSource& clock, QString key);

    // "http://127.0.0.1:PORT/v1": the base the chat-completions client appends "/chat/completions" to.
    QUrl baseUrl() const;
    const QString& key() const { return m_key; }
    LoopbackHttpServer& server() { return m_server; }

    // The names of the palettes a prompt can call for, in the order they are tried.
    static QStringList paletteNames();
    // The token file (JSON text) made for `userPrompt`, in the named palette
    // (the one the prompt calls for when empty).
    static QString themeFor(const QString& userPrompt, const QString& palette = {});

private:
    HttpResponse answer(const RecordedRequest& request);

    const Clock::TimeSource& m_clock;
    QString m_key;
    LoopbackHttpServer m_server;
    int m_completions = 0;
};

} // namespace Testing
