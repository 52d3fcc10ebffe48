#pragma once

#include <functional>

namespace ferro {

// Replies from outside services, delivered on the main thread at the start of a frame.
class Mailbox {
public:
    // Runs `reply` once: in a later frame, after at least `seconds` of game time. Replies that are due together
    // arrive in the order they were posted.
    static void Post(float seconds, std::function<void()> reply);

private:
    friend class Engine;
    static void Deliver();
    static void Clear();
};

}  // namespace ferro
