#include "model/hero/HeroTimer.h"

#include "core/serializers/TextFields.h"
#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "core/utils/UtilsTimer.h"
#include "platform/log/Log.h"

void HeroTimer::Serialize(std::string& builder) const {
    std::string server;
    int64_t actual = 0;
    int play = 0;
    if (auto* clock = UtilsCenter::Get<UtilsTimer>(UtilsId::TIMER)) clock->GetTimeData(server, actual, play);
    builder += server;
    builder += ',';
    builder += std::to_string(actual);
    builder += ',';
    builder += std::to_string(play);
}

bool HeroTimer::Deserialize(const std::string& text, std::string* /*error*/) {
    hasData = true;
    isSet = false;
    serverTime.clear();
    actualTime = 0;
    playTime = 0;
    if (text.empty()) return true;
    const auto f = TextFields::Split(text, ',');
    std::string why;
    if (!TextFields::ReadInt64(f, 1, actualTime, &why, "clock actual time") ||
        !TextFields::ReadInt(f, 2, playTime, &why, "clock play time")) {
        Log::Error("The game clock's saved state cannot be read and counts as unset", why + " in \"" + text + "\"");
        actualTime = 0;
        playTime = 0;
        return true;
    }
    serverTime = f[0];
    isSet = true;
    return true;
}

void HeroTimer::Apply() const {
    if (!hasData) return;
    auto* clock = UtilsCenter::Get<UtilsTimer>(UtilsId::TIMER);
    if (!clock) return;
    if (isSet)
        clock->SetTimeData(serverTime, actualTime, playTime);
    else
        clock->SetTimeDataDefault();
}
