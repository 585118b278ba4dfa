#pragma once

#include <optional>
#include <string>

namespace courtrover {

struct CardPack;

// How the analytics records name a card pack: where its currencies came from, what kind of pack it is,
// how its content was decided, its product family and id. Each reads the pack alone.
struct MeridianCardPackLookups {
    static std::optional<std::string> GetCurrencyFlowContext(const CardPack& cardPack);
    static std::optional<std::string> GetCardPackTypeDescription(const CardPack& cardPack, bool fallback);
    static std::optional<std::string> GetPackOpenContext(const CardPack& cardPack);
    static std::string GetCardPackPredefinitionStatus(const CardPack* cardPack);
    static std::string GetCardPackSubType(const CardPack& cardPack);
    static std::string GetCardPackSubTypeDataString(const CardPack& cardPack);
    static std::string GetCardPackContentTypeDataString(const CardPack& cardPack);
    static std::string GetCardPackCurrencyType(const CardPack& cardPack);
    static std::string GetProductFamily(const CardPack& cardPack);
    static std::string GetProductId(const CardPack& cardPack);
    static std::string GetPiggyBankPackContext(const CardPack& cardPack);
};

}  // namespace courtrover
