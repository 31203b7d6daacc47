#include <sys/socket.h>
#include <unistd.h>
#include <cstdint>
#include <cstdlib>

#include "Check.h"
#include "desktop/match/FrameStream.h"
#include "desktop/match/Greeting.h"
#include "engine/base/Json.h"

using namespace orb;

// The bytes come from the other game: a greeting, then match messages, each in a frame.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends) != 0) std::abort();
    const Socket peer(ends[1]);
    FrameStream stream{Socket(ends[0])};
    for (std::size_t sent = 0; sent < size;) {
        const ssize_t count = write(peer.descriptor(), data + sent, size - sent);
        if (count <= 0) break;
        sent += count;
    }
    shutdown(peer.descriptor(), SHUT_WR);

    bool greeted = false;
    while (stream.state() == FrameStream::State::Open) {
        stream.receive();
        while (const auto frame = stream.takeFrame()) {
            FUZZ_CHECK(frame->size() <= FrameStream::kMaxFrameSize);
            if (!greeted) {
                const auto name = readGreeting(LinkRole::Caller, *frame);
                greeted = name.has_value();
                if (name) FUZZ_CHECK(readGreeting(LinkRole::Caller, makeGreeting(LinkRole::Caller, *name)) == name);
                continue;
            }
            // The game reads a match message as JSON through the view that forgives members of the wrong type.
            const Json::Value message = parseJson(*frame).value_or(Json::Value());
            const JsonView view(message);
            view["cmd"].asString();
            view["sc"].asInt();
        }
    }
    return 0;
}
