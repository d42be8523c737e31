/*
 * Fills two columns of stat rows, one per side, from a single row factory. ShowInfo clears the
 * factory and then calls BuildInfo for the left and the right side. HeroRows and MonsterRows turn
 * a side into a plain list of texts without touching a widget, and Fill puts such a list on screen
 * under the column's root.
 */
#include "tools/balancing/GE_PopupUnitInfo.h"

#include "combat/builders/HeroCombatInfoBuilder.h"
#include "core/ui/ExtensionClass.h"
#include "model/data/HeroData.h"
#include "model/data/MonsterData.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

void GE_PopupUnitInfo::OnPostInit() {
    if (auto* f = factory.get()) f->Init();
    Log::Info("Init popup");
}

void GE_PopupUnitInfo::ShowInfo(HeroCombatInfoBuilder* hero, HeroCombatInfoBuilder* opp) {
    // Both columns draw on the same factory, so it is cleared once, before either is built.
    // Clearing it inside BuildInfo would take away the first column's rows while the second is
    // being filled.
    if (auto* f = factory.get()) f->ClearAll();
    BuildInfo(hero, root_owner.get());
    BuildInfo(opp, root_opponent.get());
}

void GE_PopupUnitInfo::ShowInfo(HeroCombatInfoBuilder* hero, const MonsterData* md) {
    if (auto* f = factory.get()) f->ClearAll();
    BuildInfo(hero, root_owner.get());
    BuildInfo(md, root_opponent.get());
}

GE_PropertyRows GE_PopupUnitInfo::HeroRows(HeroCombatInfoBuilder& b) {
    // This has to precede every read below, so that the rows carry the values it leaves in the
    // builder. It works on the caller's own builder, not on a copy.
    b.FinalSetup();
    using R = GE_PropertyRow;
    // A builder without hero data still gets its Class row, with an empty value, so a hero's list
    // has 16 rows in either case.
    const HeroData* heroClass = b.GetHeroData();
    return {
        R::Of("Class", heroClass ? heroClass->Name() : std::string()),
        R::Of("Level", b.level),
        R::Bonus("Hp", b.baseHp, b.bonusHp),
        R::Bonus("Min Physical Attack", b.baseminPhysicalDamage, b.bonusminPhysicalDamage),
        R::Bonus("Max Physical Attack", b.basemaxPhysicalDamage, b.bonusmaxPhysicalDamage),
        R::Bonus("Min Magical Attack", b.baseminMagicalDamage, b.bonusminMagicalDamage),
        R::Bonus("Max Magical Attack", b.basemaxMagicalDamage, b.bonusmaxMagicalDamage),
        R::Bonus("Attack Rating", b.baseattackRating, b.bonusattackRating),
        R::Bonus("Critical Chance", b.basecriticalChance, b.bonuscriticalChance),
        R::Bonus("Critical Damage", b.basecriticalDamage, b.bonuscriticalDamage),
        R::Bonus("Physical Defense", b.basephysicalDefense, b.bonusphysicalDefense),
        R::Bonus("Magical Defense", b.basemagicalDefense, b.bonusmagicalDefense),
        R::Bonus("Evasion", b.baseevasion, b.bonusevasion),
        R::Bonus("HP Regen", b.basehpRecoveryPoint, b.bonushpRecoveryPoint),
        R::Bonus("Physical Damage Reduce", b.basereducePhysicalDamagePoint, b.bonusreducePhysicalDamagePoint),
        R::Bonus("Magical Damage Reduce", b.basereduceMagicalDamagePoint, b.bonusreduceMagicalDamagePoint),
    };
}

GE_PropertyRows GE_PopupUnitInfo::MonsterRows(const MonsterData& md) {
    using R = GE_PropertyRow;
    // Minimum and maximum attack share one row here, while a hero has a row for each. A monster
    // therefore has 14 rows against a hero's 16, and rows after Hp cannot be matched between the
    // columns by index.
    return {
        R::Of("Name", md.Name()),
        R::Of("Level", md.Level()),
        R::Of("Hp", md.BaseHp()),
        R::Range("Physical Attack", md.BaseMinPhysicalDamage(), md.BaseMaxPhysicalDamage()),
        R::Range("Magical Attack", md.BaseMinMagicalDamage(), md.BaseMaxMagicalDamage()),
        R::Of("Attack Rating", md.BaseAttackRating()),
        R::Of("Critical Chance", md.BaseCriticalChance()),
        R::Of("Critical Damage", md.BaseCriticalDamage()),
        R::Of("Physical Defense", md.BasePhysicalDefense()),
        R::Of("Magical Defense", md.BaseMagicalDefense()),
        R::Of("Evasion", md.BaseEvasion()),
        R::Of("HP Regen", md.BaseHpRecoveryPoint()),
        R::Of("Physical Damage Reduce", md.BasePhysicalDamageReducePoint()),
        R::Of("Magical Damage Reduce", md.BaseMagicalDamageReducePoint()),
    };
}

void GE_PopupUnitInfo::Fill(const GE_PropertyRows& rows, GameObject* root) {
    GE_UIPropertyInfo_Factory* f = factory.get();
    if (!f) return;
    // Rows are requested in list order; when the factory gives no instance, that row is skipped
    // and the rest still follow.
    for (const auto& row : rows)
        if (GE_UIPropertyInfo* ui = f->GetInstance(root)) ui->Set(row);
}

void GE_PopupUnitInfo::BuildInfo(HeroCombatInfoBuilder* info, GameObject* root) {
    if (!info) {
        ExtensionClass::SetActiveSelf(root, false);
        return;
    }
    GE_PropertyRows rows = HeroRows(*info);
    // Undoes the hiding that an earlier call with a null builder may have left on this column.
    ExtensionClass::SetActiveSelf(root, true);
    Fill(rows, root);
}

void GE_PopupUnitInfo::BuildInfo(const MonsterData* md, GameObject* root) {
    if (md) Fill(MonsterRows(*md), root);
}
