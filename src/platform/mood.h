#pragma once

#include <functional>

namespace ferro {

// How a local stand-in for an outside service behaves: it works, fails, or works after a long wait.
enum class Mood { ok, down, slow };

// Delivers a stand-in's answer on a later frame, as late as its mood asks.
void AnswerLater(Mood mood, std::function<void()> answer);

}  // namespace ferro
