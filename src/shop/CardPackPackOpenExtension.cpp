#include "shop/CardPackPackOpenExtension.h"

namespace courtrover {

std::vector<std::string> CardPackPackOpenExtension::GetRepeatedItems(const CardPack& cardPack) {
    std::vector<std::string> items;
    for (const CardPackContent& content : cardPack.Content)
        if (content.IsRepeated && !content.ItemID.empty()) items.push_back(content.ItemID);
    return items;
}

void CardPackPackOpenExtension::ClearRepeatedItems(CardPack& cardPack) {
    for (CardPackContent& content : cardPack.Content)
        content.IsRepeated = false;
}

std::string CardPackPackOpenExtension::GetJoinedItems(const CardPack& cardPack) {
    std::string joined;
    bool first = true;
    for (const CardPackContent& content : cardPack.Content) {
        // A prize without an item id still takes its place between the commas.
        if (!first) joined += ",";
        joined += content.ItemID;
        first = false;
    }
    return joined;
}

}  // namespace courtrover
