#include <string>

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/main/HeroScreens.h"
#include "scenes/main/MainSceneStyle.h"
#include "screens/hub/tutorial/PopupTutorial.h"
#include "screens/hub/tutorial/TutorialUnit.h"

namespace {

const char* const kTutorialFile = "Data/Tutorials.json";

// A point of the canvas from the step's "at" member, or the canvas centre.
Vector2 PointOf(const nlohmann::json& step) {
    const auto at = step.find("at");
    if (at != step.end() && at->is_array() && at->size() == 2 && (*at)[0].is_number() && (*at)[1].is_number())
        return {(*at)[0].get<float>(), (*at)[1].get<float>()};
    return {360, 640};
}

TutorialUnit::TutorialStep BuildStep(GameObject* unit, const nlohmann::json& step, int index) {
    TutorialUnit::TutorialStep out;
    GameObject* object = UIFactory::CreateObject("Step" + std::to_string(index), unit);
    const std::string frame = step.value("frame", std::string("box"));
    const Vector2 at = PointOf(step);
    if (frame == "pointer") {
        UIFactory::CreateImage("Pointer", object, {at.x - 40, at.y, 80, 80}, "tut_pointer");
    } else if (frame == "highlight") {
        UIFactory::CreateImage("Highlight", object, {at.x - 90, at.y - 90, 180, 180}, "tut_highlight");
    }
    // The text box sits low, clear of the pointer when it points at the upper half.
    const float boxY = at.y > 760 && frame != "box" ? 180 : 860;
    UIFactory::CreateImage("Box", object, {40, boxY, 640, 260}, "tut_box");
    out.textObj = UIFactory::CreateLabel("Text", object, {70, boxY + 25, 580, 170}, "", 28, TextAlign::UpperLeft);
    UIFactory::CreateLabel("Hint", object, {70, boxY + 200, 580, 40}, "Tap to continue", 20, TextAlign::MiddleRight,
                           MainStyle::kMuted);
    out.text = step.value("text", std::string());
    out.tutObj = object;
    object->SetActive(false);
    return out;
}

TutorialUnit* BuildUnit(GameObject* popup, const nlohmann::json& row) {
    const int id = row.value("id", 0);
    GameObject* object = UIFactory::CreateObject("Tutorial" + std::to_string(id), popup);
    auto* unit = object->AddComponent<TutorialUnit>();
    unit->id = id;
    unit->updateInterval = row.value("updateInterval", 0.03f);
    const auto steps = row.find("steps");
    if (steps != row.end() && steps->is_array()) {
        int index = 1;
        for (const auto& step : *steps)
            if (step.is_object()) unit->steps.push_back(BuildStep(object, step, index++));
    }
    // The tap area covers the whole screen, over the steps.
    Button* tap = UIFactory::CreateButton("TapArea", object, {0, 0, 720, 1280}, "", "", Color{0, 0, 0, 0});
    tap->onClick.AddListener([unit] { unit->Tap(); });
    object->SetActive(false);
    return unit;
}

}  // namespace

void BuildPopupTutorial(GameObject* popupRoot) {
    GameObject* object = MainStyle::PopupFrame("PopupTutorial", popupRoot);
    auto* popup = object->AddComponent<PopupTutorial>();
    auto doc = Resources::LoadJson(kTutorialFile);
    const nlohmann::json* rows = nullptr;
    if (doc && doc->is_object()) {
        auto it = doc->find("tutorials");
        if (it != doc->end() && it->is_array()) rows = &*it;
    }
    if (!rows) {
        Log::Error(std::string("Tutorials: ") + kTutorialFile + " is missing or has no \"tutorials\" list");
        return;
    }
    for (const auto& row : *rows) {
        if (!row.is_object() || row.value("id", 0) <= 0) {
            Log::Error(std::string("Tutorials: a row of ") + kTutorialFile + " has no positive id");
            continue;
        }
        popup->tutorials.push_back(BuildUnit(object, row));
    }
}
