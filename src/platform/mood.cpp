/*
 * A service that is down answers as promptly as one that works; only slow takes longer.
 */
#include "platform/mood.h"

#include "engine/os/mailbox.h"

namespace ferro {

void AnswerLater(Mood mood, std::function<void()> answer) {
    constexpr float kPromptSeconds = 0.05f;
    constexpr float kSlowSeconds = 5;
    Mailbox::Post(mood == Mood::slow ? kSlowSeconds : kPromptSeconds, std::move(answer));
}

}  // namespace ferro
