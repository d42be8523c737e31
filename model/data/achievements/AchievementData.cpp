/*
 * Loads one achievement from its data row and builds the description text shown for it.
 */
#include "model/data/achievements/AchievementData.h"

#include "core/data/DataRange.h"
#include "core/data/DataReader.h"
#include "platform/text/TextFormat.h"

void AchievementData::Read(DataReader& r) {
    r.Field("id", id);
    r.Field("name", name);
    r.Field("description", description);
    r.Field("tracking_key", tracking_key);
    r.Field("icon", icon);
    r.Field("value", value, DataRanges::COUNTER);
    r.Field("gem_reward", gem_reward, DataRanges::MONEY);
    r.Field("allow_trackNumb", allow_trackNumb);
}

std::string AchievementData::GetDescription() const {
    // With the flag set, "Win {0} fights" and a value of 50 give "Win 50 fights"; without it the
    // text is not formatted at all.
    return allow_trackNumb ? Str::Format(description, value) : description;
}
