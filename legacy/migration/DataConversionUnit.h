#pragma once
// One step of the save conversion; each step decides by itself whether it applies.
class DataConversionUnit {
public:
    virtual ~DataConversionUnit() = default;
    virtual bool IsNeededConversion() { return false; }
    virtual void DoConvert() {}
};
