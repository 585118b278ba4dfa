#pragma once

namespace courtrover {

// The title data as one record, one field per title-data key; read-only for the game after login.
struct PlayerAccountTitleData {};

}  // namespace courtrover
