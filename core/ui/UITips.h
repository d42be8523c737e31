#pragma once
// A tip line that types a random tip, one character every 0.03 s, and picks a new tip
// every updateInterval seconds while it is shown.
#include <string>

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

class Text;

class UITips : public Component {
public:
    std::string builder;
    std::string tip;
    Text* tipText = nullptr;
    float updateInterval = 8.0f;
    float curInterval = 0;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void PickTip();
    Routine Typing();
    RoutineHandle typing_;
};
