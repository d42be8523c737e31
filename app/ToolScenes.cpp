#include "app/ToolScenes.h"

#include <utility>
#include <vector>

#include "scenes/tools/BalancingScene.h"

namespace {

const std::vector<std::pair<std::string, std::function<void()>>>& Tools() {
    static const std::vector<std::pair<std::string, std::function<void()>>> tools = {
        {"balancing", RegisterBalancingScenes},
    };
    return tools;
}

}  // namespace

std::function<void()> ToolScenes::Find(const std::string& name) {
    for (const auto& [toolName, registration] : Tools())
        if (toolName == name) return registration;
    return {};
}

std::string ToolScenes::Names() {
    std::string names;
    for (const auto& entry : Tools()) names += (names.empty() ? "" : ", ") + entry.first;
    return names;
}
