/*
 * Builds the tutorial popup from the loaded tutorial table: one hidden unit per row, and in it one
 * hidden object per step with a text box and an optional pointer or highlight. Each unit carries
 * its row's id, so a tutorial can be found by it, and sends taps anywhere on the screen to its
 * TutorialUnit. The table has to be loaded before BuildPopupTutorial runs; otherwise the popup
 * exists but has no tutorials.
 */
#include <string>

#include "core/data/Datas.h"
#include "model/data/tutorials/TutorialData.h"
#include "platform/log/Log.h"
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

// Builds the step's objects and returns them with its text. The label is left empty and the words
// travel in out.text, so the unit decides when and how they appear. A frame other than "pointer"
// or "highlight" draws no mark.
TutorialUnit::TutorialStep BuildStep(GameObject* unit, const TutorialStepData& step, int index) {
    TutorialUnit::TutorialStep out;
    GameObject* object = UIFactory::CreateObject("Step" + std::to_string(index), unit);
    const std::string& frame = step.frame;
    // The loader lets only two numbers or none through; none is the canvas centre.
    const Vector2 at = step.at.size() == 2 ? Vector2{step.at[0], step.at[1]} : Vector2{360, 640};
    if (frame == "pointer") {
        // The pointer is centred on the target sideways but has its top edge on it, so it hangs
        // below the point; the highlight is centred both ways.
        UIFactory::CreateImage("Pointer", object, {at.x - 40, at.y, 80, 80}, "tut_pointer");
    } else if (frame == "highlight") {
        UIFactory::CreateImage("Highlight", object, {at.x - 90, at.y - 90, 180, 180}, "tut_highlight");
    }
    // The text box sits low, clear of the pointer when it points at the upper half.
    const float boxY = at.y > 760 && frame != "box" ? 180 : 860;
    // With a target at y 760 the highlight reaches 850 and the pointer 840, both just above the
    // low box at 860. Any lower target moves the box up to 180, where it ends at 440. A "box" step
    // has no mark to avoid and keeps the low place.
    UIFactory::CreateImage("Box", object, {40, boxY, 640, 260}, "tut_box");
    out.textObj = UIFactory::CreateLabel("Text", object, {70, boxY + 25, 580, 170}, "", 28, TextAlign::UpperLeft);
    UIFactory::CreateLabel("Hint", object, {70, boxY + 200, 580, 40}, "Tap to continue", 20, TextAlign::MiddleRight,
                           MainStyle::kMuted);
    out.text = step.text;
    out.tutObj = object;
    object->SetActive(false);
    return out;
}

// Steps are added in the order of the row's data, which is the order they are stored in
// unit->steps. The index counts from 1 and serves only for object names.
TutorialUnit* BuildUnit(GameObject* popup, const TutorialData& row) {
    GameObject* object = UIFactory::CreateObject("Tutorial" + std::to_string(row.Id()), popup);
    auto* unit = object->AddComponent<TutorialUnit>();
    unit->id = row.Id();
    unit->updateInterval = row.updateInterval;
    int index = 1;
    for (const TutorialStepData& step : row.steps) unit->steps.push_back(BuildStep(object, step, index++));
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
    // The rows were read and checked by the data loader at start-up.
    auto* table = Datas::TryGetDict<TutorialDataDictionary>();
    // The popup component is already in place here, so a missing table costs the tutorials and a
    // log entry but does not stop the rest of the scene from being built.
    if (!table) {
        Log::Error(std::string("Tutorials: the table of ") + TutorialDataDictionary::kFile + " is not loaded");
        return;
    }
    for (const auto& row : table->datas) popup->tutorials.push_back(BuildUnit(object, *row));
}
