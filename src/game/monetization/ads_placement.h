#pragma once

namespace ferro {

// The kind of an ad: between games, or for a reward.
enum class AdsPlacement { periodic, rewarded };

}  // namespace ferro
