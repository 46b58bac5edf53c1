/*
 * Keeps each transaction as a row of texts whose positions follow kColumns, so the numeric indexes
 * below depend on that order. Add stages a new row, and SetState stages a changed copy of one.
 * Find turns a row back into an Entry, and InState filters the table through Find.
 */
#include "engine/services/PurchaseLedger.h"

#include "engine/core/Log.h"
#include "engine/store/BufferedPreferenceStore.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace engine {

namespace {

const std::vector<std::string> kColumns{"transaction_id", "product_id", "state", "price", "currency"};
constexpr PurchaseState kStates[] = {PurchaseState::Pending,  PurchaseState::Confirmed, PurchaseState::Granted,
                                     PurchaseState::Finished, PurchaseState::Cancelled, PurchaseState::Failed};

// Searches by ToText, so each spelling stands in one place. A state absent from kStates would be
// read back as unknown.
std::optional<PurchaseState> StateOf(std::string_view text) {
    for (const PurchaseState state : kStates)
        if (PurchaseLedger::ToText(state) == text) return state;
    return std::nullopt;
}

// "T0000000042" gives 42. An id with another first letter, no digits after the T or a number too
// large gives 0, which cannot raise the counter.
long long NumberOf(std::string_view id) {
    long long number = 0;
    if (id.size() < 2 || id.front() != 'T') return 0;
    std::from_chars(id.data() + 1, id.data() + id.size(), number);
    return number;
}

} // namespace

std::string_view PurchaseLedger::ToText(PurchaseState state) {
    switch (state) {
    case PurchaseState::Pending: return "pending";
    case PurchaseState::Confirmed: return "confirmed";
    case PurchaseState::Granted: return "granted";
    case PurchaseState::Finished: return "finished";
    case PurchaseState::Cancelled: return "cancelled";
    case PurchaseState::Failed: return "failed";
    }
    return "failed";
}

PurchaseLedger::PurchaseLedger(BufferedPreferenceStore& store)
    : store_(store), table_(store.Table("purchase_ledger", kColumns)) {
    // Numbering goes on from the highest id in the table: after "T0000000007" the next Add makes
    // "T0000000008".
    for (const StoreTable::Row* row : table_.Rows()) lastNumber_ = std::max(lastNumber_, NumberOf(row->front()));
}

std::string PurchaseLedger::Add(const AppStoreProduct& product, PurchaseState state) {
    char id[16];
    std::snprintf(id, sizeof id, "T%010lld", ++lastNumber_);
    table_.Stage({id, product.id, std::string(ToText(state)), product.localizedPrice, product.currencyCode});
    return id;
}

void PurchaseLedger::SetState(std::string_view transactionId, PurchaseState state) {
    const StoreTable::Row* row = table_.Find(transactionId);
    if (!row) return;
    // Stage takes a whole row, so the other columns are carried over from a copy.
    StoreTable::Row changed = *row;
    changed[2] = ToText(state);
    table_.Stage(std::move(changed));
}

std::optional<PurchaseLedger::Entry> PurchaseLedger::Find(std::string_view transactionId) const {
    const StoreTable::Row* row = table_.Find(transactionId);
    if (!row) return std::nullopt;
    const auto state = StateOf((*row)[2]);
    if (!state) {
        Log::Warning("purchase ledger: the transaction " + Log::Excerpt((*row)[0]) + " has an unknown state");
        return std::nullopt;
    }
    Entry entry;
    // The last member is true in the Granted state only; a Finished purchase has it false.
    entry.purchase = {(*row)[0], (*row)[1], (*row)[3], (*row)[4], *state == PurchaseState::Granted};
    entry.state = *state;
    return entry;
}

bool PurchaseLedger::IsDurably(std::string_view transactionId, PurchaseState state) const {
    // Asks for the durable row, where Find also sees staged changes.
    const StoreTable::Row* row = table_.FindDurable(transactionId);
    return row && (*row)[2] == ToText(state);
}

std::vector<PurchaseLedger::Entry> PurchaseLedger::InState(std::initializer_list<PurchaseState> states) const {
    std::vector<Entry> found;
    for (const StoreTable::Row* row : table_.Rows()) {
        // Rows with an unknown state are logged by Find and left out here.
        const auto entry = Find(row->front());
        if (entry && std::find(states.begin(), states.end(), entry->state) != states.end()) found.push_back(*entry);
    }
    return found;
}

} // namespace engine
