#pragma once
// A panel made of independent parts. An opening through UISystem::OpenPanel refreshes
// every element twice (ResetPanel, then OnPostOpen), in array order both times.
#include <vector>

#include "core/ui/ComponentElement.h"
#include "core/ui/Panel.h"

class ComponentPanel : public Panel {
public:
    std::vector<ComponentElement*> elements;

    void OnPostInit() override {
        for (auto* e : elements)
            if (e) e->InitElement();
    }
    void OnPostOpen() override { RefreshElements(); }
    void ResetPanel() override { RefreshElements(); }

    template <class T>
    T* GetUIComponent() const {
        for (auto* e : elements)
            if (T* t = dynamic_cast<T*>(e)) return t;
        return nullptr;
    }

protected:
    void OnDestroy() override {
        for (auto* e : elements)
            if (e) e->DestroyElement();
        Panel::OnDestroy();
    }

private:
    void RefreshElements() {
        for (auto* e : elements)
            if (e) e->RefreshElement();
    }
};
