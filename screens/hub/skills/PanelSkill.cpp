/*
 * Switches between the two skill pages by activating one game object and deactivating the other.
 * The page being shown is also opened, so it redraws from the current hero data.
 */
#include "screens/hub/skills/PanelSkill.h"

#include "core/PlugIns.h"
#include "core/ui/ExtensionClass.h"
#include "platform/scene/GameObject.h"
#include "screens/hub/skills/PanelSkill_Manage.h"
#include "screens/hub/skills/PanelSkill_Table.h"

void PanelSkill::OnPostInit() {
    if (table) table->Init(this);
    if (manage) manage->Init(this);
}

void PanelSkill::OnPostOpen() { OpenSkillManage(); }

void PanelSkill::OnPhysicBackButtonDown() { OnClick_Back(); }
void PanelSkill::OnClick_Back() { Routes::Open<Routes::Hub>(); }

void PanelSkill::OpenSkillManage() {
    if (manage) {
        ExtensionClass::SetActiveSelf(manage->gameObject(), true);
        manage->Open();
    }
    if (table) ExtensionClass::SetActiveSelf(table->gameObject(), false);
}

void PanelSkill::OpenSkillTable() {
    if (table) {
        ExtensionClass::SetActiveSelf(table->gameObject(), true);
        table->Open();
    }
    if (manage) ExtensionClass::SetActiveSelf(manage->gameObject(), false);
}

void PanelSkill::ResetPanel() {
    // The table's own active flag tells which page is shown. With the table absent or inactive the
    // manage page is reopened, and neither object's active state changes.
    if (table && table->gameObject()->activeSelf())
        table->Open();
    else if (manage)
        manage->Open();
}
