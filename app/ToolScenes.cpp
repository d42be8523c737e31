/*
 * Maps tool names to the functions that register their scenes, held in one static table that the
 * lookup and the listing both read.
 */
#include "app/ToolScenes.h"

#include <map>

#include "tools/balancing/BalancingScene.h"
#include "tools/moderator/ModeratorScene.h"

namespace {

const std::map<std::string, std::function<void()>>& Tools() {
    // Being local to the function, the map is built on the first call.
    static const std::map<std::string, std::function<void()>> tools = {
        {"balancing", RegisterBalancingScenes},
        {"moderator", RegisterModeratorScene},
    };
    return tools;
}

}  // namespace

std::function<void()> ToolScenes::Find(const std::string& name) {
    auto it = Tools().find(name);
    return it == Tools().end() ? std::function<void()>{} : it->second;
}

std::vector<std::string> ToolScenes::Names() {
    std::vector<std::string> names;
    for (const auto& [name, _] : Tools()) names.push_back(name);
    return names;
}
