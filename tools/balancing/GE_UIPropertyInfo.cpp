/*
 * Formats stat values as text and puts them into a row's two labels. The number overloads of Set
 * and SetBonus first build a GE_PropertyRow, so a widget filled directly shows the same text as
 * one filled from a row list. For example, 3 and 7 as a range become "3 - 7".
 */
#include "tools/balancing/GE_UIPropertyInfo.h"

#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

GE_PropertyRow GE_PropertyRow::Range(std::string key, int minVal, int maxVal) {
    return {std::move(key), Str::Format("{0} - {1}", minVal, maxVal)};
}

GE_PropertyRow GE_PropertyRow::Bonus(std::string key, int baseVal, int bonusVal) {
    return {std::move(key), Str::Format("{0} <color=green>+{1}</color>", baseVal, bonusVal)};
}

void GE_UIPropertyInfo::Set(const std::string& key, const std::string& value) {
    // Either label may be missing; the other is still written.
    if (Text* t = text_key.get()) t->SetText(key);
    if (Text* t = text_value.get()) t->SetText(value);
}

void GE_UIPropertyInfo::Set(const std::string& key, int value) { Set(GE_PropertyRow::Of(key, value)); }

void GE_UIPropertyInfo::Set(const std::string& key, int minVal, int maxVal) {
    Set(GE_PropertyRow::Range(key, minVal, maxVal));
}

void GE_UIPropertyInfo::SetBonus(const std::string& key, int baseVal, int bonusVal) {
    Set(GE_PropertyRow::Bonus(key, baseVal, bonusVal));
}

void GE_UIPropertyInfo::ResetInstance() {
    // A row used before may have been scaled or hidden, so both are put back; its texts stay until
    // the next Set.
    if (auto* rect = gameObject()->GetComponent<RectTransform>()) rect->scale = {1.0f, 1.0f};
    gameObject()->SetActive(true);
}
