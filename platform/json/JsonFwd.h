#pragma once
// The JSON names a header needs to declare what reads or writes JSON, without the parser
// and its templates (platform/json/Json.h has them, for the files that read).
#include <nlohmann/json_fwd.hpp>

namespace Json {
class Reader;
}
