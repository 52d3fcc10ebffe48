/*
 * LocalStore charges again only for a Consumable; the others stay owned.
 */
#pragma once

namespace ferro {

enum class ProductType { Consumable, NonConsumable, Subscription };

}  // namespace ferro
