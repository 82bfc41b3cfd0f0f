/*
 * Orders and searches item names, and changes a ledger and a discovered list that the caller
 * passes in by reference. Nothing is kept between calls. The finder compares texts only after both
 * have gone through the same word normaliser. Adding, throwing and reading an amount all treat a
 * ledger entry that is not a map as no entry.
 */
#include "editors/inventory_editor_rules.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "rules/saturating.h"

namespace orvane {

namespace {

// Plain ASCII ranges, so the result does not depend on the locale and a negative char from a UTF-8
// text is simply no match.
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_lower(char c) {
    return c >= 'a' && c <= 'z';
}
bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool is_letter(char c) {
    return is_lower(c) || is_upper(c);
}
char lower(char c) {
    return is_upper(c) ? char(c - 'A' + 'a') : c;
}

bool list_has(const eng::ValueList& list, std::string_view code) {
    return std::any_of(list.begin(), list.end(),
                       [&](const eng::Value& v) { return v.is_text() && v.as_text() == code; });
}

}  // namespace

bool natural_less(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_digit(a[i]) && is_digit(b[j])) {
            // Compare the runs by value: without leading zeros, a longer run is larger.
            size_t ei = i, ej = j;
            while (ei < a.size() && is_digit(a[ei])) ++ei;
            while (ej < b.size() && is_digit(b[ej])) ++ej;
            // At least one digit stays, so "000" becomes "0" and ties with "0" instead of leaving
            // an empty run.
            size_t si = i, sj = j;
            while (si + 1 < ei && a[si] == '0') ++si;
            while (sj + 1 < ej && b[sj] == '0') ++sj;
            const std::string_view ra = a.substr(si, ei - si), rb = b.substr(sj, ej - sj);
            if (ra.size() != rb.size()) return ra.size() < rb.size();
            if (ra != rb) return ra < rb;
            i = ei;
            j = ej;
            continue;
        }
        const char ca = lower(a[i]), cb = lower(b[j]);
        if (ca != cb) return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb);
        ++i;
        ++j;
    }
    // What is left counts, not the full lengths, since equal runs may differ in length: "Item 02"
    // and "Item 2" both end with 0 left, so neither stands before the other.
    return a.size() - i < b.size() - j;
}

std::string normalize_words(std::string_view text) {
    // Starts with one empty word so that back() is valid for the first character.
    std::vector<std::string> words(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '_') {
            words.emplace_back();
            continue;
        }
        if (i > 0) {
            const char p = text[i - 1];
            const bool camel = is_lower(p) && is_upper(c);
            const bool letter_digit = (is_letter(p) && is_digit(c)) || (is_digit(p) && is_letter(c));
            if (camel || letter_digit) words.emplace_back();
        }
        words.back().push_back(c);
    }
    std::string out;
    for (std::string& w : words) {
        if (w.empty()) continue;
        for (char& c : w) c = lower(c);
        if (is_lower(w[0])) w[0] = char(w[0] - 'a' + 'A');
        if (!out.empty()) out.push_back(' ');
        out += w;
    }
    return out;
}

bool finder_matches(std::string_view query, std::string_view title, std::string_view desc) {
    if (query.empty()) return true;
    // A query of only spaces or underscores normalises to an empty string, which find locates at 0
    // in any text, so it shows every tile too.
    const std::string q = normalize_words(query);
    return normalize_words(title).find(q) != std::string::npos ||
           normalize_words(desc).find(q) != std::string::npos;
}

int64_t editor_add(eng::ValueMap& ledger, eng::ValueList& discovered, std::string_view code) {
    int64_t amount = 1;
    if (eng::Value* entry = ledger.find(code); entry && entry->is_map()) {
        amount = saturating_add(entry->get("amount").as_int(0), 1);
        (*entry)["amount"] = amount;
    } else {
        // An entry that exists but is not a map is overwritten here as well.
        ledger.set(code, eng::Value::map_of({{"item_code", std::string(code)}, {"amount", amount}}));
    }
    if (!list_has(discovered, code)) discovered.emplace_back(std::string(code));
    return amount;
}

std::optional<int64_t> editor_throw(eng::ValueMap& ledger, eng::ValueList& discovered,
                                    const eng::ValueList& discovered_at_open, std::string_view code) {
    eng::Value* entry = ledger.find(code);
    if (!entry || !entry->is_map()) return std::nullopt;
    int64_t amount = entry->get("amount").as_int(0);
    if (amount > 0) {
        --amount;
        (*entry)["amount"] = amount;
    }
    // Tested after the decrement: going from 2 to 1 keeps the code discovered, going from 1 to 0
    // already drops it unless it was there at opening.
    if (amount <= 0 && !list_has(discovered_at_open, code))
        std::erase_if(discovered, [&](const eng::Value& v) { return v.is_text() && v.as_text() == code; });
    return amount;
}

std::optional<int64_t> ledger_amount(const eng::ValueMap& ledger, std::string_view code) {
    const eng::Value* entry = ledger.find(code);
    // An entry thrown down to 0 still yields 0, which keeps it apart from an item without an
    // entry.
    if (!entry || !entry->is_map()) return std::nullopt;
    return entry->get("amount").as_int(0);
}

std::string count_text(int64_t amount) {
    return "(x" + std::to_string(amount) + ")";
}

}  // namespace orvane
