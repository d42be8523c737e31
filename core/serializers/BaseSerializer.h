#pragma once
// Base of a record serializer held by the utility registry. Deserialize never throws:
// a text that cannot be read gives null and a reason.
#include <memory>
#include <string>

#include "core/utils/IUtils.h"

template <class T>
class BaseSerializer : public IUtils {
public:
    virtual std::string Serialize(const T* record) = 0;
    virtual std::unique_ptr<T> Deserialize(const std::string& text, std::string* error = nullptr) = 0;
};
