/*
 * Describes the start-up systems as an ordered list of templates, functions that create a named
 * object under a given parent and return it. The templates defined here create nothing until they
 * are called, and a second call makes a second, separate object. Systems that need no more than
 * their component share one generic builder, while the service wrappers and the helper log have
 * builders that also fill in the component.
 */
#include "scenes/SystemTemplates.h"

#include <memory>
#include <string>

#include "core/log/HelperLog.h"
#include "core/log/HelperLogOverlay.h"
#include "core/systems/DatabaseSystem.h"
#include "core/systems/GameSystem.h"
#include "core/systems/HelperSystem.h"
#include "core/systems/ResourceSystem.h"
#include "core/systems/ThirdPartySystem.h"
#include "legacy/NetworkSystem.h"
#include "legacy/profile/ProfileSystem.h"
#include "platform/scene/GameObject.h"
#include "scenes/ui/SoundSystemTemplate.h"
#include "scenes/ui/UISceneParts.h"
#include "screens/adventure/services/Analytics.h"
#include "screens/adventure/services/DisplayAds.h"
#include "screens/adventure/services/InappPurchase.h"
#include "screens/adventure/services/TrackerAnalytics.h"
#include "screens/adventure/services/VideoAds.h"
#include "screens/adventure/services/VideoAdsSetup.h"

namespace {

// Called with a parent, SystemTemplate<DatabaseSystem>("DatabaseSystem") makes a child of that
// name with one DatabaseSystem on it. The lambda keeps the name as a bare pointer, so the text
// must outlive the template; string literals do.
template <class T>
Template SystemTemplate(const char* name) {
    return [name](GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<T>();
        return object;
    };
}

// The service wrappers, initialised by the system in this order.
Template ThirdPartySystemTemplate() {
    return [](GameObject* parent) {
        GameObject* object = GameObject::Create("ThirdPartySystem", parent);
        auto* system = object->AddComponent<ThirdPartySystem>();
        // The wrappers are made inside the lambda, so each created system owns its own set. The
        // position in parties is the initialisation order, so a new wrapper has to be placed with
        // regard to those before it.
        system->parties.push_back(std::make_unique<InappPurchase>());
        system->parties.push_back(std::make_unique<DisplayAds>());
        system->parties.push_back(std::make_unique<VideoAdsSetup>());
        system->parties.push_back(std::make_unique<VideoAds>());
        system->parties.push_back(std::make_unique<Analytics>());
        system->parties.push_back(std::make_unique<TrackerAnalytics>());
        system->parties.push_back(std::make_unique<PlatformAnalytics>());
        return object;
    };
}

Template HelperSystemTemplate() {
    return [](GameObject* parent) {
        GameObject* object = GameObject::Create("HelperSystem", parent);
        auto* system = object->AddComponent<HelperSystem>();
        // The log component lives on a child object, so the system reaches it through the pointer
        // set below. The template still returns the outer object.
        auto* log = GameObject::Create("HelperLog", object)->AddComponent<HelperLog>();
        // Collected and shown only when the developer option is on.
        log->activeLog = true;
        HelperLogOverlay::Build(log);
        system->log = log;
        return object;
    };
}

}  // namespace

// The order of the entries is the creation order, so moving a line changes which systems exist
// when a later one is created. A braced list copies its elements into the vector, so whatever a
// template captures must be copyable.
std::vector<Template> SystemTemplates() {
    return {
        SystemTemplate<GameSystem>("GameSystem"),
        UISystemTemplate(),
        SoundSystemTemplate(),
        SystemTemplate<DatabaseSystem>("DatabaseSystem"),
        ThirdPartySystemTemplate(),
        SystemTemplate<NetworkSystem>("NetworkSystem"),
        SystemTemplate<ProfileSystem>("ProfileSystem"),
        SystemTemplate<ResourceSystem>("ResourceSystem"),
        VisualSystemTemplate(),
        HelperSystemTemplate(),
    };
}
