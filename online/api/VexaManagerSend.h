#pragma once
// VexaManager's send that reads a success payload as the route's reply record says
// (online/VexaPayload.h), for the files of its operations: it reads JSON, which the
// screens that only call the operations need not parse.
#include <string>
#include <utility>

#include "online/VexaManager.h"
#include "online/VexaPayload.h"

template <class T>
void VexaManager::Send(const ServerRoutes::Route<T>& route, HttpFormFields form, OnNetworkMsgCallback callback) {
    Send(route, std::move(form), std::move(callback),
         [](const std::string& msg, T& record) { return VexaPayload::Read(msg, record); });
}
