#pragma once

#include "engine/services/AppStoreService.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A catalogue file of the simulated app store that cannot be used; the message names the file and
// the field ("catalogue /a/b.json: products[2].price: not a decimal number").
class AppStoreCatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The products the simulated app store sells, read from a JSON file:
//   {"products": [{"id": "gold_500", "type": "consumable", "title": "500 Gold",
//                  "price": "0.99", "currency": "USD"}, ...]}
// type is "consumable" or "nonConsumable"; price a decimal number as text (digits, at most one
// point); currency three capital letters; title optional (the id when absent). Ids are unique.
class AppStoreCatalogue {
public:
    AppStoreCatalogue() = default;
    explicit AppStoreCatalogue(std::vector<AppStoreProduct> products) : products_(std::move(products)) {}

    static AppStoreCatalogue Load(const std::filesystem::path& file);
    static AppStoreCatalogue Parse(std::string_view text, const std::string& where);

    const AppStoreProduct* Find(std::string_view id) const;
    const std::vector<AppStoreProduct>& Products() const { return products_; }

private:
    std::vector<AppStoreProduct> products_;
};

} // namespace engine
