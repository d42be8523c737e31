#pragma once
// One guided tutorial: steps shown one after another, each an object (pointer,
// highlight, text box) whose label types its text out. A tap finishes the typing, the
// next tap moves on; after the last step the tutorial is completed.
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

class GameObject;
class PopupTutorial;
class Text;

class TutorialUnit : public Component {
public:
    struct TutorialStep {
        GameObject* tutObj = nullptr;
        Text* textObj = nullptr;
        std::string text;
    };

    int id = 0;
    float updateInterval = 0.03f;  // seconds per typed character
    std::vector<TutorialStep> steps;
    TutorialStep* curStep = nullptr;
    int stepIndex = 0;
    bool isWriting = false;
    RoutineHandle cour;
    std::string builder;
    PopupTutorial* callback = nullptr;

    void Init(PopupTutorial* popup);
    void StartTutorial();
    // Bound to the unit's tap area.
    void Tap();

private:
    Routine TypeStep();
};
