#pragma once
// The one-time tutorials. The ids of completed ones are kept in the store under
// "__Tutorial__" as {"complete":[ids]}; a completed tutorial never shows again.
#include <string>
#include <vector>

#include "core/ui/Popup.h"

class TutorialUnit;

struct TutorialStruct {
    std::vector<int> complete;

    bool Contains(int id) const;
    // {"complete":[1,3]}
    std::string ToJson() const;
    // Empty or unreadable text gives an empty record (unreadable is logged).
    static TutorialStruct FromJson(const std::string& text);
};

class PopupTutorial : public Popup {
public:
    static constexpr const char* keyTut = "__Tutorial__";

    std::vector<TutorialUnit*> tutorials;
    TutorialStruct tutStruct;

    void Init() override;
    void Show() override;
    // Run by the opener right after showing: starts the first unit with that id unless
    // it is completed; otherwise the popup closes at once.
    void OpenTutorial(int id);
    void CompleteTutorial(int id);
};
