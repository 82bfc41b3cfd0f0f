// Small text measures shared by the content checks.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content {

using Json = nlohmann::ordered_json;

// Path of a file under assets/data of this checkout.
inline std::string data_path(std::string_view rel) {
    return std::string(ORVANE_SOURCE_ASSETS) + "/data/" + std::string(rel);
}

// Parses one data file; throws with the path on a missing or malformed file.
inline Json load(std::string_view rel) {
    const std::string path = data_path(rel);
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    try {
        return Json::parse(in);
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

// Sentence rule used throughout the content: a sentence ends at a run of '.', '!' or '?'
// that is followed by whitespace or by the end of the text. "Keltra-[REDACTED]." ends
// one sentence; "1:1", "0.5" and "Keltra-XXXX" end none. The writing avoids
// abbreviations with a full stop ("Dr."), which is why requesters are tokens.
inline int sentence_count(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '.' && c != '!' && c != '?') continue;
        std::size_t j = i;
        while (j + 1 < text.size() && (text[j + 1] == '.' || text[j + 1] == '!' || text[j + 1] == '?')) ++j;
        if (j + 1 == text.size() || std::isspace(static_cast<unsigned char>(text[j + 1]))) ++count;
        i = j;
    }
    return count;
}

// Words are runs of non-whitespace ("Two-Headed" is one word).
inline int word_count(std::string_view text) {
    int count = 0;
    bool in_word = false;
    for (const char c : text) {
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (!space && !in_word) ++count;
        in_word = !space;
    }
    return count;
}

// Non-overlapping occurrences of needle in text.
inline int occurrences(std::string_view text, std::string_view needle) {
    int count = 0;
    for (std::size_t at = text.find(needle); at != std::string_view::npos;
         at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

inline std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Natural order ignoring case, as the item grids sort: runs of digits compare by value.
inline bool natural_less(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[j]);
        if (std::isdigit(ca) && std::isdigit(cb)) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            std::string_view da = a.substr(i, ei - i), db = b.substr(j, ej - j);
            while (da.size() > 1 && da.front() == '0') da.remove_prefix(1);
            while (db.size() > 1 && db.front() == '0') db.remove_prefix(1);
            if (da.size() != db.size()) return da.size() < db.size();
            if (da != db) return da < db;
            i = ei;
            j = ej;
            continue;
        }
        const int la = std::tolower(ca), lb = std::tolower(cb);
        if (la != lb) return la < lb;
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

// True when the text starts or ends with whitespace, or holds a line break, a tab or a double space.
inline bool has_stray_whitespace(std::string_view s) {
    if (s.empty()) return false;
    if (std::isspace(static_cast<unsigned char>(s.front())) ||
        std::isspace(static_cast<unsigned char>(s.back())))
        return true;
    return s.find('\n') != std::string_view::npos || s.find('\r') != std::string_view::npos ||
           s.find('\t') != std::string_view::npos || s.find("  ") != std::string_view::npos;
}

}  // namespace content
