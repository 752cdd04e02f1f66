// Takes WebRTC away from a hosted page: injected into every frame of the
// hosted pages' profile before the frame's own scripts run. A peer
// connection's ICE traffic (STUN, TURN over UDP and TCP, and the name lookups
// of their hosts) passes no request guard, so a page that could make one
// would send what it read to any host.
//
// Every interface whose name starts with "RTC" or "webkitRTC" becomes
// undefined and stays so: the property can be neither written, deleted nor
// defined again. The engine runs this script in every document that a frame
// loads, but not in the empty document a new frame starts with, which its
// parent can reach at once (through the frame element, the window's index or
// the frame's name). So each window also clears its frames, and their frames,
// whenever a script could first reach one: when the element's window or
// document is read, when a node goes into the document or into a shadow root,
// when a frame's first document loads, after document.write, and before the
// next script the parser runs. The listeners come first in their places, so no
// listener of the page runs before them.
(function () {
    "use strict";
    const named = /^(webkit)?RTC/;
    const listed = [
        "RTCPeerConnection", "webkitRTCPeerConnection", "RTCDataChannel", "RTCSessionDescription",
        "RTCIceCandidate", "RTCPeerConnectionIceEvent", "RTCDataChannelEvent", "RTCRtpSender",
        "RTCRtpReceiver", "RTCRtpTransceiver", "RTCIceTransport", "RTCDtlsTransport", "RTCSctpTransport",
        "RTCCertificate",
    ];
    const watched = new WeakSet();

    function lock(target, name, descriptor) {
        try {
            Object.defineProperty(target, name, Object.assign({enumerable: false, configurable: false}, descriptor));
        } catch (error) {
            // Locked before.
        }
    }

    function clear(scope) {
        const names = listed.concat(Object.getOwnPropertyNames(scope).filter(function (name) {
            return named.test(name);
        }));
        for (const name of names) {
            lock(scope, name, {value: undefined, writable: false});
        }
    }

    // The frames of `scope`, at every depth, that this window's scripts can reach.
    function clearFrames(scope) {
        let count = 0;
        try {
            count = scope.length;
        } catch (error) {
            return;
        }
        for (let index = 0; index < count; ++index) {
            let frame = null;
            try {
                frame = scope[index];
            } catch (error) {
                continue;
            }
            if (frame) {
                protect(frame);
            }
        }
    }

    function protect(scope) {
        try {
            // Throws for a window of another origin (a sandboxed frame's
            // included): its own documents run this script, and no script
            // here can reach into it.
            void scope.document;
            clear(scope);
            if (!watched.has(scope)) {
                watched.add(scope);
                watch(scope);
            }
        } catch (error) {
            return;
        }
        clearFrames(scope);
    }

    function watch(scope) {
        const frames = function () {
            clearFrames(scope);
        };
        const readers = [
            ["HTMLIFrameElement", ["contentWindow", "contentDocument"]],
            ["HTMLFrameElement", ["contentWindow", "contentDocument"]],
            ["HTMLObjectElement", ["contentWindow", "contentDocument"]],
        ];
        for (const [type, properties] of readers) {
            const prototype = scope[type] && scope[type].prototype;
            for (const property of properties) {
                const descriptor = prototype && Object.getOwnPropertyDescriptor(prototype, property);
                if (descriptor && descriptor.get) {
                    const read = descriptor.get;
                    lock(prototype, property, {
                        get: function () {
                            frames();
                            return read.call(this);
                        },
                    });
                }
            }
        }
        for (const type of ["HTMLObjectElement", "HTMLEmbedElement", "HTMLFrameElement", "HTMLIFrameElement"]) {
            const prototype = scope[type] && scope[type].prototype;
            const getDocument = prototype && prototype.getSVGDocument;
            if (typeof getDocument === "function") {
                lock(prototype, "getSVGDocument", {
                    value: function () {
                        frames();
                        return getDocument.apply(this, arguments);
                    },
                    writable: false,
                });
            }
        }
        const documentPrototype = scope.Document && scope.Document.prototype;
        for (const method of ["write", "writeln"]) {
            const write = documentPrototype && documentPrototype[method];
            if (typeof write === "function") {
                lock(documentPrototype, method, {
                    value: function () {
                        try {
                            return write.apply(this, arguments);
                        } finally {
                            frames();
                        }
                    },
                    writable: false,
                });
            }
        }
        const onInsert = function (root) {
            root.addEventListener("DOMNodeInserted", frames, true);
            root.addEventListener("load", frames, true);
            new scope.MutationObserver(frames).observe(root, {childList: true, subtree: true});
        };
        const elementPrototype = scope.Element && scope.Element.prototype;
        const attachShadow = elementPrototype && elementPrototype.attachShadow;
        if (typeof attachShadow === "function") {
            lock(elementPrototype, "attachShadow", {
                value: function () {
                    const root = attachShadow.apply(this, arguments);
                    onInsert(root);
                    return root;
                },
                writable: false,
            });
        }
        scope.addEventListener("DOMNodeInserted", frames, true);
        onInsert(scope.document);
    }

    protect(window);
})();
