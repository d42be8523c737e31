#pragma once
// Scene start of the main scene: initialises every panel under panelRoot and every
// popup under popupRoot (in child order), then opens the default panel.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class UIInvoker : public Component {
public:
    Ref<GameObject> panelRoot;
    Ref<GameObject> popupRoot;

protected:
    void Awake() override;
};
