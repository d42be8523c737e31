/*
 * Redraws the hero portrait and hands each equipment cell the worn item of its slot, read from the
 * hero's records on every refresh.
 */
#include "screens/hub/equipment/PanelEquipment_EquipmentContent.h"

#include "model/data/HeroData.h"
#include "model/hero/HeroInventory.h"
#include "model/hero/HeroStats.h"
#include "platform/ui/Image.h"
#include "screens/hub/HubRecords.h"
#include "screens/hub/equipment/PanelEquipment_EquipmentUI.h"

void PanelEquipment_EquipmentContent::RefreshElement() {
    HeroStats* stats = HubRecords::Stats();
    HeroInventory* worn = HubRecords::Worn();
    if (image_heroPortrait && stats && stats->GetHeroData())
        image_heroPortrait->SetSprite(stats->GetHeroData()->Image());
    PanelEquipment_EquipmentUI* cells[] = {helm,          armor,           gloves,    boots, charm,
                                           primaryWeapon, secondaryWeapon, accessory, amulet};
    // A null item is passed on too, rather than skipped, so a cell is told when its slot has been
    // emptied.
    for (auto* cell : cells)
        if (cell) cell->SetEquipment(worn ? worn->GetEquippedEquipmentWithType(cell->equipmentType) : nullptr);
}
