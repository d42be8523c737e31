#pragma once
// Empty base of the objects that are saved as text (records and items).
class SerializeUnit {
public:
    virtual ~SerializeUnit() = default;
};
