#pragma once
// The skill screen: the manage page (the four equipped skills) and the table page (the
// class's skill trees, free points, upgrade markers, the paid reset), one shown at a
// time. It always opens on the manage page.
#include "core/ui/Panel.h"
#include "platform/scene/Component.h"

class PanelSkill;
class PanelSkill_Manage;
class PanelSkill_Table;

// The base of both pages.
class PanelSkill_Base : public Component {
public:
    PanelSkill* root = nullptr;

    virtual void Init(PanelSkill* owner) { root = owner; }
    virtual void Open() {}
    virtual void Refresh() {}
};

class PanelSkill : public Panel {
public:
    PanelSkill_Table* table = nullptr;
    PanelSkill_Manage* manage = nullptr;

    void OnPostInit() override;
    void OnPostOpen() override;
    void OnPhysicBackButtonDown() override;
    void OpenSkillManage();
    void OpenSkillTable();
    // Opens again whichever page is shown.
    void ResetPanel() override;
    void OnClick_Back();
};
