/*
 * Holds posted replies in a list; Deliver runs and removes those that are due.
 */
#include "engine/os/mailbox.h"

#include <list>

#include "engine/scene/clock.h"

namespace ferro {
namespace {

struct Letter {
    double due;
    int64_t postedFrame;
    std::function<void()> reply;
};

// A list, because a reply may post another while Deliver walks it, and its iterators stay valid.
// The new letter carries the current frame and waits.
std::list<Letter> letters;

}  // namespace

void Mailbox::Post(float seconds, std::function<void()> reply) {
    letters.push_back({Clock::Now() + seconds, Clock::Frame(), std::move(reply)});
}

void Mailbox::Deliver() {
    for (auto letter = letters.begin(); letter != letters.end();) {
        if (letter->postedFrame == Clock::Frame() || letter->due > Clock::Now()) {
            ++letter;
            continue;
        }
        letter->reply();
        letter = letters.erase(letter);
    }
}

void Mailbox::Clear() {
    letters.clear();
}

}  // namespace ferro
