#pragma once
// Pools of effect copies per effect id, registered with the visual system when
// created. GetEffect hands out a free copy of the id or makes one from its template;
// the caller runs Spawn.
#include <map>
#include <string>
#include <vector>

#include "core/ui/VisualEffect.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

class BaseVisualDictionary : public Component {
public:
    struct VisualEffectInformation {
        std::string id;
        Template obj;
    };

    Ref<GameObject> rootPosition;
    std::map<std::string, std::vector<Ref<VisualEffect>>> dicts;
    std::vector<VisualEffectInformation> infos;

    const VisualEffectInformation* GetVisualEffectInfo(const std::string& id) const;

    template <class T>
    T* GetEffect(const std::string& id) {
        VisualEffect* effect = GetFreeOrNew(id);
        return effect ? dynamic_cast<T*>(effect) : nullptr;
    }

protected:
    void Awake() override;

private:
    VisualEffect* GetFreeOrNew(const std::string& id);
};
