#pragma once

#include "game/catalogue/Item.h"
#include "game/catalogue/MineralGroup.h"

#include <string>
#include <string_view>
#include <vector>

// The search boxes' match: an object name contains the typed text, compared code by code
// after simple case folding, with no culture rules; or the text is a symbol or a piece of a
// formula, digits typed plainly ("Fe", "SiO2", "CO3").
namespace game {

// `text` folded: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic capitals become small
// letters; every other character stays as it is. Input that is not valid UTF-8 is compared
// byte by byte.
std::u32string FoldCase(std::string_view text);

// True when `name` contains `text`, ignoring case; the empty text is in every name.
bool ContainsIgnoringCase(std::string_view name, std::string_view text);

// Appends to `result` (emptied first) every item of `all`, in order, whose object name
// contains `text`.
void FilterByName(const std::vector<const Item*>& all, std::string_view text,
                  std::vector<const Item*>& result);

// Appends to `result` the items of `all` not in it yet that belong to a group whose name
// contains `text` (ignoring case), in the order of `all`: a search for "garnet" finds the
// garnets after the names that say garnet. The empty text names no group.
void AddGroupMembers(const std::vector<const Item*>& all, const std::vector<MineralGroup>& groups,
                     std::string_view text, std::vector<const Item*>& result);

// The formula a search matches: an element's symbol, or a mineral's formula with the water
// of a hydrate after a middle dot ("CuSO4·5H2O").
std::string SearchFormula(const Item& item);

// True when `text` is a whole run of the formula's symbols: it starts where a symbol starts and
// ends where one ends, so "F" is not found in "FeS2", nor "e" in "Fe". Text with a capital
// letter is matched as written ("Co" is cobalt, "CO3" carbonate); text without any matches
// either case ("co" is both).
bool FormulaContains(std::string_view formula, std::string_view text);

// Like FilterByName, then the members of the groups named by `text` (AddGroupMembers), then
// the items whose formula holds `text` (FormulaContains) not found yet, each in order.
void FilterByNameOrFormula(const std::vector<const Item*>& all, std::string_view text,
                           std::vector<const Item*>& result,
                           const std::vector<MineralGroup>* groups = nullptr);

} // namespace game
