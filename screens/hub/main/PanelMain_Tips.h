#pragma once
// Types out a random tip, one character every 0.03 s, and picks a new one every
// updateInterval seconds while the hub is on show.
#include <string>

#include "core/ui/ComponentElement.h"
#include "platform/routine/Routine.h"

class Text;

class PanelMain_Tips : public ComponentElement {
public:
    std::string builder;
    std::string tip;
    Text* tipText = nullptr;
    float updateInterval = 8.0f;
    float curInterval = 0;
    RoutineHandle randomCour;

    void InitElement() override { RefreshElement(); }
    void RefreshElement() override;

protected:
    void Update() override;

private:
    void PickTip();
    Routine TypeTip(std::string text);
};
