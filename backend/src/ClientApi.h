#pragma once

// What the client API's calls share: the answer envelopes and the session check.

#include <variant>

#include "Service.h"

namespace courtrover::backend {

// {"code":200,"status":"OK","data":{...}}.
Outgoing Success(Json data);
// The error envelope of the service's error.
Outgoing Failure(const ServiceError& error);
// The server's own failure, logged with the store's reason.
Outgoing StoreFailure(Service& service, const StoreTransaction& store);
// The player whose session ticket the call carries, or the answer that refuses the call.
std::variant<Account, Outgoing> Authenticate(Service& service, StoreTransaction& store,
                                             const std::string& ticket);

// The catalog, stores, inventory, purchase and receipt calls; nothing for a call of another name.
std::optional<Outgoing> HandleEconomyCall(Service& service, const Incoming& call, const Json& request);

}  // namespace courtrover::backend
