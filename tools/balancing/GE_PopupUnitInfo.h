#pragma once
// The stat comparison of the balancing editor: one column per side, the class and
// level, then every stat as its base value and bonus value (a monster: its plain
// values). A side without a builder hides its column.
#include "core/ui/Popup.h"
#include "platform/scene/Ref.h"
#include "tools/balancing/GE_UIPropertyInfo.h"

class GameObject;
class HeroCombatInfoBuilder;
class MonsterData;

class GE_PopupUnitInfo : public Popup {
public:
    Ref<GE_UIPropertyInfo_Factory> factory;
    Ref<GameObject> root_owner, root_opponent;

    void OnPostInit() override;
    void ShowInfo(HeroCombatInfoBuilder* hero, HeroCombatInfoBuilder* opp);
    void ShowInfo(HeroCombatInfoBuilder* hero, const MonsterData* md);
    void BuildInfo(HeroCombatInfoBuilder* info, GameObject* root);
    void BuildInfo(const MonsterData* md, GameObject* root);

    // The rows of one column. The hero's builder runs FinalSetup again first.
    static GE_PropertyRows HeroRows(HeroCombatInfoBuilder& info);
    static GE_PropertyRows MonsterRows(const MonsterData& md);

private:
    void Fill(const GE_PropertyRows& rows, GameObject* root);
};
