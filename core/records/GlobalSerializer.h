#pragma once
// The settings text: five flags as 1 or 0 joined by ",", then ",product,count" per
// purchase. A flag is true only when its number is exactly 1.
#include "core/records/GlobalInfo.h"
#include "core/serializers/BaseSerializer.h"

class GlobalSerializer : public BaseSerializer<GlobalInfo> {
public:
    std::string Serialize(const GlobalInfo* record) override;
    std::unique_ptr<GlobalInfo> Deserialize(const std::string& text, std::string* error = nullptr) override;
};
