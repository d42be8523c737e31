#pragma once
// The table page of the skill screen: the class's skill trees as tabs, the selected
// tree's skills in pages of cells with their learned levels and upgrade markers, the
// free skill points and the paid skill reset.
#include <string>
#include <vector>

#include "screens/hub/skills/PanelSkill.h"
#include "screens/hub/skills/PanelSkill_Table_SkillUI.h"

class NavigationPage;

class PanelSkill_Table : public PanelSkill_Base {
public:
    class ToggleUI : public IToggleUIProvider {
    public:
        std::string on;
        std::string off;
        const std::string& Toggle_On() const override { return on; }
        const std::string& Toggle_Off() const override { return off; }
    };

    std::vector<std::string> tables;
    std::vector<const SkillData*> skillCollects;
    std::vector<int> skillPoints;
    Text* text_skillPoint = nullptr;
    std::vector<PanelSkill_Table_TabUI*> tabs;
    bool gray_material = true;
    bool normal_material = false;
    PanelSkill_Table_TabUI* selected = nullptr;
    NavigationPage* navigation = nullptr;
    std::vector<PanelSkill_Table_SkillUI*> skillUIs;
    int maximum_per_page = 1;
    ToggleUI toggleUIProvider;

    void Init(PanelSkill* owner) override;
    void Open() override;
    void SetSkillData(const std::vector<std::string>& tableCodes);
    void SelectTab(PanelSkill_Table_TabUI* tab);
    void UpdateTableSkill(int index);
    // Redraws the cells and markers of the selected tree (after upgrades).
    void ForceReset();
    void RefreshPage();
    bool IsEnoughToUpgradeSkill(int level, const SkillData* data) const;
    void UpdateSkillPoint(int points);
    // Bound to the reset button: asks to spend gems on giving back every skill point.
    void ResetSkills();
    void OnUserAcceptResetSkills();
};
