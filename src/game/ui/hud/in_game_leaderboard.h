#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/widgets_fwd.h"

namespace ferro {

// The country that a language suggests, for an account that names none.
class CountyCodeExtencion {
public:
    // `language` is a locale, as in "de_DE", or its first part alone.
    static std::string_view ToCountryCode(std::string_view language);
};

// One row of the standings.
class InGameLeaderboardItem final : public Component {
public:
    void Load(ComponentFields& f) override;
    void SetInfo(std::string_view playername, int place, int score, std::string_view countryCode, bool isMe);

private:
    Ref<Text> playerNameField, placeField, scoreField;
    Ref<Object> isMeMarker;
};

// The standings of a match, by score. A player who is not among the top rows gets one of their own.
class InGameLeaderboard final : public Component {
public:
    void Load(ComponentFields& f) override;

    int PlayerPlace = 0;  // from 1, as of the last refresh

private:
    void OnEnable() override;
    void OnFrame(float deltaTime) override;
    void refresh();

    std::vector<Ref<InGameLeaderboardItem>> items;
    Ref<InGameLeaderboardItem> playerItem;
    float updateTimer = 0;
};

}  // namespace ferro
