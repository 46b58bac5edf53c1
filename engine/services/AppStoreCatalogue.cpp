#include "engine/services/AppStoreCatalogue.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <set>

namespace engine {

namespace {

bool IsDecimal(std::string_view text) {
    bool digits = false, point = false, digitsAfterPoint = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            (point ? digitsAfterPoint : digits) = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits && (!point || digitsAfterPoint);
}

bool IsCurrencyCode(std::string_view text) {
    if (text.size() != 3) return false;
    for (const char c : text)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

} // namespace

AppStoreCatalogue AppStoreCatalogue::Load(const std::filesystem::path& file) {
    const std::string where = "catalogue " + Log::Excerpt(file.string());
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AppStoreCatalogueError(where + ": cannot be opened");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text, where);
}

AppStoreCatalogue AppStoreCatalogue::Parse(std::string_view text, const std::string& where) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) throw AppStoreCatalogueError(where + ": not JSON");
    if (!root.is_object() || !root.contains("products") || !root["products"].is_array())
        throw AppStoreCatalogueError(where + ": products: a list is needed");
    std::vector<AppStoreProduct> products;
    std::set<std::string, std::less<>> ids;
    const auto& list = root["products"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = where + ": products[" + std::to_string(i) + "]";
        const auto& entry = list[i];
        if (!entry.is_object()) throw AppStoreCatalogueError(at + ": not an object");
        auto text = [&](const char* field, bool required) -> std::string {
            if (!entry.contains(field)) {
                if (required) throw AppStoreCatalogueError(at + "." + field + ": missing");
                return {};
            }
            if (!entry[field].is_string()) throw AppStoreCatalogueError(at + "." + field + ": not a text");
            return entry[field].get<std::string>();
        };
        AppStoreProduct product;
        product.id = text("id", true);
        if (product.id.empty()) throw AppStoreCatalogueError(at + ".id: empty");
        if (!ids.insert(product.id).second) throw AppStoreCatalogueError(at + ".id: listed twice");
        const std::string type = text("type", true);
        if (type == "consumable")
            product.type = AppProductType::Consumable;
        else if (type == "nonConsumable")
            product.type = AppProductType::NonConsumable;
        else
            throw AppStoreCatalogueError(at + ".type: not consumable or nonConsumable");
        product.localizedPrice = text("price", true);
        if (!IsDecimal(product.localizedPrice)) throw AppStoreCatalogueError(at + ".price: not a decimal number");
        product.currencyCode = text("currency", true);
        if (!IsCurrencyCode(product.currencyCode))
            throw AppStoreCatalogueError(at + ".currency: not a three-letter currency code");
        product.title = text("title", false);
        if (product.title.empty()) product.title = product.id;
        products.push_back(std::move(product));
    }
    return AppStoreCatalogue(std::move(products));
}

const AppStoreProduct* AppStoreCatalogue::Find(std::string_view id) const {
    for (const auto& product : products_)
        if (product.id == id) return &product;
    return nullptr;
}

} // namespace engine
