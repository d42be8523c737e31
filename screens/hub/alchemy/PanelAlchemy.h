#pragma once
// The forge: a paged list of every equipment item the player owns (worn ones first,
// marked) and a page that enhances the selected item for stones and gold, after a
// short progress popup. It only enhances; grades are not upgraded here.
#include "core/ui/PanelTab.h"

class PanelAlchemy_EquipmentList;
class Text;

class PanelAlchemy : public PanelTab {
public:
    PanelAlchemy_EquipmentList* equipmentList = nullptr;
    Text* text_gold = nullptr;

    PanelAlchemy_EquipmentList* EquipmentList() const { return equipmentList; }

    void OnPostInit() override;
    void DefaultActionOnOpen() override;
    void OnSelectTab(int index) override;
    // Back to the hub.
    void OnPhysicBackButtonDown() override;
    void OnClick_Back();

    void HeroWallet_onGoldChanged(int value);

protected:
    void OnDestroy() override;

private:
    int goldId_ = 0;
};
