#pragma once
// Marker of a shared utility held by UtilsCenter.
class IUtils {
public:
    virtual ~IUtils() = default;
};
