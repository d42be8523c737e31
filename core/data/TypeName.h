#pragma once
// Readable class names for data messages ("MonsterDataDictionary").
#include <string>
#include <typeinfo>

std::string ReadableTypeName(const std::type_info& type);
