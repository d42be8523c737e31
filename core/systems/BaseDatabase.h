#pragma once

// A first-generation data table held by DatabaseSystem.
class BaseDatabase {
public:
    virtual ~BaseDatabase() = default;
    virtual void Init() = 0;
};
