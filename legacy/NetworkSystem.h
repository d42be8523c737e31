#pragma once
// The first-generation online layer's system: the server client (a component on the
// system's object), the account data and the shared equipment-text serializer. Kept
// for the process.
#include <memory>

#include "core/systems/SU_SingletonSystem.h"
#include "legacy/online/UserNetworkData.h"
#include "legacy/profile/InventorySerializer.h"

class ConnectAPI;

class NetworkSystem : public SU_SingletonSystem<NetworkSystem> {
public:
    void InitSystem() override;

    // Null until the system has started.
    static InventorySerializer* Serializer();
    static ConnectAPI* API();
    static UserNetworkData* UserData();

    std::unique_ptr<InventorySerializer> inv;
    ConnectAPI* api = nullptr;
    std::unique_ptr<UserNetworkData> userData;
};
