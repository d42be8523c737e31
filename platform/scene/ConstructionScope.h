#pragma once
// While a ConstructionScope is open, objects created get their components' Awake and
// OnEnable only when the outermost scope closes (in creation order), so builders can
// wire the whole tree first. Instantiate and scene loading open one themselves.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};
