/*
 * Keeps a pool of effect copies per id: Awake makes an empty pool for each listed id, and a
 * request reuses a free copy before it builds one.
 */
#include "core/ui/BaseVisualDictionary.h"

#include "core/ui/VisualSystem.h"
#include "platform/log/Log.h"

void BaseVisualDictionary::Awake() {
    VisualSystem::RegisterVisualEffect(this);
    dicts.clear();
    // The lookup alone creates the entry. Ids listed twice share one pool, and the first entry
    // supplies the template.
    for (const auto& info : infos) dicts[info.id];
}

const BaseVisualDictionary::VisualEffectInformation* BaseVisualDictionary::GetVisualEffectInfo(
    const std::string& id) const {
    for (const auto& info : infos)
        if (info.id == id) return &info;
    return nullptr;
}

VisualEffect* BaseVisualDictionary::GetFreeOrNew(const std::string& id) {
    auto it = dicts.find(id);
    if (it == dicts.end()) return nullptr;
    // References whose effect is gone give null and are skipped.
    for (auto& ref : it->second)
        if (VisualEffect* effect = ref.get(); effect && effect->IsAvaiable()) return effect;
    const VisualEffectInformation* info = GetVisualEffectInfo(id);
    if (!info || !info->obj) return nullptr;
    GameObject* copy = Instantiate(info->obj, rootPosition.get());
    VisualEffect* effect = copy ? copy->GetComponent<VisualEffect>() : nullptr;
    if (!effect) {
        Log::Error("Visual effect template makes no effect: " + id);
        // Without this the useless copy would stay in the scene.
        if (copy) Destroy(copy);
        return nullptr;
    }
    effect->Init();
    it->second.emplace_back(effect);
    return effect;
}
