// Decodes a long JSON array on several threads: the text is split into its
// elements (JsonArrayElements.h), contiguous runs of elements are decoded on
// their own threads, and the runs are joined in order. The result is the one
// Coding::decode<std::vector<T>> gives, errors included: when the text cannot
// be split, or any element fails, the whole text is decoded again on the
// calling thread, so the error names the element's index in the whole array.
//
// Short arrays are decoded on the calling thread: below a few thousand
// elements the threads cost more than they save.
#pragma once

#include "platform/Coding/Decoder.h"
#include "platform/Coding/JsonArrayElements.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <string_view>
#include <thread>
#include <vector>

namespace Coding {

struct ConcurrentDecoding {
    // At most this many threads, the calling one included; 0 means one per core.
    unsigned threads = 0;
    // Each thread takes at least this many elements.
    std::size_t minimumElementsPerThread = 2'000;
};

template <typename T>
tl::expected<std::vector<T>, DecodingError> decodeArrayConcurrently(std::string_view bytes,
                                                                     const DecoderOptions& options = {},
                                                                     ConcurrentDecoding concurrency = {}) {
    const auto wholeText = [&] { return decode<std::vector<T>>(bytes, options); };
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    const unsigned threads = concurrency.threads == 0 ? cores : concurrency.threads;
    // An element sits one level below the array, so it may nest one level less.
    if (threads < 2 || options.parse.maxDepth < 2) {
        return wholeText();
    }
    const auto elements = splitJsonArray(bytes);
    const std::size_t perThread = std::max<std::size_t>(1, concurrency.minimumElementsPerThread);
    if (!elements || elements->size() < 2 * perThread) {
        return wholeText();
    }
    const std::size_t pieces = std::min<std::size_t>(threads, elements->size() / perThread);

    DecoderOptions elementOptions = options;
    elementOptions.parse.maxDepth = options.parse.maxDepth - 1;
    std::vector<std::vector<T>> parts(pieces);
    std::atomic<bool> failed = false;
    const auto decodePiece = [&](std::size_t piece) {
        const std::size_t begin = elements->size() * piece / pieces;
        const std::size_t end = elements->size() * (piece + 1) / pieces;
        try {
            auto& part = parts[piece];
            part.reserve(end - begin);
            for (std::size_t i = begin; i < end && !failed.load(std::memory_order_relaxed); ++i) {
                auto element = decode<T>((*elements)[i], elementOptions);
                if (!element) {
                    failed = true;
                    return;
                }
                part.push_back(std::move(*element));
            }
        } catch (...) {
            failed = true;
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(pieces - 1);
    for (std::size_t piece = 1; piece < pieces; ++piece) {
        workers.emplace_back(decodePiece, piece);
    }
    decodePiece(0);
    for (auto& worker : workers) {
        worker.join();
    }
    if (failed) {
        return wholeText();
    }
    std::vector<T> result = std::move(parts[0]);
    result.reserve(elements->size());
    for (std::size_t piece = 1; piece < pieces; ++piece) {
        std::move(parts[piece].begin(), parts[piece].end(), std::back_inserter(result));
    }
    return result;
}

} // namespace Coding
