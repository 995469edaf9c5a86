#pragma once

#include "game/catalogue/Item.h"

#include <functional>
#include <vector>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace game {
class ItemDataBase;
}

// The sorting and removal machinery the element and mineral lists share.
namespace game::lists {

// Appends to `products` the minerals of `minerals` that take `item` as an ingredient, in
// catalogue order.
void AddProductsOf(const Item* item, const ItemDataBase& minerals,
                   std::vector<const Item*>& products);

// Whether every mineral that takes `item` is among `discovered`: the item has made all it can
// (true too for an item that makes nothing at all).
bool HasMadeEverything(const Item* item, const ItemDataBase& minerals,
                       const std::vector<const Item*>& discovered);

// How many minerals of `minerals` not among `discovered` take `item` as an ingredient: what is
// still left to make with it. A mineral that takes the item twice counts once.
int UndiscoveredUses(const Item* item, const ItemDataBase& minerals,
                     const std::vector<const Item*>& discovered);

// Removes from `itemList` every unlocked item that no undiscovered mineral of `minerals` takes
// as an ingredient, and calls `removed` with its index in `unlocked`. `controlList` is the
// scratch list of the recipes that use the item being looked at; it ends empty.
void RemoveExhausted(std::vector<const Item*>& itemList, const std::vector<const Item*>& unlocked,
                     const ItemDataBase& minerals, const std::vector<const Item*>& discovered,
                     std::vector<const Item*>& controlList,
                     const std::function<void(int)>& removed);

// After `delayTime` seconds, destroys every child of `workPlace` showing the item then at
// `number` of `unlocked`. Nothing happens when that entry is gone or holds another item by
// then (the lists were reset meanwhile): only the item found exhausted loses its objects.
void RemoveWorkObjectsLater(engine::Component& owner, engine::SceneObject* workPlace,
                            const std::vector<const Item*>& unlocked, int number, float delayTime);

} // namespace game::lists
