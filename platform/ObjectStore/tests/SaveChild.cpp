// A child process for the reliability test: it opens the store named on its
// command line, makes a number of small saves and reports each one on
// standard output once committed, then starts a large save and, in the middle
// of writing it, reports "saving" and waits to be killed.
#include "TestRecords.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    using namespace ObjectStoreTest;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <store file> <number of small saves>\n", argv[0]);
        return 2;
    }
    auto container = ObjectStore::Container::open(chunkSchema(), fileConfiguration(argv[1]));
    if (!container) {
        std::fprintf(stderr, "%s\n", container.error().description.c_str());
        return 1;
    }
    const int saves = std::atoi(argv[2]);
    ObjectStore::Context context(*container);
    for (int batch = 1; batch <= saves; ++batch) {
        for (int seq = 0; seq < 10; ++seq) {
            context.insert(Chunk{batch, seq, Payload{"small"}});
        }
        if (auto saved = context.save(); !saved) {
            std::fprintf(stderr, "%s\n", saved.error().description.c_str());
            return 1;
        }
        std::printf("saved %d\n", batch);
        std::fflush(stdout);
    }

    // The large save: big enough to spill into the log before it commits.
    const std::string big(8192, 'b');
    for (int seq = 0; seq < 4000; ++seq) {
        context.insert(Chunk{saves + 1, seq, Payload{big}});
    }
    int encoded = 0;
    payloadEncoded = [&encoded] {
        if (++encoded == 3000) {
            std::printf("saving\n");
            std::fflush(stdout);
            for (;;) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
            }
        }
    };
    (void)context.save();
    std::printf("not killed\n");
    return 3;
}
