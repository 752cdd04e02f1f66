// Takes WebRTC away from a hosted page: injected into every frame of each
// hosted page before the frame's own scripts run. A peer connection's ICE
// traffic passes no request guard. The engine's proxy (EngineProxy.h) keeps it
// from reaching anyone; this script sees to it that no page gets a peer
// connection in the first place.
//
// Every interface whose name starts with "RTC" or "webkitRTC" becomes
// undefined and stays so: the property can be neither written, deleted nor
// defined again. The engine runs this script in every document that a frame
// loads, but not in the empty document a new frame or window starts with (nor
// in one a frame is sent to by "about:blank"), which its opener can reach at
// once. So each window protects every window it could reach before its
// scripts can reach it:
//   - the frames of its document, at every depth, whenever a node goes into
//     the document (synchronously), whenever a frame's document loads (before
//     the frame element's own load listeners), whenever the document changes
//     (before the next task, so before a "javascript:" address in a frame's
//     src runs), and after document.write;
//   - the frames in shadow roots: each root attachShadow makes is watched in
//     the same way; a declarative shadow root (<template shadowroot>) is
//     watched once the parser has attached it when it is open, and emptied
//     (its frames go with its content) when it is closed, since nothing could
//     reach inside it; DOMParser makes no declarative roots;
//   - the window that reading a frame element's window or document
//     (contentWindow, contentDocument, getSVGDocument), window.open,
//     document.open with a window's arguments, a message's source or an
//     event's view gives out, before it is given out.
// Two windows stay out of its reach, and there only the proxy holds: a frame
// declared in a declarative shadow root inside another declarative one, and a
// frame that has started a new document, read by its index before this script
// ran in that document.
//
// The script takes every function it calls later before any script of the
// page runs, and calls them only through Reflect.apply taken then, so a page
// that changes the built-in objects changes nothing here.
(function () {
    "use strict";
    const apply = Reflect.apply;
    const defineProperty = Object.defineProperty;
    const ownNames = Object.getOwnPropertyNames;
    const ownDescriptor = Object.getOwnPropertyDescriptor;
    const hasOwn = Object.prototype.hasOwnProperty;
    const weakSetHas = WeakSet.prototype.has;
    const weakSetAdd = WeakSet.prototype.add;
    const weakMapGet = WeakMap.prototype.get;
    const weakMapSet = WeakMap.prototype.set;
    const Observer = MutationObserver;
    const observe = Observer.prototype.observe;
    const takeRecords = Observer.prototype.takeRecords;
    const addListener = EventTarget.prototype.addEventListener;
    const getAttribute = Element.prototype.getAttribute;
    const attachShadow = Element.prototype.attachShadow;
    const querySelectorAll = [DocumentFragment.prototype.querySelectorAll, Element.prototype.querySelectorAll];

    function getter(type, name) {
        const descriptor = type && ownDescriptor(type.prototype, name);
        return descriptor && apply(hasOwn, descriptor, ["get"]) ? descriptor.get : undefined;
    }

    const windowLength = ownDescriptor(window, "length").get;
    const windowDocument = ownDescriptor(window, "document").get;
    const defaultView = getter(Document, "defaultView");
    const localName = getter(Element, "localName");
    const shadowRootOf = getter(Element, "shadowRoot");
    const recordTarget = getter(MutationRecord, "target");
    const recordRemoved = getter(MutationRecord, "removedNodes");
    const templateContent = getter(HTMLTemplateElement, "content");
    const listLength = getter(NodeList, "length");
    const listItem = NodeList.prototype.item;
    // How this script reads a frame element's window, whatever kind of element it is.
    const frameWindows = [
        getter(HTMLIFrameElement, "contentWindow"), getter(HTMLFrameElement, "contentWindow"),
        getter(HTMLObjectElement, "contentWindow"),
    ];
    const svgDocuments = [
        HTMLIFrameElement.prototype.getSVGDocument, HTMLFrameElement.prototype.getSVGDocument,
        HTMLObjectElement.prototype.getSVGDocument, HTMLEmbedElement.prototype.getSVGDocument,
    ];
    const frameSelector = "iframe, frame, object, embed";
    const listed = [
        "RTCPeerConnection", "webkitRTCPeerConnection", "RTCDataChannel", "RTCSessionDescription",
        "RTCIceCandidate", "RTCPeerConnectionIceEvent", "RTCDataChannelEvent", "RTCRtpSender",
        "RTCRtpReceiver", "RTCRtpTransceiver", "RTCIceTransport", "RTCDtlsTransport", "RTCSctpTransport",
        "RTCCertificate",
    ];
    // The documents whose windows are protected and watched, and each one's
    // observer, so document.write can hand over at once what it changed.
    const protectedDocuments = new WeakSet();
    const documentObservers = new WeakMap();

    // Only own, index-read values of arrays made here and of strings are read
    // below; nothing the page can replace is called.
    function startsWith(text, prefix) {
        if (typeof text !== "string" || text.length < prefix.length) {
            return false;
        }
        for (let index = 0; index < prefix.length; ++index) {
            if (text[index] !== prefix[index]) {
                return false;
            }
        }
        return true;
    }

    function attempt(method, target, args) {
        try {
            return apply(method, target, args);
        } catch (error) {
            return undefined;
        }
    }

    function lock(target, name, descriptor) {
        try {
            defineProperty(target, name, descriptor);
        } catch (error) {
            // Locked before, or not there to lock.
        }
    }

    function clear(scope) {
        const names = ownNames(scope);
        for (let index = 0; index < names.length; ++index) {
            const name = names[index];
            if (startsWith(name, "RTC") || startsWith(name, "webkitRTC")) {
                lock(scope, name, {__proto__: null, value: undefined, writable: false, enumerable: false, configurable: false});
            }
        }
        for (let index = 0; index < listed.length; ++index) {
            lock(scope, listed[index], {__proto__: null, value: undefined, writable: false, enumerable: false, configurable: false});
        }
    }

    function windowOfFrame(element) {
        for (let index = 0; index < frameWindows.length; ++index) {
            if (frameWindows[index]) {
                const frame = attempt(frameWindows[index], element, []);
                if (frame) {
                    return frame;
                }
            }
        }
        for (let index = 0; index < svgDocuments.length; ++index) {
            if (typeof svgDocuments[index] === "function") {
                const document = attempt(svgDocuments[index], element, []);
                if (document) {
                    return attempt(defaultView, document, []);
                }
            }
        }
        return undefined;
    }

    // `scope` and the windows of its frames at every depth, as far as this
    // window may reach them (a window of another origin, a sandboxed frame's
    // included, runs this script in its own documents).
    function protect(scope) {
        if (scope === null || typeof scope !== "object") {
            return;
        }
        const document = attempt(windowDocument, scope, []);
        if (!document) {
            return;
        }
        if (!apply(weakSetHas, protectedDocuments, [document])) {
            apply(weakSetAdd, protectedDocuments, [document]);
            clear(scope);
            guard(scope);
            watch(scope, document);
        }
        const count = attempt(windowLength, scope, []) || 0;
        for (let index = 0; index < count; ++index) {
            let frame = null;
            try {
                frame = scope[index];
            } catch (error) {
                continue;
            }
            protect(frame);
        }
    }

    // The frames of a shadow root, which no index or name of the window
    // reaches; those of a document come with the window's.
    function protectFramesIn(scope, root) {
        if (root === attempt(windowDocument, scope, [])) {
            protect(scope);
            return;
        }
        for (let method = 0; method < querySelectorAll.length; ++method) {
            const frames = attempt(querySelectorAll[method], root, [frameSelector]);
            if (frames) {
                const count = apply(listLength, frames, []);
                for (let index = 0; index < count; ++index) {
                    protect(windowOfFrame(apply(listItem, frames, [index])));
                }
                break;
            }
        }
        protect(scope);
    }

    // Watches `root` (a document or a shadow root) of `scope` for frames.
    function watchRoot(scope, root) {
        const observer = new Observer(function (records) {
            changed(scope, root, records);
        });
        attempt(observe, observer, [root, {__proto__: null, childList: true, subtree: true}]);
        return observer;
    }

    function changed(scope, root, records) {
        for (let index = 0; index < records.length; ++index) {
            const removed = attempt(recordRemoved, records[index], []);
            const count = removed ? apply(listLength, removed, []) : 0;
            for (let item = 0; item < count; ++item) {
                declarative(scope, attempt(recordTarget, records[index], []), apply(listItem, removed, [item]));
            }
        }
        protectFramesIn(scope, root);
    }

    // The parser takes a <template shadowroot> out of its host when it
    // attaches the host's declarative shadow root.
    function declarative(scope, host, template) {
        if (!host || attempt(localName, template, []) !== "template") {
            return;
        }
        const mode = attempt(getAttribute, template, ["shadowroot"]);
        // The template whose content became a declarative shadow root has none
        // left; every other template has some.
        if ((mode !== "open" && mode !== "closed") || attempt(templateContent, template, []) !== null) {
            return;
        }
        const open = attempt(shadowRootOf, host, []);
        if (open) {
            watchRoot(scope, open);
            protectFramesIn(scope, open);
            return;
        }
        // Attaching a root to a host with a declarative one empties it and
        // hands it over, frames and all; a host without one gets a root that
        // this script watches.
        const emptied = attempt(attachShadow, host, [{__proto__: null, mode: "closed"}]);
        if (emptied) {
            watchRoot(scope, emptied);
        }
    }

    // Wraps the getter `name` of `type` in the realm of `scope` so it protects
    // the window of what it gives out first.
    function wrapGetter(type, name, windowOf) {
        const read = getter(type, name);
        if (typeof read !== "function") {
            return;
        }
        lock(type.prototype, name, {
            __proto__: null,
            get: function () {
                const value = apply(read, this, []);
                protect(windowOf(value));
                return value;
            },
            enumerable: true,
            configurable: false,
        });
    }

    function wrapMethod(target, name, windowOf) {
        const method = target && target[name];
        if (typeof method !== "function") {
            return;
        }
        lock(target, name, {
            __proto__: null,
            value: function () {
                const value = apply(method, this, arguments);
                protect(windowOf(value));
                return value;
            },
            writable: false,
            enumerable: true,
            configurable: false,
        });
    }

    function itself(value) {
        return value;
    }

    function viewOf(document) {
        return document ? attempt(defaultView, document, []) : undefined;
    }

    // The members of the realm of `scope` that give out windows or make
    // frames, each wrapped. Runs while nothing of the page has touched the
    // realm: before the page's first script, or before the window is first
    // given out.
    function guard(scope) {
        const frameTypes = [scope.HTMLIFrameElement, scope.HTMLFrameElement, scope.HTMLObjectElement];
        for (let index = 0; index < frameTypes.length; ++index) {
            wrapGetter(frameTypes[index], "contentWindow", itself);
            wrapGetter(frameTypes[index], "contentDocument", viewOf);
        }
        const svgTypes = [scope.HTMLIFrameElement, scope.HTMLFrameElement, scope.HTMLObjectElement, scope.HTMLEmbedElement];
        for (let index = 0; index < svgTypes.length; ++index) {
            wrapMethod(svgTypes[index] && svgTypes[index].prototype, "getSVGDocument", viewOf);
        }
        wrapGetter(scope.MessageEvent, "source", itself);
        wrapGetter(scope.UIEvent, "view", itself);
        wrapMethod(scope, "open", itself);
        // document.open with three arguments opens a window.
        wrapMethod(scope.Document && scope.Document.prototype, "open", itself);
        const documentPrototype = scope.Document && scope.Document.prototype;
        const writers = ["write", "writeln"];
        for (let index = 0; index < writers.length; ++index) {
            const name = writers[index];
            const write = documentPrototype && documentPrototype[name];
            if (typeof write === "function") {
                lock(documentPrototype, name, {
                    __proto__: null,
                    value: function () {
                        try {
                            return apply(write, this, arguments);
                        } finally {
                            written(scope, this);
                        }
                    },
                    writable: false,
                    enumerable: true,
                    configurable: false,
                });
            }
        }
        const elementPrototype = scope.Element && scope.Element.prototype;
        const attach = elementPrototype && elementPrototype.attachShadow;
        if (typeof attach === "function") {
            lock(elementPrototype, "attachShadow", {
                __proto__: null,
                value: function () {
                    const root = apply(attach, this, arguments);
                    watchRoot(scope, root);
                    return root;
                },
                writable: false,
                enumerable: true,
                configurable: false,
            });
        }
        // A document parsed with its declarative shadow roots would bring
        // closed ones that nothing could reach into.
        const parserPrototype = scope.DOMParser && scope.DOMParser.prototype;
        const parse = parserPrototype && parserPrototype.parseFromString;
        if (typeof parse === "function") {
            lock(parserPrototype, "parseFromString", {
                __proto__: null,
                value: function (text, type) {
                    return apply(parse, this, [text, type]);
                },
                writable: false,
                enumerable: true,
                configurable: false,
            });
        }
    }


    function watch(scope, document) {
        const frames = function () {
            protect(scope);
        };
        attempt(addListener, scope, ["DOMNodeInserted", frames, true]);
        // A load event goes no further up than the document, and its
        // listeners there run before those of the frame element itself.
        attempt(addListener, document, ["load", frames, true]);
        apply(weakMapSet, documentObservers, [document, watchRoot(scope, document)]);
    }

    function written(scope, document) {
        const observer = attempt(weakMapGet, documentObservers, [document]);
        const records = observer ? attempt(takeRecords, observer, []) : undefined;
        changed(scope, document, records || []);
    }

    protect(window);
})();
