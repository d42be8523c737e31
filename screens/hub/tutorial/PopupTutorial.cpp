/*
 * Keeps the record of finished tutorials and lets one unit at a time run in the popup. Init loads
 * the record from the key-value store and hands each unit a pointer to the popup; Show hides the
 * units, and OpenTutorial, called after it, wakes the wanted one. The unit's last tap comes back
 * through CompleteTutorial, which stores the id and closes the popup.
 */
#include "screens/hub/tutorial/PopupTutorial.h"

#include <algorithm>

#include "core/ui/ExtensionClass.h"
#include "core/ui/UISystem.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "screens/hub/tutorial/TutorialUnit.h"

bool TutorialStruct::Contains(int id) const {
    return std::find(complete.begin(), complete.end(), id) != complete.end();
}

std::string TutorialStruct::ToJson() const {
    nlohmann::json doc = nlohmann::json::object();
    doc["complete"] = complete;
    return doc.dump();
}

TutorialStruct TutorialStruct::FromJson(const std::string& text) {
    TutorialStruct record;
    if (text.empty()) return record;
    std::string error;
    auto doc = Json::Parse(text, &error);
    bool ok = doc && doc->is_object();
    if (ok && doc->contains("complete")) {
        const auto& list = (*doc)["complete"];
        ok = list.is_array();
        for (size_t i = 0; ok && i < list.size(); ++i) {
            if (!list[i].is_number_integer()) {
                ok = false;
                break;
            }
            const int id = list[i].get<int>();
            // A repeated id is kept once: [1,3,1] loads as 1 and 3.
            if (!record.Contains(id)) record.complete.push_back(id);
        }
    }
    if (!ok) {
        Log::Error("Tutorial record cannot be read, every tutorial shows again: " + text);
        // One bad entry also drops the ids read before it: [1,"x"] gives an empty record, not one
        // holding 1.
        return {};
    }
    return record;
}

void PopupTutorial::Init() {
    Popup::Init();
    tutStruct = TutorialStruct::FromJson(KeyValueStore::GetString(keyTut, ""));
    for (TutorialUnit* unit : tutorials)
        if (unit) unit->Init(this);
}

void PopupTutorial::Show() {
    Popup::Show();
    for (TutorialUnit* unit : tutorials)
        if (unit) ExtensionClass::SetActiveSelf(unit->gameObject(), false);
}

void PopupTutorial::OpenTutorial(int id) {
    for (TutorialUnit* unit : tutorials) {
        if (unit && unit->id == id && !tutStruct.Contains(id)) {
            unit->StartTutorial();
            return;
        }
    }
    UISystem::ClosePopup(this);
}

void PopupTutorial::CompleteTutorial(int id) {
    if (!tutStruct.Contains(id)) {
        tutStruct.complete.push_back(id);
        // Written before the popup closes, and only for a new id; the popup closes either way.
        KeyValueStore::SetString(keyTut, tutStruct.ToJson());
        KeyValueStore::Save();
    }
    UISystem::ClosePopup(this);
}
