/*
 * Reads the products that are sold for money and refuses a repeated id.
 */
#include "game/data/store_data.h"

#include "game/data/table_tools.h"

namespace ferro {

void AppStoreProduct::Load(Fields& f) {
    f.Require("rewards", rewards);
    f.Require("id", id);
    f("androidId", androidId);
    f("iosId", iosId);
    // A type may be a name or a number; without one the product stays Consumable.
    if (const Json* type = f.Take("productTypeIos")) ReadNameOrNumber(*type, productTypeIos);
    if (const Json* type = f.Take("productTypeAndroid")) ReadNameOrNumber(*type, productTypeAndroid);
}

void AppStoreData::Load(Fields& f) { ReadUnique(f, "products", products, &AppStoreProduct::id); }

}  // namespace ferro
