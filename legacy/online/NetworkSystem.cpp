/*
 * Creates the online helpers with the singleton and hands them out through static getters, which
 * return null while there is no instance. The serializer and user data are owned here; the
 * ConnectAPI component is reused if already attached.
 */
#include "legacy/NetworkSystem.h"

#include "legacy/online/ConnectAPI.h"

void NetworkSystem::InitSystem() {
    SU_SingletonSystem<NetworkSystem>::InitSystem();
    inv = std::make_unique<InventorySerializer>();
    userData = std::make_unique<UserNetworkData>();
    api = gameObject()->GetComponent<ConnectAPI>();
    if (!api) api = gameObject()->AddComponent<ConnectAPI>();
}

InventorySerializer* NetworkSystem::Serializer() {
    auto* s = Instance();
    return s ? s->inv.get() : nullptr;
}
ConnectAPI* NetworkSystem::API() {
    auto* s = Instance();
    return s ? s->api : nullptr;
}
UserNetworkData* NetworkSystem::UserData() {
    auto* s = Instance();
    return s ? s->userData.get() : nullptr;
}
