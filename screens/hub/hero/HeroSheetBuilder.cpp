/*
 * Looks up the shared builder on each call and falls back to one static instance that all such
 * calls reuse.
 */
#include "screens/hub/hero/HeroSheetBuilder.h"

#include "core/utils/UtilsCenter.h"
#include "core/utils/UtilsId.h"
#include "model/hero/HeroInfoBuilder.h"

HeroInfoBuilder& HeroSheetBuilder::Get() {
    if (HeroInfoBuilder* shared = UtilsCenter::Get<HeroInfoBuilder>(UtilsId::HERO_INFO_BUILDER)) return *shared;
    static HeroInfoBuilder local;
    return local;
}
