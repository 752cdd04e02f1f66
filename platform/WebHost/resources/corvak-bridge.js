// The page side of the app's web bridge, injected into every page the app
// hosts before the page's own scripts run, after qwebchannel.js.
//   window.corvak.post(type, payload)  sends a message to the app;
//   window.corvak.onMessage(handler)   receives the app's messages as handler(type, payload).
// Messages posted before the channel is open wait and go out in order; the
// app's messages that arrive before the first handler wait for it.
//
// The engine hands this script to the page's process on its own schedule, so
// under load it may run only after the parser ran the page's first scripts, or
// not at all. So the script says whether it ran before every script of the
// page (no script element was there yet), and names its document in each
// message it posts. The host reads both (window.corvak.ranBeforePage and
// .document): it passes on what a document posts only once it found the
// document whole, and shows a page that came up without its bridge again.
(function () {
    "use strict";
    if (window.corvak) {
        return;
    }
    const ranBeforePage = document.querySelector("script") === null;
    const documentId = Array.from(crypto.getRandomValues(new Uint32Array(4)), function (part) {
        return part.toString(36);
    }).join("-");
    let bridge = null;
    const waiting = [];
    const handlers = [];
    const unhandled = [];
    window.corvak = Object.freeze({
        post(type, payload) {
            const message = [String(type), JSON.stringify(payload === undefined ? null : payload)];
            if (bridge) {
                bridge.post(message[0], message[1], documentId);
            } else {
                waiting.push(message);
            }
        },
        onMessage(handler) {
            handlers.push(handler);
            for (const message of unhandled.splice(0)) {
                deliver(handler, message[0], message[1]);
            }
        },
        receive(type, payload) {
            if (handlers.length === 0) {
                unhandled.push([type, payload]);
            }
            for (const handler of handlers) {
                deliver(handler, type, payload);
            }
        },
        ranBeforePage: ranBeforePage,
        document: documentId,
    });
    function deliver(handler, type, payload) {
        try {
            handler(type, payload);
        } catch (error) {
            console.error("corvak message handler failed:", error);
        }
    }
    function connect() {
        new QWebChannel(qt.webChannelTransport, function (channel) {
            bridge = channel.objects.corvakBridge;
            for (const message of waiting.splice(0)) {
                bridge.post(message[0], message[1], documentId);
            }
        });
    }
    if (window.qt && window.qt.webChannelTransport) {
        connect();
    } else {
        document.addEventListener("DOMContentLoaded", connect, { once: true });
    }
})();
